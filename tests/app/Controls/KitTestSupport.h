#pragma once
// Helpers of the widget-kit tests: acting inside a modal dialog's event loop, mouse events at
// global positions, hover, pixels of a widget.

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kittest {

// Runs the action once a modal widget other than `except` is active (polled by a 0 ms timer on
// the event loop, so it works from inside exec()).
inline void WhenModal(std::function<void(QWidget*)> action, QWidget* except = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action), except] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == except)
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Runs the action on the next turn of the event loop (inside a nested loop such as Exec).
inline void Soon(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

// A mouse event at a global position, sent to the widget.
inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& globalPos,
                      Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(globalPos), globalPos, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, const QPoint& globalPos, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, globalPos, button, button);
}

inline void MoveHeld(QWidget* widget, const QPoint& globalPos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseMove, globalPos, Qt::NoButton, buttons);
}

inline void Release(QWidget* widget, const QPoint& globalPos, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonRelease, globalPos, button, Qt::NoButton);
}

inline void Hover(QWidget* widget, const QPoint& localPos)
{
    SendMouse(widget, QEvent::MouseMove, widget->mapToGlobal(localPos), Qt::NoButton, Qt::NoButton);
}

inline void Enter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

inline void Leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

inline QColor PixelAt(QWidget* widget, const QPoint& position)
{
    return widget->grab().toImage().pixelColor(position);
}

// Deletes the objects scheduled with deleteLater.
inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kittest
