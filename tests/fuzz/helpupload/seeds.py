"""Seeds of the upload replies, as the fake cloud's feedback upload answers them, and near misses."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402


def seeds(put):
    put("not-multipart", cloud.answer("app", "POST", "/v1//help/feedback/file/A5230/SN1", b"x"))
    put("success", b'{"res_code":1,"message":"success"}')
    put("refused", b'{"res_code":401,"message":"missing header token"}')
    put("code-as-text", b'{"res_code":"1","message":"success"}')
    put("no-code", b'{"message":"busy"}')
    put("array", b'[{"res_code":1}]')
    put("truncated", b'{"res_code":1,"mess')
