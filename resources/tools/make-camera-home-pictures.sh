#!/bin/sh
# Remakes the pictures of the camera frame's bottom bar, side-panel sections and popups under
# resources/ from Debian packages: bootstrap-icons (icons) and libqt5svg5-dev (the renderer of
# CameraHomePictures.cpp).
# The outputs are committed (listed in camera-home.qrc); rerun this after changing CameraHomePictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/CameraHomePictures" "$tools/CameraHomePictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/CameraHomePictures" "$icons" "$resources"
echo "camera home pictures written under $resources"
