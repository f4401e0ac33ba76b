"""Reply bodies of the fake cloud's routes, for seed corpora: the route table of
tests/fakecloud/routes answers requests made here, with no server running."""
import json
import os
import sys

_FAKECLOUD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fakecloud")
if _FAKECLOUD not in sys.path:
    sys.path.insert(0, _FAKECLOUD)

import routes as _routes  # noqa: E402

_HEADERS = [("token", "t0k3n"), ("timestamp", "1700000000000"), ("terminal-id", "T1"),
            ("user-agent", "Helmix/2.5.0 (Linux)"), ("language", "en-US"), ("uid", "u1"),
            ("country", "US"), ("content-type", "application/json")]

_table = None


def table():
    global _table
    if _table is None:
        _table = _routes.load({"app": 40001, "storage": 40002, "shop": 40003, "business": 40004,
                               "event": 40005})
    return _table


def control(op, **fields):
    command = dict(fields, op=op)
    return table().run_control(op, command)


def answer(host, method, target, body=None):
    """The bytes the route answers; body is JSON-encoded unless it is bytes."""
    if body is not None and not isinstance(body, (bytes, bytearray)):
        body = json.dumps(body).encode("utf-8")
    request = _routes.Request(host, method, target, list(_HEADERS), body or b"")
    reply = table().find(request)
    if reply is None:
        raise KeyError("no route answers %s %s" % (method, target))
    return reply.body
