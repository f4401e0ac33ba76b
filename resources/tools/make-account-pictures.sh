#!/bin/sh
# Remakes the account dialogs' pictures under resources/ from Debian packages: bootstrap-icons
# (icons), fonts-roboto-unhinted (the logo's letters), libqt5svg5-dev (the renderer of
# AccountPictures.cpp). The outputs are committed; rerun this after changing AccountPictures.cpp.
set -eu

tools=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$tools")
icons=/usr/share/bootstrap-icons/svg
font=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++17 -O1 -fPIC -o "$work/AccountPictures" "$tools/AccountPictures.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)
XDG_RUNTIME_DIR="$work" "$work/AccountPictures" "$icons" "$resources" "$font"
echo "account pictures written under $resources"
