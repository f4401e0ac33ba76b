#!/bin/sh
# Remakes the recordings page's icons (rows, player, transcript) under resources/ from
# Debian's bootstrap-icons, with libqt5svg5-dev's and qtbase5-dev's headers for the drawing
# program TranscriptionPictures.cpp. The outputs are committed; rerun this after changing it.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/TranscriptionPictures" "$tools/TranscriptionPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$work/TranscriptionPictures" "$icons" "$resources"
echo "transcription pictures written under $resources"
