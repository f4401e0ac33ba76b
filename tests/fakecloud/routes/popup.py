"""Server-driven pop-ups of the app API. The client's API base ends with "/v1/" and the paths are
appended with their own slash, so the service is asked at "/v1//pop_up/...".

    POST /v1//pop_up/is_need            the pop-up query: "app_version", "area", "device",
                                        "language", "product_code", "user" (texts) and "type":
                                        "app_invite" (review invitation) or "img" (image notice)
    PUT  /v1//pop_up/change_pop_state   the report of a pressed button: "app_version",
                                        "button_value", "device", "product_code", "user" (texts)
                                        and "pop_up_id" (a JSON integer)

Both carry the app API's default headers and a JSON content type (appapi.refusal). A query is
answered with the reply set for its type, or {"res_code": 1, "message": "success",
"is_need": false}; a report with {"res_code": 1, "message": "success"}.

Control: {"op": "popup.answer", "type": "app_invite" | "img", "reply": {...}} sets the reply of
one query type; {"op": "popup.reports"} gives {"reports": [bodies of the reports received]}.
"""

from . import Reply, appapi

_answers = {}
_reports = []

_QUERY_TEXTS = ("app_version", "area", "device", "language", "product_code", "user")
_REPORT_TEXTS = ("app_version", "button_value", "device", "product_code", "user")


def _query(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(body, strings=_QUERY_TEXTS)
    if refused:
        return refused
    kind = body.get("type")
    if kind not in ("app_invite", "img"):
        return Reply.json({"res_code": 400, "message": "bad type"})
    return Reply.json(_answers.get(kind, {"res_code": 1, "message": "success", "is_need": False}))


def _report(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(body, strings=_REPORT_TEXTS)
    if refused:
        return refused
    pop_up_id = body.get("pop_up_id")
    if isinstance(pop_up_id, bool) or not isinstance(pop_up_id, int):
        return Reply.json({"res_code": 400, "message": "bad pop_up_id"})
    _reports.append(body)
    return Reply.json({"res_code": 1, "message": "success"})


def _control_answer(command):
    _answers[command["type"]] = command["reply"]
    return {}


def _control_reports(command):
    return {"reports": list(_reports)}


def _clear():
    _answers.clear()
    _reports.clear()


def register(routes):
    routes.add("POST", r"/v1//pop_up/is_need", _query, hosts=("app",))
    routes.add("PUT", r"/v1//pop_up/change_pop_state", _report, hosts=("app",))
    routes.control("popup.answer", _control_answer)
    routes.control("popup.reports", _control_reports)
    routes.on_clear(_clear)
