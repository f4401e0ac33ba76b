"""Seeds of the image pop-up's picture: the program's own small pictures, a generated PNG and
near misses."""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def png(width, height, rows=4):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    data = b"".join(b"\x00" + bytes(3 * min(width, 64)) for _ in range(min(height, rows)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND", b""))


def seeds(put):
    for name in ("icFresh.png", "closeWin@3x.png"):
        with open(os.path.join(ROOT, "resources", "image", name), "rb") as f:
            put(name.replace("@", "-"), f.read())
    put("small", png(8, 8))
    put("truncated", png(64, 64)[:60])
    put("bmp", b"BM" + struct.pack("<IHHI", 70, 0, 0, 54) + struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, 16,
                                                                           2835, 2835, 0, 0) + bytes(16))
    put("gif", b"GIF89a\x02\x00\x02\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x00\x00\x00\x00\x00,"
        b"\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02D\x01\x00;")
