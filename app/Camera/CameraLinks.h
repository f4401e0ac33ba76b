#pragma once
// Calls of the camera engine into the layers that main sets up later (usage tracking). main
// installs them at start-up; tests install recorders. An empty link does nothing.

#include <QVariant>

#include <functional>

namespace CameraLinks {

struct Links {
    // The process-wide usage tracker: event id, operation, value.
    std::function<void(int eventId, int operation, const QVariant& value)> trackEvent;
};

// The installed links; read on any thread.
Links Get();
void Install(Links links);

// Reports one usage event through the installed tracker (nothing without one).
void TrackEvent(int eventId, int operation, const QVariant& value);

} // namespace CameraLinks
