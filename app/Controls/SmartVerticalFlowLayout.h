#pragma once
// A wrapping layout: items left to right in rows, a new row when the next item would not fit or
// a row holds maxRowCount items, rows stacked top to bottom. Rows are aligned left, right or
// centred as a whole; without a horizontal alignment their items stretch to fill the width.
// Items are placed only by a pass that something triggers (a new geometry, a setter, takeAt,
// updateLayout), not by addItem.

#include <QLayout>
#include <QList>
#include <QRect>
#include <QStyle>

class SmartVerticalFlowLayout : public QLayout {
    Q_OBJECT
    Q_PROPERTY(int horizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing)
    Q_PROPERTY(int verticalSpacing READ verticalSpacing WRITE setVerticalSpacing)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int maxRowCount READ maxRowCount WRITE setMaxRowCount)
public:
    explicit SmartVerticalFlowLayout(QWidget* parent = nullptr);
    ~SmartVerticalFlowLayout() override;

    using QLayout::setAlignment;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;

    // A negative value stands for the parent's spacing.
    int horizontalSpacing() const;
    int verticalSpacing() const;
    int maxRowCount() const { return m_maxRowCount; }
    // The rows of the last pass.
    QList<QList<QLayoutItem*>> Rows() const { return m_rows; }

public slots:
    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    void setMaxRowCount(int count);
    void setAlignment(Qt::Alignment alignment);
    // Places the items again (after adding, removing, showing or hiding some).
    void updateLayout();

private:
    int defaultSpacing(QStyle::PixelMetric metric) const;
    void arrangeItems(const QRect& rect);
    void BreakIntoRows(int left, int right);
    QRect PlaceRows(int left, int top, int width);

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing = -1;
    int m_verticalSpacing = -1;
    int m_maxRowCount = -1;
    QList<QList<QLayoutItem*>> m_rows;
    QRect m_used;
    // The last rectangle given to setGeometry: QLayout::invalidate empties geometry() until the
    // next layout pass, and a setter called meanwhile still lays out in the real area.
    QRect m_lastRect;
    bool m_dirty = false;
};
