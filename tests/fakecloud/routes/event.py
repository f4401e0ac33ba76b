"""The event-log service on the "event" host: usage events, in two record formats.

    POST /push_log_hdfs   headers "TolvarBG: Helmix", "token", "timestamp", "user-agent",
                          content type application/json; the body one of:
      the catalogue record: "country", "phone_brand", "phone_model", "phone_name", "sys_type",
        "sys_version", "user_agent", "user_id", "uuid" (strings) and "events", an array of one
        event: "device_id", "mac", "module", "name", "product_code", "sn", "time", "type",
        "value_string" (strings)
      the older record: "endpoint" (a string of digits) and "detail", an array of one object:
        "app_language", "firmware_version", "product_code", "sn" (strings) and "events", an
        array of one event: "type", "value_string" (strings) and "value" (a number)
    -> 200 {"res_code": 1, "message": "success"}; a record the service refuses gets 400.

Control: {"op": "event.records"} gives {"records": [{"headers": [[name, value]], "record"}]}.
"""

from . import Reply

_records = []

_RECORD_KEYS = ("country", "phone_brand", "phone_model", "phone_name", "sys_type",
                "sys_version", "user_agent", "user_id", "uuid")
_EVENT_KEYS = ("device_id", "mac", "module", "name", "product_code", "sn", "time", "type",
               "value_string")
_DETAIL_KEYS = ("app_language", "firmware_version", "product_code", "sn")


def _strings(record, keys):
    return isinstance(record, dict) and all(isinstance(record.get(k), str) for k in keys)


def _one(record, key):
    """The single object of an array member, or None."""
    items = record.get(key) if isinstance(record, dict) else None
    if isinstance(items, list) and len(items) == 1 and isinstance(items[0], dict):
        return items[0]
    return None


def _is_catalogue_record(record):
    event = _one(record, "events")
    return _strings(record, _RECORD_KEYS) and _strings(event, _EVENT_KEYS) and \
        event["type"].lstrip("-").isdigit() and event["time"].isdigit()


def _is_older_record(record):
    detail = _one(record, "detail")
    event = _one(detail, "events") if detail else None
    return isinstance(record.get("endpoint"), str) and record["endpoint"].isdigit() and \
        _strings(detail, _DETAIL_KEYS) and _strings(event, ("type", "value_string")) and \
        isinstance(event.get("value"), int) and not isinstance(event.get("value"), bool)


def _push(request, match):
    refusal = None
    if request.header("tolvarbg") != "Helmix":
        refusal = "TolvarBG"
    elif not request.header("token") or not request.header("timestamp", "").isdigit():
        refusal = "token"
    elif not request.header("user-agent"):
        refusal = "user-agent"
    elif not request.header("content-type", "").startswith("application/json"):
        refusal = "content type"
    record = request.json()
    if refusal is None and not (isinstance(record, dict) and
                                (_is_catalogue_record(record) or _is_older_record(record))):
        refusal = "record"
    if refusal is not None:
        return Reply.json({"res_code": 400, "message": "bad " + refusal}, 400)
    _records.append({"headers": [[n, v] for n, v in request.headers], "record": record})
    return Reply.json({"res_code": 1, "message": "success"})


def register(routes):
    routes.add("POST", r"/push_log_hdfs", _push, hosts=("event",))
    routes.control("event.records", lambda command: {"records": list(_records)})
    routes.on_clear(_records.clear)
