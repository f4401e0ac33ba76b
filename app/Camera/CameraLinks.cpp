/*
 * Keeps one process-wide Links value behind a mutex; Install replaces it whole and readers take
 * copies.
 */
#include "Camera/CameraLinks.h"

#include <mutex>

namespace CameraLinks {
namespace {

std::mutex& LinksLock()
{
    static std::mutex lock;
    return lock;
}

Links& Current()
{
    static Links links;
    return links;
}

} // namespace

Links Get()
{
    std::lock_guard<std::mutex> lock(LinksLock());
    return Current();
}

void Install(Links links)
{
    std::lock_guard<std::mutex> lock(LinksLock());
    Current() = std::move(links);
}

void TrackEvent(int eventId, int operation, const QVariant& value)
{
    // Calling through a copy runs the tracker outside the lock, so it may itself use Get or
    // Install without deadlocking.
    const Links links = Get();
    if (links.trackEvent)
        links.trackEvent(eventId, operation, value);
}

} // namespace CameraLinks
