#pragma once
// The main window's filter on the application object: it sees every event delivered on the GUI
// thread, compares only the event type and never consumes one.

#include <QObject>

#include <functional>

class ApplicationWatcher : public QObject {
public:
    ApplicationWatcher(QObject* parent, std::function<void()> onMouseMove, std::function<void()> onStateChange);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onMouseMove;
    std::function<void()> m_onStateChange;
};
