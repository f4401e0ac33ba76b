#pragma once
// Paints the rows of the region lists: the region's text (Qt::UserRole) and, on the current
// region (Qt::UserRole + 3 holding "isCurrent"), a blue text with a check mark.

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class RegionListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kCurrentRole = Qt::UserRole + 3;

    RegionListDelegate();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QFont m_font;
    QPixmap m_check;
};
