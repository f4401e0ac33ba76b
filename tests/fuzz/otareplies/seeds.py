"""Seeds of the serial update's replies (chunks of one length byte and that many bytes): the
replies of the frame tests, split as a serial line may split them, and near misses."""


def reply(sub, payload, free=0x5A):
    length = len(payload) + 10
    frame = bytes([0x09, 0xFF, free, 0x00, 0x01, 0x07, sub, length & 0xFF, length >> 8]) + payload
    return frame + bytes([sum(frame) & 0xFF])


def chunks(data, size):
    out = b""
    for at in range(0, len(data), size):
        piece = data[at:at + size]
        out += bytes([len(piece)]) + piece
    return out


def seeds(put):
    stream = reply(0x01, b"\x00") + reply(0x02, bytes([1, 0, 0, 0])) + reply(0x04, b"")
    put("three-whole", chunks(stream, 255))
    put("three-split", chunks(stream, 3))
    bad = bytearray(reply(0x03, b"\x10\x20"))
    bad[-1] ^= 0xFF
    put("bad-sum-then-good", chunks(bytes(bad) + reply(0x03, b"\x10\x20"), 7))
    put("noise-and-sync", chunks(b"\x00\x09\x42\xFF\x09" + reply(0x05, b"\x01"), 255))
    put("overlong", chunks(bytes([0x09, 0xFF, 0, 0, 1, 7, 1, 0xFF, 0x7F]) + reply(0x01, b""), 255))
    put("largest", chunks(reply(0x06, bytes(range(256)) * 2)[:-3] + b"\x00\x00\x00", 64))
