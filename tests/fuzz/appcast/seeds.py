"""Seeds of the update feed: feeds the fake cloud publishes, and near misses."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402


def published(path, items):
    cloud.control("appcast.publish", path=path, items=items)
    return cloud.answer("storage", "GET", path)


def seeds(put):
    put("one-signed", published("/appcast/a.xml", [
        {"version": "2.6.0", "package": "/packages/helmix_2.6.0_amd64.deb", "body_b64": "aGVsbWl4",
         "signature": "MCwCFBx0", "os": "linux", "notes": "<p>Fixes</p>"}]))
    put("three-mixed", published("/appcast/b.xml", [
        {"version": "2.5.9", "package": "/packages/old.deb", "length": -1},
        {"version": "2.10.0", "package": "/packages/new.deb", "length": 5000, "os": "windows"},
        {"version": "2.7", "package": "https://other.example.com/p.deb", "length": 12}]))
    put("no-items", published("/appcast/c.xml", []))
    put("relative-and-notes",
        b'<rss><channel><item><title> T </title><sparkle:releaseNotesLink>notes/2.6.html'
        b'</sparkle:releaseNotesLink><enclosure url="../p/x.deb" sparkle:version="2.6.0" '
        b'sparkle:shortVersionString="2.6" length="x"/><enclosure url="y" sparkle:os="LINUX" '
        b'sparkle:version="9"/></item></channel></rss>')
    put("not-rss", b'<feed><channel><item/></channel></feed>')
    put("broken", b'<rss><channel><item><enclosure url="a" sparkle:version="1"')
