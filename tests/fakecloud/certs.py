"""Certificates of one run, made with the openssl command in a private folder.

The trusted hosts share one leaf signed by the run's CA; the "untrusted" host gets a leaf with
the same names signed by a second, foreign CA that no client trusts.
"""

import os
import subprocess

LEAF_NAMES = "DNS:localhost,IP:127.0.0.1"
VALID_DAYS = "7"


def _openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def _make_ca(folder, name, common_name):
    _openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
             "-nodes", "-keyout", name + ".key", "-out", name + ".pem", "-days", VALID_DAYS,
             "-subj", "/CN=" + common_name,
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign",
             "-addext", "subjectKeyIdentifier=hash", cwd=folder)
    return os.path.join(folder, name + ".pem")


def _make_leaf(folder, name, ca_name):
    with open(os.path.join(folder, name + ".ext"), "w", encoding="ascii") as ext:
        ext.write("basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=" + LEAF_NAMES + "\n"
                  "subjectKeyIdentifier=hash\n"
                  "authorityKeyIdentifier=keyid\n")
    _openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=localhost",
             cwd=folder)
    _openssl("x509", "-req", "-in", name + ".csr", "-CA", ca_name + ".pem",
             "-CAkey", ca_name + ".key", "-CAcreateserial", "-days", VALID_DAYS,
             "-extfile", name + ".ext", "-out", name + ".pem", cwd=folder)
    return os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")


def _subject_key_id(folder, cert):
    out = subprocess.run(["openssl", "x509", "-in", cert, "-noout", "-ext",
                          "subjectKeyIdentifier"], cwd=folder, check=True,
                         capture_output=True, text=True).stdout
    # "X509v3 Subject Key Identifier: \n    AB:CD:..."
    value = out.strip().splitlines()[-1].strip()
    return value.replace(":", "").lower()


def make_certificates(folder):
    """Makes both CAs and both leaves; returns their paths and the CA's key id."""
    ca = _make_ca(folder, "ca", "Helmix Test CA")
    foreign = _make_ca(folder, "foreign-ca", "Foreign Test CA")
    leaf_cert, leaf_key = _make_leaf(folder, "leaf", "ca")
    untrusted_cert, untrusted_key = _make_leaf(folder, "untrusted", "foreign-ca")
    return {
        "ca": ca,
        "ca_key_id": _subject_key_id(folder, ca),
        "foreign_ca": foreign,
        "leaf": (leaf_cert, leaf_key),
        "untrusted": (untrusted_cert, untrusted_key),
    }
