"""Seeds of the crash reporter's files (first byte 0: report, 1: session), laid out as the
reporter writes them, and near misses."""

REPORT = b"""helmix-crash-report 1
event_id 6e9814466cfca56660ccb40b0b208fbe
release helmix-mp@2.5.9
environment Linux
os Linux 6.1.0-13-amd64 x86_64
user.id 0F1E2D3C4B5A69788796A5B4C3D2E1F0
user.ip_address {{auto}}
session c119cd0bebc7700f7ccaf83a78f88633
time 1797482410
signal 11 SIGSEGV
code 1
address 0x0
frame 0x5597ca3f994b
frame 0x7f6ee324524a
map 5597ca3f9000-5597ca3fa000 r-xp 00001000 08:01 1234 /usr/bin/Helmix
map 7f6ee3200000-7f6ee3380000 r-xp 00026000 08:01 5678 /usr/lib/x86_64-linux-gnu/libc.so.6
end
"""

SESSION = b"""helmix-crash-session 1
sid c119cd0bebc7700f7ccaf83a78f88633
pid 21825
boot 49dcae59-23cf-4dae-bf7e-ceb781baff6e
started 1797482410
status ok
"""


def seeds(put):
    put("report", b"\x00" + REPORT)
    put("report-escapes", b"\x00" + REPORT.replace(b"release helmix-mp@2.5.9",
                                                   b"release a\\\\b\\nc\\rd\\") .replace(b"user.id", b"user.token"))
    put("report-no-end", b"\x00" + REPORT.replace(b"end\n", b""))
    put("report-part", b"\x00" + REPORT[:200])
    put("report-bad-signal", b"\x00" + REPORT.replace(b"signal 11", b"signal 99"))
    for status in (b"ok", b"exited", b"crashed"):
        put("session-" + status.decode(), b"\x01" + SESSION.replace(b"status ok", b"status " + status))
    put("session-no-id", b"\x01" + SESSION.replace(b"sid c119", b"xid c119"))
    put("session-overflow", b"\x01" + SESSION.replace(b"pid 21825", b"pid 99999999999999999999999"))
