#!/bin/sh
# Remakes the pictures of the user-manual overlays and the network-configuration page under resources/ from Debian
# packages: bootstrap-icons (icons) and libqt5svg5-dev (the renderer of ManualPictures.cpp).
# The outputs are committed; rerun this after changing ManualPictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/ManualPictures" "$tools/ManualPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/ManualPictures" "$icons" "$resources"
echo "manual and network pictures written under $resources"
