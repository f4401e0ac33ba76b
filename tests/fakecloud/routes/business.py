"""The business platform's device network configuration on the "business" host.

    POST /app/api/v1/public/device/net_configuration
         headers "token" (64 lower-case hex digits of the signature, or empty when unsigned),
         "trace-id" (8 letters and digits), "region", "timestamp" (decimal seconds);
         body {"product_code", "device_sn"}
      -> {"code": 1, "message", "data": {"host", "port" (text), "user_name", "password",
         "cert_ca"}}

A request the platform refuses gets {"code": 400, "message": ...} (status 200).

Control: {"op": "business.configured"} gives {"configured": [bodies]}.
"""

import re

from . import Reply

_configured = []
_HEX64 = re.compile(r"[0-9a-f]{64}")
_TRACE = re.compile(r"[A-Za-z0-9]{8}")


def _refuse(message):
    return Reply.json({"code": 400, "message": message})


def _net_configuration(request, match):
    for name in ("token", "trace-id", "region", "timestamp"):
        if request.header(name) is None:
            return _refuse("missing header " + name)
    token = request.header("token")
    if token and not _HEX64.fullmatch(token):
        return _refuse("bad token")
    if not _TRACE.fullmatch(request.header("trace-id")):
        return _refuse("bad trace-id")
    if not request.header("timestamp").isdigit():
        return _refuse("bad timestamp")
    body = request.json()
    if not isinstance(body, dict) or not all(
            isinstance(body.get(key), str) for key in ("product_code", "device_sn")):
        return _refuse("bad body")
    _configured.append(body)
    return Reply.json({"code": 1, "message": "success", "data": {
        "host": "mqtt.business.example.com", "port": "8883",
        "user_name": "device-" + body["device_sn"], "password": "device-password",
        "cert_ca": "-----BEGIN CERTIFICATE-----\nfake\n-----END CERTIFICATE-----\n"}})


def register(routes):
    routes.add("POST", r"/app/api/v1/public/device/net_configuration", _net_configuration,
               hosts=("business",))
    routes.control("business.configured", lambda command: {"configured": list(_configured)})
    routes.on_clear(_configured.clear)
