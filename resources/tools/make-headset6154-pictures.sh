#!/bin/sh
# Remakes the pictures of the dongle page and the 6154 headset's pages under resources/ from Debian
# packages: bootstrap-icons (icons) and libqt5svg5-dev (the renderer of Headset6154Pictures.cpp).
# The outputs are committed; rerun this after changing Headset6154Pictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/Headset6154Pictures" "$tools/Headset6154Pictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/Headset6154Pictures" "$icons" "$resources"
echo "dongle and 6154 headset pictures written under $resources"
