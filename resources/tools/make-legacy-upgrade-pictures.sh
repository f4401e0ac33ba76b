#!/bin/sh
# Remakes the pictures of the legacy upgrade dialogs under resources/ from Debian
# packages: bootstrap-icons (icons) and libqt5svg5-dev (the renderer of LegacyUpgradePictures.cpp).
# The outputs are committed; rerun this after changing LegacyUpgradePictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/LegacyUpgradePictures" "$tools/LegacyUpgradePictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/LegacyUpgradePictures" "$icons" "$resources"
echo "legacy upgrade pictures written under $resources"
