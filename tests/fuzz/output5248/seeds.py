"""Seeds of the camera-module library's printed lines (per print a format byte, then its
arguments: texts as a length byte and the bytes, numbers as four bytes little-endian): the lines
of a package upgrade that completes, one that fails, one that times out, and long camera texts."""
import struct

COMPLETE, ERROR, TIMEOUT, PKG, PKG_ERROR, WAIT = range(6)
TEXT, MODEL, PRODUCT_START, SET_SN, MODEL_ERROR, RECEIVE = range(6, 12)
SOC, USB, CHIP, SEND = range(12, 16)
FLASH, DEVICE, FILE_SIZE, PRODUCT = range(16, 20)


def text(value):
    value = value.encode() if isinstance(value, str) else value
    return bytes([len(value)]) + value


def number(value):
    return struct.pack("<i", value)


def texts(format_byte, *values):
    values = list(values) + [""] * (3 - len(values))
    return bytes([format_byte]) + b"".join(text(v) for v in values)


def numbers(format_byte, *values):
    values = list(values) + [0] * (3 - len(values))
    return bytes([format_byte]) + b"".join(number(v) for v in values)


def product(name, serial, speed, vendor=0x4B5D, pid=0x5248, bcd=0x0100):
    return (bytes([PRODUCT]) + text(name) + text(serial) + text(speed) +
            struct.pack("<HHH", vendor, pid, bcd))


def seeds(put):
    start = (product("Helmix Camera", "5248SN0001", "high") + bytes([DEVICE]) + number(0) +
             text("Helmix Camera") + text("/dev/video0") + numbers(SOC, 1, 4, 13) +
             numbers(USB, 0x4B5D, 0x5248) + numbers(CHIP, 0x5248, 16) + bytes([PKG, WAIT]))
    sending = b"".join(numbers(SEND, tenth * 10) for tenth in range(11))
    put("complete", start + sending + bytes([FLASH]) + number(100000) + bytes([COMPLETE]))
    put("failed", start + sending + bytes([PKG_ERROR, ERROR]))
    put("timed-out", start + sending + bytes([TIMEOUT, COMPLETE]))
    put("model-error", texts(MODEL_ERROR, "L50_1.4.13.pkg", "L60") + bytes([PKG_ERROR]))
    put("long-texts", texts(MODEL, "M" * 255, "x" * 255, "y" * 255) + texts(SET_SN, b"\xff" * 200) +
        bytes([COMPLETE]))
    put("cut-text", texts(TEXT, "abc", "") + texts(PRODUCT_START, "cam") + texts(RECEIVE, "/tmp/log") +
        bytes([FILE_SIZE]) + number(-1) + text("d41d8cd98f00b204e9800998ecf8427e"))
