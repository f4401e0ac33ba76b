"""Seeds of the account replies (one byte: the reply kind, bit 4 a failed transfer; then the
body), as the fake cloud's account routes answer them, and near misses."""
import json

LOGIN, LOGOUT, CHECK, UPDATA = 2, 3, 4, 12


def body(**fields):
    return json.dumps(fields).encode("utf-8")


def seeds(put):
    user = {"uid": "u1", "token": "tok-u1-1", "nick_name": "Ann", "mobile": "", "email": "ann@example.com"}
    put("login", bytes([LOGIN]) + body(res_code=1, message="success", data=user))
    put("login-wrong", bytes([LOGIN]) + body(res_code=1006, message="wrong account or password"))
    put("login-no-token", bytes([LOGIN]) + body(res_code=1, message="success", data={"uid": "u1"}))
    put("login-numbers", bytes([LOGIN]) + b'{"res_code":1.0,"data":{"uid":7,"token":true}}')
    put("user-record", bytes([UPDATA]) + body(res_code=1, message="success", data=user))
    put("logout-expired", bytes([LOGOUT]) + body(res_code=1005, message="token expired"))
    put("check", bytes([CHECK]) + body(res_code=1, message="success", is_valid=True))
    put("check-text", bytes([CHECK]) + b'{"res_code":"1","is_valid":"true"}')
    put("not-json", bytes([LOGIN]) + b"<html>502</html>")
    put("failed", bytes([LOGIN | 0x10]) + b"")
    put("big-code", bytes([LOGIN]) + b'{"res_code":1e300,"message":["x"]}')
