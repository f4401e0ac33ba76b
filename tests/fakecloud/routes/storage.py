"""Object storage (presigned uploads, user manuals, firmware packages) on the "storage" host.

Objects are kept by path. PUT or POST stores the body and answers 200 with its ETag, the quoted
MD5 of the body. A path that another module presigned (require_signature) takes a PUT or POST
only with "X-Signature" = signature(path) in its query; otherwise the answer is 403 and nothing
is stored. GET answers the object with
"ETag", "Content-Type" and "Last-Modified", HEAD the same headers without the body; an absent
object gives 404 with an XML error as object stores send it.

Control: {"op": "storage.put", "path": "/manuals/a.pdf", "body_b64": ... or "text": ...,
"etag": optional, "content_type": optional} places an object; {"op": "storage.get", "path": ...}
gives {"found", "size", "md5", "etag", "body_b64"}.
"""

import base64
import hashlib

from . import Reply

_objects = {}
_signed_paths = set()
_LAST_MODIFIED = "Mon, 01 Jan 2024 00:00:00 GMT"


def signature(path):
    """The signature of a presigned address of the path."""
    return hashlib.sha256(("fake-storage" + path).encode("utf-8")).hexdigest()


def require_signature(path):
    """Uploads to the path must carry its signature from now on (until the next clear)."""
    _signed_paths.add(path)


def _forbidden():
    return Reply(403, b"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>AccessDenied</Code>"
                 b"</Error>", [("Content-Type", "application/xml")])


def _put_object(path, body, etag=None, content_type="application/octet-stream"):
    etag = etag or '"' + hashlib.md5(body).hexdigest() + '"'
    _objects[path] = {"body": body, "etag": etag, "content_type": content_type}
    return etag


def _not_found():
    return Reply(404, b"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>NoSuchKey</Code>"
                 b"</Error>", [("Content-Type", "application/xml")])


def _get(request, match):
    stored = _objects.get(request.path)
    if stored is None:
        return _not_found()
    return Reply(200, stored["body"], [("Content-Type", stored["content_type"]),
                                       ("ETag", stored["etag"]),
                                       ("Last-Modified", _LAST_MODIFIED)])


def _store(request, match):
    if request.path in _signed_paths and \
            request.query.get("X-Signature", [""])[0] != signature(request.path):
        return _forbidden()
    content_type = request.header("content-type", "application/octet-stream")
    etag = _put_object(request.path, request.body, content_type=content_type)
    return Reply(200, b"", [("ETag", etag)])


def _control_put(command):
    if "body_b64" in command:
        body = base64.b64decode(command["body_b64"])
    else:
        body = command.get("text", "").encode("utf-8")
    etag = _put_object(command["path"], body, command.get("etag"),
                       command.get("content_type", "application/octet-stream"))
    return {"etag": etag}


def _control_get(command):
    stored = _objects.get(command["path"])
    if stored is None:
        return {"found": False}
    body = stored["body"]
    return {"found": True, "size": len(body), "md5": hashlib.md5(body).hexdigest(),
            "etag": stored["etag"], "body_b64": base64.b64encode(body).decode("ascii")}


def register(routes):
    for method, handler in (("GET", _get), ("PUT", _store), ("POST", _store)):
        routes.add(method, r"/.*", handler, hosts=("storage",))
    routes.control("storage.put", _control_put)
    routes.control("storage.get", _control_get)
    routes.on_clear(_objects.clear)
    routes.on_clear(_signed_paths.clear)
