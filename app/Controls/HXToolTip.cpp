#include "Controls/HXToolTip.h"

#include "Controls/NinePatch.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <cstdlib>

namespace {

// The side's nine-patch at width x height with its arrow `arrowAt` pixels along the arrow's side
// (across the width when alongWidth) instead of in the middle: the part before the arrow's middle
// from a patch twice that long, the part after it from a patch twice as long as the rest, each
// with the arrow in its middle. The arrow comes no nearer to an end than half the patch; a
// negative arrowAt, or a bubble too short to move it, keeps it in the middle.
QPixmap ArrowedPatch(const QImage& patch, int width, int height, int arrowAt, bool alongWidth)
{
    const int length = alongWidth ? width : height;
    const int patchLength = alongWidth ? patch.width() : patch.height();
    const int half = (patchLength + 1) / 2;
    if (arrowAt < 0 || length < 2 * half)
        return NinePatchPixmap(patch, width, height);
    arrowAt = qBound(half, arrowAt, length - half);
    if (std::abs(2 * arrowAt - length) <= 3)
        return NinePatchPixmap(patch, width, height);
    const int rest = length - arrowAt;
    const QPixmap before = alongWidth ? NinePatchPixmap(patch, 2 * arrowAt, height)
                                      : NinePatchPixmap(patch, width, 2 * arrowAt);
    const QPixmap after = alongWidth ? NinePatchPixmap(patch, 2 * rest, height) : NinePatchPixmap(patch, width, 2 * rest);
    if (before.isNull() || after.isNull())
        return NinePatchPixmap(patch, width, height);
    QPixmap joined(width, height);
    joined.fill(Qt::transparent);
    QPainter painter(&joined);
    if (alongWidth) {
        painter.drawPixmap(0, 0, before, 0, 0, arrowAt, height);
        painter.drawPixmap(arrowAt, 0, after, rest, 0, rest, height);
    } else {
        painter.drawPixmap(0, 0, before, 0, 0, width, arrowAt);
        painter.drawPixmap(0, arrowAt, after, 0, rest, width, rest);
    }
    return joined;
}

} // namespace

HXToolTip::HXToolTip(QWidget* owner) : QWidget(owner)
{
    // Decoded once for all tips (GUI thread); each tip shares the pictures.
    static const QImage left(":/Images/Images/Common/ToolTip/left.9.png");
    static const QImage top(":/Images/Images/Common/ToolTip/top.9.png");
    static const QImage right(":/Images/Images/Common/ToolTip/right.9.png");
    static const QImage bottom(":/Images/Images/Common/ToolTip/bottom.9.png");
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    setStyleSheet("background-color: #00000000;border: 0px;");
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_layout = new QGridLayout(this);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_background = new QLabel(this);
    m_background->setScaledContents(true);
    m_background->setStyleSheet("border:0px;background:#00000000;");
    setMinimumSize(50, 32);
    SetDirection(Below);
}

void HXToolTip::SetBackgroundImages(const QImage& left, const QImage& top, const QImage& right,
                                    const QImage& bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
}

QImage HXToolTip::SideImage(int side) const
{
    switch (side) {
    case Left:
        return m_left;
    case Right:
        return m_right;
    case Above:
        return m_top;
    case Below:
        return m_bottom;
    default:
        return QImage();
    }
}

void HXToolTip::SetDirection(int side)
{
    if (side == m_side)
        return;
    m_side = side;
    m_current = SideImage(side);
    switch (side) {
    case Left:
        m_layout->setContentsMargins(8, 8, 14, 8);
        break;
    case Right:
        m_layout->setContentsMargins(14, 8, 8, 8);
        break;
    case Above:
        m_layout->setContentsMargins(8, 8, 8, 14);
        break;
    case Below:
        m_layout->setContentsMargins(8, 14, 8, 8);
        break;
    default:
        break;
    }
    // A side of the same size gives no resize: draw its arrow now.
    UpdateBackground();
}

void HXToolTip::ReplaceContent(QWidget* content)
{
    if (m_content) {
        m_content->hide();
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
        if (m_content == m_textLabel)
            m_textLabel = nullptr;
    }
    m_content = content;
    content->setParent(this);
    m_layout->addWidget(content, 0, 0);
    content->show();
}

void HXToolTip::SetText(const QString& text, int maximumWidth, bool wordWrap)
{
    auto* label = new QLabel(text);
    label->setObjectName("ToolTipLabel");
    label->setStyleSheet("font-size: 12px;color:#FFFFFF;");
    label->setWordWrap(wordWrap);
    if (maximumWidth > 0)
        label->setMaximumWidth(maximumWidth);
    ReplaceContent(label);
    m_textLabel = label;
}

void HXToolTip::SetPixmap(const QPixmap& pixmap, int width, int height)
{
    auto* label = new QLabel;
    label->setScaledContents(true);
    label->setFixedSize(width, height);
    label->setPixmap(pixmap);
    ReplaceContent(label);
}

void HXToolTip::SetWidget(QWidget* widget)
{
    if (!widget)
        return;
    ReplaceContent(widget);
}

void HXToolTip::UpdateText(const QString& text)
{
    if (m_textLabel)
        m_textLabel->setText(text);
}

void HXToolTip::ShowAt(QWidget* anchor, int side)
{
    ShowAt(anchor, side, 0, 0);
}

void HXToolTip::ShowAt(QWidget* anchor, int side, int xOffset, int yOffset)
{
    if (!m_content || !anchor)
        return;
    SetDirection(side);
    const QPoint g = anchor->mapToGlobal(QPoint(0, 0));
    const int w = anchor->width();
    const int h = anchor->height();
    const QSize hint = sizeHint();
    const int tw = hint.width();
    const int th = hint.height();
    QPoint position = g;
    switch (side) {
    case Left:
        position = QPoint(g.x() - tw - 4, g.y() + h / 2 - th / 2);
        break;
    case Right:
        position = QPoint(g.x() + w + 4, g.y() + h / 2 - th / 2);
        break;
    case Above:
        position = QPoint(g.x() + w / 2 - tw / 2, g.y() - th - 4);
        break;
    case Below:
        position = QPoint(g.x() + w / 2 - tw / 2, g.y() + h + 4);
        break;
    default:
        break;
    }
    position += QPoint(xOffset, yOffset);
    // Across its side the bubble stays on the anchor's window (a tip of a button at the window's
    // edge would hang out of it); a window's own tip stands beside it as asked. The arrow keeps
    // pointing where it pointed before the move.
    QWidget* window = anchor->window();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QPoint asked = position;
    if (window != anchor && (side == Above || side == Below) && tw <= area.width())
        position.setX(qBound(area.left(), position.x(), area.right() + 1 - tw));
    if (window != anchor && (side == Left || side == Right) && th <= area.height())
        position.setY(qBound(area.top(), position.y(), area.bottom() + 1 - th));
    const int moved = (side == Above || side == Below) ? asked.x() - position.x() : asked.y() - position.y();
    const int arrowAt = moved == 0 ? -1 : qMax(0, ((side == Above || side == Below) ? tw : th) / 2 + moved);
    const bool redraw = arrowAt != m_arrowAt && isVisible();
    m_arrowAt = arrowAt;
    showNormal();
    move(position);
    if (redraw)
        UpdateBackground();
}

void HXToolTip::resizeEvent(QResizeEvent* event)
{
    UpdateBackground();
    QWidget::resizeEvent(event);
}

void HXToolTip::showEvent(QShowEvent* event)
{
    UpdateBackground();
    QWidget::showEvent(event);
}

void HXToolTip::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    UpdateBackground();
}

void HXToolTip::UpdateBackground()
{
    if (!m_background)
        return;
    m_background->setGeometry(0, 0, width(), height());
    m_background->lower();
    // Drawn for a shown tip only: a hidden one holds no three-times background.
    if (m_current.isNull() || !isVisible())
        m_background->clear();
    else
        m_background->setPixmap(ArrowedPatch(m_current, 3 * m_background->width(), 3 * m_background->height(),
                                             m_arrowAt < 0 ? -1 : 3 * m_arrowAt, m_side == Above || m_side == Below));
}
