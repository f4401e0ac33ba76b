/*
 * Keeps a column of widgets at one width inside a scroll area and moves the scroll bar on request.
 * A resize or a margin change runs FitItemWidths, which lays out the outer layout first because
 * ItemWidth reads the scroll area's width from it. m_fitPending postpones that step while the list
 * is empty, and AddItem or ItemWidth makes up for it. m_follow gates the automatic scrolling: a
 * user scroll clears it and the one-shot timer sets it again.
 */
#include "Controls/HXListPanel.h"

#include "Controls/HXListLayout.h"
#include "Controls/HXScrollArea.h"

#include <QGridLayout>
#include <QMutexLocker>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {
constexpr int kFollowPauseMs = 5000;
constexpr int kScrollDurationMs = 500;
} // namespace

HXListPanel::HXListPanel(QWidget* parent) : QWidget(parent)
{
    m_scrollArea = new HXScrollArea(this);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_content = new QWidget;
    QPalette palette = m_content->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0)));
    m_content->setPalette(palette);
    m_content->setAutoFillBackground(true);
    m_itemLayout = new HXListLayout(m_content);
    // The content widget takes the size the layout asks for, so the scroll range follows the rows.
    m_itemLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_itemLayout->setContentsMargins(0, 0, 4, 0);
    m_itemLayout->setSpacing(0);
    m_scrollArea->setWidget(m_content);

    m_outerLayout = new QGridLayout(this);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->addWidget(m_scrollArea);

    m_animation = new QPropertyAnimation(this);
    m_followTimer = new QTimer(this);
    m_followTimer->setSingleShot(true);
    m_followTimer->setInterval(kFollowPauseMs);
    connect(m_followTimer, &QTimer::timeout, this, [this] { m_follow = true; });
    // actionTriggered comes from user actions on the bar and not from setValue, so the panel's own
    // scrolling does not start the pause.
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int) { OnUserScrolled(); });
}

void HXListPanel::OnUserScrolled()
{
    m_follow = false;
    // Starting a running timer restarts it, so the pause counts from the last user scroll.
    m_followTimer->start();
}

void HXListPanel::SetFollowPauseMs(int milliseconds)
{
    m_followTimer->setInterval(milliseconds);
}

void HXListPanel::AddItem(QWidget* widget)
{
    if (!widget)
        return;
    if (m_fitPending) {
        m_fitPending = false;
        m_outerLayout->activate();
    }
    widget->setParent(m_content);
    m_itemLayout->addWidget(widget);
    QMutexLocker lock(&m_itemsMutex);
    m_items.append(widget);
    widget->setFixedWidth(ItemWidth());
}

void HXListPanel::Clear(bool deleteItems)
{
    // A copy, because the rows are still needed after the layout has let go of them. With
    // deleteItems unset they stay hidden children of the content widget.
    const QList<QWidget*> items = Items();
    // All at once: taking the rows out one by one searches the layout for each.
    m_itemLayout->RemoveAll();
    for (QWidget* widget : items) {
        widget->hide();
        if (deleteItems)
            widget->deleteLater();
    }
    QMutexLocker lock(&m_itemsMutex);
    m_items.clear();
}

QList<QWidget*> HXListPanel::Items() const
{
    return m_items;
}

int HXListPanel::ItemWidth() const
{
    // The flag is cleared before the layout runs, so a nested call does not repeat the work. This
    // method takes no lock, since AddItem and FitItemWidths call it while holding the
    // non-recursive mutex.
    if (m_fitPending) {
        m_fitPending = false;
        m_outerLayout->activate();
    }
    // The bar's width is subtracted even while the bar is hidden, so rows keep their width when it
    // appears. A 300 px area with a right margin of 4 and a 10 px bar gives 286.
    const QMargins margins = m_itemLayout->contentsMargins();
    return m_scrollArea->width() - margins.left() - margins.right() -
           m_scrollArea->verticalScrollBar()->sizeHint().width();
}

int HXListPanel::ItemTarget(QWidget* widget) const
{
    const int index = m_items.indexOf(widget);
    if (index < 0)
        return -1;
    // The item's own place in the content: the layout's top margin, the shown rows above it and
    // the spacing after each of them.
    int target = m_itemLayout->contentsMargins().top();
    // With a top margin of 10, spacing 5 and two shown rows of 40 px above, the target is 10 + 45
    // + 45 = 100. A hidden row adds neither height nor spacing.
    for (int i = 0; i < index; ++i)
        if (!m_items[i]->isHidden())
            target += m_items[i]->height() + m_itemLayout->spacing();
    return target;
}

void HXListPanel::ScrollToItem(QWidget* widget, bool animated)
{
    if (!m_follow)
        return;
    const int target = ItemTarget(widget);
    if (target < 0)
        return;
    ScrollToOffset(target, animated);
}

void HXListPanel::ScrollToOffset(int target, bool animated)
{
    if (!m_follow)
        return;
    QScrollBar* bar = m_scrollArea->verticalScrollBar();
    if (bar->value() == target)
        return;
    if (!animated) {
        // The bar clamps the value to its range, so an item near the end may stop below the top
        // edge.
        bar->setValue(target);
        return;
    }
    // A running animation does not accept a new target object. The new one starts from the bar's
    // present value, so it takes over midway without a jump.
    m_animation->stop();
    m_animation->setTargetObject(bar);
    m_animation->setPropertyName("value");
    m_animation->setStartValue(bar->value());
    m_animation->setEndValue(target);
    m_animation->setDuration(kScrollDurationMs);
    m_animation->setEasingCurve(QEasingCurve::OutQuart);
    m_animation->start();
}

void HXListPanel::ScrollToTop()
{
    if (!m_items.isEmpty())
        ScrollToItem(m_items.first(), true);
}

void HXListPanel::SetContentsMargins(int left, int top, int right, int bottom)
{
    m_outerLayout->setContentsMargins(left, top, right, bottom);
    FitItemWidths();
}

void HXListPanel::SetItemMargins(int left, int top, int right, int bottom)
{
    m_itemLayout->setContentsMargins(left, top, right, bottom);
    FitItemWidths();
}

void HXListPanel::SetItemSpacing(int spacing)
{
    // Spacing affects heights only, so the item widths need no new fit.
    m_itemLayout->setSpacing(spacing);
}

void HXListPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitItemWidths();
}

void HXListPanel::FitItemWidths()
{
    {
        // The lock must end with this block: the second one below would otherwise wait forever on
        // the same mutex.
        QMutexLocker lock(&m_itemsMutex);
        // Without items the layout is laid out when the first one comes: laying out a panel
        // that has not shown yet polishes all of it.
        m_fitPending = m_items.isEmpty();
    }
    if (m_fitPending)
        return;
    // The scroll area follows the panel's size through the outer layout.
    m_outerLayout->activate();
    QMutexLocker lock(&m_itemsMutex);
    const int width = ItemWidth();
    for (QWidget* widget : qAsConst(m_items))
        widget->setFixedWidth(width);
}

void HXListPanel::wheelEvent(QWheelEvent* event)
{
    // What the scroll area passes on at either end of the list stops here.
    event->accept();
}
