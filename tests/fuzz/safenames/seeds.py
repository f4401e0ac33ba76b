"""Seeds of the safe names (first byte: 0 path segment, 1 package URL, 2 product code): the
texts the fake cloud sends (firmware package addresses, product codes), and attempts to climb."""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402


def package_url(url):
    cloud.control("firmware.release", product_code="A5236", package={
        "version": "2.0", "url": url, "md5": "0" * 32, "size": 1, "change_log": "", "is_forced": False})
    reply = cloud.answer("app", "POST", "/v1/device/helmix/A5236/firmware/update",
                         {"product_code": "A5236", "product_component": "", "sn": "S", "version": "1.0"})
    return json.loads(reply)["lastPackage"]["url"].encode("utf-8")


def seeds(put):
    for name, text in (("code", b"A5230"), ("dots", b".."), ("slash", b"a/../b"), ("query", b"x?y#z"),
                       ("encoded", b"%2e%2E"), ("unicode", "设备 1".encode("utf-8"))):
        put("segment-" + name, b"\x00" + text)
    for name, url in (("plain", "https://storage.example.com/fw/A5236_2.0.bin"),
                      ("encoded-slash", "https://storage.example.com/fw/..%2F..%2Fetc%2Fpasswd"),
                      ("dot", "https://storage.example.com/fw/."),
                      ("query", "https://storage.example.com/fw/p.bin?sig=1#x"),
                      ("nul", "https://storage.example.com/fw/a%00b")):
        put("package-" + name, b"\x01" + package_url(url))
    for name, code in (("plain", b"A5230"), ("dash", b"HX-5236_b"), ("newline", b"A5230\n"),
                       ("climb", b"../A5230"), ("empty", b"")):
        put("manual-" + name, b"\x02" + code)
