/*
 * Turns hover events into hoverEvent, and hoverEventSlot into growth or rest, either by its own
 * connection or on the owner's call. Growing saves the current geometry in m_restRect, animates to
 * a larger rectangle and shows the full picture; resting restores both. Selection uses the same
 * slot, and m_selected is set before the call because the slot's guard reads it.
 */
#include "HXViews/SolutionViews/SolutionImageView.h"

#include "Controls/HXAnimationControl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>

SolutionImageView::SolutionImageView(QWidget* parent, bool followOwnHover) : QLabel(parent)
{
    // Qt sends HoverEnter and HoverLeave only to widgets with this attribute.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    installEventFilter(this);
    if (followOwnHover)
        connect(this, &SolutionImageView::hoverEvent, this, &SolutionImageView::hoverEventSlot);
}

bool SolutionImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::HoverEnter) {
        emit hoverEvent(true);
        return true;
    }
    if (watched == this && event->type() == QEvent::HoverLeave) {
        emit hoverEvent(false);
        return true;
    }
    return QLabel::eventFilter(watched, event);
}

void SolutionImageView::hoverEventSlot(bool on)
{
    // Holds a selected view grown when the pointer leaves. SetSelected(false) clears m_selected
    // first and so gets past this.
    if (m_selected && m_grown && !m_reselectable)
        return;
    if (!on) {
        // A running animation would go on overwriting the geometry restored below.
        if (m_animation)
            m_animation->stop();
        m_grown = false;
        setPixmap(m_restPixmap);
        setGeometry(m_restRect);
        return;
    }
    m_restRect = geometry();
    // Growth applies to each side: at 1.08 a 100 x 50 picture gets 8 and 4 pixels per side and
    // becomes 116 x 58.
    const int dx = static_cast<int>(static_cast<float>(m_restRect.width() * (double(growth) - 1.0)));
    const int dy = static_cast<int>(static_cast<float>(m_restRect.height() * (double(growth) - 1.0)));
    m_enlargedRect = m_restRect.adjusted(-dx, -dy, dx, dy);
    if (!m_animation)
        m_animation = new QPropertyAnimation(this, "geometry", this);
    m_animation->stop();
    m_animation->setDuration(100);
    m_animation->setStartValue(m_restRect);
    m_animation->setEndValue(m_enlargedRect);
    m_animation->setLoopCount(1);
    m_animation->start();
    m_grown = true;
    setPixmap(m_fullPixmap);
}

void SolutionImageView::mouseReleaseEvent(QMouseEvent*)
{
    if (m_selected && !m_reselectable)
        return;
    if (!m_selected) {
        m_selected = true;
        hoverEventSlot(true);
    }
    emit selectEvent(true, this);
}

void SolutionImageView::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    hoverEventSlot(selected);
}

void SolutionImageView::SetReselectable(bool reselectable)
{
    m_reselectable = reselectable;
}

void SolutionImageView::SetRestGeometry(const QRect& rect)
{
    m_restRect = rect;
    if (!m_selected)
        return;
    if (m_animation)
        m_animation->stop();
    // Half the growth, taken from the width for both axes: 100 x 50 gives 4 pixels per side, so
    // 108 x 58.
    const int e = static_cast<int>(rect.width() * (double(growth) - 1.0) * 0.5);
    setGeometry(rect.adjusted(-e, -e, e, e));
}

void SolutionImageView::SetImage(const QImage& image, bool dim)
{
    m_fullPixmap = QPixmap::fromImage(image);
    if (dim) {
        QPixmap rest(m_fullPixmap.size());
        rest.fill(Qt::transparent);
        QPainter painter(&rest);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, m_fullPixmap);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // DestinationIn multiplies the picture's alpha by 102 / 255 = 0.4, so transparent parts
        // stay transparent.
        painter.fillRect(rest.rect(), QColor(0, 0, 0, 102));
        painter.end();
        m_restPixmap = rest;
    } else {
        m_restPixmap = m_fullPixmap;
    }
    setPixmap(m_restPixmap);
}

void SolutionImageView::addClickGuide()
{
    // A widget can have only one layout, so a second call must not get as far as creating another.
    if (m_guide)
        return;
    m_guide = new HXAnimationControl(this);
    m_guide->SetAnimation(QStringLiteral(":/Images/Images/Solution/SL_guide.webp"));
    m_guide->setFixedSize(24, 24);
    m_guide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_guide, 0, Qt::AlignVCenter);
}

void SolutionImageView::removeClickGuide()
{
    // Hidden, not deleted, so Guide() stays valid.
    if (m_guide)
        m_guide->hide();
}
