#pragma once
// Usage events as the event service received them: (id, value) pairs read back from the fake
// cloud, waiting until the expected ones arrived (events of an earlier case may still come).

#include "FakeCloud.h"

#include "WebApi/HXEventTrackType.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaEnum>
#include <QPair>
#include <QString>
#include <QtTest>

#include <algorithm>

namespace camhomeui {

using Event = QPair<int, QString>;

// The id the event catalogue gives a name; -1 for none.
inline int EventId(const QString& name)
{
    const QMetaObject& catalogue = HXEventTrackType::staticMetaObject;
    for (int i = 0; i < catalogue.enumeratorCount(); ++i) {
        bool ok = false;
        const int id = catalogue.enumerator(i).keyToValue(name.toLatin1().constData(), &ok);
        if (ok)
            return id;
    }
    return -1;
}

inline QList<Event> PostedEvents(hxtest::FakeCloud& cloud)
{
    QList<Event> posted;
    for (const auto& request : cloud.RequestsUnder("/push_log_hdfs")) {
        const QJsonArray events = request.JsonBody().value("events").toArray();
        for (const QJsonValue& value : events) {
            const QJsonObject event = value.toObject();
            posted.append({EventId(event.value("name").toString()), event.value("value_string").toString()});
        }
    }
    return posted;
}

// The events posted once all expected ones are there (or after 10 s).
inline QList<Event> WaitForEvents(hxtest::FakeCloud& cloud, const QList<Event>& expected)
{
    QList<Event> posted;
    auto complete = [&] {
        posted = PostedEvents(cloud);
        return std::all_of(expected.begin(), expected.end(), [&](const Event& e) { return posted.contains(e); });
    };
    (void)QTest::qWaitFor(complete, 10000);
    return posted;
}

} // namespace camhomeui
