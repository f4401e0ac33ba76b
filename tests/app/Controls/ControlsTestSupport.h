#pragma once
// Helpers of the kit-control tests: wheel turns delivered as the window system would (so that
// an ignored turn travels on to the parents), and a top-level host with the whole style sheet.

#include "Controls/StyleSheetFiles.h"

#include <QApplication>
#include <QScrollBar>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>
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
    // sendEvent would clear the mark; only a spontaneous turn travels on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
    return event.isAccepted();
}

// A scrolling page, 300 px high, with the widget at its top and 1000 px of filler below, so that
// a wheel turn that reaches the page scrolls it.
struct ScrollPage {
    explicit ScrollPage(QWidget* widget)
    {
        page.setGeometry(100, 100, 300, 300);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(widget);
        auto* filler = new QWidget;
        filler->setFixedHeight(1000);
        layout->addWidget(filler);
        page.setWidget(content);
    }
    bool Show()
    {
        page.show();
        return QTest::qWaitForWindowExposed(&page);
    }
    int Scrolled() const { return page.verticalScrollBar()->value(); }
    QScrollArea page;
};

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
