/*
 * Keeps the metering rectangle in m_metering, in picture coordinates, and converts it to and from
 * container pixels. A drag or resize goes through StoreMetering, which marks the rectangle pending
 * for SendPending to queue on the next timer tick. A rectangle asked for with SetMeteringArea runs
 * the other way: on_initMeteringAreDataTimer reads the camera's own if the request is empty,
 * FinishLayout takes it over once, and LayOutArea turns it into widget geometry. Resizes and
 * orientation changes enter the same layout path, so they reuse the stored rectangle.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayedView.h"

#include "Controls/GrayHistogramWidget.h"
#include "Controls/OpenGLRgbRenderWidget1.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraMeteringArea.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QDebug>
#include <QResizeEvent>
#include <QVariantMap>

#include <tuple>

namespace {

// A container length in picture units, truncated as the camera expects.
uint32_t ToPicture(int pixels, int containerPixels, float pictureUnits)
{
    // Keeps an unlaid container from dividing by zero and a position left of or above the picture
    // from becoming a negative value cast to unsigned. Otherwise 480 of 1920 pixels in 3840 units
    // gives 960.
    if (containerPixels <= 0 || pixels <= 0)
        return 0;
    return uint32_t(float(pixels) / float(containerPixels) * pictureUnits);
}

} // namespace

Camera5236DisplayedView::Camera5236DisplayedView(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                                 std::shared_ptr<DeviceCommandQueue> commands,
                                                 int commandIntervalMs)
    : CameraDisplayedView(device, parent), m_queue(std::move(commands))
{
    setObjectName(QStringLiteral("Camera5236DisplayedView"));
    // The queue has to exist before InitUi, which sends the first camera read through it.
    if (!m_queue && m_device)
        m_queue = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);
    InitUi();
    m_commandTimer = new QTimer(this);
    m_commandTimer->setInterval(commandIntervalMs);
    connect(m_commandTimer, &QTimer::timeout, this, &Camera5236DisplayedView::SendPending);
    // SendPending uses m_queue without a test, so the timer runs only when there is a queue.
    if (m_queue)
        m_commandTimer->start();
    m_layoutTimer = new QTimer(this);
    m_layoutTimer->setSingleShot(true);
}

Camera5236DisplayedView::~Camera5236DisplayedView()
{
    m_layoutTimer->stop();
    m_commandTimer->stop();
}

void Camera5236DisplayedView::InitUi()
{
    m_pictureBox = new QWidget(this);
    m_renderer = new OpenGLRgbRenderWidget1(m_pictureBox);
    m_meteringArea = new CameraMeteringArea(m_pictureBox);
    m_meteringArea->hide();
    m_meteringArea->raise();
    connect(m_meteringArea, &HXMouseDraggableBase::posChangeEvent, this, &Camera5236DisplayedView::OnAreaMoved,
            Qt::DirectConnection);
    connect(m_meteringArea, &HXMouseResizableAndDraggableBase::resizeChangeEvent, this,
            &Camera5236DisplayedView::OnAreaResized, Qt::DirectConnection);
    connect(
        m_meteringArea, &HXMouseDraggableBase::releaseMouseEvent, this,
        [this] {
            const Metering m = MeteringRect();
            TrackEvent(HXEventTrackType::APP_IMAGE_MODULE_AREA_METERING_MOVE_CLICK, 0,
                       QVariantMap{{"x", QString::number(m.x)},
                                   {"y", QString::number(m.y)},
                                   {"width", QString::number(m.width)},
                                   {"height", QString::number(m.height)}});
        },
        Qt::DirectConnection);
    connect(m_renderer, &OpenGLRgbRenderWidget1::s_mouseIsMoving, this, [this] {
        if (IsFullScreen())
            emit s_mouseIsMoving();
    });
    connect(m_renderer, &OpenGLRgbRenderWidget1::s_allocateMemoryError, this,
            &Camera5236DisplayedView::s_allocateMemoryError);
    m_histogram->raise();
    if (!m_queue)
        return;
    m_queue->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            unsigned width = 0, height = 0;
            camera.getResolution(width, height);
            return std::make_tuple(width, height, camera.getGrayHistogramState());
        },
        [this](std::optional<std::tuple<unsigned, unsigned, bool>> read) {
            if (!read)
                return;
            // Height against width: 1080 × 1920 is portrait, 1920 × 1080 is not, and a square size
            // counts as portrait.
            m_portrait = std::get<1>(*read) >= std::get<0>(*read);
            SetGrayHistogramVisible(std::get<2>(*read));
            UpdateLayout();
        });
}

Camera5236DisplayedView::Metering Camera5236DisplayedView::MeteringRect() const
{
    return m_metering;
}

void Camera5236DisplayedView::StoreMetering(uint32_t x, uint32_t y, uint32_t width, uint32_t height)
{
    // Cuts the rectangle at the picture's right edge and leaves its position alone: x 3000 with
    // width 1000 keeps width 840. Beyond the edge the width becomes 0, because the unsigned
    // subtraction would wrap.
    if (x + width > 3840)
        width = x > 3840 ? 0 : 3840 - x;
    if (y + height > 2160)
        height = y > 2160 ? 0 : 2160 - y;
    Metering m;
    m.x = uint16_t(x);
    m.y = uint16_t(y);
    m.width = uint16_t(width);
    m.height = uint16_t(height);
    m_metering = m;
    // A rectangle not yet sent is simply overwritten, so the next tick sends the latest one.
    m_meteringPending = true;
}

void Camera5236DisplayedView::OnAreaMoved(const QPoint& position)
{
    // A move keeps the stored size instead of converting the widget's pixels again, so repeated
    // drags do not shrink it through truncation.
    const Metering m = MeteringRect();
    StoreMetering(ToPicture(position.x(), m_pictureBox->width(), 3840.0f),
                  ToPicture(position.y(), m_pictureBox->height(), 2160.0f), m.width, m.height);
}

void Camera5236DisplayedView::OnAreaResized(const QRect& rect)
{
    // Pulling the left or top edge changes the position as well as the size, so all four values
    // are taken anew.
    StoreMetering(ToPicture(rect.left(), m_pictureBox->width(), 3840.0f),
                  ToPicture(rect.top(), m_pictureBox->height(), 2160.0f),
                  ToPicture(rect.width(), m_pictureBox->width(), 3840.0f),
                  ToPicture(rect.height(), m_pictureBox->height(), 2160.0f));
}

void Camera5236DisplayedView::SendPending()
{
    if (!m_meteringPending)
        return;
    m_meteringPending = false;
    // Copied into the command, which runs later on another thread while the user may still be
    // dragging.
    const Metering m = m_metering;
    m_queue->Set<CameraDevice>(
        QStringLiteral("areaMetering"), this,
        [m](CameraDevice& camera) { return camera.setAreaMetering(true, m.x, m.y, m.width, m.height); },
        [](std::optional<bool>) {});
}

void Camera5236DisplayedView::SetMeteringArea(int x1, int y1, int x2, int y2, bool delayed)
{
    m_apply = true;
    m_requestedX1 = x1;
    m_requestedY1 = y1;
    m_requestedX2 = x2;
    m_requestedY2 = y2;
    if (!m_layoutConnection)
        m_layoutConnection = connect(m_layoutTimer, &QTimer::timeout, this,
                                     &Camera5236DisplayedView::on_initMeteringAreDataTimer);
    if (m_meteringArea)
        m_meteringArea->hide();
    // Starting a running single-shot timer restarts it, so of several delayed requests in quick
    // succession the last one is laid out.
    if (delayed)
        m_layoutTimer->start(kLayoutDelayMs);
    else
        on_initMeteringAreDataTimer();
}

void Camera5236DisplayedView::on_initMeteringAreDataTimer()
{
    if (m_meteringArea)
        m_meteringArea->setHidden(m_hidden);
    // The corners are inclusive, so x2 = x1 - 1 means width 0 and asks for the camera's rectangle.
    // The starting values 0 and -1 give -1 - 0 + 1 = 0, so the first layout reads the camera.
    if (m_apply && m_requestedX2 - m_requestedX1 + 1 == 0) {
        // The camera's own rectangle, read off the GUI thread; the layout follows the reply.
        if (m_readingCamera || !m_queue)
            return;
        m_readingCamera = true;
        // value_or reads the rectangle only from a filled optional. gcc 12 with ASan loses
        // that test on a failed call's empty optional (its copy carries unset bytes) and
        // warns of an uninitialised read that cannot happen.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
        m_queue->Call<CameraDevice>(
            this,
            [](CameraDevice& camera) {
                bool on = false;
                uint16_t x = 0, y = 0, width = 0, height = 0;
                camera.getAreaMetering(on, x, y, width, height);
                return std::make_tuple(x, y, width, height);
            },
            [this](std::optional<std::tuple<uint16_t, uint16_t, uint16_t, uint16_t>> read) {
                m_readingCamera = false;
                const auto [x, y, width, height] = read.value_or(std::make_tuple(0, 0, 0, 0));
                // Tested again because SetMeteringArea may have supplied a real rectangle while
                // the read was running; that newer request wins.
                if (m_apply && m_requestedX2 - m_requestedX1 + 1 == 0) {
                    m_requestedX1 = x;
                    m_requestedY1 = y;
                    // Back to an inclusive corner: x 100 with width 400 gives 499, from which
                    // FinishLayout recovers 499 - 100 + 1 = 400.
                    m_requestedX2 = x + width - 1;
                    m_requestedY2 = y + height - 1;
                }
                FinishLayout();
            });
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        return;
    }
    FinishLayout();
}

void Camera5236DisplayedView::FinishLayout()
{
    if (m_apply) {
        Metering m;
        m.width = uint16_t(m_requestedX2 - m_requestedX1 + 1);
        m.height = uint16_t(m_requestedY2 - m_requestedY1 + 1);
        m.x = uint16_t(m_requestedX1);
        m.y = uint16_t(m_requestedY1);
        m_metering = m;
        // A request is used once. Later resizes then lay out m_metering, including what the user
        // has dragged since, instead of going back to the old request.
        m_apply = false;
    }
    LayOutArea();
    disconnect(m_layoutConnection);
    m_layoutConnection = QMetaObject::Connection();
}

void Camera5236DisplayedView::LayOutArea()
{
    if (!m_meteringArea)
        return;
    const int containerWidth = m_pictureBox->width();
    const int containerHeight = m_pictureBox->height();
    // A container lower than 100 pixels is taken as not laid out yet, and a 16:9 height is derived
    // from the width: 1600 wide gives 100 * 9 = 900.
    const int scaleHeight = containerHeight >= 100 ? containerHeight : (containerWidth / 16) * 9;
    const Metering m = MeteringRect();
    const QRect geometry(int(m.x / 3840.0 * containerWidth), int(m.y / 2160.0 * scaleHeight),
                         int(m.width / 3840.0 * containerWidth), int(m.height / 2160.0 * scaleHeight));
    // setGeometry keeps a widget within these limits, so they are set first. In a container 1280
    // wide the rectangle shows between 128 and 426 pixels, even where m_metering is smaller or
    // larger.
    m_meteringArea->setMaximumSize(containerWidth / 3, containerHeight / 3);
    m_meteringArea->setMinimumSize(containerWidth / 10, containerHeight / 10);
    qDebug() << "initMeteringAreData: " << containerHeight << containerWidth << m.width << m.height << m.x << m.y;
    SetMeteringAreaRect(geometry);
}

void Camera5236DisplayedView::GetMeteringAreaRect(QRect& rect) const
{
    if (m_meteringArea)
        rect = m_meteringArea->geometry();
}

void Camera5236DisplayedView::SetMeteringAreaRect(const QRect& rect)
{
    qDebug() << "setMeteringAreaRect: " << rect;
    if (m_meteringArea)
        m_meteringArea->setGeometry(rect);
}

void Camera5236DisplayedView::SetMeteringAreaHidden(bool hidden)
{
    // Remembered because SetMeteringArea hides the rectangle for the wait and the layout step
    // restores this state.
    m_hidden = hidden;
    if (m_meteringArea)
        m_meteringArea->setHidden(hidden);
}

void Camera5236DisplayedView::ApplyAreaMetering(bool enabled)
{
    if (!m_queue)
        return;
    const Metering m = MeteringRect();
    m_queue->Set<CameraDevice>(
        QStringLiteral("areaMetering"), this,
        [enabled, m](CameraDevice& camera) { return camera.setAreaMetering(enabled, m.x, m.y, m.width, m.height); },
        [](std::optional<bool>) {});
}

void Camera5236DisplayedView::OnOrientationChanged()
{
    on_initMeteringAreDataTimer();
}

void Camera5236DisplayedView::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that the layout reads the picture box's size after the resize
    // has been handled.
    CameraDisplayedView::resizeEvent(event);
    on_initMeteringAreDataTimer();
}
