"""Seeds of country.json: the list the program carries, a short one, and near misses."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def seeds(put):
    path = os.path.join(ROOT, "resources", "Resource", "country.json")
    if os.path.isfile(path):
        with open(path, "rb") as f:
            put("carried", f.read())
    put("short", '{"country":[{"abbr":"JP","chinese":"日本","code":"81","english":"Japan","spell":"riben"},'
                 '{"abbr":"DE","english":"Germany"}]}'.encode("utf-8"))
    put("escaped-quotes", b'{"c":[{\\"english\\":\\"Chad\\"}]}')
    put("not-a-list", b'{"c":{"english":"x"}}')
