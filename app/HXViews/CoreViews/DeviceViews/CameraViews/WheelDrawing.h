#pragma once
// The drawing both direction wheels share: the disc, its hub, the four chevrons and the blue
// stroke along the hovered edge, at any size.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"

#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace WheelDrawing {

// The disc filling `area`, its rim lit when `hovered`, with the hub in its middle.
void DrawDisc(QPainter& painter, const QRectF& area, bool hovered);
// A chevron pointing outwards in the direction, inside `box`; white when hovered.
void DrawChevron(QPainter& painter, const QRectF& box, btnType type, bool hovered);
// The quarter arc of the rim on the direction's side.
void DrawEdgeArc(QPainter& painter, const QRectF& area, btnType type);
// An arrow picture of that size (transparent around the chevron).
QPixmap ArrowPixmap(btnType type, const QSize& size, bool hovered);
// A stroke picture: a rounded blue bar filling the size.
QPixmap StrokePixmap(const QSize& size);

} // namespace WheelDrawing
