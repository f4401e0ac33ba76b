#pragma once
// Helpers of the firmware-page tests: answering the modal message boxes the pages run, reading
// widgets' texts, and the usage events the fake cloud received.

#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"
#include "FakeCloud.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

namespace firmwaretest {

// The visible label texts of a widget, as plain text, in child order.
inline QStringList VisibleTexts(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty())
            continue;
        texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    return texts;
}

// Deletes the toasts still open (a toast may take other windows with it).
inline void CloseToasts()
{
    QList<QPointer<QWidget>> toasts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("HXToastControl"))
            toasts.append(widget);
    for (const QPointer<QWidget>& toast : toasts)
        delete toast.data();
}

// One modal message box as it was shown.
struct ShownBox {
    QStringList texts;
    QStringList buttons;
    bool hasIcon = false;
};

// Answers every modal message box with its first button (or the button with the chosen text)
// and remembers what it showed. Polls the event loop, so it works from inside exec().
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(QObject* parent = nullptr) : QObject(parent)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }

    void PressButton(const QString& text) { m_press = text; }
    const QList<ShownBox>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); }

private:
    void Answer()
    {
        auto* box = qobject_cast<BaseMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || box == m_answering)
            return;
        ShownBox shown;
        shown.texts = VisibleTexts(box);
        shown.hasIcon = !box->AreaWidget(BaseMessageBoxEx::IconArea)->isHidden();
        HXButton* chosen = box->Buttons().isEmpty() ? nullptr : box->Buttons().first();
        for (HXButton* button : box->Buttons()) {
            shown.buttons << button->text();
            if (!m_press.isEmpty() && button->text() == m_press)
                chosen = button;
        }
        m_boxes.append(shown);
        m_answering = box;
        if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton);
    }

    QTimer m_timer;
    QString m_press;
    QList<ShownBox> m_boxes;
    QPointer<QWidget> m_answering;
};

// The usage events of the catalogue record that reached the fake cloud's event host, oldest
// first: each event object ("module", "name", "type", "value_string", "product_code", "sn", ...).
inline QList<QJsonObject> PostedEvents(hxtest::FakeCloud& cloud)
{
    QList<QJsonObject> events;
    const QJsonArray records = cloud.Control(QJsonObject{{"op", "event.records"}}).value("records").toArray();
    for (const QJsonValue& entry : records) {
        const QJsonArray list = entry.toObject().value("record").toObject().value("events").toArray();
        for (const QJsonValue& event : list)
            events.append(event.toObject());
    }
    return events;
}

// The events of one name.
inline QList<QJsonObject> PostedEvents(hxtest::FakeCloud& cloud, const QString& name)
{
    QList<QJsonObject> named;
    for (const QJsonObject& event : PostedEvents(cloud))
        if (event.value("name").toString() == name)
            named.append(event);
    return named;
}

} // namespace firmwaretest
