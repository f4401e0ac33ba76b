"""Seeds of the 5110's HID replies (one byte: 0 the version, 1 the serial number, 2 the battery
level; then per request a count byte and reports of one length byte and their bytes, report id
first), as the 5110 HID emulator answers, and near misses."""


def report(rid, value=0):
    return bytes([2, rid, value])


def frame():
    return report(2, 0)


def answer(values):
    reports = [frame()] + [report(1, v) for v in values] + [frame()]
    return bytes([len(reports)]) + b"".join(reports)


def seeds(put):
    version = answer([1, 0, 5, 0])
    serial = answer(list(b"5110SERIAL000001"))
    battery = answer([87])
    put("version", b"\x00" + version)
    put("serial", b"\x01" + serial)
    put("battery", b"\x02" + battery + answer([]))
    put("no-frames", b"\x01" + bytes([18]) + report(1, 65) * 18)
    put("short-reports", b"\x00" + bytes([6, 0, 1, 2, 1, 1, 1, 2, 1, 3, 1, 2]))
    put("zero-version", b"\x00" + answer([0, 0, 0, 0]) * 6)
