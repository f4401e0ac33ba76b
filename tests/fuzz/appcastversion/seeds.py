"""Seeds of the update feed: the feeds of the feed reader's own seeds, and deep or odd nesting."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def seeds(put):
    spec = importlib.util.spec_from_file_location("appcast_seeds", os.path.join(HERE, "..", "appcast", "seeds.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    module.seeds(put)
    put("nested", b'<rss><a><b sparkle:version="1.2"/><c sparkle:version="1.10" sparkle:version="1.3"/></a>'
        b'<d><e><f sparkle:version="2.0.1"/></e></d></rss>')
    put("deep", b"<a>" * 400 + b'<b sparkle:version="3"/>' + b"</a>" * 400)
