"""Seeds of the deployment settings: the file installed with the program, and near misses."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


def seeds(put):
    with open(os.path.join(ROOT, "resources", "deployment", "deployment.ini"), "rb") as f:
        put("installed", f.read())
    put("odd-lines", b'; c\r\n# c\r\n[ G ]\r\n k = "quoted" \r\n=v\r\n[]\r\nnogroup=1\r\n[G]\r\nk=again\r\n["]\r\nx="\r\n')
