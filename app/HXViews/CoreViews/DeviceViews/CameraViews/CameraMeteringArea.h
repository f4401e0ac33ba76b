#pragma once
// A draggable, resizable metering rectangle: a yellow border with yellow corner marks. Its user
// learns the rectangle from the base's position and size signals.

#include "Controls/HXMouseResizableAndDraggableBase.h"

#include <QList>

class QLabel;

class CameraMeteringArea : public HXMouseResizableAndDraggableBase {
    Q_OBJECT
public:
    explicit CameraMeteringArea(QWidget* parent = nullptr);

    QWidget* Border() const { return m_border; }
    // Top-left, top-right, bottom-right, bottom-left.
    QList<QLabel*> Corners() const { return m_corners; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_border = nullptr;
    QList<QLabel*> m_corners;
};
