#!/bin/sh
# Remakes the recording bar's and the record button's icons under resources/ from
# Debian's bootstrap-icons, with libqt5svg5-dev's and qtbase5-dev's headers for the drawing
# program RecordingPictures.cpp. The outputs are committed; rerun this after changing it.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/RecordingPictures" "$tools/RecordingPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/RecordingPictures" "$icons" "$resources"
echo "recording pictures written under $resources"
