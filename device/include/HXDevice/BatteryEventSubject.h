#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXRx/Subject.h>

// Charging state (true: charging) and battery level of a headset, emitted when the headset
// reports a change. Copies share both subjects; a moved-from object has none and emits nothing.
class HXDEVICE_EXPORT BatteryEventSubject {
public:
    BatteryEventSubject() = default;
    BatteryEventSubject(const BatteryEventSubject&) = default;
    BatteryEventSubject& operator=(const BatteryEventSubject&) = default;
    BatteryEventSubject(BatteryEventSubject&&) noexcept = default;
    BatteryEventSubject& operator=(BatteryEventSubject&&) noexcept = default;
    virtual ~BatteryEventSubject() = default;

    hxrx::observable<bool> ChargeStatusChangedObservable() const { return m_chargeStatus.get_observable(); }
    hxrx::observable<int> BatteryLevelChangedObservable() const { return m_batteryLevel.get_observable(); }

protected:
    hxrx::subscriber<bool> ChargeStatusChangedSubscriber() const { return m_chargeStatus.get_subscriber(); }
    hxrx::subscriber<int> BatteryLevelChangedSubscriber() const { return m_batteryLevel.get_subscriber(); }

private:
    hxrx::subject<bool> m_chargeStatus;
    hxrx::subject<int> m_batteryLevel;
};
