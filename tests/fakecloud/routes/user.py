"""Message centre calls of the app API.

    GET  /v1/user/user_menu     -> data.msg: count, red_dot, show, sys_red_dot, top_red_dot
    POST /v1/message/get_message one page of a category: "pagination" {"offset", "page_size"},
                                 "top_count", "msg_category" (1 top, 2 system), "form_type",
                                 "content_type", "user", "area", "category", "product_code",
                                 "device", "app_version", "language"
                                 -> data: items, search_total_count, top_count

Control: {"op": "user.menu", "msg": {...}} replaces the menu; {"op": "user.messages",
"msg_category": 1, "items": [...]} sets the messages of a category.
"""

from . import Reply
from . import appapi

_DEFAULT_MENU = {"count": 0, "red_dot": False, "show": True, "sys_red_dot": False,
                 "top_red_dot": False}
_menu = dict(_DEFAULT_MENU)
_messages = {}


def _user_menu(request, match):
    refused = appapi.refusal(request, json_body=False)
    if refused:
        return refused
    return appapi.success(data={"msg": dict(_menu)})


def _get_message(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("form_type", "content_type", "user", "area", "category", "product_code",
                       "device", "app_version", "language"),
        numbers=("top_count", "msg_category"), objects=("pagination",)) or appapi.body_refusal(
        body.get("pagination") if isinstance(body, dict) else None,
        numbers=("offset", "page_size"))
    if refused:
        return refused
    offset = int(body["pagination"]["offset"])
    size = int(body["pagination"]["page_size"])
    if offset < 0 or size < 0:
        return Reply.json({"res_code": 400, "message": "bad pagination"})
    items = _messages.get(int(body["msg_category"]), [])
    return appapi.success(data={"items": items[offset:offset + size],
                                "search_total_count": len(items), "top_count": 0})


def _control_menu(command):
    _menu.clear()
    _menu.update(_DEFAULT_MENU)
    _menu.update(command.get("msg", {}))
    return {}


def _control_messages(command):
    _messages[int(command["msg_category"])] = list(command.get("items", []))
    return {}


def _clear():
    _menu.clear()
    _menu.update(_DEFAULT_MENU)
    _messages.clear()


def register(routes):
    routes.add("GET", r"/v1/user/user_menu", _user_menu, hosts=("app",))
    routes.add("POST", r"/v1/message/get_message", _get_message, hosts=("app",))
    routes.control("user.menu", _control_menu)
    routes.control("user.messages", _control_messages)
    routes.on_clear(_clear)
