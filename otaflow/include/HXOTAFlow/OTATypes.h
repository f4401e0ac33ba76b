#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace HXOTA {

// Writes the bytes to the device; returns the number of bytes written.
using WriteFunction = std::function<int(const uint8_t* data, int length)>;
// Reads what the device sends within the timeout; returns the byte count, 0 or less for nothing.
using ReadFunction = std::function<int(uint8_t* buffer, int capacity, int timeoutMs)>;
using ProgressCallback = std::function<void(int percent)>;
using ResultCallback = std::function<void(int code, const std::string& text)>;

enum ResultCode : int {
    kResultStillRunning = 1,
    kResultSuccess = 10000,
    kResultFailure = 10002,
    kResultFilesNotSet = 10003,
    kResultLogLine = 10004,
};

// Scales the time figures of an update. Production keeps 1.0 for both; tests shrink them so a
// whole paced update runs in milliseconds.
struct OTATiming {
    // Expected durations, device waits, reply timeouts and the progress pacing.
    double timeScale = 1.0;
    // The short pauses between frames (microseconds to a millisecond). A transfer's overall
    // limit, being made of such pauses, takes the larger of the two scales.
    double pauseScale = 1.0;
};

} // namespace HXOTA
