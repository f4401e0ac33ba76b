#!/bin/sh
# Remakes the AppStream screenshots under package/screenshots/ from the emulated program's tour
# (build it first: make build). The outputs are committed; a deployment publishes them under
# https://<its domain>/helmix/screenshots/, where the AppStream data points.
set -eu

package=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$package")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tour ends non-zero when a page shows a flaw; the pictures are written all the same.
"$root/scripts/run-emulated" --xvfb --cloud --devices speaker5120,camera:5230 --tour \
    --screenshot-dir "$work" >"$work/tour.log" 2>&1 || echo "make-screenshots: the tour reported flaws, see the pictures" >&2
cp "$work/speaker5120-page.png" "$package/screenshots/speakerphone.png"
cp "$work/camera-5230-camera-frame.png" "$package/screenshots/camera.png"
cp "$work/main-device-selection.png" "$package/screenshots/device-selection.png"
echo "screenshots written under $package/screenshots"
