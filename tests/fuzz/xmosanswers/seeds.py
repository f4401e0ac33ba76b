"""Seeds of the XMOS control interface's answers (the count the request returned, the payload
length asked for, the report): the answers the speakerphone emulator gives to the control version
and firmware version queries, a failed request, and answers one byte short."""


def answer(payload, received=64):
    report = bytes([0x41]) + bytes(payload)
    return bytes([received & 0xFF, len(payload)]) + report + bytes(64 - len(report))


def seeds(put):
    put("control-version", answer([0x10]))
    put("firmware-version", answer([1, 2, 10]))
    put("failed-request", bytes([0xFF, 3]) + answer([1, 2, 10])[2:])
    put("one-short", answer([1, 2, 10], received=3))
    put("just-whole", answer([2, 0, 15], received=4))
    put("longest-payload", answer(range(60), received=61))
    put("beyond-longest", bytes([64, 61]) + bytes(range(64)))
    put("report-cut", bytes([64, 3, 0x41, 1]))
