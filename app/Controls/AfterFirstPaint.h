#pragma once
// Runs an action once, on the event loop's turn after a widget's first paint: work that the
// first frame does not need, done right after it.

#include <QObject>

#include <functional>

class QWidget;

class AfterFirstPaint : public QObject {
public:
    // Owned by `widget`; deletes itself once the action is queued.
    static void Run(QWidget* widget, std::function<void()> action);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget* widget, std::function<void()> action);

    QWidget* m_widget;
    std::function<void()> m_action;
};
