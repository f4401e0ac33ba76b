"""Transcription service of the app API, under /v1/asr/.

    GET  /v1/asr/multipart_size        -> part_size and size in MiB
    POST /v1/asr/get_asr_presign_url   -> asr_id, presign_url or presign_url_list, upload_id
    POST /v1/asr/complete_upload       -> res_code
    POST /v1/asr/async                 -> res_code; the job transcribes
    POST /v1/asr/cancel_order          -> res_code; {"AsrIdList": [...]}
    GET  /v1/asr/<asr_id>              -> status, audio_url, audio_language, utterances, error

Presigned URLs point at the "storage" host (paths under /asr/, a signature in the query), where
the storage module keeps what is uploaded. A started job reads as transcribed (status 2) with one
utterance; an unknown id gives status -1 and res_code 404.

Control: {"op": "asr.upload_config", "part_size": n, "size": n}; {"op": "asr.result",
"asr_id": ..., "result": {...}} replaces what the poll of that job answers (merged over the
default reply); {"op": "asr.jobs"} gives {"jobs": {asr_id: job}}.
"""

import hashlib
import urllib.parse

from . import Reply
from . import appapi

_routes = None
_jobs = {}
_results = {}
_config = {"part_size": 5, "size": 10}
_counter = [0]


def _signature(path):
    return hashlib.sha256(("fake-storage" + path).encode("utf-8")).hexdigest()


def _presigned(path, query=""):
    return _routes.url("storage", path) + "?" + (query + "&" if query else "") + \
        "X-Signature=" + _signature(path)


def _multipart_size(request, match):
    return appapi.refusal(request) or appapi.success(**_config)


def _presign(request, match):
    body = request.json()
    refused = appapi.refusal(request) or appapi.body_refusal(
        body, strings=("device_sn", "file_md5", "file_name", "name", "product_code"),
        numbers=("number", "duration"), booleans=("is_multi_upload",))
    if refused:
        return refused
    _counter[0] += 1
    asr_id = "asr-%04d" % _counter[0]
    path = "/asr/%s.zip" % body["file_md5"]
    job = {"request": body, "path": path, "state": "presigned", "upload_id": ""}
    reply = {"asr_id": asr_id, "duration": body["duration"], "is_file_exist": False,
             "presign_url": "", "presign_url_list": [], "upload_id": ""}
    if body["is_multi_upload"]:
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
        body, strings=("asr_id", "file_md5", "file_url", "operation", "upload_id"))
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
        strings=("codec", "format", "sample_rate", "sample_width", "segment_size"))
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
    refused = appapi.refusal(request) or appapi.body_refusal(body, arrays=("AsrIdList",))
    if refused:
        return refused
    if not all(isinstance(asr_id, str) for asr_id in body["AsrIdList"]):
        return Reply.json({"res_code": 400, "message": "bad AsrIdList"})
    for asr_id in body["AsrIdList"]:
        if asr_id in _jobs:
            _jobs[asr_id]["state"] = "cancelled"
    return appapi.success()


def _result(request, match):
    refused = appapi.refusal(request, json_body=False)
    if refused:
        return refused
    asr_id = urllib.parse.unquote(match.group("asr_id"))
    job = _jobs.get(asr_id)
    if job is None and asr_id not in _results:
        return Reply.json({"res_code": 404, "message": "no such transcription", "status": -1})
    reply = {"res_code": 1, "message": "success", "status": -1, "audio_url": "",
             "audio_language": "", "utterances": [],
             "error": {"can_retry": False, "code": "", "message": ""}}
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


def _clear():
    _jobs.clear()
    _results.clear()
    _config.clear()
    _config.update({"part_size": 5, "size": 10})
    _counter[0] = 0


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
    routes.on_clear(_clear)
