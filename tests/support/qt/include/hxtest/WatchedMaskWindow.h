#pragma once
// A main window with an overlay that counts every reach for that overlay once the window's
// destruction has begun. A child that reaches its mask owner in its own teardown (the window
// deletes its children last) then finds a window that is no longer one; the count shows it.
// Header only: the test programs that use it link the widget kit.

#include "Controls/BaseMaskWidget.h"
#include "Controls/HXMaskControl.h"

#include <QMainWindow>
#include <QResizeEvent>

namespace hxtest {

class WatchedMaskWindow : public QMainWindow, public BaseMaskWidget {
public:
    WatchedMaskWindow() : m_mask(new HXMaskControl(this)) { going = false; }
    ~WatchedMaskWindow() override { going = true; }

    HXMaskControl* GetMaskControl() override
    {
        if (!going)
            return m_mask;
        ++reachesWhileGoing;
        return nullptr;
    }

    // One window at a time: the test resets the count before the window goes.
    static inline bool going = false;
    static inline int reachesWhileGoing = 0;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        m_mask->setGeometry(0, 0, width(), height());
        QMainWindow::resizeEvent(event);
    }

private:
    HXMaskControl* m_mask;
};

} // namespace hxtest
