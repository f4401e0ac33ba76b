"""Seeds of the crash-report DSN: the forms the deployment settings hold, and near misses."""

KEY = b"0123456789abcdef0123456789ABCDEF"


def seeds(put):
    put("plain", b"https://" + KEY + b"@crash.example.com/1")
    put("port-prefix", b"https://" + KEY + b":secret@127.0.0.1:40001/sentry/ingest/42")
    put("ipv6", b"https://" + KEY + b"@[::1]:8443/7")
    put("deployment", b"https://00000000000000000000000000000000@ci-crash.example.com/1")
    put("http", b"http://" + KEY + b"@crash.example.com/1")
    put("dot-segment", b"https://" + KEY + b"@crash.example.com/../1")
    put("query", b"https://" + KEY + b"@crash.example.com/1?x=1")
    put("short-key", b"https://abc@crash.example.com/1")
