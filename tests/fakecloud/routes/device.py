"""Device service of the app API.

    PUT  /v1/device/bind           {"device": [device objects], "terminal_id"} -> res_code
    POST /v1/device/get_device_mac {"product_code", "device_sn"} -> is_existed, device_mac
    POST /v1/smart_mute/close      {"device_mac", "product_code"} -> is_exist, is_close
    POST /v1/device/log/report     multipart form: twelve text fields and the "file" part
    POST /v1//device/log/file/<product>/<serial>
                                   a dump or device log: headers "token", "timestamp",
                                   "product_code", "device_sn", "user-agent"; multipart form:
                                   "file", "firmware_version", "software_version", "os_version",
                                   "ext", "platform"

A device object of a binding carries "active_time", "device_mac", "device_sn",
"firmware_version", "is_active", "link_time" and "product_code". A log report without its file
is refused (res_code 400).

Control: {"op": "device.bound"} gives {"bound": [bodies]}; {"op": "device.serial", "device_sn":
..., "device_mac": ...} makes a serial number known; {"op": "device.smart_mute", "device_mac":
..., "is_close": bool} lists a headset; {"op": "device.logs"} gives {"logs": [{"fields": {...},
"file_name", "file_size"}]}; {"op": "device.dumps"} gives {"dumps": [{"product", "sn",
"headers": {...}, "fields": {...}, "part_names", "file_name", "file_size"}]}.
"""

import re

from . import Reply
from . import appapi
from recording import parse_multipart

_bound = []
_serials = {}
_smart_mute = {}
_logs = []
_dumps = []
_DUMP_FIELDS = ("firmware_version", "software_version", "os_version", "ext", "platform")
_DUMP_HEADERS = ("token", "timestamp", "product_code", "device_sn", "user-agent")

_LOG_FIELDS = ("channel", "description", "device_mac", "device_sn", "ext", "firmware_version",
               "guid", "log_ctg", "platform", "product_code", "software_version", "user_id")
_DISPOSITION = re.compile(r'form-data; name="(?P<name>[^"]*)"(?:;\s*filename="(?P<file>[^"]*)")?$')


def _bind(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("terminal_id",), arrays=("device",))
    if refused:
        return refused
    for device in body["device"]:
        refused = appapi.body_refusal(
            device, strings=("device_mac", "device_sn", "firmware_version", "product_code"),
            numbers=("active_time", "link_time"), booleans=("is_active",))
        if refused:
            return refused
    _bound.append(body)
    return appapi.success()


def _device_mac(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("product_code", "device_sn"))
    if refused:
        return refused
    mac = _serials.get(body["device_sn"])
    return appapi.success(is_existed=mac is not None, device_mac=mac or "")


def _smart_mute_close(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("device_mac", "product_code"))
    if refused:
        return refused
    listed = body["device_mac"] in _smart_mute
    return appapi.success(is_exist=listed, is_close=_smart_mute.get(body["device_mac"], False))


def _log_report(request, match):
    refused = appapi.refusal(request, json_body=False)
    if refused:
        return refused
    parts = parse_multipart(request.header("content-type"), request.body)
    if parts is None:
        return Reply.json({"res_code": 400, "message": "not a multipart form"})
    fields = {}
    file_name = None
    file_size = 0
    for headers, body in parts:
        disposition = next((v for n, v in headers if n.lower() == "content-disposition"), "")
        found = _DISPOSITION.match(disposition)
        if not found:
            return Reply.json({"res_code": 400, "message": "bad part " + disposition})
        if found.group("file") is not None:
            file_name = found.group("file")
            file_size = len(body)
        else:
            fields[found.group("name")] = body.decode("utf-8")
    missing = [name for name in _LOG_FIELDS if name not in fields]
    if missing:
        return Reply.json({"res_code": 400, "message": "missing " + ",".join(missing)})
    if file_name is None:
        return Reply.json({"res_code": 400, "message": "missing file"})
    _logs.append({"fields": fields, "file_name": file_name, "file_size": file_size})
    return appapi.success()


def _dump_upload(request, match):
    headers = {}
    for name in _DUMP_HEADERS:
        value = request.header(name)
        # The product code may be empty (no current device); the others carry a value.
        if value is None or (not value and name != "product_code"):
            return Reply.json({"res_code": 401, "message": "missing header " + name})
        headers[name] = value
    parts = parse_multipart(request.header("content-type"), request.body)
    if parts is None:
        return Reply.json({"res_code": 400, "message": "not a multipart form"})
    record = {"product": match.group("product"), "sn": match.group("sn"), "headers": headers,
              "fields": {}, "part_names": [], "file_name": None, "file_size": 0}
    for part_headers, body in parts:
        disposition = next((v for n, v in part_headers if n.lower() == "content-disposition"), "")
        found = _DISPOSITION.match(disposition)
        if not found:
            return Reply.json({"res_code": 400, "message": "bad part " + disposition})
        record["part_names"].append(found.group("name"))
        if found.group("file") is not None:
            record["file_name"] = found.group("file")
            record["file_size"] = len(body)
        else:
            record["fields"][found.group("name")] = body.decode("utf-8")
    missing = [name for name in _DUMP_FIELDS if name not in record["fields"]]
    if missing or record["file_name"] is None:
        return Reply.json({"res_code": 400, "message": "missing " + ",".join(missing or ["file"])})
    _dumps.append(record)
    return appapi.success()


def _control_serial(command):
    _serials[command["device_sn"]] = command["device_mac"]
    return {}


def _control_smart_mute(command):
    _smart_mute[command["device_mac"]] = bool(command.get("is_close", False))
    return {}


def _clear():
    _bound.clear()
    _serials.clear()
    _smart_mute.clear()
    _logs.clear()
    _dumps.clear()


def register(routes):
    routes.add("PUT", r"/v1/device/bind", _bind, hosts=("app",))
    routes.add("POST", r"/v1/device/get_device_mac", _device_mac, hosts=("app",))
    routes.add("POST", r"/v1/smart_mute/close", _smart_mute_close, hosts=("app",))
    routes.add("POST", r"/v1/device/log/report", _log_report, hosts=("app",))
    routes.control("device.bound", lambda command: {"bound": list(_bound)})
    routes.control("device.serial", _control_serial)
    routes.control("device.smart_mute", _control_smart_mute)
    routes.add("POST", r"/v1//device/log/file/(?P<product>[^/]*)/(?P<sn>[^/]+)", _dump_upload,
               hosts=("app",))
    routes.control("device.logs", lambda command: {"logs": list(_logs)})
    routes.control("device.dumps", lambda command: {"dumps": list(_dumps)})
    routes.on_clear(_clear)
