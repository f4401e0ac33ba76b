"""Firmware query of the app API: POST /v1/device/helmix/<product code>/firmware/update.

The body carries "product_code", "product_component", "sn" and "version" (texts). Every caller
sends a JSON content type, a signed "token", a "timestamp" and a "language"; the camera home's
5240 and 5244 checks come without a "user-agent", so none is required. A request without them
is refused with a "res_code" and no package. The reply is the package description of the
latest release set for the product code ("needUpdate" true when the asked version differs from
it), or no package.

Control: {"op": "firmware.release", "product_code": "A5230", "package": {"version": ...,
"url": ..., "md5": ..., "size": ..., "change_log": ..., "is_forced": ...}}; a package of null
removes the release.
"""

import urllib.parse

from . import Reply

_releases = {}


_REQUIRED_HEADERS = ("token", "timestamp", "language")


def _refusal(request):
    for name in _REQUIRED_HEADERS:
        if not request.header(name):
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    if not request.header("content-type", "").startswith("application/json"):
        return Reply.json({"res_code": 415, "message": "content type"})
    body = request.json()
    if not isinstance(body, dict):
        return Reply.json({"res_code": 400, "message": "body is not a JSON object"})
    for key in ("product_code", "product_component", "sn", "version"):
        if not isinstance(body.get(key), str):
            return Reply.json({"res_code": 400, "message": "bad " + key})
    return None


def _query(request, match):
    product_code = urllib.parse.unquote(match.group("product_code"))
    refused = _refusal(request)
    if refused is not None:
        return refused
    asked = request.json()
    version = asked.get("version", "") if isinstance(asked, dict) else ""
    package = _releases.get(product_code)
    return Reply.json({
        "res_code": 1,
        "message": "success",
        "needUpdate": package is not None and package.get("version") != version,
        "lastPackage": package,
    })


def _release(command):
    package = command.get("package")
    if package is None:
        _releases.pop(command["product_code"], None)
    else:
        _releases[command["product_code"]] = package
    return {}


def register(routes):
    routes.add("POST", r"/v1/device/helmix/(?P<product_code>[^/]+)/firmware/update", _query,
               hosts=("app",))
    routes.control("firmware.release", _release)
    routes.on_clear(_releases.clear)
