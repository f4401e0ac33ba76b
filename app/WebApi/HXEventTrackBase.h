#pragma once
// An event of the older usage-event record. It copies the current device's serial number and
// firmware version and the interface language when it is made, so an event made before the
// device changes reports the old device.

#include <QString>

class HXEventTrackBase {
public:
    virtual ~HXEventTrackBase() = default;

    virtual QString GetEventName() const = 0;

    QString Sn() const { return m_sn; }
    QString FirmwareVersion() const { return m_firmwareVersion; }
    QString EndpointPrefix() const { return m_endpointPrefix; }
    QString Language() const { return m_language; }

protected:
    HXEventTrackBase();
    HXEventTrackBase(const HXEventTrackBase&) = default;
    HXEventTrackBase& operator=(const HXEventTrackBase&) = default;

private:
    QString m_sn;
    QString m_firmwareVersion;
    QString m_endpointPrefix;
    QString m_language;
};
