/*
 * Turns mouse events on a self-painted disc into direction clicks. Each press and move is mapped
 * to a direction by DirectionAt; m_pressed holds the arrow being repeated and m_hovered the one
 * drawn lit. The timer reads m_pressed at each tick, so StopRepeat resets both together. No arrow
 * is a child widget, so hit testing and drawing must agree on the geometry constants.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/WheelDrawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// 76 / 2 = 38, used for both axes and as the outer radius.
constexpr double kCentre = CameraWheelTool::kWheelSize / 2.0;
// The arrows lie in the ring between the centre button and the rim.
constexpr double kInnerRadius = 14.0;
constexpr double kOuterRadius = kCentre;

// The box of a direction's chevron: 14 x 14, its tip 8 px inside the rim.
QRectF ChevronBox(btnType type)
{
    constexpr double side = 14.0;
    // The box centre lies 8 px plus half a 5 px chevron from the rim: 8 + 2.5 - 7 = 3.5. The far
    // boxes then start at 76 - 3.5 - 14 = 58.5.
    constexpr double inset = 8.0 + 5.0 / 2 - side / 2;
    const double far = CameraWheelTool::kWheelSize - inset - side;
    switch (type) {
    case btn_up:
        return QRectF(kCentre - side / 2, inset, side, side);
    case btn_down:
        return QRectF(kCentre - side / 2, far, side, side);
    case btn_left:
        return QRectF(inset, kCentre - side / 2, side, side);
    default:
        return QRectF(far, kCentre - side / 2, side, side);
    }
}

} // namespace

CameraWheelTool::CameraWheelTool(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<btnType>("btnType");
    setObjectName("CameraWheelTool");
    setFixedSize(kWheelSize, kWheelSize);
    // Without tracking, move events arrive only while a button is held, and hovering would not
    // light an arrow.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    m_repeatTimer = new QTimer(this);
    m_repeatTimer->setObjectName("WheelRepeatTimer");
    m_repeatTimer->setInterval(kRepeatMs);
    connect(m_repeatTimer, &QTimer::timeout, this, [this] {
        if (m_pressed != btn_all)
            emit s_wheelClick(m_pressed);
    });
}

btnType CameraWheelTool::DirectionAt(const QPoint& point)
{
    // Adding 0.5 measures from the pixel's middle, which keeps the wheel symmetric: columns 37 and
    // 38 give -0.5 and 0.5. Point (38, 10) gives dx 0.5, dy -27.5 and a radius of about 27.5,
    // inside 14 to 38, so it is up.
    const double dx = point.x() + 0.5 - kCentre;
    const double dy = point.y() + 0.5 - kCentre;
    const double radius = std::hypot(dx, dy);
    if (radius < kInnerRadius || radius > kOuterRadius)
        return btn_all;
    // Exact diagonals go to up or down: (57, 57) gives 19.5 for both and counts as down.
    if (std::abs(dy) >= std::abs(dx))
        return dy < 0 ? btn_up : btn_down;
    return dx < 0 ? btn_left : btn_rignt;
}

void CameraWheelTool::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF disc(0, 0, kWheelSize, kWheelSize);
    // The disc is filled, so it has to come before the arc and the chevrons or it would cover
    // them.
    WheelDrawing::DrawDisc(painter, disc, m_hovered != btn_all);
    WheelDrawing::DrawEdgeArc(painter, disc, m_hovered);
    for (btnType type : {btn_up, btn_left, btn_down, btn_rignt})
        WheelDrawing::DrawChevron(painter, ChevronBox(type), type, type == m_hovered);
}

void CameraWheelTool::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = DirectionAt(event->pos());
    if (m_pressed == btn_all) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Started before the emit, so a release handled while a slot is still running stops the timer
    // for good; started afterwards, it would tick on past that release.
    m_repeatTimer->start();
    emit s_wheelClick(m_pressed);
    event->accept();
}

void CameraWheelTool::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: its first press already clicked.
    event->accept();
}

void CameraWheelTool::mouseReleaseEvent(QMouseEvent* event)
{
    StopRepeat();
    QWidget::mouseReleaseEvent(event);
}

void CameraWheelTool::mouseMoveEvent(QMouseEvent* event)
{
    const btnType hovered = DirectionAt(event->pos());
    // Sliding off the pressed arrow clears m_pressed, so sliding back does not resume the clicks;
    // that takes a new press.
    if (m_pressed != btn_all && hovered != m_pressed)
        StopRepeat();
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CameraWheelTool::leaveEvent(QEvent* event)
{
    StopRepeat();
    // No move event follows once the pointer is outside, so the highlight has to be cleared here.
    m_hovered = btn_all;
    update();
    QWidget::leaveEvent(event);
}

void CameraWheelTool::StopRepeat()
{
    m_repeatTimer->stop();
    m_pressed = btn_all;
}
