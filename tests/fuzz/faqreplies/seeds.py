"""Seeds of the FAQ replies (first byte 0), as the fake cloud's FAQ route answers them, and of
their icons (first byte 1): small pictures of the program's own and near misses."""
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cloud_answers as cloud  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "..")


def png(width, height):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\x00" + bytes(3 * width) for _ in range(min(height, 4)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def seeds(put):
    put("faq", b"\x00" + cloud.answer("app", "GET", "/v1/help/faq/bar/A5230"))
    put("faq-refused", b"\x00" + b'{"res_code":0,"data":[]}')
    put("faq-twice", b"\x00" + b'{"res_code":1,"data":[{"category":"A","icon_url":"https://x/a.png",'
        b'"faq_item":[{"question":"q","answer":{"text":"a"}}]},{"category":"A","faq_item":[1,"q",{}]}]}')
    put("faq-odd", b"\x00" + b'{"res_code":1.0,"data":{"category":"A"}}')
    with open(os.path.join(ROOT, "resources", "image", "icFresh.png"), "rb") as f:
        put("icon-png", b"\x01" + f.read())
    with open(os.path.join(ROOT, "resources", "icon", "upDateChecking.gif"), "rb") as f:
        data = f.read()
    if len(data) < 16384:
        put("icon-gif", b"\x01" + data)
    put("icon-small", b"\x01" + png(8, 8))
    put("icon-too-wide", b"\x01" + png(5000, 2))
