"""Seeds of the 6154 headset's HID codec: 64-byte reports (id high byte, id low byte, payload)
as the headset sends them, alone and several in a row, plus reports of other sizes."""


def report(rid, payload=b""):
    body = bytes([rid >> 8, rid & 0xFF]) + payload[:62]
    return body + bytes(64 - len(body))


def info(version=b"1.0.9", serial=b"6154SN0000000007", mac=bytes([0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6])):
    p = bytearray(45)
    p[0], p[1], p[2], p[3] = 70, 1, 3, 0
    p[4:12] = bytes([1, 2, 3, 4, 5, 6, 7, 8])
    p[12:17] = bytes([0, 1, 0, 0, 1])
    p[17:17 + len(version)] = version
    p[22:22 + len(serial)] = serial
    p[38:44] = mac
    p[44] = 30
    return bytes(p)


def partner(connected, mac, name):
    return bytes([1 if connected else 0]) + mac + name


def seeds(put):
    put("device-info", report(0x6010, info()))
    put("device-info-full-texts", report(0x6010, info(b"12.34", b"ABCDEFGHIJKLMNOP")))
    put("battery", report(0x6011, b"\x46"))
    flags = b"".join(report(rid, b"\x01") for rid in range(0x6012, 0x601B))
    put("flags", flags)
    put("eq-echo", report(0x601C, b"\x03\x00"))
    put("eq-echo-wide", report(0x601B, b"\xFF\xFF"))
    put("connected-count", report(0x601D, b"\x02"))
    put("partner", report(0x601E, partner(True, bytes([1, 2, 3, 4, 5, 6]), b"Phone")))
    put("partner-long-name", report(0x601E, partner(False, bytes(6), b"N" * 55)))
    put("microphone-power-off", report(0x6024, b"\x01") + report(0x6025, b"\x01") + report(0x6026, b"\x1E"))
    put("unknown-id", report(0x6099, bytes(range(62))))
    put("stream", report(0x6011, b"\x10") + report(0x6010, info()) + report(0x601E, partner(True, bytes(6), b"T")))
    put("short", report(0x6010, info())[:40])
    put("long", report(0x6010, info()) + b"\x01\x02\x03\x04\x05\x06")
    put("info-payload", info())
