#pragma once
// The usage events the fake cloud's event host received, in both record forms, with their
// values: what a test asserts of the events a page sends.

#include "FakeCloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace hxtest {

struct SentEvent {
    QString name;
    QString value;
    QString sn;
    bool older = false; // the older record form
};

inline QList<SentEvent> SentEvents(FakeCloud& cloud)
{
    QList<SentEvent> events;
    const QJsonArray records = cloud.Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const auto& entry : records) {
        const QJsonObject record = entry.toObject().value("record").toObject();
        for (const auto& event : record.value("events").toArray()) {
            const QJsonObject e = event.toObject();
            events.append({e.value("name").toString(), e.value("value_string").toString(), e.value("sn").toString(), false});
        }
        for (const auto& detail : record.value("detail").toArray()) {
            const QJsonObject d = detail.toObject();
            for (const auto& event : d.value("events").toArray()) {
                const QJsonObject e = event.toObject();
                events.append({e.value("type").toString(), e.value("value_string").toString(), d.value("sn").toString(), true});
            }
        }
    }
    return events;
}

inline int CountEvents(const QList<SentEvent>& events, const QString& name, const QString& value = QString())
{
    int n = 0;
    for (const SentEvent& event : events)
        n += event.name == name && (value.isNull() || event.value == value) ? 1 : 0;
    return n;
}

// The names of the events received, in arrival order.
inline QStringList EventNames(FakeCloud& cloud)
{
    QStringList names;
    for (const SentEvent& event : SentEvents(cloud))
        names.append(event.name);
    return names;
}

} // namespace hxtest
