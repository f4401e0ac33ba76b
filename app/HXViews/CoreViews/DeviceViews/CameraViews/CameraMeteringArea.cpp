/*
 * Draws the metering rectangle's frame: the constructor makes a border and four corner marks from
 * one rotated picture, and resizeEvent keeps them on the edges.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraMeteringArea.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QTransform>

CameraMeteringArea::CameraMeteringArea(QWidget* parent) : HXMouseResizableAndDraggableBase(parent)
{
    m_border = new QWidget(this);
    m_border->setStyleSheet(QStringLiteral("QWidget{border: 1px solid #ECD400;margin: 1px;}"));
    // The border covers the whole widget, so it needs tracking as well: without it Qt delivers no
    // mouse moves over it while no button is held.
    m_border->setMouseTracking(true);
    m_border->resize(size());
    const QPixmap picture(QStringLiteral(":/Images/Images/Camera/leftTopRectangleYellow.png"));
    for (int i = 0; i < 4; ++i) {
        auto* corner = new QLabel(this);
        // Turns clockwise by 0, 90, 180 and 270 degrees, which gives the corner order that
        // resizeEvent relies on.
        const QPixmap rotated = picture.transformed(QTransform().rotate(i * 90.0));
        corner->setPixmap(rotated);
        corner->setFixedSize(rotated.width() / 3, rotated.height() / 3);
        corner->setScaledContents(true);
        corner->setMouseTracking(true);
        m_corners.append(corner);
    }
}

void CameraMeteringArea::resizeEvent(QResizeEvent* event)
{
    const int W = width();
    const int H = height();
    m_border->setGeometry(0, 0, W, H);
    m_corners[0]->move(0, 0);
    m_corners[1]->move(W - m_corners[1]->width(), 0);
    m_corners[2]->move(W - m_corners[2]->width(), H - m_corners[2]->height());
    m_corners[3]->move(0, H - m_corners[3]->height());
    HXMouseResizableAndDraggableBase::resizeEvent(event);
}
