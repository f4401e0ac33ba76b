"""Seeds of the address checks (first byte: 0 https rule, 1 web store link, 2 label link):
addresses the fake cloud sends (warranty page, pop-up images, store pages) and tricks."""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402

TRICKS = ["https://shop.example.com@evil.example.com/", "https://shop.example.com.evil.example.com/x",
          "https:/\\evil.example.com", "HTTPS://SHOP.EXAMPLE.COM/cart", "https://shop.example.com:443/x",
          "https://shop.example.com:8443/x", "javascript:alert(1)//https://shop.example.com/",
          "https://%73hop.example.com/", "https://shop.example.com%2F@evil/", "file:///etc/passwd",
          "https://[::1]/", "https://xn--shp-qqa.example.com/", "http://shop.example.com/cart"]


def seeds(put):
    warranty = json.loads(cloud.answer("app", "GET", "/v1/help/warranty/online"))["data"]["warranty_url"]
    put("https-warranty", b"\x00" + warranty.encode("utf-8"))
    put("shop-cart", b"\x01" + b"https://shop.example.com/cart/40123456789000:1?discount=X")
    put("label-help", b"\x02" + b"https://www.example.com/help")
    for index, trick in enumerate(TRICKS):
        for check in range(3):
            put("trick-%d-%d" % (index, check), bytes([check]) + trick.encode("utf-8"))
