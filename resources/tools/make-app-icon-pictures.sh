#!/bin/sh
# Remakes the application icon under package/icons/ (scalable SVG and 48, 128, 256 px PNG), with
# libqt5svg5-dev's and qtbase5-dev's headers for the drawing program AppIconPictures.cpp. The
# outputs are committed; rerun this after changing it.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$(dirname "$tools")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/AppIconPictures" "$tools/AppIconPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$work/AppIconPictures" "$root/package/icons"
echo "application icon written under $root/package/icons"
