"""Help service of the app API: the FAQ bar of a product and feedback uploads.

    GET  /v1/help/faq/bar/<product code>            headers Content-Type, token, language,
                                                    timestamp, user-agent -> res_code, data
    POST /v1//help/feedback/file/<product>/<serial> headers user-agent, token, uid, timestamp;
                                                    multipart form: "file" (optional), "email",
                                                    "feedback", "os_version",
                                                    "firmware_version", "ext" -> res_code

"data" is a list of categories {"category", "icon_url", "faq_item": [{"question", "answer":
{"text"}}]}. Every product has the default FAQ unless a test set one; icon addresses point at
the "storage" host under /help/icons/. A feedback without one of its five text fields, or with
a part that is neither a field nor the file, is refused (res_code 400).

Control: {"op": "help.faq", "code": "A5230", "reply": {...}} answers that product with the
reply object as given; {"op": "help.feedback"} gives {"feedback": [{"code", "sn", "fields",
"part_names", "file_name", "file_size", "file_b64"}]}.
"""

import base64
import re

from . import Reply
from recording import parse_multipart

_routes = None
_faq = {}
_feedback = []

_FAQ_HEADERS = ("content-type", "token", "language", "timestamp", "user-agent")
_FEEDBACK_FIELDS = ("email", "feedback", "os_version", "firmware_version", "ext")
_DISPOSITION = re.compile(r'form-data; name="(?P<name>[^"]*)"(?:;\s*filename="(?P<file>[^"]*)")?$')


def _default_faq():
    icon = _routes.url("storage", "/help/icons/")
    return {
        "res_code": 1,
        "message": "success",
        "data": [
            {"category": "Setup", "icon_url": icon + "setup.png",
             "faq_item": [{"question": "How do I connect the camera?",
                           "answer": {"text": "Plug it into a USB port."}},
                          {"question": "Does it need a driver?", "answer": {"text": "No."}}]},
            {"category": "Video", "icon_url": icon + "video.png",
             "faq_item": [{"question": "Why is the picture dark?",
                           "answer": {"text": "Turn on the low-light mode."}}]},
        ],
    }


def _faq_bar(request, match):
    for name in _FAQ_HEADERS:
        if request.header(name) is None:
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    return Reply.json(_faq.get(match.group("code"), _default_faq()))


def _feedback_upload(request, match):
    for name in ("user-agent", "token", "timestamp"):
        if not request.header(name):
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    if request.header("uid") is None:
        return Reply.json({"res_code": 401, "message": "missing header uid"})
    parts = parse_multipart(request.header("content-type"), request.body)
    if parts is None:
        return Reply.json({"res_code": 400, "message": "not a multipart form"})
    record = {"code": match.group("code"), "sn": match.group("sn"), "fields": {}, "part_names": [],
              "file_name": None, "file_size": 0, "file_b64": ""}
    for headers, body in parts:
        disposition = next((v for n, v in headers if n.lower() == "content-disposition"), "")
        found = _DISPOSITION.match(disposition)
        if not found:
            return Reply.json({"res_code": 400, "message": "bad part " + disposition})
        name = found.group("name")
        record["part_names"].append(name)
        if name == "file" and found.group("file") is not None:
            record["file_name"] = found.group("file")
            record["file_size"] = len(body)
            record["file_b64"] = base64.b64encode(body).decode("ascii")
        elif name in _FEEDBACK_FIELDS:
            record["fields"][name] = body.decode("utf-8")
        else:
            return Reply.json({"res_code": 400, "message": "unknown part " + name})
    missing = [name for name in _FEEDBACK_FIELDS if name not in record["fields"]]
    if missing:
        return Reply.json({"res_code": 400, "message": "missing " + ",".join(missing)})
    _feedback.append(record)
    return Reply.json({"res_code": 1, "message": "success"})


def _control_faq(command):
    _faq[command["code"]] = command["reply"]
    return {}


def _clear():
    _faq.clear()
    _feedback.clear()


def register(routes):
    global _routes
    _routes = routes
    routes.add("GET", r"/v1/help/faq/bar/(?P<code>[^/]+)", _faq_bar, hosts=("app",))
    routes.add("POST", r"/v1//help/feedback/file/(?P<code>[^/]+)/(?P<sn>[^/]+)", _feedback_upload,
               hosts=("app",))
    routes.control("help.faq", _control_faq)
    routes.control("help.feedback", lambda command: {"feedback": list(_feedback)})
    routes.on_clear(_clear)
