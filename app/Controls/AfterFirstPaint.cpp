/*
 * Filters a widget's events until its first paint, then queues the action and deletes itself.
 * Filter and timer are both tied to the widget, so destroying it early drops the action.
 */
#include "Controls/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

void AfterFirstPaint::Run(QWidget* widget, std::function<void()> action)
{
    new AfterFirstPaint(widget, std::move(action));
}

AfterFirstPaint::AfterFirstPaint(QWidget* widget, std::function<void()> action)
    : QObject(widget), m_widget(widget), m_action(std::move(action))
{
    widget->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Paint) {
        m_widget->removeEventFilter(this);
        // The filter runs before the widget handles the paint, so the timer defers the action past
        // it.
        QTimer::singleShot(0, m_widget, std::move(m_action));
        deleteLater();
    }
    return false;
}
