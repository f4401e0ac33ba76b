"""Seeds of the skipped-version store: a file as the store writes it, and near misses."""


def seeds(put):
    put("saved", b"[AppUpdate]\nSkippedVersion=2.6.0\n")
    put("other-sections", b"[General]\nSkippedVersion=1.0\n[AppUpdate]\r\n  SkippedVersion= 2.7.1 \r\n[Other]\n")
    put("twice", b"[AppUpdate]\nSkippedVersion=2.6.0\nSkippedVersion=\n")
    put("no-section", b"SkippedVersion=9.9.9\n")
