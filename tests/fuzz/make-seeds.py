#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: well-formed inputs built from the byte layouts of
each protocol, plus a few near misses. Run from anywhere; rewrites tests/fuzz/*/corpus/."""
import io
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    folder = os.path.join(HERE, target, "corpus")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def add8(data):
    return sum(data) & 0xFF


def ini():
    put("ini", "plain", b"[General]\nLanguage = en\nTheme=dark\n\n[Device]\nName=Room 1\n")
    put("ini", "crlf", b"[A]\r\nk=v\r\n[B]\r\n x = 1 2 \r\n")
    put("ini", "odd", b"]x[\nk=v\n[]\n=v\nk=\n[S]\nk=first\nk=second\n")


def wav_file(fmt_tag=1, channels=1, rate=8000, bits=16, frames=400, maxi=None, marks=None,
             extensible=False, truncate=0):
    block = channels * bits // 8
    samples = bytes((i * 37) & 0xFF for i in range(frames * block))
    if extensible:
        fmt = struct.pack("<HHIIHH", 0xFFFE, channels, rate, rate * block, block, bits)
        fmt += struct.pack("<HHI", 22, bits, 0) + struct.pack("<H", 1) + bytes(14)
    else:
        fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(samples)) + samples
    if maxi is not None:
        body += b"maxi" + struct.pack("<I", 4) + struct.pack("<i", maxi)
    if marks is not None:
        body += b"mark" + struct.pack("<I", 4 * len(marks)) + b"".join(struct.pack("<i", m) for m in marks)
    data = b"RIFF" + struct.pack("<I", len(body)) + body
    return data[:len(data) - truncate] if truncate else data


def wav():
    put("wav", "mono16", wav_file())
    put("wav", "stereo8-maxi-marks", wav_file(channels=2, bits=8, maxi=200, marks=[1, 500, 1200]))
    put("wav", "mono24-maxi", wav_file(bits=24, rate=4000, maxi=0))
    put("wav", "extensible32", wav_file(bits=32, extensible=True, frames=100))
    put("wav", "truncated", wav_file(truncate=100))


def zip_bytes(entries, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
    return out.getvalue()


def zips():
    put("zip", "deflated", zip_bytes([("a.txt", b"hello " * 40), ("dir/b.bin", bytes(range(256)))]))
    put("zip", "stored", zip_bytes([("one", b"1"), ("dir/", b"")], zipfile.ZIP_STORED))
    put("zip", "escape", zip_bytes([("../outside", b"x")], zipfile.ZIP_STORED))
    put("zip", "absolute", zip_bytes([("/tmp/abs", b"x")], zipfile.ZIP_STORED))
    put("zip", "empty", zip_bytes([]))


def protocol_frame(cmd, payload, direction=0x09, function=4, flags=0):
    head = bytes([0xFF, direction, function, 0, flags]) + struct.pack("<HH", cmd, len(payload))
    frame = head + payload
    return frame + bytes([add8(frame)])


def chunks(data, size, report_id=None):
    out = b""
    for i in range(0, len(data), size):
        part = data[i:i + size]
        if report_id is not None:
            part = bytes([report_id]) + part
        out += bytes([len(part)]) + part
    return out


def hxprotocol():
    reply = protocol_frame(0x0801, bytes([0, 0x01, 0x04, 1, 2, 3, 4, 0x02, 3]) + b"abc")
    put("hxprotocol", "one-frame", bytes([0x3C]) + chunks(reply, 64))
    two = protocol_frame(0x0802, b"\x00", flags=0x80) + protocol_frame(0x0802, b"\x00\x05\x01\x07")
    put("hxprotocol", "split-frames", bytes([0x3C]) + chunks(two, 5))
    put("hxprotocol", "hid-report-id", bytes([0x3D]) + chunks(reply, 63, report_id=1))
    bad = bytearray(reply)
    bad[-1] ^= 1
    put("hxprotocol", "bad-checksum", bytes([0x3C]) + chunks(bytes(bad) + reply, 64))
    put("hxprotocol", "device-side", bytes([0x3E]) + chunks(protocol_frame(0x0001, b"\x01", direction=0x08), 64))


def tagged():
    put("taggeditems", "reply", bytes([0, 0x01, 4, 1, 2, 3, 4, 0x02, 3]) + b"ab\x00")
    put("taggeditems", "truncated", bytes([0, 0x01, 9, 1, 2]))
    put("taggeditems", "version", bytes([0, 0x10, 8]) + b"1.2.3.4\x00" + bytes([0x11, 1, 7]))


def guid_bytes(text):
    import uuid
    return uuid.UUID(text).bytes_le


def uvc():
    device = bytes([18, 1, 0, 2, 0xEF, 2, 1, 64, 0x34, 0x12, 0x78, 0x56, 0, 1, 1, 2, 3, 1])
    iad = bytes([8, 11, 0, 2, 14, 3, 0, 0])
    vc_if = bytes([9, 4, 0, 0, 1, 14, 1, 0, 0])
    header = bytes([13, 0x24, 1, 0x00, 0x01, 0x4D, 0, 0x00, 0x6C, 0xDC, 0x02, 1, 1])
    xu = lambda unit, guid: bytes([27, 0x24, 6, unit]) + guid_bytes(guid) + bytes([8, 1, 1, 2, 0xFF, 0x0F, 0])
    units = xu(4, "08805FF6-13FF-F485-2F7F-D5294BCA845C") + xu(6, "A29E7641-DE04-47E3-8B2B-F4341AFF003B")
    body = iad + vc_if + header + units + bytes([9, 4, 1, 0, 0, 14, 2, 0, 0])
    config = bytes([9, 2]) + struct.pack("<H", 9 + len(body)) + bytes([2, 1, 0, 0x80, 250]) + body
    put("uvcdescriptors", "camera", bytes([128]) + device + config)
    put("uvcdescriptors", "filtered", bytes([129]) + device + config)
    put("uvcdescriptors", "cut", bytes([128]) + device + config[:-20])
    put("uvcdescriptors", "guid-text", bytes([0]) + b"{08805FF6-13FF-F485-2F7F-D5294BCA845C}")


def extension_unit():
    # op, caller size (16 bits), then the device's answers: status, GET_LEN (2), status, GET_CUR.
    read = bytes([0x06]) + struct.pack("<H", 64) + bytes([0, 64, 0, 0]) + bytes(range(64))
    write = bytes([0x26]) + struct.pack("<H", 32) + bytes([0])
    put("extensionunit", "read-then-write", read + write)
    put("extensionunit", "short-control", bytes([0x03]) + struct.pack("<H", 128) + bytes([0, 16, 0, 0]) + bytes(16))
    put("extensionunit", "long-control", bytes([0x22]) + struct.pack("<H", 8) + bytes([0, 0, 4, 0]))
    put("extensionunit", "errors", bytes([0x01, 8, 0, 0xFF, 0x41, 0, 0, 0xF0]))


def xuflash():
    name = b"btl_log.tar.gz"
    record = name + bytes(128 - len(name)) + struct.pack("<I", 3000) + bytes(range(16)) + bytes(17)
    put("xuflash", "record", record)
    packet = bytes([1]) + struct.pack("<III", 0, 20, 20) + bytes(range(20)) + bytes(30)
    put("xuflash", "packet", packet)
    put("xuflash", "long-name", b"n" * 128 + bytes(37))


def legacy_reply(event, value, kind_byte=0):
    body = bytes([0x09, 0xFF, kind_byte]) + struct.pack(">I", event) + struct.pack("<H", 14) + struct.pack("<I", value)
    return body + bytes([add8(body)])


def legacyframe():
    put("legacyframe", "reply", bytes([0x20]) + legacy_reply(0x00000703, 1))
    put("legacyframe", "in-stream", bytes([0x03]) + b"\x00\x01" + legacy_reply(0x00000703, 7) + b"\x55")
    put("legacyframe", "long-length", bytes([0x3F]) + legacy_reply(0x01020304, 0)[:7] + b"\xFF\x7F" + bytes(5))


def simc_report(command, typ, payload):
    inner = bytes([0x0A, len(payload), typ, command]) + payload
    x = 0
    for b in inner:
        x ^= b
    return bytes([0x03]) + inner + bytes([x])


def slip(data):
    out = b""
    for b in data:
        out += b"\xDB\xDC" if b == 0xC0 else b"\xDB\xDD" if b == 0xDB else bytes([b])
    return out + b"\xC0"


def simc():
    accept = simc_report(0x02, 0x03, b"\x00")
    put("simc", "accept", bytes([0, len(accept)]) + accept)
    dfu = simc_report(0x06, 0x06, slip(bytes([0x60, 0x06, 0x01]) + struct.pack("<III", 4096, 0, 0)))
    put("simc", "dfu-select", bytes([2 | (6 << 2), len(dfu)]) + dfu)
    put("simc", "slip", bytes([1, 10]) + slip(b"\x60\x01\xC0\xDB\x01"))
    ats = simc_report(0x07, 0x03, bytes([1]) + struct.pack("<III", 1, 0, 1024))
    put("simc", "ats-info", bytes([3, len(ats)]) + ats)
    ui = simc_report(0x0A, 0x03, b"\x00000")
    put("simc", "ui-all", bytes([7, len(ui)]) + ui)


def bt_reply(event, payload, tag=0):
    head = bytes([0x09, 0xFF, tag]) + struct.pack(">I", event) + struct.pack("<H", len(payload) + 10)
    frame = head + payload
    return frame + bytes([add8(frame)])


def btframe():
    put("btframe", "battery-6150", bt_reply(0x00000103, b"\x50"))
    put("btframe", "info-6150", bt_reply(0x00000101, bytes(range(60))))
    put("btframe", "info-6154", bt_reply(0x00010101, bytes(range(48))))
    put("btframe", "number16-6154", bt_reply(0x00010201, b"\x10\x27"))
    entry = bytes([13, 1, 1, 2, 3, 4, 5, 6]) + b"Phone"
    put("btframe", "partners-6154", bt_reply(0x00010B01, bytes([2]) + entry + entry))
    put("btframe", "partner-change-6154", bt_reply(0x00010B97, bytes([1, 1, 2, 3, 4, 5, 6]) + b"Tablet"))
    put("btframe", "empty", bt_reply(0x00010103, b""))


def dongle_report(rid, payload):
    return struct.pack(">H", rid) + payload + bytes(62 - len(payload))


def dongle():
    put("dongle", "name", dongle_report(0x5542, b"\x05Helmix"))
    put("dongle", "version", dongle_report(0x5556, b"\x01\x02\x03\x04"))
    frame = bt_reply(0x00000101, bytes(range(100)))
    fragments = b""
    for i in range(0, len(frame), 60):
        part = frame[i:i + 60]
        left = (len(frame) - 1) // 60 - i // 60
        fragments += dongle_report(0x5562, bytes([left, len(part)]) + part)
    put("dongle", "fragments", fragments)
    put("dongle", "flags", dongle_report(0x5501, b"\x01") + dongle_report(0x5557, b"\xFF\xFF\xFF\xFF"))


def item(tag, value):
    return bytes([tag, len(value)]) + value


def command_replies():
    info = b"\x00" + item(0xA1, b"\x05") + item(0xA2, b"5126") + item(0xA3, b"123456789") + \
        item(0xA4, b"SN0001") + item(0xA5, bytes([1, 2, 3, 4, 5, 6]))
    ok = b"\x00" + item(0x01, b"\x01") + item(0x02, b"\x02\x00") + item(0x03, b"\x01")
    for first in range(9):
        replies = bytes([len(info)]) + info + (bytes([len(ok)]) + ok) * 12
        put("commandreplies", "getter-%d" % first, bytes([first]) + replies)
    sub = b"\x00" + item(0xA1, b"\x02") + item(0xB1, item(0xA2, b"5126") + item(0xA4, b"T1")) + \
        item(0xB2, item(0xA4, b"T2"))
    put("commandreplies", "sub-devices", bytes([1, len(info)]) + info + bytes([len(sub)]) + sub)
    put("commandreplies", "refused", bytes([0, 1, 1]) + bytes([2, 1, 0xA1]) * 8)


def camera5236():
    status = bt_reply(0x00010802, bytes([1]) + struct.pack("<HIIH", 512, 1500, 3, 1))
    pieces = b"".join(bt_reply(0x00010803, struct.pack("<I", i) + b"log line %d\n" % i) for i in range(3))
    stream = status + pieces + bt_reply(0x00010804, b"\x00")
    put("camera5236", "log-upload", chunks(stream, 64))
    put("camera5236", "split-odd", chunks(b"\x00\x09" + stream[:30] + b"\xFF\x09\xFF" + stream[30:], 7))


def folder_seeds():
    """Targets keep their own generator in <target>/seeds.py, a function seeds(put)."""
    import importlib.util
    for target in sorted(os.listdir(HERE)):
        script = os.path.join(HERE, target, "seeds.py")
        if os.path.isfile(script):
            spec = importlib.util.spec_from_file_location("seeds_" + target, script)
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            module.seeds(lambda name, data, target=target: put(target, name, data))


for make in (camera5236, command_replies, ini, wav, zips, hxprotocol, tagged, uvc, extension_unit, xuflash, legacyframe, simc, btframe, dongle, folder_seeds):
    make()
