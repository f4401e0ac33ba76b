#pragma once
// Result codes and states of the capture engine.

// Passed as an int to IFrameSubscriber::onStateChanged.
enum class CameraState : int {
    Opened = 0,  // the decoder is open and capture is about to begin
    Closed = 1,  // idle: construction, the end of every open attempt
    Opening = 2, // an open attempt began
    Closing = 3, // close() asked a running capture to stop
};

// Passed to the start callback and to IFrameSubscriber::onError.
enum class CameraErrorCode : int {
    Success = 0,          // the device is open (start callback only)
    OpenFailed = 1,       // any failure not classified below, during open or capture
    DeviceBusy = 2,       // the device is held by another program
    DeviceNotFound = 3,   // no such capture node
    DeviceBindFailed = 4, // kept for the code table; no Linux input reports it
    AlreadyRunning = 5,   // start() while the previous capture task has not finished
    OutOfMemory = 6,      // the conversion buffer could not be allocated 21 times in a row
};

// The error code of a failed input open, from FFmpeg's result (an AVERROR value).
CameraErrorCode classifyOpenError(int averror);
