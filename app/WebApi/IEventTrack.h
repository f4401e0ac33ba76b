#pragma once
// A usage-event tracker: reports events with the device identity it holds. Track returns at once
// and reports nothing back; it may be called from any thread.

#include <QString>
#include <QVariant>

class IEventTrack {
public:
    virtual ~IEventTrack() = default;

    virtual void SetProductCode(QString productCode) = 0;
    virtual void SetSn(QString sn) = 0;
    virtual void SetDeviceId(QString deviceId) = 0;
    virtual void SetMac(QString mac) = 0;
    // eventId from HXEventTrackType; operation sent as decimal text; value see
    // HXEventTrackCommon::ValueText.
    virtual void Track(int eventId, int operation, QVariant value) = 0;

protected:
    IEventTrack() = default;
    IEventTrack(const IEventTrack&) = default;
    IEventTrack& operator=(const IEventTrack&) = default;
};
