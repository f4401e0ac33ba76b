"""What the fake cloud keeps of every request, and its own multipart/form-data reader."""

import base64
import hashlib
import re

_BOUNDARY = re.compile(r'boundary=(?:"([^"]+)"|([^;\s]+))', re.IGNORECASE)


def _body_fields(body, cap):
    kept = body[:cap]
    return {
        "body_length": len(body),
        "body_md5": hashlib.md5(body).hexdigest(),
        "body_b64": base64.b64encode(kept).decode("ascii"),
        "body_truncated": len(kept) < len(body),
    }


def _parse_part(raw):
    head, separator, body = raw.partition(b"\r\n\r\n")
    if not separator:
        return None
    headers = []
    for line in head.split(b"\r\n"):
        if not line:
            continue
        name, colon, value = line.partition(b":")
        if not colon:
            return None
        headers.append([name.decode("latin-1"), value.strip().decode("latin-1")])
    return headers, body


def parse_multipart(content_type, body):
    """The parts of a multipart body as [(headers, body)], headers [[name, value]] in the order
    sent; None when the content type is not multipart or the body does not follow it."""
    if not content_type or not content_type.lower().startswith("multipart/"):
        return None
    match = _BOUNDARY.search(content_type)
    if not match:
        return None
    delimiter = b"--" + (match.group(1) or match.group(2)).encode("latin-1")
    chunks = body.split(delimiter)
    # chunks[0] is the preamble; the last one starts with "--" (the close delimiter).
    if len(chunks) < 2 or not chunks[-1].startswith(b"--"):
        return None
    parts = []
    for chunk in chunks[1:-1]:
        if not chunk.startswith(b"\r\n") or not chunk.endswith(b"\r\n"):
            return None
        parsed = _parse_part(chunk[2:-2])
        if parsed is None:
            return None
        parts.append(parsed)
    return parts


def make_record(seq, host, method, target, headers, body, cap):
    record = {"seq": seq, "host": host, "method": method, "target": target,
              "headers": [[name, value] for name, value in headers]}
    record.update(_body_fields(body, cap))
    content_type = next((v for n, v in headers if n.lower() == "content-type"), None)
    parts = parse_multipart(content_type, body)
    if parts is not None:
        record["parts"] = []
        for part_headers, part_body in parts:
            part = {"headers": part_headers}
            part.update(_body_fields(part_body, cap))
            record["parts"].append(part)
    return record
