"""Policy service of the app API: GET /v1/tolvar/new_policy (the query is empty or absent).

The request carries the headers "token", "timestamp", "uid" (the computer's machine code),
"user-agent", "language" and "country" (empty until a region is known). A request without one
of them is refused with res_code 401, as the service refuses it. The reply:

    {"res_code": 1, "message": "success",
     "policy_infos": [{"type": "claim" | "agreement", "version": 20240101, "url": "https://..."}]}

"claim" is the privacy policy, "agreement" the terms of use; "version" is a date as yyyyMMdd.

Control: {"op": "policy.set", "policy_infos": [...]} sets the documents the service names (the
entries are sent as given, so a test may leave members out or give them other types); nothing
set answers an empty list.
"""

from . import Reply

_REQUIRED_HEADERS = ("token", "timestamp", "uid", "user-agent", "language")
_PRESENT_HEADERS = ("country",)

_documents = []


def _policy(request, match):
    for name in _REQUIRED_HEADERS:
        if not request.header(name):
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    for name in _PRESENT_HEADERS:
        if request.header(name) is None:
            return Reply.json({"res_code": 401, "message": "missing header " + name})
    return Reply.json({"res_code": 1, "message": "success", "policy_infos": list(_documents)})


def _control_set(command):
    _documents[:] = list(command.get("policy_infos", []))
    return {}


def register(routes):
    routes.add("GET", r"/v1/tolvar/new_policy", _policy, hosts=("app",))
    routes.control("policy.set", _control_set)
    routes.on_clear(_documents.clear)
