/*
 * Passes mouse moves and window state changes seen in the application to two callbacks.
 */
#include "UI/MainWindow/ApplicationWatcher.h"

#include <QEvent>

ApplicationWatcher::ApplicationWatcher(QObject* parent, std::function<void()> onMouseMove,
                                       std::function<void()> onStateChange)
    : QObject(parent), m_onMouseMove(std::move(onMouseMove)), m_onStateChange(std::move(onStateChange))
{
}

bool ApplicationWatcher::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    // Both callbacks are called without a test, so they must not be empty.
    if (event->type() == QEvent::MouseMove)
        m_onMouseMove();
    else if (event->type() == QEvent::WindowStateChange)
        m_onStateChange();
    // Returning false lets the event go on to its target.
    return false;
}
