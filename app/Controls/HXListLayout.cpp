/*
 * Stacks items from top to bottom and remembers the rectangle each one received, so that
 * setGeometry can skip those already in place. m_placed runs parallel to m_items, index by index,
 * and whatever changes one list must change the other. The size hint is cached until invalidate
 * drops it.
 */
#include "Controls/HXListLayout.h"

#include <algorithm>

HXListLayout::HXListLayout(QWidget* parent) : QLayout(parent)
{
    setSpacing(0);
}

HXListLayout::~HXListLayout()
{
    // QLayout leaves the items to its subclass, so they are freed here.
    RemoveAll();
}

void HXListLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    // An empty rectangle marks the item as not placed yet.
    m_placed.append(QRect());
    invalidate();
}

int HXListLayout::count() const
{
    return m_items.size();
}

QLayoutItem* HXListLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* HXListLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    m_placed.remove(index);
    // The items below move up: the next pass places them again.
    for (int i = index; i < m_placed.size(); ++i)
        m_placed[i] = QRect();
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

void HXListLayout::RemoveAll()
{
    // The lists are emptied before the deletes, so a call back into the layout meanwhile finds no
    // dangling item.
    const QList<QLayoutItem*> items = m_items;
    m_items.clear();
    m_placed.clear();
    qDeleteAll(items);
    invalidate();
}

int HXListLayout::WidthOf(QLayoutItem* item, int width) const
{
    // An item narrower than the layout wraps at its own maximum width, so its height must be asked
    // for that width.
    return std::min(width, item->maximumSize().width());
}

int HXListLayout::HeightOf(QLayoutItem* item, int width) const
{
    const int height = item->hasHeightForWidth() ? item->heightForWidth(WidthOf(item, width))
                                                 : item->sizeHint().height();
    return qBound(item->minimumSize().height(), height, item->maximumSize().height());
}

QSize HXListLayout::sizeHint() const
{
    if (m_hintValid)
        return m_hint;
    // The width comes first because the heights below may depend on it.
    int width = 0;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            width = std::max(width, item->sizeHint().width());
    int height = 0;
    int shown = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        height += HeightOf(item, width);
        ++shown;
    }
    // Three shown rows of 20 px with spacing 5 make 60 + 2 * 5 = 70.
    if (shown > 1)
        height += (shown - 1) * std::max(0, spacing());
    const QMargins margins = contentsMargins();
    m_hint = QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
    m_hintValid = true;
    return m_hint;
}

QSize HXListLayout::minimumSize() const
{
    return sizeHint();
}

Qt::Orientations HXListLayout::expandingDirections() const
{
    return {};
}

void HXListLayout::invalidate()
{
    m_hintValid = false;
    QLayout::invalidate();
}

void HXListLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = contentsRect();
    const int gap = std::max(0, spacing());
    int y = inner.top();
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items.at(i);
        if (item->isEmpty()) {
            // Forgetting the place makes the item get its geometry again when it reappears.
            m_placed[i] = QRect();
            continue;
        }
        const QRect place(inner.left(), y, inner.width(), HeightOf(item, inner.width()));
        if (place != m_placed.at(i)) {
            item->setGeometry(place);
            m_placed[i] = place;
        }
        y += place.height() + gap;
    }
}
