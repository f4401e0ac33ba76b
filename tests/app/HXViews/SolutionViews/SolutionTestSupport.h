#pragma once
// What the solutions views' tests share: the usage events the fake cloud's event host received,
// a recorder of opened links, and small finders.

#include "FakeCloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWidget>

namespace soltest {

// The values of every received catalogue event of that name, in the order received.
inline QStringList EventValues(hxtest::FakeCloud& cloud, const QString& name)
{
    QStringList values;
    const QJsonArray records = cloud.Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const auto& entry : records) {
        for (const auto& event : entry.toObject().value("record").toObject().value("events").toArray()) {
            if (event.toObject().value("name").toString() == name)
                values.append(event.toObject().value("value_string").toString());
        }
    }
    return values;
}

// The same, sorted: events are posted without waiting, so they may arrive in any order.
inline QStringList SortedEventValues(hxtest::FakeCloud& cloud, const QString& name)
{
    QStringList values = EventValues(cloud, name);
    values.sort();
    return values;
}

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The visible label of the widget showing exactly this text, or null.
inline QLabel* ShownLabel(QWidget* widget, const QString& text)
{
    for (QLabel* label : widget->findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(widget))
            return label;
    return nullptr;
}

} // namespace soltest
