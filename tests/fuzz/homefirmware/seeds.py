"""Seeds of the camera frame's firmware query replies, as the fake cloud's firmware route answers
them (with the package on the hosts the target's settings name), and near misses."""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402

ROUTE = "/v1/device/helmix/A5230/firmware/update"
ASKED = {"product_code": "A5230", "product_component": "", "sn": "SN1", "version": "1.0.0"}
MD5 = "0123456789abcdef0123456789abcdef"


def queried(package):
    cloud.control("firmware.release", product_code="A5230", package=package)
    return cloud.answer("app", "POST", ROUTE, ASKED)


def package(url, md5=MD5, **extra):
    return dict({"version": "1.2.0", "url": url, "md5": md5, "size": 3145728, "change_log": "Fixes",
                 "is_forced": False}, **extra)


def seeds(put):
    put("offered-api", queried(package("https://app.example.com/fw/A5230-1.2.0.bin")))
    put("offered-storage", queried(package("https://storage.example.com/fw/A5230.bin?sig=x")))
    put("latest", queried(None))
    put("other-host", queried(package("https://evil.example.net/fw.bin")))
    put("http", queried(package("http://app.example.com/fw.bin")))
    put("user-info", queried(package("https://u:p@app.example.com/fw.bin")))
    put("no-md5", queried(package("https://app.example.com/fw.bin", md5="")))
    put("odd-types", json.dumps({"needUpdate": "yes", "lastPackage": {"url": 5, "md5": [MD5], "size": "9"}}).encode())
