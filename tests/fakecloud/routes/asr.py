"""Transcription service of the app API, under /v1/asr/.

    GET  /v1/asr/multipart_size        -> part_size and size in MiB
    POST /v1/asr/get_asr_presign_url   -> asr_id, presign_url or presign_url_list, upload_id
    POST /v1/asr/complete_upload       -> res_code
    POST /v1/asr/async                 -> res_code; the job transcribes
    POST /v1/asr/cancel_order          -> res_code; {"AsrIdList": [...]}
    GET  /v1/asr/<asr_id>              -> status, audio_url, audio_language, utterances, error

Presigned URLs point at the "storage" host (paths under /asr/, a signature in the query that the
storage checks), where the storage module keeps what is uploaded. A started job reads as
transcribed (status 2) with one utterance; an unknown id gives status -1 and res_code 404. Ids
are "asr-0001", "asr-0002", ... in presign order from the last clear.

Control: {"op": "asr.upload_config", "part_size": n, "size": n}; {"op": "asr.result",
"asr_id": ..., "result": {...}} replaces what the poll of that job answers (merged over the
default reply); {"op": "asr.jobs"} gives {"jobs": {asr_id: job}}; {"op": "asr.existing",
"file_md5": ...} makes presigns of that checksum answer is_file_exist with the stored file's
address; {"op": "asr.statuses", "asr_id": ..., "statuses": [3, 1, 2]}: each poll of a started job
answers the next status, the last one repeats (2 answers the transcript); {"op": "asr.refuse",
"call": "multipart_size" | "presign" | "complete" | "async" | "result" | "cancel", "res_code": n,
"message": optional, "times": n (default 1) or "always"} answers HTTP 200 with that res_code.
"""

import urllib.parse

from . import Reply
from . import appapi
from . import storage

_routes = None
_jobs = {}
_results = {}
_config = {"part_size": 5, "size": 10}
_counter = [0]
_existing = set()
_statuses = {}
_refusals = {}


def _presigned(path, query=""):
    storage.require_signature(path)
    return _routes.url("storage", path) + "?" + (query + "&" if query else "") + \
        "X-Signature=" + storage.signature(path)


def _business_refusal(call):
    """The scripted business error of a call, as HTTP 200 with its res_code."""
    rule = _refusals.get(call)
    if rule is None:
        return None
    if rule["times"] != "always":
        rule["times"] -= 1
        if rule["times"] <= 0:
            del _refusals[call]
    return Reply.json({"res_code": rule["res_code"], "message": rule["message"]})


def _multipart_size(request, match):
    return appapi.refusal(request) or _business_refusal("multipart_size") or \
        appapi.success(**_config)


def _presign(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("device_sn", "file_md5", "file_name", "name", "product_code"),
        numbers=("number", "duration"), booleans=("is_multi_upload",))
    refused = refused or _business_refusal("presign")
    if refused:
        return refused
    _counter[0] += 1
    asr_id = "asr-%04d" % _counter[0]
    path = "/asr/%s.zip" % body["file_md5"]
    job = {"request": body, "path": path, "state": "presigned", "upload_id": ""}
    reply = {"asr_id": asr_id, "duration": body["duration"], "is_file_exist": False,
             "presign_url": "", "presign_url_list": [], "upload_id": ""}
    if body["file_md5"] in _existing:
        job["state"] = "uploaded"
        reply["is_file_exist"] = True
        reply["presign_url"] = _presigned(path)
    elif body["is_multi_upload"]:
        upload_id = "upload-%04d" % _counter[0]
        job["upload_id"] = upload_id
        reply["upload_id"] = upload_id
        count = max(1, int(body["number"]))
        reply["presign_url_list"] = [
            {"presign_url": _presigned("%s.part%d" % (path, n),
                                       "uploadId=%s&partNumber=%d" % (upload_id, n)),
             "part_number": n} for n in range(1, count + 1)]
    else:
        reply["presign_url"] = _presigned(path)
    _jobs[asr_id] = job
    return appapi.success(**reply)


def _complete(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("asr_id", "file_md5", "file_url", "operation", "upload_id")) or \
        _business_refusal("complete")
    if refused:
        return refused
    job = _jobs.get(body["asr_id"])
    if job is None or body["operation"] != "asr" or body["upload_id"] != job["upload_id"]:
        return Reply.json({"res_code": 404, "message": "no such upload"})
    job["state"] = "uploaded"
    job["file_url"] = body["file_url"]
    return appapi.success()


def _async(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("asr_id", "audio_language", "audio_pkg_md5", "audio_pkg_name",
                       "audio_pkg_url", "device_sn", "product_code"),
        numbers=("audio_num", "need_vad"), objects=("config",)) or appapi.body_refusal(
        body.get("config") if isinstance(body, dict) else None,
        strings=("codec", "format", "sample_rate", "sample_width", "segment_size")) or \
        _business_refusal("async")
    if refused:
        return refused
    job = _jobs.get(body["asr_id"])
    if job is None:
        return Reply.json({"res_code": 404, "message": "no such transcription"})
    job["state"] = "transcribing"
    job["language"] = body["audio_language"]
    job["audio_url"] = body["audio_pkg_url"]
    return appapi.success()


def _cancel(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(body, arrays=("AsrIdList",)) or \
        _business_refusal("cancel")
    if refused:
        return refused
    if not all(isinstance(asr_id, str) for asr_id in body["AsrIdList"]):
        return Reply.json({"res_code": 400, "message": "bad AsrIdList"})
    for asr_id in body["AsrIdList"]:
        if asr_id in _jobs:
            _jobs[asr_id]["state"] = "cancelled"
    return appapi.success()


def _result(request, match):
    refused = appapi.refusal(request, json_body=False) or _business_refusal("result")
    if refused:
        return refused
    asr_id = urllib.parse.unquote(match.group("asr_id"))
    job = _jobs.get(asr_id)
    if job is None and asr_id not in _results:
        return Reply.json({"res_code": 404, "message": "no such transcription", "status": -1})
    reply = {"res_code": 1, "message": "success", "status": -1, "audio_url": "",
             "audio_language": "", "utterances": [],
             "error": {"can_retry": False, "code": "", "message": ""}}
    status = 2
    if job is not None and job["state"] == "transcribing" and asr_id in _statuses:
        sequence = _statuses[asr_id]
        status = sequence.pop(0) if len(sequence) > 1 else sequence[0]
        job.setdefault("polls", 0)
        job["polls"] += 1
    if job is not None and job["state"] == "transcribing" and status != 2:
        reply.update({"status": status})
        if status == -1:
            reply["error"] = {"can_retry": False, "code": "E500", "message": "transcription failed"}
        return Reply.json(reply)
    if job is not None and job["state"] == "transcribing":
        reply.update({
            "status": 2, "audio_url": job.get("audio_url", ""),
            "audio_language": job.get("language", ""),
            "utterances": [{"idx": 0, "type": "up", "text": "Hello from the fake cloud.",
                            "start_time": 0, "end_time": 1800, "definite": True,
                            "words": [{"idx": 0, "text": "Hello", "start_time": 0,
                                       "end_time": 600, "blank_duration": 0}]}]})
    elif job is not None and job["state"] == "cancelled":
        reply.update({"status": -3})
    reply.update(_results.get(asr_id, {}))
    return Reply.json(reply)


def _control_upload_config(command):
    _config.update({k: command[k] for k in ("part_size", "size") if k in command})
    return {}


def _control_result(command):
    _results[command["asr_id"]] = command.get("result", {})
    return {}


def _control_jobs(command):
    return {"jobs": dict(_jobs)}


def _control_existing(command):
    _existing.add(command["file_md5"])
    return {}


def _control_statuses(command):
    _statuses[command["asr_id"]] = list(command["statuses"]) or [2]
    return {}


def _control_refuse(command):
    _refusals[command["call"]] = {"res_code": command["res_code"],
                                  "message": command.get("message", "refused"),
                                  "times": command.get("times", 1)}
    return {}


def _clear():
    _jobs.clear()
    _results.clear()
    _config.clear()
    _config.update({"part_size": 5, "size": 10})
    _counter[0] = 0
    _existing.clear()
    _statuses.clear()
    _refusals.clear()


def register(routes):
    global _routes
    _routes = routes
    routes.add("GET", r"/v1/asr/multipart_size", _multipart_size, hosts=("app",))
    routes.add("POST", r"/v1/asr/get_asr_presign_url", _presign, hosts=("app",))
    routes.add("POST", r"/v1/asr/complete_upload", _complete, hosts=("app",))
    routes.add("POST", r"/v1/asr/async", _async, hosts=("app",))
    routes.add("POST", r"/v1/asr/cancel_order", _cancel, hosts=("app",))
    routes.add("GET", r"/v1/asr/(?P<asr_id>[^/]+)", _result, hosts=("app",))
    routes.control("asr.upload_config", _control_upload_config)
    routes.control("asr.result", _control_result)
    routes.control("asr.jobs", _control_jobs)
    routes.control("asr.existing", _control_existing)
    routes.control("asr.statuses", _control_statuses)
    routes.control("asr.refuse", _control_refuse)
    routes.on_clear(_clear)
