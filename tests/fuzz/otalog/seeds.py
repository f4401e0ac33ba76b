"""Seeds of the camera log (one control byte, then the camera's replies): the streams of the log
read tests, and near misses."""
import struct


def reply(event, payload):
    frame = bytes([0x09, 0xFF, 0]) + struct.pack(">I", event) + struct.pack("<H", len(payload) + 10) + payload
    return frame + bytes([sum(frame) & 0xFF])


def header(chunk, total, count):
    return reply(0x10802, bytes([0]) + struct.pack("<HII", chunk, total, count) + b"\x01\x00")


def data(index, body):
    return reply(0x10803, struct.pack("<I", index) + body)


def seeds(put):
    limit20 = 20 << 1
    put("three-packets", bytes([limit20]) + header(16, 40, 3) + data(0, b"a" * 16) + data(1, b"b" * 16)
        + data(2, b"c" * 16))
    put("one-short", bytes([limit20 | 1]) + header(16, 40, 3) + data(0, b"a" * 16) + data(1, b"b" * 16))
    bad = bytearray(header(16, 32, 2))
    bad[-1] ^= 0x5A
    put("damaged-then-good", bytes([limit20]) + bytes(bad) + b"\x09\x01zz" + bytes(19) + header(16, 32, 2)
        + data(0, b"x" * 16) + data(1, b"y" * 16))
    put("over-limit", bytes([10 << 1]) + header(512, 0, 2049))
    put("large-chunk", bytes([limit20]) + header(4096, 8192, 2) + data(1, b"z" * 4096) + data(0, b"w" * 4096))
    put("out-of-order", bytes([limit20]) + header(8, 100, 4) + data(7, b"q" * 8) + header(4, 8, 2) + data(1, b"r" * 8))
