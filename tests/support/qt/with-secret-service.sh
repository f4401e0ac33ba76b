#!/bin/sh
# Runs a test program on a private D-Bus session bus with a gnome-keyring of its own, whose
# "login" keyring is made and unlocked with a test password. The daemons get a private home, so
# nothing touches the user's own keyrings; dbus-run-session ends them with the program.
set -eu
if [ "${HX_SECRET_SERVICE_READY:-}" != "1" ]; then
  home=$(mktemp -d "${TMPDIR:-/tmp}/hx-keyring-XXXXXX")
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime"
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/runtime HX_SECRET_SERVICE_READY=1 \
    dbus-run-session -- "$0" "$@"
  exit $?
fi
# On the private bus: start the keyring's secret component with the test password.
printf '%s' "hx-test-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
exec "$@"
