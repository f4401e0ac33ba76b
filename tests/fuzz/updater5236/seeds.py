"""Seeds of the 5236 serial updater: the camera's reply stream, one chunk per pause of the updater
(length byte, bytes). Pauses in order: port search, before the start command, after it, one after
every packet (polls at a window's end), then the verification, install and restart waits."""
import struct

SIZES = [0, 1, 497, 498, 499, 1000, 498 * 2000, 498 * 2000 + 1]


def reply(command, payload=b""):
    head = bytes([0x09, 0xFF, 0x00]) + struct.pack(">I", command) + struct.pack("<H", len(payload) + 10)
    frame = head + payload
    return frame + bytes([sum(frame) & 0xFF])


def request(index):
    return reply(0x10702, struct.pack("<I", index))


def chunk(data=b""):
    out = b""
    while len(data) > 255:
        out += bytes([255]) + data[:255] + b"\x00"  # a pause with nothing between two parts
        data = data[255:]
    return out + bytes([len(data)]) + data


def control(size_index, back_at=1):
    return bytes([size_index | (back_at << 3)])


def packets(size_index):
    return (SIZES[size_index] + 497) // 498


def outcome(verification=1, install=(b"\xFF\x32", b"\x01"), back=True):
    out = chunk() + chunk(reply(0x10705, bytes([verification])))
    first, result = install
    out += chunk(reply(0x10706, first) + (reply(0x10707, result) if result is not None else b""))
    return out + chunk() + (chunk() if back else b"")


def conversation(size_index, after_packet=None, verification=1, install=(b"\xFF\x32", b"\x01"), back_at=1):
    """A whole update; after_packet(m) gives the chunk after packet m (default: the next index)."""
    out = control(size_index, back_at) + chunk() + chunk() + chunk(request(0))
    m = 0
    count = packets(size_index)
    sent = 0
    while m < count and sent < 5000:
        data = after_packet(m) if after_packet else request(m + 1)
        out += chunk(data)
        if data.startswith(bytes([0x09, 0xFF, 0x00, 0x00, 0x01, 0x07, 0x02])):
            m = struct.unpack("<I", data[9:13])[0]
        else:
            m += 1
        sent += 1
    return out + outcome(verification, install)


def seeds(put):
    put("success-three-packets", conversation(5))
    put("success-empty-image", conversation(0))
    put("success-one-byte", conversation(1))
    put("success-silent-steering", conversation(4, after_packet=lambda m: b""))
    resent = set()

    def resend(m):
        if m == 2 and m not in resent:
            resent.add(m)
            return request(0)
        return b""
    put("resend-from-start", conversation(5, after_packet=resend))
    put("index-past-the-end", conversation(5, after_packet=lambda m: request(99) if m == 0 else b""))
    put("index-negative", conversation(3, after_packet=lambda m: request(0x80000000)))
    put("window-end", conversation(6, after_packet=lambda m: request(2000) if m == 1999 else b""))
    windows = set()

    def window_resend(m):
        if m == 1999 and m not in windows:
            windows.add(m)
            return request(1995)
        return request(m + 1) if m == 1999 else b""
    put("window-resend", conversation(7, after_packet=window_resend))
    put("image-faulty", conversation(5, verification=0))
    put("install-error", conversation(2, install=(b"\x03\x07", None)))
    put("install-failed", conversation(2, install=(b"\xFF\x10", b"\x00")))
    put("never-back", conversation(2, back_at=15))
    put("no-answer", control(5) + chunk() * 4)
    # Requests split across pauses, noise in front, a frame of length 0.
    split = request(0)
    put("split-request", control(1) + chunk() + chunk() + chunk(b"\x55\x09\xFF" + split[:5]) +
        chunk(split[5:]) + chunk(request(1)) + outcome())
    put("zero-length-frame", control(1) + chunk() + chunk() +
        chunk(bytes([0x09, 0xFF, 0x00, 0, 1, 7, 2, 0, 0, 0, 0]) + request(0)) + chunk(request(1)) + outcome())
    put("transfer-errors", control(4) + chunk() + chunk() + chunk(request(0) + reply(0x10704) * 20) +
        chunk(request(1)) + outcome())
    # The updater destroyed once the replies run out: in the packets, in the verification wait.
    put("destroyed-mid-transfer", bytes([0x80 | 6]) + chunk() + chunk() + chunk(request(0)) + chunk() * 5)
    put("destroyed-awaiting-verification", bytes([0x80 | 5]) + chunk() + chunk() + chunk(request(0)) + chunk() * 4)
