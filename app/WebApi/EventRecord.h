#pragma once
// One usage event as posted to the event-log service, its values taken when it was reported.
// ToJson gives the record: every value a string, "events" holding the one event.

#include <QJsonObject>
#include <QString>

struct EventRecord {
    QString country;
    QString sysType;
    QString sysVersion;
    QString userAgent;
    QString userId;
    QString uuid;
    // The event.
    QString deviceId;
    QString mac;
    QString module;
    QString name;
    QString productCode;
    QString sn;
    QString time;
    QString type;
    QString valueString;

    QJsonObject ToJson() const;
};
