"""Seeds of the HID firmware-upgrade session: the image size (u16 LE; bit 15 of the first one
sends the input through the headset's update, which reads the image from a file) and content
byte, then the
headset's side of the conversation, one control byte per read of the session (0 time-out,
1 gone, 2 the right answer, 3 time-out and a failing next write, 4-64 a report of that many
bytes that follow)."""
import struct

REPORT_ID = 0x61
BLOCK = 56


THROUGH_DEVICE = 0x8000


def image(size, seed=7):
    return struct.pack("<H", size) + bytes([seed])


def report(data, pad_to=None):
    body = bytes([REPORT_ID]) + data
    body += bytes(max(pad_to or 0, 4, len(body)) - len(body))  # lengths 0-3 are control bytes
    return bytes([len(body)]) + body


def start(status=0, **kw):
    return report(bytes([0x01, status]), **kw)


def block(offset, status=0, **kw):
    return report(bytes([0x02, status]) + struct.pack("<I", offset), **kw)


def finish(status=0, **kw):
    return report(bytes([0x03, status]), **kw)


def conversation(size, **kw):
    out = start(**kw)
    for offset in range(0, size, BLOCK):
        out += block(offset, **kw)
    return out + finish(**kw)


def seeds(put):
    put("upgrade", image(1000) + conversation(1000))
    put("upgrade-full-reports", image(300, 0x55) + conversation(300, pad_to=64))
    put("two-upgrades", image(120) + conversation(120) + image(57, 1) + conversation(57))
    put("right-answers", image(4000) + b"\x02" * (2 + (4000 + BLOCK - 1) // BLOCK))
    put("empty-image", image(0) + start() + finish())
    put("start-refused", image(100) + start(status=1))
    put("image-rejected", image(100) + conversation(100)[:-5] + finish(status=3))
    put("wrong-offset", image(200) + start() + block(0) + block(BLOCK + 1))
    put("short-block-answer", image(200) + start() + report(bytes([0x02, 0])))
    # Reports to skip: another report id, another opcode, time-outs.
    noise = bytes([5, 0x3F, 0x01, 0, 0, 0]) + report(bytes([0x05, 0])) + b"\x00\x00"
    put("noise-before-answers", image(112) + noise + start() + noise + block(0) + b"\x00" + block(BLOCK) + finish())
    put("headset-gone", image(500) + start() + block(0) + b"\x01")
    put("write-fails", image(500) + start() + b"\x03" + block(0))
    put("input-ends", image(500) + start() + block(0) + block(BLOCK)[:4])
    put("update", image(THROUGH_DEVICE | 700) + conversation(700))
    put("update-twice", image(THROUGH_DEVICE | 60) + conversation(60) + image(200, 3) + b"\x02" * 6)
    put("update-refused", image(THROUGH_DEVICE | 300) + start() + block(0) + block(BLOCK, status=2))
    put("update-rejected", image(THROUGH_DEVICE | 100) + start() + block(0) + block(BLOCK) + finish(status=3))
    put("update-empty-file", image(THROUGH_DEVICE) + image(56) + b"\x02\x02\x02")
    put("update-headset-gone", image(THROUGH_DEVICE | 400) + start() + b"\x00\x00\x01")
