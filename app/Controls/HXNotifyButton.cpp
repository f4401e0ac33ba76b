/*
 * Paints an ordinary push button and, while the dot is switched on, an orange dot over it. The
 * setters store their value and call update(), so a change shows at the next paint event, which
 * works out where the dot goes.
 */
#include "Controls/HXNotifyButton.h"

#include <QPainter>
#include <QStyleOption>

void PaintNotifyDot(QWidget* widget, const QPoint& topLeft)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(34, 34, 34, 0));
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(0xEB, 0x4F, 0x00), Qt::SolidPattern));
    painter.drawEllipse(QRect(topLeft, QSize(8, 8)));
}

HXNotifyButton::HXNotifyButton(QWidget* parent, bool styledBackground)
    : HXIconButton(parent, 8), m_styledBackground(styledBackground)
{
}

HXNotifyButton::HXNotifyButton(bool besideText, QWidget* parent)
    : HXIconButton(parent, 8), m_besideText(besideText)
{
}

void HXNotifyButton::SetShowNotifyDot(bool shown)
{
    m_dotShown = shown;
    update();
}

void HXNotifyButton::SetNotifyDotPosition(QPoint position)
{
    m_dotPosition = position;
    update();
}

void HXNotifyButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (m_styledBackground) {
        QStyleOption option;
        option.initFrom(this);
        // This painter must end with the block: PaintNotifyDot opens its own, and a widget takes
        // one active painter at a time.
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    if (!m_dotShown)
        return;
    // The text placement wins over a set position; this corner is the fallback, at width 40
    // starting at x = 32.
    QPoint topLeft(width() - 8, 0);
    if (m_besideText) {
        const QRect text = TextGeometry();
        topLeft = QPoint(text.left() + text.width() - 2, text.top() - 4);
    } else if (m_dotPosition.x() >= 0 && m_dotPosition.y() >= 0) {
        topLeft = m_dotPosition;
    }
    PaintNotifyDot(this, topLeft);
}
