#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {

constexpr double kCentre = CameraWheelTool::kWheelSize / 2.0;
// The arrows lie in the ring between the centre button and the rim.
constexpr double kInnerRadius = 14.0;
constexpr double kOuterRadius = kCentre;

const QColor kDisc(0x2B, 0x2B, 0x2B);
const QColor kRim(0x44, 0x44, 0x44);
const QColor kHub(0x22, 0x22, 0x22);
const QColor kArrow(0xBA, 0xBA, 0xBA);
const QColor kArrowHover(0xFF, 0xFF, 0xFF);
const QColor kStroke(0x12, 0x8F, 0xFF);

// The start angle (degrees, counter-clockwise from 3 o'clock) of a direction's quarter.
double QuarterStart(btnType type)
{
    switch (type) {
    case btn_up:
        return 45;
    case btn_left:
        return 135;
    case btn_down:
        return 225;
    default:
        return 315;
    }
}

// A chevron 8 px inside the rim, pointing outwards in the direction.
QPainterPath Chevron(btnType type)
{
    const double tip = 8.0;
    const double depth = 5.0;
    const double half = 7.0;
    QPainterPath path;
    switch (type) {
    case btn_up:
        path.moveTo(kCentre - half, tip + depth);
        path.lineTo(kCentre, tip);
        path.lineTo(kCentre + half, tip + depth);
        break;
    case btn_down:
        path.moveTo(kCentre - half, 2 * kCentre - tip - depth);
        path.lineTo(kCentre, 2 * kCentre - tip);
        path.lineTo(kCentre + half, 2 * kCentre - tip - depth);
        break;
    case btn_left:
        path.moveTo(tip + depth, kCentre - half);
        path.lineTo(tip, kCentre);
        path.lineTo(tip + depth, kCentre + half);
        break;
    default:
        path.moveTo(2 * kCentre - tip - depth, kCentre - half);
        path.lineTo(2 * kCentre - tip, kCentre);
        path.lineTo(2 * kCentre - tip - depth, kCentre + half);
        break;
    }
    return path;
}

} // namespace

CameraWheelTool::CameraWheelTool(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<btnType>("btnType");
    setObjectName("CameraWheelTool");
    setFixedSize(kWheelSize, kWheelSize);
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
    const double dx = point.x() + 0.5 - kCentre;
    const double dy = point.y() + 0.5 - kCentre;
    const double radius = std::hypot(dx, dy);
    if (radius < kInnerRadius || radius > kOuterRadius)
        return btn_all;
    if (std::abs(dy) >= std::abs(dx))
        return dy < 0 ? btn_up : btn_down;
    return dx < 0 ? btn_left : btn_rignt;
}

void CameraWheelTool::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(0.5, 0.5, kWheelSize - 1.0, kWheelSize - 1.0);
    painter.setPen(QPen(kRim, 1.0));
    painter.setBrush(kDisc);
    painter.drawEllipse(disc);
    if (m_hovered != btn_all) {
        painter.setPen(QPen(kStroke, 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(disc.adjusted(1, 1, -1, -1), int(QuarterStart(m_hovered) * 16), 90 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHub);
    painter.drawEllipse(QPointF(kCentre, kCentre), kInnerRadius - 2, kInnerRadius - 2);
    for (btnType type : {btn_up, btn_left, btn_down, btn_rignt}) {
        painter.setPen(QPen(type == m_hovered ? kArrowHover : kArrow, 2.0, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(Chevron(type));
    }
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
    m_repeatTimer->start();
    emit s_wheelClick(m_pressed);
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
    m_hovered = btn_all;
    update();
    QWidget::leaveEvent(event);
}

void CameraWheelTool::StopRepeat()
{
    m_repeatTimer->stop();
    m_pressed = btn_all;
}
