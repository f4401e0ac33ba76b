/*
 * Draws each row by hand, from back to front: background, text, separator line and check mark. The
 * base class's paint is not called, so selection and focus get no look of their own; only the
 * current mark and the mouse change the colours.
 */
#include "Controls/RegionListDelegate.h"

#include "Controls/FontHelper.h"

#include <QPainter>

RegionListDelegate::RegionListDelegate() : QStyledItemDelegate(nullptr)
{
    m_font = QFont(FontHelper::Instance().Family());
    m_font.setPixelSize(14);
    // Font and pixmap are loaded once here, not at every paint; a later change of the font family
    // is not picked up.
    m_check = QPixmap(":/icon/checkLabel@3x.png");
}

void RegionListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || !index.model())
        return;
    const QString text = index.data(Qt::UserRole).toString();
    const bool current = index.data(kCurrentRole).toString() == QLatin1String("isCurrent");
    const QColor dark(34, 34, 34);
    QColor textColour = Qt::white;
    QColor background = dark;
    // The current row comes first, so it keeps its dark background under the mouse.
    if (current)
        textColour = QColor(18, 143, 255);
    else if (option.state & QStyle::State_MouseOver)
        background = QColor(68, 68, 68);

    const QRectF r(option.rect);
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    painter->save();
    painter->setPen(dark);
    painter->setBrush(background);
    painter->drawRects(&r, 1);
    painter->setFont(m_font);
    painter->setPen(textColour);
    painter->drawText(QRect(int(x + 10), int(y + 16), int(w - 30), int(h)), Qt::AlignLeft, text);
    // Drawn after the background, which would otherwise cover the line along the row's top edge.
    painter->setPen(QColor(85, 85, 85));
    painter->drawLine(QPointF(x + w, y), QPointF(x, y));
    if (current) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QRect(int(w - 30), int(y + 12), 24, 24), m_check);
    }
    painter->restore();
}
