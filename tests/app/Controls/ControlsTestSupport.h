#pragma once
// Helpers of the kit-control tests: wheel turns delivered as the window system would (so that
// an ignored turn travels on to the parents), and a top-level host with the whole style sheet.

#include "Controls/StyleSheetFiles.h"

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace controlstest {

// One wheel notch (120 units, downwards for negative) at a point of the widget. Returns whether
// the widget or one of its parents accepted it.
inline bool TurnWheel(QWidget* widget, const QPoint& localPos, int angleDelta = -120)
{
    QWheelEvent event(QPointF(localPos), QPointF(widget->mapToGlobal(localPos)), QPoint(),
                      QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// A shown top-level window with the whole style sheet, holding what a test puts on it.
struct StyledHost {
    explicit StyledHost(const QSize& size = QSize(600, 400))
    {
        window.setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
        window.setGeometry(100, 100, size.width(), size.height());
    }
    bool Show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
};

} // namespace controlstest
