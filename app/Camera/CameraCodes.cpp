/*
 * Sorts the result of a failed FFmpeg open into a capture error code by the errno value it wraps.
 */
#include "Camera/CameraCodes.h"

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

CameraErrorCode classifyOpenError(int averror)
{
    // AVERROR negates errno, so ENOENT, 2 on Linux, arrives as -2 and gives DeviceNotFound.
    if (averror == AVERROR(ENOENT) || averror == AVERROR(ENODEV) || averror == AVERROR(ENXIO))
        return CameraErrorCode::DeviceNotFound;
    if (averror == AVERROR(EBUSY))
        return CameraErrorCode::DeviceBusy;
    return CameraErrorCode::OpenFailed;
}
