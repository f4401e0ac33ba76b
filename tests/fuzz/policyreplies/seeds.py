"""Seeds of the policy replies (one byte, bit 0 an HTTP error; then the body), as the fake
cloud's policy route answers them, and near misses."""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402


def served(infos):
    cloud.control("policy.set", policy_infos=infos)
    return cloud.answer("app", "GET", "/v1/tolvar/new_policy?")


def seeds(put):
    put("both", b"\x00" + served([
        {"type": "claim", "version": 20240101, "url": "https://www.example.com/privacy"},
        {"type": "agreement", "version": "20240301", "url": "https://www.example.com/terms"}]))
    put("none", b"\x00" + served([]))
    put("odd-entries", b"\x00" + served([
        {"type": "claim", "version": 2024.5, "url": "http://www.example.com/privacy"},
        {"type": "agreement", "url": "https://www.example.com/terms"},
        {"type": "other", "version": 1, "url": ""}, "claim", {"type": "claim", "version": "x", "url": 5}]))
    put("refused", b"\x00" + json.dumps({"res_code": 401, "message": "missing header token"}).encode())
    put("http-error", b"\x01" + served([{"type": "claim", "version": 20240101, "url": "https://a.example/p"}]))
