#!/bin/sh
# Remakes the pictures of the wireless microphone set's pages under resources/ from Debian
# packages: bootstrap-icons (icons) and libqt5svg5-dev (the renderer of MicSetPictures.cpp).
# The outputs are committed; rerun this after changing MicSetPictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/MicSetPictures" "$tools/MicSetPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/MicSetPictures" "$icons" "$resources"
echo "microphone set pictures written under $resources"
