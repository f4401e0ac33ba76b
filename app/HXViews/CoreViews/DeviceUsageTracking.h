#pragma once
// The usage-event tracker the device shell reports through: an identity (product code, serial
// number) sent with every event, and the event post itself, which never waits. The shell gets
// its trackers from DeviceUsageTracking, which the program connects to the web layer's usage
// tracking and tests to a recorder.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class IDeviceUsageTracker {
public:
    virtual ~IDeviceUsageTracker() = default;
    virtual void SetProductCode(const QString& productCode) = 0;
    virtual void SetSn(const QString& sn) = 0;
    // Posts one event (id, operation, value) with the tracker's identity; returns at once.
    virtual void Track(int eventId, int operation, const QVariant& value) = 0;
};

namespace DeviceUsageTracking {

// Usage-event ids the shell reports.
enum EventId : int {
    CONNECT_SUCCESS = 100,
    CONNECT_FAIL = 101,
    CONNECT_BLUETOOTH_SUCCESS = 102,
    CONNECT_BLUETOOTH_FAILED = 103,
    OTA_POPU_UP_CLICK = 206,
    DEVICE_USE_TIME = 300,
    DEVICE_START_USE = 303,
};

struct Source {
    // A tracker bound to its own identity, empty at first.
    std::function<std::shared_ptr<IDeviceUsageTracker>()> createTracker;
    // The process-wide tracker, which follows the current device.
    std::function<void(int eventId, int operation, const QVariant& value)> trackEvent;
};

// Installs where trackers come from; an empty source makes trackers that drop their events.
// Any thread; trackers made before keep their source.
void Install(Source source);
// A tracker with an empty product code, serial number, device id and MAC.
std::shared_ptr<IDeviceUsageTracker> CreateTracker();
// One event through the process-wide tracker.
void TrackEvent(int eventId, int operation, const QVariant& value);

} // namespace DeviceUsageTracking
