/*
 * Draws items as the base delegate does, but with the focus state removed.
 */
#include "Controls/NoFocusFrameDelegate.h"

NoFocusFrameDelegate::NoFocusFrameDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void NoFocusFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    // The option is const, so the flag is cleared in a copy; selection and other states stay as
    // they were.
    QStyleOptionViewItem withoutFocus(option);
    withoutFocus.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, withoutFocus, index);
}
