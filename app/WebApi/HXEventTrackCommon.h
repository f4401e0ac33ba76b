#pragma once
// Usage-event tracking: TrackEvent reports through the global tracker, which takes the device
// fields of each event from the application's current device; CreateEventTrack makes a tracker
// bound to one device's identity. Reporting builds the record at the call, logs it and hands it
// to the event post thread; it never waits and reports nothing back. Any thread may report.

#include "WebApi/EventRecord.h"
#include "WebApi/IEventTrack.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>

class HXEventTrackCommon : public QObject, public IEventTrack {
    Q_OBJECT
public:
    explicit HXEventTrackCommon(bool useCurrentDevice = false, QObject* parent = nullptr);

    void SetProductCode(QString productCode) override;
    void SetSn(QString sn) override;
    void SetDeviceId(QString deviceId) override;
    void SetMac(QString mac) override;
    // Logs "[Event Type]", "[Event Oper]" and "[Event Value]", then posts the event.
    void Track(int eventId, int operation, QVariant value) override;

    // The event's name, and through module its module; both empty for an id not in the
    // catalogue.
    static QString GetEventName(int eventId, QString& module);
    // A map of one or more entries as its indented JSON text without line feeds; anything else
    // its own text (empty for an empty value).
    static QString ValueText(const QVariant& value);

    // The record of one event as it is posted now.
    QJsonObject BuildEventRecord(const QString& module, const QString& name, int operation,
                                 const QString& valueText) const;
    // Hands the event's record to the post thread and returns.
    void PostEvent(const QString& module, const QString& name, int operation,
                   const QString& valueText);

    // The values of the record, taken now.
    EventRecord Record(const QString& module, const QString& name, int operation,
                       const QString& valueText) const;

private:
    const bool m_useCurrentDevice;
    mutable std::mutex m_mutex;
    QString m_productCode;
    QString m_sn;
    QString m_deviceId;
    QString m_mac;
};

// Reports one event through the global tracker, made on first use.
void TrackEvent(int eventId, int operation, const QVariant& value = QVariant());

// A tracker that sends the given identity with every event instead of the current device's.
std::shared_ptr<IEventTrack> CreateEventTrack(QString productCode, QString sn, QString deviceId,
                                              QString mac);
