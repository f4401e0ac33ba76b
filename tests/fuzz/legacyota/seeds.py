"""Seeds of the legacy-frame update controllers: model byte, control byte (file size, stop, refused
write), count byte, then one chunk (length byte, bytes) per read of the controller."""
import struct

MODELS = [0x5120, 0x5230, 0x5232, 0x5236, 0x5238, 0x5240, 0x5244]
FINALS = {0x5120: [4, 6], 0x5230: [4, 6], 0x5232: [4, 6], 0x5236: [5, 7], 0x5238: [5], 0x5240: [5], 0x5244: [5]}


def reply(kind, value, noise=b""):
    frame = bytes([0x09, 0xFF, 0x00, 0x00, 0x01, 0x07, kind, 14, 0]) + struct.pack("<I", value)
    return noise + frame + bytes([sum(frame) & 0xFF])


def chunk(data=b""):
    return bytes([len(data)]) + data


def head(pid, size=2, stop=False, refuse=False, count=0):
    return bytes([MODELS.index(pid), size | (4 if stop else 0) | (8 if refuse else 0), count])


def success(pid, size=2, start=0, noise=b"", windows=()):
    out = head(pid, size) + chunk(reply(2, start, noise))
    for index in windows:
        out += chunk(reply(2, index, noise))
    for kind in FINALS[pid]:
        out += chunk(reply(kind, 1, noise))
    return out


def seeds(put):
    for pid in MODELS:
        put("success-%x" % pid, success(pid))
        put("success-one-byte-%x" % pid, success(pid, size=0))
        put("success-exact-%x" % pid, success(pid, size=1))
    for pid in (0x5236, 0x5238, 0x5244):
        put("two-windows-%x" % pid, success(pid, size=3, windows=[2000]))
        put("noise-%x" % pid, success(pid, noise=b"\x55\x09\x00"))
    put("window-repeat-5240", success(0x5240, size=3, windows=[1990, 2000]))
    put("start-index-1-5236", success(0x5236, start=1))
    put("start-index-past-5238", success(0x5238, start=9))
    put("verify-fails-5120", head(0x5120) + chunk(reply(2, 0)) + chunk(reply(4, 0)) * 3)
    put("install-missing-5230", head(0x5230) + chunk(reply(2, 0)) + chunk(reply(4, 1)))
    put("bad-checksum-5232", head(0x5232) + chunk(reply(2, 0)[:-1] + b"\x00") + chunk(reply(4, 1)))
    put("silent-5236", head(0x5236))
    put("refused-write-5236", head(0x5236, refuse=True, count=3) + success(0x5236)[3:])
    put("refused-write-5238", head(0x5238, refuse=True, count=2) + success(0x5238)[3:])
    put("stop-at-read-5120", head(0x5120, stop=True, count=1) + success(0x5120)[3:])
    put("stop-at-read-5244", head(0x5244, stop=True, count=0) + success(0x5244)[3:])
    put("short-reply-5120", head(0x5120) + chunk(reply(2, 0)[:9]) + chunk(reply(2, 0)))
    put("stop-in-callback-5236", head(0x5236, stop=True, count=1)[:1] + bytes([2 | 4 | 16, 1]) + success(0x5236)[3:])
    put("stop-in-callback-5230", head(0x5230, stop=True, count=2)[:1] + bytes([2 | 4 | 16, 2]) + success(0x5230)[3:])
