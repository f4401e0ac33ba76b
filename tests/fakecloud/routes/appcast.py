"""Update feeds and update packages on the "storage" host, as the update service publishes them.

    GET /appcast/<name>.xml   an RSS 2.0 feed in the sparkle namespace: one <item> per release,
                              its package as an <enclosure> with "url", "sparkle:version",
                              "length", "type" and, when signed, "sparkle:dsaSignature" (base64 of
                              a DSA signature over the package's SHA-1 digest)
    GET /packages/<name>      the bytes of a published package

The enclosure's address names the host and port the feed was asked on. An unknown feed or
package gives 404.

Control: {"op": "appcast.publish", "path": "/appcast/helmix.xml", "items": [{"version": "2.6.0",
"package": "/packages/helmix_2.6.0_amd64.deb", "body_b64": ..., "signature": "...", "length": n,
"os": "linux", "notes": "<p>html</p>"}]} publishes a feed and its packages. "signature" absent:
no signature attribute; "length" absent: the body's length, -1: no length attribute; "os" and
"notes" absent: none. {"op": "appcast.feed", "path": ..., "xml": "..."} publishes a feed text as
given.
"""

import base64
from xml.sax.saxutils import quoteattr

from . import Reply

_feeds = {}
_packages = {}


def _not_found():
    return Reply.text("not found", 404)


def _attribute(name, value):
    return "" if value is None else " %s=%s" % (name, quoteattr(str(value)))


def _feed_xml(items, host):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">',
             "<channel>", "<title>Helmix</title>"]
    for item in items:
        lines.append("<item>")
        lines.append("<title>Version %s</title>" % item["version"])
        if item.get("notes"):
            lines.append("<description><![CDATA[%s]]></description>" % item["notes"])
        lines.append("<pubDate>Mon, 01 Jun 2026 10:00:00 +0000</pubDate>")
        package = item["package"]
        url = package if "://" in package else "https://" + host + package
        length = item.get("length")
        if length is None:
            length = len(_packages.get(package, b""))
        lines.append("<enclosure" + _attribute("url", url) + _attribute("sparkle:version", item["version"])
                     + _attribute("sparkle:os", item.get("os"))
                     + _attribute("length", None if length == -1 else length)
                     + _attribute("sparkle:dsaSignature", item.get("signature"))
                     + ' type="application/octet-stream"/>')
        lines.append("</item>")
    lines += ["</channel>", "</rss>", ""]
    return "\n".join(lines).encode("utf-8")


def _feed(request, match):
    feed = _feeds.get(request.path)
    if feed is None:
        return _not_found()
    if isinstance(feed, bytes):
        body = feed
    else:
        body = _feed_xml(feed, request.header("host", "127.0.0.1"))
    return Reply(200, body, [("Content-Type", "application/rss+xml")])


def _package(request, match):
    body = _packages.get(request.path)
    if body is None:
        return _not_found()
    return Reply(200, body, [("Content-Type", "application/octet-stream")])


def _control_publish(command):
    items = list(command.get("items", []))
    for item in items:
        if "body_b64" in item:
            _packages[item["package"]] = base64.b64decode(item["body_b64"])
    _feeds[command["path"]] = items
    return {}


def _control_feed(command):
    _feeds[command["path"]] = command.get("xml", "").encode("utf-8")
    return {}


def _clear():
    _feeds.clear()
    _packages.clear()


def register(routes):
    routes.add("GET", r"/appcast/[^/]+\.xml", _feed, hosts=("storage",))
    routes.add("GET", r"/packages/[^/]+", _package, hosts=("storage",))
    routes.control("appcast.publish", _control_publish)
    routes.control("appcast.feed", _control_feed)
    routes.on_clear(_clear)
