"""Seeds of the legacy firmware check (one byte: bit 0 a transfer error, bit 1 an HTTP error;
then the body), as the fake cloud's firmware route answers it, and near misses."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402

ROUTE = "/v1/device/helmix/A5240/firmware/update"
ASKED = {"product_code": "A5240", "product_component": "", "sn": "SN1", "version": "1.0.0"}


def queried(package):
    cloud.control("firmware.release", product_code="A5240", package=package)
    return cloud.answer("app", "POST", ROUTE, ASKED)


def seeds(put):
    package = {"version": "1.2.0", "url": "https://storage.example.com/fw/A5240-1.2.0.bin",
               "md5": "0123456789abcdef0123456789abcdef", "size": 3145728, "change_log": "Fixes",
               "is_forced": False}
    put("offered", b"\x00" + queried(package))
    put("latest", b"\x00" + queried(None))
    put("odd-package", b"\x00" + queried({"version": 12, "url": "x", "size": "3145728", "md5": None}))
    put("http-error", b"\x02" + queried(package))
    put("transfer-error", b"\x01")
    put("not-json", b"\x00<html></html>")
