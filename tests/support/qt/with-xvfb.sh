#!/bin/sh
# Runs a program on a private Xvfb server (1920x1080, 24 bits) that ends with it.
# The server picks a free display itself and reports it (-displayfd) once it accepts clients:
# `xvfb-run -a` guesses a number from the lock files, and two tests starting together could
# take the same one (the second then fails with "could not connect to display").
set -eu
[ $# -gt 0 ] || { echo "usage: with-xvfb.sh PROGRAM [ARGS...]" >&2; exit 2; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/hx-xvfb-XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$dir/display" \
  >"$dir/server.log" 2>&1 &
server=$!
display=""
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
  echo "with-xvfb.sh: the X server did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
status=0
DISPLAY=":$display" XAUTHORITY="" "$@" || status=$?
exit "$status"
