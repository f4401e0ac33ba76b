#pragma once

#include "Camera/CameraCodes.h"
#include "Camera/Frame.h"

#include <memory>
#include <string>

// Receiver of a Camera's notifications. Notifications run with the camera's subscriber lock
// held: they return quickly and never call subscribe, unsubscribe, close or start on the same
// camera.
class IFrameSubscriber {
public:
    // Capture thread, once per converted picture. Lock frame->mutex to read the planes.
    virtual void onFrame(std::shared_ptr<Frame> frame) = 0;
    virtual ~IFrameSubscriber() = default;
    // A CameraState as int; on the capture thread, or on the thread that calls Camera::close.
    virtual void onStateChanged(int state) = 0;
    // Capture thread; the caller of Camera::start for a refused start.
    virtual void onError(CameraErrorCode code, std::string text) = 0;
};
