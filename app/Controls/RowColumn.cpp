/*
 * Keeps one Slot per row and places the rows by arithmetic instead of a layout, so a row without a
 * widget costs only its record. Row fills a slot through the factory, ReleaseOutside empties it
 * again, and RowsIn tells which indexes a visible band needs. Changes to the measures or the rows
 * must be followed by FitHeight, and by PlaceFrom where made rows move.
 */
#include "Controls/RowColumn.h"

#include <algorithm>

RowColumn::RowColumn(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(0);
}

void RowColumn::SetFactory(Factory make)
{
    m_make = std::move(make);
}

void RowColumn::SetRowHeight(int height)
{
    m_rowHeight = std::max(0, height);
    FitHeight();
    PlaceFrom(0);
}

void RowColumn::SetSpacing(int spacing)
{
    m_spacing = std::max(0, spacing);
    FitHeight();
    PlaceFrom(0);
}

void RowColumn::Append(int count)
{
    if (count <= 0)
        return;
    m_rows.insert(m_rows.size(), count, Slot());
    FitHeight();
}

void RowColumn::Clear()
{
    for (const Slot& slot : qAsConst(m_rows))
        if (slot.row) {
            // Hidden at once but deleted from the event loop, so a row may trigger its own removal
            // from a signal handler.
            slot.row->hide();
            slot.row->deleteLater();
        }
    m_rows.clear();
    FitHeight();
}

void RowColumn::Remove(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    if (QWidget* row = m_rows.at(index).row) {
        row->hide();
        row->deleteLater();
    }
    m_rows.remove(index);
    // The rows after the removed one have moved down by one index, so their widgets are placed
    // anew from here on.
    PlaceFrom(index);
    FitHeight();
}

QWidget* RowColumn::MadeRow(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).row : nullptr;
}

int RowColumn::MadeCount() const
{
    int made = 0;
    for (const Slot& slot : m_rows)
        made += slot.row ? 1 : 0;
    return made;
}

QWidget* RowColumn::Row(int index)
{
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    if (m_rows.at(index).row || !m_make)
        return m_rows.at(index).row;
    // The slot is filled only after the factory returns, so the factory must not ask Row for the
    // same index, which would recurse, nor add or remove rows. After a null result the next call
    // tries again.
    QWidget* row = m_make(index, this);
    if (!row)
        return nullptr;
    row->setParent(this);
    m_rows[index].row = row;
    row->setFixedWidth(width());
    row->move(RowRect(index).topLeft());
    row->show();
    return row;
}

void RowColumn::Keep(int index)
{
    // The mark sits in the slot, so it can be set before the widget is made.
    if (index >= 0 && index < m_rows.size())
        m_rows[index].kept = true;
}

void RowColumn::ReleaseOutside(int first, int last, const std::function<void(int index, QWidget* row)>& letGo)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Slot& slot = m_rows[i];
        // An empty range such as 0 and -1, as RowsIn gives when nothing meets, releases every made
        // row that is not kept.
        if (!slot.row || slot.kept || (i >= first && i <= last))
            continue;
        QWidget* row = slot.row;
        // Cleared before letGo, so the column already reports the row as not made during the call.
        slot.row = nullptr;
        if (letGo)
            letGo(i, row);
        row->hide();
        row->deleteLater();
    }
}

QRect RowColumn::RowRect(int index) const
{
    return QRect(0, index * Pitch(), width(), m_rowHeight);
}

void RowColumn::RowsIn(const QRect& rect, int* first, int* last) const
{
    *first = 0;
    *last = -1;
    // The pitch check also guards the divisions below against zero.
    if (m_rows.isEmpty() || Pitch() <= 0 || rect.isEmpty() || rect.bottom() < 0 || rect.top() >= height())
        return;
    // A row's place is its height; the spacing under it belongs to no row.
    *first = std::max(0, rect.top() / Pitch());
    // With height 40 and spacing 10, a rectangle from 45 to 120 starts in the gap under row 0, so
    // first becomes 1 and last is 2. One from 42 to 48 gives 1 and 0, which means none.
    if (rect.top() - *first * Pitch() >= m_rowHeight)
        ++*first;
    *last = std::min(int(m_rows.size()) - 1, rect.bottom() / Pitch());
}

void RowColumn::FitHeight()
{
    const int count = m_rows.size();
    // No spacing follows the last row: three rows of 40 with spacing 10 make 3 * 50 - 10 = 140.
    setFixedHeight(count > 0 ? count * Pitch() - m_spacing : 0);
}

void RowColumn::PlaceFrom(int index)
{
    for (int i = std::max(0, index); i < m_rows.size(); ++i)
        if (QWidget* row = m_rows.at(i).row)
            row->move(RowRect(i).topLeft());
}

void RowColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Slot& slot : qAsConst(m_rows))
        if (slot.row)
            slot.row->setFixedWidth(width());
}
