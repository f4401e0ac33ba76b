"""Seeds of the 5120's replies (per request: a length byte and the reply payload, then a length
byte and raw stream bytes): the identity and sub-unit frames the 5120 emulator sends, and near
misses."""
import struct


def item(tag, value):
    return bytes([tag, len(value)]) + value


def frame(cmd, payload, function=1):
    head = bytes([0xFF, 0x09, function, 0, 0]) + struct.pack("<HH", cmd, len(payload))
    body = head + payload
    return body + bytes([sum(body) & 0xFF])


def identity(sn, version, code, kind=11, mac=b"\x0a\x1b\x2c\x3d\x4e\x5f"):
    return (b"\x00" + item(0xA1, struct.pack("<I", kind)) + item(0xA2, code) + item(0xA3, version)
            + item(0xA4, sn) + item(0xA5, mac))


def request(payload, raw=b""):
    return bytes([len(payload)]) + payload + bytes([len(raw)]) + raw


def seeds(put):
    own = identity(b"SP5120000042", b"002000007", b"A5120", kind=10)
    units = b"".join(frame(0x0829, identity(sn, b"001002010", code)) for sn, code in
                     ((b"SUB0001", b"A5121"), (b"SUB0002", b"A5121"), (b"SUB0003", b"A5122")))
    put("three-units", request(own, units))
    put("own-serial-and-empty", request(own, frame(0x0829, identity(b"SP5120000042", b"1", b"A"))
                                        + frame(0x0829, b"\x00" + item(0xA2, b"A5121"))))
    many = b"".join(frame(0x0829, identity(b"S%d" % i, b"001000000", b"A5121")) for i in range(6))
    put("too-many", request(own, many[:255]))
    put("cut-frame", request(own, units[:40]))
    put("refused", request(b"\x01", b"\xFF\x09\xFF\x09\x00"))
