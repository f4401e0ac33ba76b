"""What every call of the maker's app API carries, checked the way the service checks it.

Not a route module (no register): the app API modules call these helpers. The service answers a
request it refuses with HTTP 200 and a JSON "res_code", as it does for every business error.
"""

from . import Reply

# The default headers of the app API: a token (the user's or the signed one), the time stamp,
# the computer's id, the user agent and the language; "uid" (empty while nobody is signed in) and
# "country" (empty until a region is known) go out too.
_REQUIRED_HEADERS = ("token", "timestamp", "terminal-id", "user-agent", "language")
_PRESENT_HEADERS = ("uid", "country")


def refusal(request, json_body=True):
    """None when the request carries what the service needs, otherwise the refusing reply."""
    for name in _REQUIRED_HEADERS:
        if not request.header(name):
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    for name in _PRESENT_HEADERS:
        if request.header(name) is None:
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    if json_body:
        content_type = request.header("content-type", "")
        if not content_type.startswith("application/json"):
            return Reply.json({"res_code": 415, "message": "content type " + content_type})
    return None


def body_refusal(body, strings=(), numbers=(), booleans=(), objects=(), arrays=()):
    """None when the JSON body is an object with the keys of the given types."""
    if not isinstance(body, dict):
        return Reply.json({"res_code": 400, "message": "body is not a JSON object"})
    checks = ((strings, str), (objects, dict), (arrays, list))
    for keys, kind in checks:
        for key in keys:
            if not isinstance(body.get(key), kind):
                return Reply.json({"res_code": 400, "message": "bad " + key})
    for key in numbers:
        value = body.get(key)
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            return Reply.json({"res_code": 400, "message": "bad " + key})
    for key in booleans:
        if not isinstance(body.get(key), bool):
            return Reply.json({"res_code": 400, "message": "bad " + key})
    return None


def success(**fields):
    reply = {"res_code": 1, "message": "success"}
    reply.update(fields)
    return Reply.json(reply)
