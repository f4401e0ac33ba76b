/*
 * Routes the device shell's usage tracking through one process-wide replaceable source kept behind
 * a mutex. Callers copy the source under the lock and call it after unlocking, so a slow callback
 * doesn't hold up Install.
 */
#include "HXViews/CoreViews/DeviceUsageTracking.h"

#include "WebApi/HXEventTrackCommon.h"

#include <mutex>

namespace {

// A function-local static is built on first use, so static initialisation order elsewhere doesn't
// matter.
std::mutex& SourceLock()
{
    static std::mutex lock;
    return lock;
}

DeviceUsageTracking::Source& Installed()
{
    static DeviceUsageTracking::Source source;
    return source;
}

DeviceUsageTracking::Source Current()
{
    std::lock_guard<std::mutex> lock(SourceLock());
    return Installed();
}

} // namespace

namespace DeviceUsageTracking {

void Install(Source source)
{
    std::lock_guard<std::mutex> lock(SourceLock());
    Installed() = std::move(source);
}

std::shared_ptr<IEventTrack> CreateTracker()
{
    const Source source = Current();
    // An installed function that returns null also falls through to the web layer's tracker.
    if (source.createTracker)
        if (auto tracker = source.createTracker())
            return tracker;
    return CreateEventTrack(QString(), QString(), QString(), QString());
}

void TrackEvent(int eventId, int operation, const QVariant& value)
{
    const Source source = Current();
    if (source.trackEvent)
        source.trackEvent(eventId, operation, value);
    else
        ::TrackEvent(eventId, operation, value);
}

} // namespace DeviceUsageTracking
