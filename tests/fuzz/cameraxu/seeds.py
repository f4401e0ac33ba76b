"""Seeds of the camera replies (first byte 0: per extension-unit request a status byte and the
100-byte block; first byte 1: the 5248 library's printed text), after the camera emulator's
blocks and the 5248 tests' texts."""


def block(head):
    return bytes(head) + bytes(100 - len(head))


def seeds(put):
    sn = block(b"HX5236A0001")
    version = block(b"V1.2.3\n\r")
    reads = b"".join(b"\x00" + block([1, 2, 3, 4, 5, 6, 7, 8, 9, 10]) for _ in range(20))
    put("open-and-read", b"\x00" + b"\x00" + sn + b"\x00" + version + reads)
    put("stalls", b"\x00" + b"\x00" + sn + b"\x00" + version + b"\xF0\xFF" * 10)
    put("no-serial", b"\x00" + b"\x00" + bytes(100))
    put("full-block", b"\x00" + b"\x00" + b"\xFF" * 100 + b"\x00" + b"V" * 100 + b"\x00" + b"\xFF" * 100)
    put("5248-version", b"\x01Soc Version:2.1.0\nMcu Version:1.0\n")
    put("5248-serial", b"\x01Device SN:HX5248A0001 ok\n")
    put("5248-edge", b"\x01\nSoc Version:SN:")
