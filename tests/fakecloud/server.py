"""HTTPS servers of the logical hosts, the request recorder and the script rules."""

import base64
import http
import http.server
import json
import socket
import ssl
import threading
import time

import recording
import routes as route_modules

READ_TIMEOUT_S = 30


class Rule:
    """One script rule: which requests it answers, how often, and the reply it gives."""

    def __init__(self, fields):
        self.host = fields.get("host")
        self.method = fields.get("method")
        self.path = fields.get("path")
        self.prefix = fields.get("prefix")
        times = fields.get("times", "always")
        self.remaining = None if times in (None, "always") else int(times)
        self.fields = fields

    def matches(self, host, method, path, target):
        if self.remaining is not None and self.remaining <= 0:
            return False
        if self.host is not None and self.host != host:
            return False
        if self.method is not None and self.method != method:
            return False
        if self.path is not None and self.path != path:
            return False
        if self.prefix is not None and not target.startswith(self.prefix):
            return False
        return True


def _rule_body(fields):
    if "json" in fields:
        return json.dumps(fields["json"], separators=(",", ":"), ensure_ascii=False).encode(), \
            "application/json"
    if "text" in fields:
        return fields["text"].encode("utf-8"), "text/plain; charset=utf-8"
    if "body_b64" in fields:
        return base64.b64decode(fields["body_b64"]), None
    return b"", None


class Plan:
    """A reply as it goes on the wire, with the rule's timing and failures."""

    def __init__(self, reply, fields=None):
        fields = fields or {}
        self.status = reply.status
        self.reason = reply.reason
        self.headers = reply.headers
        self.body = reply.body
        self.delay_ms = fields.get("delay_ms", 0)
        self.delay_after_status_ms = fields.get("delay_after_status_ms", 0)
        self.delay_after_headers_ms = fields.get("delay_after_headers_ms", 0)
        self.trickle = fields.get("trickle")
        self.drop = fields.get("drop")
        self.drop_after_bytes = fields.get("drop_after_bytes")


class Cloud:
    """State shared by all hosts: ports, records, rules and the route table."""

    def __init__(self, body_cap):
        self.lock = threading.Lock()
        self.records = []
        self.rules = []
        self.ports = {}
        self.body_cap = body_cap
        self.routes = route_modules.load(self.ports)

    def record(self, host, method, target, headers, body, complete, peer_port):
        with self.lock:
            record = recording.make_record(len(self.records) + 1, host, method, target,
                                           headers, body, self.body_cap)
            record["complete"] = complete
            record["peer_port"] = peer_port
            self.records.append(record)

    def take_rule(self, host, method, path, target):
        with self.lock:
            for rule in self.rules:
                if rule.matches(host, method, path, target):
                    if rule.remaining is not None:
                        rule.remaining -= 1
                    return rule.fields
        return None

    def plan_for_rule(self, fields, host):
        body, content_type = _rule_body(fields)
        headers = [tuple(h) for h in fields.get("headers", [])]
        redirect = fields.get("redirect")
        if redirect is not None:
            port = self.ports[redirect.get("host", host)]
            headers.append(("location", "https://127.0.0.1:%d%s" % (port, redirect["path"])))
        if content_type and not any(n.lower() == "content-type" for n, _ in headers):
            headers.insert(0, ("content-type", content_type))
        status = fields.get("status", 302 if redirect is not None else 200)
        reply = route_modules.Reply(status, body, headers, fields.get("reason"))
        return Plan(reply, fields)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FakeCloud"
    sys_version = ""

    def setup(self):
        # Small writes go out at once: no 40 ms wait for the peer's delayed acknowledgement.
        self.request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.request.settimeout(READ_TIMEOUT_S)
        self.request.do_handshake()
        super().setup()

    def log_message(self, format, *args):
        pass

    def handle_one_request(self):
        try:
            self.raw_requestline = self.rfile.readline(65537)
            if not self.raw_requestline:
                self.close_connection = True
                return
            if not self.parse_request():
                return
            self._serve()
        except (OSError, ValueError):
            self.close_connection = True

    def _read_body(self):
        """The body and whether all of it arrived."""
        if (self.headers.get("Transfer-Encoding") or "").lower() == "chunked":
            body = b""
            while True:
                line = self.rfile.readline()
                if not line:
                    return body, False
                size = int(line.split(b";")[0].strip(), 16)
                if size == 0:
                    while self.rfile.readline() not in (b"\r\n", b"\n", b""):
                        pass
                    return body, True
                body += self.rfile.read(size)
                self.rfile.readline()
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        return body, len(body) == length

    def _serve(self):
        cloud = self.server.cloud
        host = self.server.logical_host
        body, complete = self._read_body()
        headers = list(self.headers.items())
        cloud.record(host, self.command, self.path, headers, body, complete, self.client_address[1])
        if not complete:  # the client went away before its body was out
            self.close_connection = True
            return
        request = route_modules.Request(host, self.command, self.path, headers, body)
        fields = cloud.take_rule(host, self.command, request.path, self.path)
        if fields is not None:
            plan = cloud.plan_for_rule(fields, host)
        else:
            reply = cloud.routes.find(request)
            if reply is None:
                reply = route_modules.Reply.text("no route for " + request.path, 404)
            plan = Plan(reply)
        self._send(plan)

    def _write(self, data):
        self.wfile.write(data)
        self.wfile.flush()

    def _send(self, plan):
        if plan.delay_ms:
            time.sleep(plan.delay_ms / 1000)
        if plan.drop == "no_reply":
            self._close()
            return
        reason = plan.reason
        if reason is None:
            try:
                reason = http.HTTPStatus(plan.status).phrase
            except ValueError:
                reason = "Unknown"
        status_line = ("HTTP/1.1 %d %s\r\n" % (plan.status, reason)).encode("latin-1")
        headers = list(plan.headers)
        if not any(n.lower() == "content-length" for n, _ in headers):
            headers.append(("content-length", str(len(plan.body))))
        head = ("".join("%s: %s\r\n" % (n, v) for n, v in headers) + "\r\n").encode("latin-1")
        body = b"" if self.command == "HEAD" else plan.body
        plain = not (plan.delay_after_status_ms or plan.delay_after_headers_ms or plan.trickle
                     or plan.drop or plan.drop_after_bytes is not None)
        if plain:
            self._write(status_line + head + body)
            return
        self._write(status_line)
        if plan.delay_after_status_ms:
            time.sleep(plan.delay_after_status_ms / 1000)
        self._write(head)
        if plan.delay_after_headers_ms:
            time.sleep(plan.delay_after_headers_ms / 1000)
        if plan.drop == "mid_body" or plan.drop_after_bytes is not None:
            cut = plan.drop_after_bytes if plan.drop_after_bytes is not None else len(body) // 2
            self._write_body(body[:cut], plan.trickle)
            self._close()
            return
        self._write_body(body, plan.trickle)

    def _write_body(self, body, trickle):
        if not trickle:
            if body:
                self._write(body)
            return
        chunk = max(1, int(trickle.get("chunk_bytes", 1)))
        interval = trickle.get("interval_ms", 0) / 1000
        for start in range(0, len(body), chunk):
            if start:
                time.sleep(interval)
            self._write(body[start:start + chunk])

    def _close(self):
        self.close_connection = True
        try:
            self.request.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class HostServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, cloud, logical_host, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.cloud = cloud
        self.logical_host = logical_host
        self.context = context

    def get_request(self):
        sock, address = super().get_request()
        return self.context.wrap_socket(sock, server_side=True,
                                        do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        pass  # failed handshakes and dropped peers are what the tests ask for


def start_hosts(cloud, hosts, certificates):
    trusted = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    trusted.load_cert_chain(*certificates["leaf"])
    untrusted = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    untrusted.load_cert_chain(*certificates["untrusted"])
    servers = []
    for host in hosts:
        context = untrusted if host == "untrusted" else trusted
        server = HostServer(cloud, host, context)
        cloud.ports[host] = server.server_address[1]
        threading.Thread(target=server.serve_forever, daemon=True).start()
        servers.append(server)
    return servers
