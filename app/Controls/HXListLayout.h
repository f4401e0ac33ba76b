#pragma once
// The list panel's layout: its items one below the other, each as tall as its size hint (or its
// height for the layout's width), with the margins and the spacing between shown items. A pass
// moves or resizes only the items whose place changed, so that adding a row to a long list, or
// a row growing, costs the rows it touches and not the whole list. Hidden items take no room.

#include <QLayout>
#include <QList>
#include <QVector>

class HXListLayout : public QLayout {
public:
    explicit HXListLayout(QWidget* parent = nullptr);
    ~HXListLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    // Takes every item out at once and deletes the layout items (not their widgets).
    void RemoveAll();

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    int WidthOf(QLayoutItem* item, int width) const;
    int HeightOf(QLayoutItem* item, int width) const;

    QList<QLayoutItem*> m_items;
    // Where each item was last put; empty for an item that was hidden then.
    QVector<QRect> m_placed;
    mutable QSize m_hint;
    mutable bool m_hintValid = false;
};
