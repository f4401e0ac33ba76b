#pragma once
// A draggable child widget that the user also resizes from its edges and corners, within its
// parent and never below its minimum size.

#include "Controls/HXMouseDraggableBase.h"

class HXMouseResizableAndDraggableBase : public HXMouseDraggableBase {
    Q_OBJECT
public:
    explicit HXMouseResizableAndDraggableBase(QWidget* parent = nullptr);

    // The zone of a point: column part 1 (x below 5), 3 (x above width - 5) or 2, plus the row
    // part: pressed 10 / 30 / 20, hovering -1 / 19 / 9 (top band, bottom band, middle).
    static int HitZone(const QPoint& position, const QSize& size, bool pressed);
    static Qt::CursorShape HoverCursor(int hoverZone);

signals:
    void resizeChangeEvent(QRect geometry);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ResizeBy(const QPoint& delta);

    bool m_resizing = false;
    int m_pressZone = 0;
    QPoint m_lastGlobal;
};
