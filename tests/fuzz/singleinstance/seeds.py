"""Seeds of a second instance's message (one byte: the piece size less one; then the bytes): the
message the program sends, pieces of it, and near misses."""


def seeds(put):
    put("activate", b"\xff" + b"activate\n")
    put("in-chunks", b"\x00" + b"open --page=settings\n")
    put("two-lines", b"\x07" + b"first\nsecond\n")
    put("no-line-feed", b"\xff" + b"x" * 300)
    put("utf8", b"\x03" + "打开 ü\n".encode("utf-8"))
    put("bad-utf8", b"\x10" + b"\xff\xfe\xc3\n")
