/*
 * Turns scrolling, range changes and viewport events into calls of one callback with the visible
 * band. Scrolling calls MakeNow directly; the other triggers go through Request, whose
 * zero-interval timer merges them.
 */
#include "Controls/RowsInView.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

RowsInView::RowsInView(QAbstractScrollArea* area, int line, std::function<void(const QRect& band)> make,
                       QObject* parent)
    : QObject(parent), m_area(area), m_line(line), m_make(std::move(make))
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &RowsInView::MakeNow);
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &RowsInView::MakeNow);
    connect(bar, &QScrollBar::rangeChanged, this, &RowsInView::Request);
    area->viewport()->installEventFilter(this);
}

void RowsInView::Request()
{
    if (!m_timer->isActive())
        m_timer->start();
}

QRect RowsInView::Band() const
{
    return m_area ? m_area->viewport()->rect().adjusted(0, -m_line, 0, m_line) : QRect();
}

void RowsInView::MakeNow()
{
    // This call also serves a pending request, so its timer is dropped.
    m_timer->stop();
    // The area is held by a QPointer and may be gone by the time the timer fires.
    if (m_area && m_make)
        m_make(Band());
}

bool RowsInView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        Request();
    // The events are only observed and still reach the viewport.
    return QObject::eventFilter(watched, event);
}
