/*
 * Arranges layout items in wrapped rows in two stages: the items are first split into rows by
 * their hinted widths, then each row is given its geometry. Setters and geometry changes mark the
 * arrangement dirty and ask for a pass over the last known rectangle; a pass with nothing dirty
 * returns at once. Each pass also records the area it used, and the size hints report that record
 * instead of measuring anything themselves. The hints are therefore only as fresh as the last
 * pass.
 */
#include "Controls/SmartVerticalFlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

SmartVerticalFlowLayout::SmartVerticalFlowLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(-1, -1, -1, -1);
}

SmartVerticalFlowLayout::~SmartVerticalFlowLayout()
{
    // The layout owns its items. The rows hold the same pointers, so they are only cleared, not
    // deleted.
    qDeleteAll(m_items);
    m_items.clear();
    m_rows.clear();
}

void SmartVerticalFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int SmartVerticalFlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* SmartVerticalFlowLayout::itemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items[index];
}

QLayoutItem* SmartVerticalFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // The rows still hold the item being taken, so they must be rebuilt before it is handed over.
    // The caller then owns it and may delete it.
    m_dirty = true;
    QLayoutItem* item = m_items.takeAt(index);
    arrangeItems(m_lastRect);
    return item;
}

QSize SmartVerticalFlowLayout::sizeHint() const
{
    // Before the first pass the used area is a null rectangle, which gives a hint of 0 by 0.
    return QSize(m_used.width(), m_used.height());
}

QSize SmartVerticalFlowLayout::minimumSize() const
{
    return sizeHint();
}

Qt::Orientations SmartVerticalFlowLayout::expandingDirections() const
{
    const Qt::Alignment a = alignment();
    // Without an alignment the items stretch, so the layout can use extra width; an aligned one
    // keeps its hinted widths.
    if (a == Qt::Alignment() || a == Qt::AlignJustify)
        return Qt::Horizontal;
    return Qt::Orientations();
}

void SmartVerticalFlowLayout::setGeometry(const QRect& rect)
{
    // The comparison has to come before the base call at the end, which stores the new rectangle
    // as geometry().
    m_dirty = m_dirty || rect != geometry();
    m_lastRect = rect;
    arrangeItems(rect);
    QLayout::setGeometry(rect);
}

int SmartVerticalFlowLayout::horizontalSpacing() const
{
    if (m_horizontalSpacing >= 0)
        return m_horizontalSpacing;
    return defaultSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int SmartVerticalFlowLayout::verticalSpacing() const
{
    if (m_verticalSpacing >= 0)
        return m_verticalSpacing;
    return defaultSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void SmartVerticalFlowLayout::setHorizontalSpacing(int spacing)
{
    m_dirty = m_dirty || spacing != m_horizontalSpacing;
    m_horizontalSpacing = spacing;
    arrangeItems(m_lastRect);
}

void SmartVerticalFlowLayout::setVerticalSpacing(int spacing)
{
    m_dirty = m_dirty || spacing != m_verticalSpacing;
    m_verticalSpacing = spacing;
    arrangeItems(m_lastRect);
}

void SmartVerticalFlowLayout::setMaxRowCount(int count)
{
    m_dirty = m_dirty || count != m_maxRowCount;
    m_maxRowCount = count;
    arrangeItems(m_lastRect);
}

void SmartVerticalFlowLayout::setAlignment(Qt::Alignment alignment)
{
    m_dirty = alignment != this->alignment();
    // The qualified call is needed: a plain setAlignment here would call this method again without
    // end.
    QLayoutItem::setAlignment(alignment);
    arrangeItems(m_lastRect);
}

void SmartVerticalFlowLayout::updateLayout()
{
    m_dirty = true;
    arrangeItems(m_lastRect);
}

int SmartVerticalFlowLayout::defaultSpacing(QStyle::PixelMetric metric) const
{
    int spacing = 0;
    QObject* owner = parent();
    // The parent is a widget for a top-level layout and another layout for a nested one. A style
    // or layout may answer with a negative spacing, which the final max turns into 0.
    if (owner && owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        spacing = widget->style()->pixelMetric(metric, nullptr, widget);
    } else if (auto* layout = qobject_cast<QLayout*>(owner)) {
        spacing = layout->spacing();
    }
    return std::max(spacing, 0);
}

void SmartVerticalFlowLayout::arrangeItems(const QRect& rect)
{
    if (!m_dirty)
        return;
    const QMargins margins = contentsMargins();
    const int left = rect.left() + margins.left();
    const int top = rect.top() + margins.top();
    // QRect::right() is the last pixel inside, not the one after it. Hence the + 1 in the width
    // below and in the fit test for rows.
    const int right = rect.right() - margins.right();
    BreakIntoRows(left, right);
    QRect used = PlaceRows(left, top, right - left + 1);
    // The left and top margins are already covered because the items start beyond them; only the
    // far margins have to be added.
    used.setRight(used.right() + margins.right());
    used.setBottom(used.bottom() + margins.bottom());
    m_used = used;
    m_dirty = false;
}

void SmartVerticalFlowLayout::BreakIntoRows(int left, int right)
{
    m_rows.clear();
    QList<QLayoutItem*> row;
    int x = left;
    const int spacing = horizontalSpacing();
    for (QLayoutItem* item : qAsConst(m_items)) {
        if (!item)
            continue;
        const int w = item->sizeHint().width();
        const bool full = m_maxRowCount > 0 && row.size() >= m_maxRowCount;
        // With left 0, right 99 and spacing 10, widths 40, 40 and 30 start at 0, 50 and 100; the
        // third would end at 130, beyond 100, so it opens a new row.
        if (x + w > right + 1 || full) {
            // An item wider than the whole area also lands here with an empty row; it then gets a
            // row of its own and no empty row is stored.
            if (!row.isEmpty()) {
                m_rows.append(row);
                x = left;
            }
            row.clear();
        }
        row.append(item);
        // An item of zero width, such as a hidden widget, takes neither room nor spacing, yet it
        // counts towards the row's item limit.
        if (w > 0)
            x += m_items.indexOf(item) == m_items.size() - 1 ? w : w + spacing;
    }
    if (!row.isEmpty())
        m_rows.append(row);
}

QRect SmartVerticalFlowLayout::PlaceRows(int left, int top, int width)
{
    const Qt::Alignment a = alignment();
    const bool aligned = a & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
    const int spacing = horizontalSpacing();
    // The used area starts as the pixel at the origin, so the hint reaches from the origin.
    QRect used(0, 0, 1, 1);
    int y = top;
    for (const QList<QLayoutItem*>& row : qAsConst(m_rows)) {
        int x = left;
        int rowWidth = 0;
        int rowHeight = 0;
        int visible = 0;
        for (QLayoutItem* item : row) {
            const QSize hint = item->sizeHint();
            rowWidth += hint.width();
            rowHeight = std::max(rowHeight, hint.height());
            visible += hint.width() > 0 ? 1 : 0;
        }
        const int gaps = visible > 0 ? (visible - 1) * spacing : 0;
        // With width 100, spacing 10 and items of 30 and 20, the free space is 100 - 50 - 10 = 40:
        // a centred row starts 20 further right, a right-aligned one 40.
        const int freeSpace = width - rowWidth - gaps;
        if (a & Qt::AlignHCenter)
            x += freeSpace / 2;
        else if ((a & Qt::AlignRight) && !(a & Qt::AlignLeft))
            x += freeSpace;
        // A justified row shares out the width that its spacings leave, so that it ends at the
        // right edge.
        const double shared = double(width) - double(spacing) * double(row.size() - 1);
        // The exact position is kept as a double and only floored for placing, so rounding losses
        // do not add up along the row. With width 100, spacing 10 and hints 30 and 20, 90 is
        // shared as 54 and 36, the second item starts at 64 and the row ends at 100.
        double p = x;
        for (QLayoutItem* item : row) {
            const int w = item->sizeHint().width();
            QRect place;
            if (aligned) {
                place = QRect(x, y, w, rowHeight);
                if (w > 0)
                    x += w + spacing;
            } else {
                const double share = rowWidth == 0 ? 0.0 : shared * w / rowWidth;
                place = QRect(x, y, int(std::floor(share)), rowHeight);
                p += share + spacing;
                x = int(std::floor(p));
            }
            item->setGeometry(place);
            used = used.united(place);
        }
        // A row whose items all have zero height leaves no vertical gap behind.
        if (rowHeight > 0)
            y += rowHeight + verticalSpacing();
    }
    return used;
}
