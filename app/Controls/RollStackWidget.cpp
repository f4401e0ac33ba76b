/*
 * Holds pages in one container and changes between them with two position animations that run side
 * by side. setCurrentWidget makes the old page m_outgoingPage and the new one m_current, then
 * starts both; onHideFinished hides the old page once it has left. resizeEvent supplies the page
 * size and the slide distance that the next change uses.
 */
#include "Controls/RollStackWidget.h"

#include <QPropertyAnimation>
#include <QResizeEvent>

namespace {
constexpr int kIncomingMs = 600;
constexpr int kOutgoingMs = 200;
} // namespace

RollStackWidget::RollStackWidget(QWidget* parent) : QFrame(parent)
{
    m_container = new QWidget(this);
    m_incoming = new QPropertyAnimation(this);
    m_incoming->setPropertyName("pos");
    m_incoming->setDuration(kIncomingMs);
    m_incoming->setEasingCurve(QEasingCurve::OutQuart);
    m_outgoing = new QPropertyAnimation(this);
    m_outgoing->setPropertyName("pos");
    m_outgoing->setDuration(kOutgoingMs);
    m_outgoing->setEasingCurve(QEasingCurve::Linear);
    connect(m_outgoing, &QPropertyAnimation::finished, this, &RollStackWidget::onHideFinished);
}

void RollStackWidget::addWidget(QWidget* page)
{
    if (!page || m_pages.contains(page))
        return;
    page->setParent(m_container);
    page->setGeometry(0, 0, m_pageSize.width(), m_pageSize.height());
    m_pages.append(page);
    page->hide();
    if (m_pages.size() == 1) {
        m_current = page;
        // m_pageSize is still empty before the first resize event, so the first page takes the
        // widget's actual size.
        page->resize(size());
        page->move(0, 0);
        page->show();
    }
}

int RollStackWidget::currentIndex() const
{
    // m_current is a QPointer, so this also covers a current page that has been destroyed.
    if (!m_current)
        return -1;
    return m_pages.indexOf(m_current.data());
}

void RollStackWidget::setCurrentIndex(int index, bool backward)
{
    if (index < 0 || index >= m_pages.size())
        return;
    setCurrentWidget(m_pages[index], backward);
}

void RollStackWidget::setCurrentWidget(QWidget* page, bool backward)
{
    if (!page || !m_pages.contains(page) || page == m_current)
        return;
    if (m_incoming->state() == QAbstractAnimation::Running ||
        m_outgoing->state() == QAbstractAnimation::Running) {
        // An animation stopped before its end does not emit finished, so onHideFinished would not
        // run and the page on its way out must be hidden here. This comes before page->show()
        // because that page may be the one now asked for.
        m_incoming->stop();
        m_outgoing->stop();
        if (m_outgoingPage)
            m_outgoingPage->hide();
    }
    m_outgoingPage = m_current;
    m_current = page;
    page->show();
    page->raise();

    const int width = m_pageSize.width();
    // At a width of 300 the slide distance is 400: going forward, the new page starts at x = 400
    // while the old one heads for -300; backward, the signs swap.
    const int distance = backward ? -m_slideDistance : m_slideDistance;
    m_incoming->setTargetObject(page);
    m_incoming->setStartValue(QPoint(distance, 0));
    m_incoming->setEndValue(QPoint(0, 0));
    // The outgoing page leaves from wherever it is.
    m_outgoing->setTargetObject(m_outgoingPage.data());
    m_outgoing->setEndValue(QPoint(backward ? width : -width, 0));
    m_incoming->start();
    m_outgoing->start();
}

void RollStackWidget::onHideFinished()
{
    if (m_outgoingPage)
        m_outgoingPage->hide();
}

void RollStackWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_container->setGeometry(0, 0, width(), height());
    m_pageSize = size();
    m_slideDistance = width() + width() / 3;
    // Hidden pages are resized too, so they have the right size when they slide in. Positions are
    // left alone, so a running slide goes on.
    for (QWidget* page : qAsConst(m_pages))
        page->resize(m_pageSize);
}
