"""The account service of the app API: sign-up, sign-in, sign-out, checks, resets, nick name,
password change, activation, deletion, the user record, and the phone-number calls.

Paths follow the API base "/v1/" with the service paths appended as they stand, so they begin
with "/v1//user/":

    POST   /v1//user/register                  body email, password, nick_name, promo_email (bool)
    POST   /v1//user/login                     body email, password
    PUT    /v1//user/logout                    headers token, uid; empty body
    GET    /v1//user/check_register_email/<x>  x an e-mail address or a phone number (percent-encoded)
    PUT    /v1//user/up_user_info              headers token, uid; body nick_name
    PUT    /v1//user/forget_password/<email>   empty body
    PUT    /v1//user/activate_user/<email>     empty body
    DELETE /v1//user/destroy                   headers language, token, uid
    POST   /v1//user/password/change           headers token, language; body new_password, old_password
    GET    /v1//user/user_msg                  headers token, uid
    POST   /v1//user/mobile/verificationCode   body mobile, id ("login", "forget_password", "binding_phone")
    POST   /v1//user/mobile/login              body mobile, password, verify_code
    POST   /v1//user/mobile/register           body mobile, password, nick_name, verify_code
    POST   /v1//user/mobile/forgetPassword     body mobile, password, verify_code
    POST   /v1//user/mobile/bind               headers token (always), uid (optional); body mobile, verify_code

Every call carries "Content-Type: application/json" and a "user-agent"; the calls that name
"language" and "country" carry both (they may be empty). A body must be a JSON object with
exactly the listed members of their types. A request that misses any of it is refused with
res_code 400 and a message naming what is missing.

Replies: {"res_code": 1, "message": "success", ...}; a sign-in and the user record add
"data": {"uid", "token", "nick_name", "mobile", "email"}; checks add "is_valid" (true while the
address or number is not registered). Refusals: 1002 already registered, 1003 e-mail not
activated, 1004 unknown e-mail, 1005 unknown token (sign-in expired), 1006 wrong account or
password, 1008 wrong verification code, 1009 phone number not registered.

Controls:
    {"op": "account.add_user", "email", "password", "mobile", "nick_name", "activated"}
        adds a user (uid and token made here); answers {"uid", "token"}
    {"op": "account.users"}     the users, with their passwords and tokens
    {"op": "account.codes"}     every verification code sent, [{"mobile", "id", "code"}] in order
    {"op": "account.calls"}     the operations served, in order (names as in the table above)
"""

import itertools
import urllib.parse

from . import Reply

_users = []   # {"uid", "email", "password", "mobile", "nick_name", "activated", "token"}
_codes = []   # {"mobile", "id", "code"}
_calls = []
_serial = itertools.count(1)


def _new_user(email="", password="", mobile="", nick_name="", activated=True):
    number = next(_serial)
    user = {"uid": "u%d" % number, "email": email, "password": password, "mobile": mobile,
            "nick_name": nick_name, "activated": activated, "token": ""}
    _users.append(user)
    return user


def _by(key, value):
    if not value:
        return None
    for user in _users:
        if user[key] == value:
            return user
    return None


def _sign_in(user):
    user["token"] = "tok-%s-%d" % (user["uid"], next(_serial))
    return _ok(data={k: user[k] for k in ("uid", "token", "nick_name", "mobile", "email")})


def _ok(**fields):
    reply = {"res_code": 1, "message": "success"}
    reply.update(fields)
    return Reply.json(reply)


def _no(code, message):
    return Reply.json({"res_code": code, "message": message})


def _layout_refusal(request, headers=(), body=None, empty_body=False):
    """None when the request has the common headers, the named ones, and the body layout."""
    if request.header("content-type") != "application/json":
        return _no(400, "missing Content-Type application/json")
    if not request.header("user-agent"):
        return _no(400, "missing user-agent")
    for name in headers:
        if request.header(name) is None:
            return _no(400, "missing header " + name)
    if empty_body and request.body:
        return _no(400, "unexpected body")
    if body is not None:
        parsed = request.json()
        if not isinstance(parsed, dict):
            return _no(400, "body is not a JSON object")
        if sorted(parsed) != sorted(body):
            return _no(400, "body members %s" % sorted(parsed))
        for key, kind in body.items():
            if not isinstance(parsed[key], kind):
                return _no(400, "bad " + key)
    return None


def _token_user(request):
    return _by("token", request.header("token"))


def _code_ok(mobile, code):
    return any(c["mobile"] == mobile and c["code"] == code for c in _codes) and bool(code)


def _served(name, handler):
    def serve(request, match):
        _calls.append(name)
        return handler(request, match)
    return serve


def _register(request, match):
    refusal = _layout_refusal(request, ("language", "country"),
                              {"email": str, "password": str, "nick_name": str, "promo_email": bool})
    if refusal:
        return refusal
    body = request.json()
    if _by("email", body["email"]):
        return _no(1002, "email registered")
    _new_user(body["email"], body["password"], "", body["nick_name"], activated=False)
    return _ok()


def _login(request, match):
    refusal = _layout_refusal(request, ("language", "country"), {"email": str, "password": str})
    if refusal:
        return refusal
    body = request.json()
    user = _by("email", body["email"])
    if not user or user["password"] != body["password"]:
        return _no(1006, "wrong account or password")
    if not user["activated"]:
        return _no(1003, "email not activated")
    return _sign_in(user)


def _logout(request, match):
    refusal = _layout_refusal(request, ("token", "uid"), empty_body=True)
    if refusal:
        return refusal
    user = _token_user(request)
    if not user:
        return _no(1005, "token expired")
    user["token"] = ""
    return _ok()


def _check(request, match):
    refusal = _layout_refusal(request, empty_body=True)
    if refusal:
        return refusal
    for name in ("language", "country"):
        if request.header(name) is not None:
            return _no(400, "unexpected header " + name)
    account = urllib.parse.unquote(match.group(1))
    known = _by("email", account) if "@" in account else _by("mobile", account)
    return _ok(is_valid=known is None)


def _nick_name(request, match):
    refusal = _layout_refusal(request, ("token", "uid"), {"nick_name": str})
    if refusal:
        return refusal
    user = _token_user(request)
    if not user:
        return _no(1005, "token expired")
    user["nick_name"] = request.json()["nick_name"]
    return _ok()


def _forget(request, match):
    refusal = _layout_refusal(request, ("language", "country"), empty_body=True)
    if refusal:
        return refusal
    if not _by("email", urllib.parse.unquote(match.group(1))):
        return _no(1004, "email not registered")
    return _ok()


def _activate(request, match):
    refusal = _layout_refusal(request, ("language", "country"), empty_body=True)
    if refusal:
        return refusal
    user = _by("email", urllib.parse.unquote(match.group(1)))
    if not user:
        return _no(1004, "email not registered")
    return _ok()


def _destroy(request, match):
    refusal = _layout_refusal(request, ("language", "token", "uid"), empty_body=True)
    if refusal:
        return refusal
    user = _token_user(request)
    if not user:
        return _no(1005, "token expired")
    _users.remove(user)
    return _ok()


def _change(request, match):
    refusal = _layout_refusal(request, ("token", "language"),
                              {"new_password": str, "old_password": str})
    if refusal:
        return refusal
    user = _token_user(request)
    if not user:
        return _no(1005, "token expired")
    body = request.json()
    if user["password"] != body["old_password"]:
        return _no(1006, "wrong password")
    user["password"] = body["new_password"]
    return _ok()


def _user_msg(request, match):
    refusal = _layout_refusal(request, ("token", "uid"), empty_body=True)
    if refusal:
        return refusal
    for name in ("language", "country"):
        if request.header(name) is not None:
            return _no(400, "unexpected header " + name)
    user = _token_user(request)
    if not user or user["uid"] != request.header("uid"):
        return _no(1005, "token expired")
    return _ok(data={k: user[k] for k in ("uid", "token", "nick_name", "mobile", "email")})


def _verification_code(request, match):
    refusal = _layout_refusal(request, ("language", "country"), {"mobile": str, "id": str})
    if refusal:
        return refusal
    body = request.json()
    if body["id"] not in ("login", "forget_password", "binding_phone"):
        return _no(400, "bad id")
    if body["id"] == "binding_phone" and not _token_user(request):
        return _no(1005, "token expired")
    code = "%06d" % (100000 + len(_codes) * 7919 % 900000)
    _codes.append({"mobile": body["mobile"], "id": body["id"], "code": code})
    return _ok()


def _mobile_login(request, match):
    refusal = _layout_refusal(request, ("language", "country"),
                              {"mobile": str, "password": str, "verify_code": str})
    if refusal:
        return refusal
    body = request.json()
    user = _by("mobile", body["mobile"])
    if not user:
        return _no(1009, "phone number not registered")
    if body["verify_code"]:
        if not _code_ok(body["mobile"], body["verify_code"]):
            return _no(1008, "wrong verification code")
    elif user["password"] != body["password"] or not body["password"]:
        return _no(1006, "wrong account or password")
    return _sign_in(user)


def _mobile_register(request, match):
    refusal = _layout_refusal(request, ("language", "country"),
                              {"mobile": str, "password": str, "nick_name": str, "verify_code": str})
    if refusal:
        return refusal
    body = request.json()
    if not _code_ok(body["mobile"], body["verify_code"]):
        return _no(1008, "wrong verification code")
    if _by("mobile", body["mobile"]):
        return _no(1002, "phone number registered")
    _new_user("", body["password"], body["mobile"], body["nick_name"])
    return _ok()


def _mobile_forget(request, match):
    refusal = _layout_refusal(request, ("language", "country"),
                              {"mobile": str, "password": str, "verify_code": str})
    if refusal:
        return refusal
    body = request.json()
    user = _by("mobile", body["mobile"])
    if not user:
        return _no(1009, "phone number not registered")
    if not _code_ok(body["mobile"], body["verify_code"]):
        return _no(1008, "wrong verification code")
    user["password"] = body["password"]
    return _ok()


def _mobile_bind(request, match):
    refusal = _layout_refusal(request, ("language", "country", "token"),
                              {"mobile": str, "verify_code": str})
    if refusal:
        return refusal
    user = _token_user(request)
    if not user:
        return _no(1005, "token expired")
    body = request.json()
    if not _code_ok(body["mobile"], body["verify_code"]):
        return _no(1008, "wrong verification code")
    user["mobile"] = body["mobile"]
    return _ok()


def _control_add_user(command):
    user = _new_user(command.get("email", ""), command.get("password", ""),
                     command.get("mobile", ""), command.get("nick_name", ""),
                     command.get("activated", True))
    user["token"] = "tok-%s" % user["uid"]
    return {"uid": user["uid"], "token": user["token"]}


def _clear():
    _users.clear()
    _codes.clear()
    _calls.clear()


_ROUTES = (
    ("POST", r"/v1//user/register", "register", _register),
    ("POST", r"/v1//user/login", "login", _login),
    ("PUT", r"/v1//user/logout", "logout", _logout),
    ("GET", r"/v1//user/check_register_email/([^/]+)", "check", _check),
    ("PUT", r"/v1//user/up_user_info", "nick_name", _nick_name),
    ("PUT", r"/v1//user/forget_password/([^/]+)", "forget_password", _forget),
    ("PUT", r"/v1//user/activate_user/([^/]+)", "activate", _activate),
    ("DELETE", r"/v1//user/destroy", "destroy", _destroy),
    ("POST", r"/v1//user/password/change", "password_change", _change),
    ("GET", r"/v1//user/user_msg", "user_msg", _user_msg),
    ("POST", r"/v1//user/mobile/verificationCode", "verification_code", _verification_code),
    ("POST", r"/v1//user/mobile/login", "mobile_login", _mobile_login),
    ("POST", r"/v1//user/mobile/register", "mobile_register", _mobile_register),
    ("POST", r"/v1//user/mobile/forgetPassword", "mobile_forget", _mobile_forget),
    ("POST", r"/v1//user/mobile/bind", "mobile_bind", _mobile_bind),
)


def register(routes):
    for method, pattern, name, handler in _ROUTES:
        routes.add(method, pattern, _served(name, handler), hosts=("app",))
    routes.control("account.add_user", _control_add_user)
    routes.control("account.users", lambda command: {"users": [dict(u) for u in _users]})
    routes.control("account.codes", lambda command: {"codes": list(_codes)})
    routes.control("account.calls", lambda command: {"calls": list(_calls)})
    routes.on_clear(_clear)
