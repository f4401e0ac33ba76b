/*
 * Builds a frame from two pictures, one arrow and one corner mark, turned in quarter steps to
 * serve all four sides. Entering and leaving with the mouse reloads the pictures in the other
 * colour, and a resize moves the labels back to the edges. The list index ties it together: it is
 * both the number of quarter turns and the place where resizeEvent puts the label.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDraggableFramingWidget.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QTransform>

namespace {

// Positive angles turn clockwise on screen, so the left arrow after one turn serves the top edge
// and after two the right.
QPixmap Rotated(const QString& path, int quarterTurns)
{
    return QPixmap(path).transformed(QTransform().rotate(quarterTurns * 90.0));
}

} // namespace

CameraDraggableFramingWidget::CameraDraggableFramingWidget(QWidget* parent) : HXMouseDraggableBase(parent)
{
    for (int i = 0; i < 4; ++i) {
        auto* arrow = new QLabel(this);
        auto* corner = new QLabel(this);
        // Scaling lets the full-size pixmap fill a label that ShowPictures makes a third as large.
        for (QLabel* label : {arrow, corner})
            label->setScaledContents(true);
        m_arrows.append(arrow);
        m_corners.append(corner);
    }
    ShowPictures(false);
}

void CameraDraggableFramingWidget::ShowPictures(bool highlighted)
{
    m_highlighted = highlighted;
    const QString arrow = highlighted ? QStringLiteral(":/Images/Images/Camera/leftArrowsBlue.png")
                                      : QStringLiteral(":/Images/Images/Camera/leftArrows.png");
    const QString corner = highlighted ? QStringLiteral(":/Images/Images/Camera/leftTopRectangleBlue.png")
                                       : QStringLiteral(":/Images/Images/Camera/leftTopRectangle.png");
    for (int i = 0; i < 4; ++i) {
        const QPixmap arrowPicture = Rotated(arrow, i);
        const QPixmap cornerPicture = Rotated(corner, i);
        m_arrows[i]->setPixmap(arrowPicture);
        // Sizes come from the turned picture, whose width and height swap on odd turns: 30x90
        // gives a 10x30 label, then 30x10.
        m_arrows[i]->setFixedSize(arrowPicture.width() / 3, arrowPicture.height() / 3);
        m_corners[i]->setPixmap(cornerPicture);
        m_corners[i]->setFixedSize(cornerPicture.width() / 3, cornerPicture.height() / 3);
    }
}

void CameraDraggableFramingWidget::enterEvent(QEvent* event)
{
    ShowPictures(true);
    HXMouseDraggableBase::enterEvent(event);
}

void CameraDraggableFramingWidget::leaveEvent(QEvent* event)
{
    ShowPictures(false);
    HXMouseDraggableBase::leaveEvent(event);
}

void CameraDraggableFramingWidget::resizeEvent(QResizeEvent* event)
{
    const int W = width();
    const int H = height();
    QLabel* left = m_arrows[0];
    QLabel* top = m_arrows[1];
    QLabel* right = m_arrows[2];
    QLabel* bottom = m_arrows[3];
    // Arrows are centred along their edge: in a height of 200, an arrow 20 high starts at 100 - 10
    // = 90.
    left->move(0, H / 2 - left->height() / 2);
    top->move(W / 2 - top->width() / 2, 0);
    right->move(W - right->width(), H / 2 - right->height() / 2);
    bottom->move(W / 2 - bottom->width() / 2, H - bottom->height());
    m_corners[0]->move(0, 0);
    m_corners[1]->move(W - m_corners[1]->width(), 0);
    m_corners[2]->move(W - m_corners[2]->width(), H - m_corners[2]->height());
    m_corners[3]->move(0, H - m_corners[3]->height());
    HXMouseDraggableBase::resizeEvent(event);
}
