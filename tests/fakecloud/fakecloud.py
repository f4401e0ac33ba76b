#!/usr/bin/env python3
"""The fake cloud: HTTPS servers on 127.0.0.1 for the program's tests, one port per logical host.

    python3 fakecloud.py [--hosts app,event,business,shop,storage,untrusted] [--body-cap BYTES]

At start it makes the run's certificates in a private folder and prints one ready line:
    {"ready": true, "ports": {"app": 40001, ...}, "ca": "/tmp/.../ca.pem", "ca_key_id": "..."}
Then it reads one JSON command a line on stdin and answers each with one JSON line on stdout
(see README.md); it exits when stdin closes.
"""

import argparse
import json
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import certs  # noqa: E402
import server  # noqa: E402

DEFAULT_HOSTS = "app,event,business,shop,storage,untrusted"


def _answer(reply):
    sys.stdout.write(json.dumps(reply, separators=(",", ":")) + "\n")
    sys.stdout.flush()


def _command(cloud, command):
    op = command.get("op")
    if op == "ping":
        return {}
    if op == "script":
        rules = command.get("rules") or [command["rule"]]
        with cloud.lock:
            cloud.rules.extend(server.Rule(fields) for fields in rules)
        return {}
    if op == "requests":
        host = command.get("host")
        with cloud.lock:
            records = [r for r in cloud.records if host is None or r["host"] == host]
        return {"requests": records}
    if op == "clear":
        with cloud.lock:
            cloud.records.clear()
            cloud.rules.clear()
        cloud.routes.clear()
        return {}
    result = cloud.routes.run_control(op, command)
    if result is None:
        raise ValueError("unknown op %r" % op)
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--hosts", default=DEFAULT_HOSTS)
    parser.add_argument("--body-cap", type=int, default=1 << 20)
    args = parser.parse_args()
    hosts = [h for h in args.hosts.split(",") if h]

    folder = tempfile.mkdtemp(prefix="hx-fakecloud-")  # mode 0700
    try:
        certificates = certs.make_certificates(folder)
        cloud = server.Cloud(args.body_cap)
        servers = server.start_hosts(cloud, hosts, certificates)
        _answer({"ready": True, "ports": cloud.ports, "ca": certificates["ca"],
                 "ca_key_id": certificates["ca_key_id"]})
        for line in sys.stdin:
            if not line.strip():
                continue
            command = {}
            try:
                command = json.loads(line)
                reply = {"ok": True}
                reply.update(_command(cloud, command))
            except Exception as error:  # a bad command is answered, never fatal
                reply = {"ok": False, "error": str(error)}
            if "id" in command:
                reply["id"] = command["id"]
            _answer(reply)
        for host_server in servers:
            host_server.shutdown()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
