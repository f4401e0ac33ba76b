#!/bin/sh
# Remakes the AppStream screenshots under package/screenshots/ from the emulated program's tour
# (build it first: make build). The outputs are committed; a deployment publishes them under
# https://<its domain>/helmix/screenshots/, where the AppStream data points.
set -eu

package=$(cd "$(dirname "$0")" && pwd)
"$(dirname "$package")/scripts/tour-pictures" speaker5120,camera:5230 \
    speaker5120-page="$package/screenshots/speakerphone.png" \
    camera-5230-camera-frame="$package/screenshots/camera.png" \
    main-device-selection="$package/screenshots/device-selection.png"
