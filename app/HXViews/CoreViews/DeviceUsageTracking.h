#pragma once
// Where the device shell gets its usage trackers: by default the web layer's (CreateEventTrack
// with an empty identity, and the global TrackEvent); tests install a recorder.

#include "WebApi/IEventTrack.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace DeviceUsageTracking {

struct Source {
    // A tracker bound to its own identity, empty at first.
    std::function<std::shared_ptr<IEventTrack>()> createTracker;
    // The process-wide tracker, which follows the current device.
    std::function<void(int eventId, int operation, const QVariant& value)> trackEvent;
};

// Installs another source; an empty one returns to the web layer's trackers. Any thread;
// trackers made before keep their source.
void Install(Source source);
// A tracker with an empty product code, serial number, device id and MAC.
std::shared_ptr<IEventTrack> CreateTracker();
// One event through the process-wide tracker.
void TrackEvent(int eventId, int operation, const QVariant& value);

} // namespace DeviceUsageTracking
