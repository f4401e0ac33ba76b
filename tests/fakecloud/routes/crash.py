"""Crash-report ingest: POST /api/<project id>/store/ on the "app" host (a DSN names it as
https://<public key>@<host:port>/<project id>).

The request carries "Content-Type: application/json" and "X-Sentry-Auth: Sentry
sentry_version=7, sentry_client=<client>, sentry_key=<32 hex digits>"; the body is one JSON
event with "event_id" (32 hex digits), "timestamp", "platform", "level", "release",
"environment", "user" (an object) and "exception" with a non-empty "values" list. A request
without its key or with another body is refused with status 400 (and kept out of the list); an
accepted event is answered 200 with {"id": event_id}.

Control: {"op": "crash.events"} gives {"events": [{"project", "key", "event": {...}}]}.
"""

import re

from . import Reply

_events = []

_KEY = re.compile(r"(?:^|[ ,])sentry_key=([0-9a-f]{32})(?:,|$)")
_EVENT_ID = re.compile(r"^[0-9a-f]{32}$")
_STRINGS = ("event_id", "timestamp", "platform", "level", "release", "environment")


def _refused(message):
    return Reply.json({"error": message}, status=400)


def _store(request, match):
    content_type = (request.header("content-type") or "").split(";")[0].strip().lower()
    if content_type != "application/json":
        return _refused("content type " + content_type)
    auth = request.header("x-sentry-auth") or ""
    if not auth.startswith("Sentry "):
        return _refused("no auth")
    key = _KEY.search(auth)
    if key is None or "sentry_version=7" not in auth:
        return _refused("bad auth " + auth)
    event = request.json()
    if not isinstance(event, dict):
        return _refused("not a JSON object")
    for name in _STRINGS:
        if not isinstance(event.get(name), str) or not event[name]:
            return _refused("missing " + name)
    if not _EVENT_ID.match(event["event_id"]):
        return _refused("bad event_id")
    if not isinstance(event.get("user"), dict):
        return _refused("missing user")
    values = (event.get("exception") or {}).get("values")
    if not isinstance(values, list) or not values:
        return _refused("missing exception")
    _events.append({"project": match.group(1), "key": key.group(1), "event": event})
    return Reply.json({"id": event["event_id"]})


def register(routes):
    routes.add("POST", r"/api/([0-9]+)/store/", _store, hosts=("app",))
    routes.control("crash.events", lambda command: {"events": list(_events)})
    routes.on_clear(_events.clear)
