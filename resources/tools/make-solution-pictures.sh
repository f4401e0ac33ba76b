#!/bin/sh
# Remakes the pictures of the solutions pages under resources/Images/Solution from Debian's
# bootstrap-icons, with libqt5svg5-dev's and qtbase5-dev's headers for the drawing program
# SolutionPictures.cpp and webp's img2webp for the click guide. The outputs are committed;
# rerun this after changing it.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/SolutionPictures" "$tools/SolutionPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/SolutionPictures" "$icons" "$resources" "$work/frames"

# The click guide: 24 frames of 50 ms, a pulse every 1.2 s, looping.
img2webp -loop 0 -lossless -d 50 "$work/frames/SL_guide"/*.png \
    -o "$resources/Images/Solution/SL_guide.webp" >/dev/null
echo "solutions pictures written under $resources"
