"""Route modules of the fake cloud, one per service family.

Every module of this package that defines register(routes) is loaded at start; see README.md.
"""

import importlib
import json
import pkgutil
import re
import threading
import urllib.parse


class Request:
    """One received request as a route handler sees it."""

    def __init__(self, host, method, target, headers, body):
        self.host = host
        self.method = method
        self.target = target
        split = urllib.parse.urlsplit(target)
        self.path = split.path
        self.query = urllib.parse.parse_qs(split.query, keep_blank_values=True)
        self.headers = headers  # [(name, value)] in arrival order, names as sent
        self.body = body

    def header(self, name, default=None):
        """The first value of a header, its name compared in any case."""
        lowered = name.lower()
        for key, value in self.headers:
            if key.lower() == lowered:
                return value
        return default

    def json(self):
        """The body as JSON, or None when it is not JSON."""
        try:
            return json.loads(self.body.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            return None


class Reply:
    """What a route answers: status, reason phrase (None: the standard one), ordered headers
    (repeated names allowed) and the body bytes."""

    def __init__(self, status=200, body=b"", headers=None, reason=None):
        self.status = status
        self.reason = reason
        self.headers = list(headers or [])
        self.body = body

    @staticmethod
    def json(value, status=200, headers=None):
        body = json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode("utf-8")
        return Reply(status, body, [("content-type", "application/json")] + list(headers or []))

    @staticmethod
    def text(value, status=200, headers=None):
        return Reply(status, value.encode("utf-8"),
                     [("content-type", "text/plain; charset=utf-8")] + list(headers or []))


class Routes:
    """The table every module registers into: routes by logical host, method and path pattern,
    control operations for the test, and what each module forgets on "clear"."""

    def __init__(self, ports=None):
        self.ports = ports if ports is not None else {}  # logical host -> port, filled at start
        self._routes = []
        self._controls = {}
        self._clears = []
        self.lock = threading.RLock()  # route state is shared by the serving threads

    def add(self, method, pattern, handler, hosts):
        """handler(request, match) -> Reply. pattern is a regular expression that must match the
        whole path (without the query); hosts is a tuple of logical host names."""
        self._routes.append((tuple(hosts), method, re.compile(pattern), handler))

    def url(self, host, path):
        """The address of a path on a logical host, as the servers listen on it."""
        return "https://127.0.0.1:%d%s" % (self.ports.get(host, 0), path)

    def control(self, name, handler):
        """handler(command) -> dict merged into the reply of the control line {"op": name}."""
        self._controls[name] = handler

    def on_clear(self, handler):
        self._clears.append(handler)

    def find(self, request):
        known_path = False
        for hosts, method, pattern, handler in self._routes:
            if request.host not in hosts:
                continue
            match = pattern.fullmatch(request.path)
            if not match:
                continue
            known_path = True
            if method == request.method or (method == "GET" and request.method == "HEAD"):
                with self.lock:
                    return handler(request, match)
        if known_path:
            return Reply.text("method not allowed", 405)
        return None

    def run_control(self, name, command):
        handler = self._controls.get(name)
        if handler is None:
            return None
        with self.lock:
            return handler(command)

    def clear(self):
        with self.lock:
            for handler in self._clears:
                handler()


def load(ports=None):
    routes = Routes(ports)
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        module = importlib.import_module(__name__ + "." + info.name)
        register = getattr(module, "register", None)
        if register is not None:
            register(routes)
    return routes
