"""Seeds of the simcdfu target: whole conversations as the microphone's update unit answers them
(Secure DFU of both nRF5340 cores, the ATS2835 ranges, the UI upload, requests, finish), plus
near misses. The scratch files are the ones the target writes (same patterns)."""
import struct
import zlib

ATS_WORD = 0x2835A55A
CHUNK = 58
CHECK_EVERY = 1508


def pattern(size, seed):
    return bytearray((i * 37 + seed) & 0xFF for i in range(size))


def files():
    net_image = pattern(700, 3)
    net_image[52:104] = b"\xC0" * 52
    return {
        "init": [bytes(pattern(140, 1)), bytes(pattern(512, 2))],
        "image": [bytes(net_image), bytes(pattern(4200, 4))],
        "ats": bytes(pattern(300, 5)),
        "ui": [bytes(pattern(100, 6)), bytes(pattern(1700, 7))],
        # The controller's UI package and complete package, with their version tags.
        "ctrl_ui": [bytes(pattern(200, 8)) + b"V013\x00", bytes(pattern(150, 9)) + b"xV01\x00"],
    }


def frame(command, typ, payload):
    head = bytes([0x0A, len(payload), typ, command]) + bytes(payload)
    x = 0
    for b in head:
        x ^= b
    return (b"\x03" + head + bytes([x])).ljust(64, b"\x00")


def read(report):
    """One read: the control byte (the report's length) and the report."""
    return bytes([len(report)]) + report


def reply(command, typ, payload):
    return read(frame(command, typ, payload))


def slip(data):
    return bytes(data).replace(b"\xDB", b"\xDB\xDD").replace(b"\xC0", b"\xDB\xDC") + b"\xC0"


def dfu(response):
    return reply(0x06, 0x06, slip(response))


def objects(data, size):
    """(offset, crc) after every object, with the empty object a full last read leaves."""
    out = []
    at = 0
    while True:
        end = min(len(data), at + size)
        out.append((end, zlib.crc32(data[:end])))
        if end - at < size:
            return out
        at += size


def dfu_conversation(core, f, crc_fault=None, result=1):
    out = dfu(b"\x60\x02" + bytes([result])) + dfu(b"\x60\x07" + bytes([result]) + b"\xF4\x00")
    n = 0
    for data, size in ((f["init"][core], 512), (f["image"][core], 4096)):
        for offset, crc in objects(data, size):
            out += dfu(b"\x60\x01\x01")
            if n == crc_fault:
                return out + dfu(b"\x60\x03\x01" + struct.pack("<II", offset, crc ^ 0x5A5A))
            n += 1
            out += dfu(b"\x60\x03\x01" + struct.pack("<II", offset, crc))
            out += dfu(b"\x60\x04\x01")
    return out


def ats_conversation(f, ranges, result=1):
    out = b""
    for offset, length in ranges:
        out += reply(0x07, 0x03, b"\x01" + struct.pack("<III", ATS_WORD, offset, length))
        out += reply(0x08, 0x03, b"\x01")
    return out + reply(0x08, 0x03, b"\x02" + struct.pack("<I", result))


def ui_checks(data):
    crcs = []
    crc = 0
    checks = 0
    k = 0
    while CHUNK * (k + 1) <= len(data):
        crc = zlib.crc32(data[CHUNK * k:CHUNK * (k + 1)], crc)
        if CHUNK * k // CHECK_EVERY > checks:
            checks += 1
            crcs.append(crc)
            crc = 0
        k += 1
    crcs.append(zlib.crc32(data[CHUNK * k:], crc))
    return crcs


def ui_conversation(data, bad_check=None):
    out = reply(0x0B, 0x03, b"\x02\x00")
    for i, crc in enumerate(ui_checks(data)):
        if i == bad_check:
            out += reply(0x0B, 0x03, b"\x05\x00" + struct.pack("<I", crc ^ 1))
            break
        out += reply(0x0B, 0x03, b"\x05\x00" + struct.pack("<I", crc))
        out += reply(0x0B, 0x03, b"\x06\x00")
    return out + reply(0x0B, 0x03, b"\x0E\x00")


REQUEST_COMMANDS = [0x02, 0x03, 0x04, 0x0A, 0x05]


def request(obj, status=0, ui=False, version=None):
    flow = 5 | (obj << 3) | (0x40 if ui else 0) | (0x80 if version else 0)
    payload = bytes([status]) + (version or b"")
    return bytes([flow]) + reply(REQUEST_COMMANDS[obj], 0x03, payload)


def seeds(put):
    f = files()
    put("dfu-net", b"\x00" + dfu_conversation(0, f))
    put("dfu-app", b"\x01" + dfu_conversation(1, f))
    put("ats-whole", b"\x02" + ats_conversation(f, [(0, 300)]))
    put("ats-ranges", b"\x02" + ats_conversation(f, [(0, 100), (100, 200), (100, 200)]))
    put("ui-small", b"\x03" + ui_conversation(f["ui"][0]))
    put("ui-large", b"\x04" + ui_conversation(f["ui"][1]))
    put("ui-request-all", request(3, ui=True, version=b"012")[:-65] +
        reply(0x0A, 0x03, b"\x00000") + request(3, version=b"001"))
    put("finish", b"\x06" + reply(0x0D, 0x03, b"\x00"))
    put("ui-completed-waits", bytes([7 | (2 << 4)]) + b"\x00" + reply(0x0B, 0x03, b"\x0E\x00"))
    # The controller's order: UI, network core, application core, ATS2835.
    put("whole-update",
        request(3, ui=True, version=b"012") + b"\x04" + ui_conversation(f["ui"][1]) +
        request(0) + b"\x00" + dfu_conversation(0, f) +
        request(1) + b"\x01" + dfu_conversation(1, f) +
        request(2) + b"\x02" + ats_conversation(f, [(0, 300)]))
    # The controller: flow 6 with bit 3; bits 4-7 network core, application core, ATS2835, RX unit.
    ats_image = ats_conversation(f, [(0, 300)])
    put("controller-whole-update", bytes([0xFE]) + reply(0x0A, 0x03, b"\x00013") +
        ui_conversation(f["ctrl_ui"][0]) +
        reply(0x02, 0x03, b"\x00") + dfu_conversation(0, f) +
        reply(0x03, 0x03, b"\x00") + dfu_conversation(1, f) +
        reply(0x04, 0x03, b"\x00") + ats_image)
    put("controller-complete-ui", bytes([0xCE]) + reply(0x0A, 0x03, b"\x00000") +
        reply(0x0A, 0x03, b"\x00001") + ui_conversation(f["ctrl_ui"][1]) +
        reply(0x04, 0x03, b"\x00") + ats_image)
    put("controller-net-core", bytes([0x1E]) + reply(0x02, 0x03, b"\x00") + dfu_conversation(0, f) +
        reply(0x0D, 0x03, b"\x00"))
    put("controller-app-core-retried", bytes([0x2E]) + reply(0x03, 0x03, b"\x00") +
        dfu_conversation(1, f, crc_fault=0) + reply(0x03, 0x03, b"\x00") + dfu_conversation(1, f) +
        reply(0x0D, 0x03, b"\x00"))
    # Near misses.
    put("dfu-escaped-c0", b"\x01" + dfu_conversation(1, f, result=0xC0))
    put("dfu-escaped-db", b"\x00" + dfu_conversation(0, f, result=0xDB))
    put("dfu-wrong-crc", b"\x00" + dfu_conversation(0, f, crc_fault=1))
    put("dfu-timeout-then-reply", b"\x00\x00" + dfu_conversation(0, f))
    put("dfu-short-reply", b"\x00" + read(frame(0x06, 0x06, slip(b"\x60\x02\x01"))[:7]) +
        dfu_conversation(0, f))
    put("dfu-bad-escape", b"\x01" + reply(0x06, 0x06, b"\x60\x02\xDB\x41\xC0") + b"\xFF" +
        dfu_conversation(1, f))
    put("dfu-write-fails", bytes([0 | (9 << 3)]) + dfu_conversation(0, f))
    put("request-refused", request(1, status=1) + request(1))
    put("ats-result-fail", b"\x02" + ats_conversation(f, [(0, 300)], result=0))
    put("ats-unknown-then-result", b"\x02" + reply(0x0A, 0x03, b"\x00012") + read(b"\x03\x0A") +
        ats_conversation(f, [(0, 300)]))
    put("ui-wrong-crc", b"\x04" + ui_conversation(f["ui"][1], bad_check=0))
