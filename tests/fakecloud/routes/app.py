"""Application calls of the app API.

    POST /v1/app/helmix/info      the version check: "system_version", "system_type", "guid",
                                  "software_version", "device_sn", "product_code",
                                  "firmware_version", "uid" -> need_update, force_update,
                                  xml_url, change_log
    GET  /v1/help/warranty/online -> data.warranty_url

The version check reports an update when a release is set and the asked version differs.

Control: {"op": "app.release", "version": "2.6.0", "force_update": bool, "change_log": ...};
{"op": "app.release"} without a version removes it.
"""

from . import appapi

_routes = None
_release = {}


def _info(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("system_version", "system_type", "guid", "software_version", "device_sn",
                       "product_code", "firmware_version", "uid"))
    if refused:
        return refused
    newer = bool(_release) and _release["version"] != body["software_version"]
    return appapi.success(
        need_update=newer, force_update=newer and _release.get("force_update", False),
        xml_url=_routes.url("storage", "/appcast/helmix.xml") if newer else "",
        change_log=_release.get("change_log", "") if newer else "")


def _warranty(request, match):
    refused = appapi.refusal(request, json_body=False)
    if refused:
        return refused
    return appapi.success(data={"warranty_url": _routes.url("storage", "/help/warranty.html")})


def _control_release(command):
    _release.clear()
    if command.get("version"):
        _release.update({k: command[k] for k in ("version", "force_update", "change_log")
                         if k in command})
    return {}


def register(routes):
    global _routes
    _routes = routes
    routes.add("POST", r"/v1/app/helmix/info", _info, hosts=("app",))
    routes.add("GET", r"/v1/help/warranty/online", _warranty, hosts=("app",))
    routes.control("app.release", _control_release)
    routes.on_clear(_release.clear)
