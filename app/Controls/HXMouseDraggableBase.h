#pragma once
// A child widget that the user drags with the left button inside its parent (the framing and
// metering rectangles on the camera preview).

#include "Controls/HXWidgetBase.h"

class HXMouseDraggableBase : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXMouseDraggableBase(QWidget* parent = nullptr);

signals:
    void posChangeEvent(QPoint position);
    void releaseMouseEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
    QPoint m_grabOffset;
    int m_largestX = 0;
    int m_largestY = 0;
};
