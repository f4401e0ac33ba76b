"""Seeds of the 5248 module's conversation (per request a control byte; the module emulator
answers the rest): the emulator's answers unchanged, a few single changes and failures."""


def seeds(put):
    put("unchanged", b"")
    put("version-changed", bytes([2, 0, 0x02]))
    put("length-from-input", bytes([0, 0x80, 0xFF, 0xFF]))
    put("record-crc-changed", bytes([0] * 12 + [4, 4, 0x55, 5, 0xAA]))
    put("stall-later", bytes([0] * 30 + [0xF0]))
    put("gone-later", bytes([0] * 60 + [0xFF]))
