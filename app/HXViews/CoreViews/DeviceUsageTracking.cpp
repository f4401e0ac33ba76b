#include "HXViews/CoreViews/DeviceUsageTracking.h"

#include <mutex>

namespace {

class SilentTracker : public IDeviceUsageTracker {
public:
    void SetProductCode(const QString&) override {}
    void SetSn(const QString&) override {}
    void Track(int, int, const QVariant&) override {}
};

std::mutex& SourceLock()
{
    static std::mutex lock;
    return lock;
}

DeviceUsageTracking::Source& CurrentSource()
{
    static DeviceUsageTracking::Source source;
    return source;
}

DeviceUsageTracking::Source Copy()
{
    std::lock_guard<std::mutex> lock(SourceLock());
    return CurrentSource();
}

} // namespace

namespace DeviceUsageTracking {

void Install(Source source)
{
    std::lock_guard<std::mutex> lock(SourceLock());
    CurrentSource() = std::move(source);
}

std::shared_ptr<IDeviceUsageTracker> CreateTracker()
{
    const Source source = Copy();
    std::shared_ptr<IDeviceUsageTracker> tracker = source.createTracker ? source.createTracker() : nullptr;
    return tracker ? tracker : std::make_shared<SilentTracker>();
}

void TrackEvent(int eventId, int operation, const QVariant& value)
{
    const Source source = Copy();
    if (source.trackEvent)
        source.trackEvent(eventId, operation, value);
}

} // namespace DeviceUsageTracking
