#pragma once
// An item delegate for list views that never draws the focus frame.

#include <QStyledItemDelegate>

class NoFocusFrameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NoFocusFrameDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
