#!/bin/sh
# Remakes the pictures of the camera device pages under
# resources/ from Debian packages: bootstrap-icons (icons) and libqt5svg5-dev (the renderer of
# CameraPagePictures.cpp).
# The outputs are committed (listed in camera-pages.qrc); rerun this after changing CameraPagePictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/CameraPagePictures" "$tools/CameraPagePictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/CameraPagePictures" "$icons" "$resources"
echo "camera page pictures written under $resources"
