#!/bin/sh
# Remakes the widget kit's pictures and fonts under resources/ from Debian packages:
# bootstrap-icons (icons), fonts-roboto-unhinted (fonts), webp (img2webp for the spinners),
# libqt5svg5-dev (the renderer of KitPictures.cpp). The outputs are committed; rerun this
# after changing KitPictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
fonts=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/KitPictures" "$tools/KitPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/KitPictures" "$icons" "$resources" "$work/frames"

# Spinners: 30 frames of 33 ms, about one turn a second, looping.
mkdir -p "$resources/Images/Dongle6150/animations"
for name in loading_mini loading_max; do
    img2webp -loop 0 -lossless -d 33 "$work/frames/$name"/*.png \
        -o "$resources/Images/Dongle6150/animations/$name.webp" >/dev/null
done
img2webp -loop 0 -lossless -d 33 "$work/frames/SubUpdating"/*.png \
    -o "$resources/Images/Common/Icons/SubUpdating.webp" >/dev/null

mkdir -p "$resources/font"
cp "$fonts/Roboto-Medium.ttf" "$fonts/Roboto-Regular.ttf" "$resources/font/"
echo "kit pictures and fonts written under $resources"
