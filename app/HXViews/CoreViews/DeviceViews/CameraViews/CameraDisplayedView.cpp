/*
 * Passes camera frames to an OpenGL renderer and works out where the picture box, the renderer and
 * the histogram sit. The constructor asks the device for its resolution through a command queue,
 * and OnFrame records the size of the frames it gets, so UpdateLayout can use the live size once
 * there is one and the stored ratio until then. A change of frame size is posted through the
 * dispatcher to SetPortrait, which picks the orientation and lays out. The layout functions do
 * nothing until both a picture box and a renderer exist.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayedView.h"

#include "Camera/Frame.h"
#include "Controls/GrayHistogramWidget.h"
#include "Controls/OpenGLRgbRenderWidget1.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"

#include <HXDevice/CameraDevice.h>

#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

CameraDisplayedView::CameraDisplayedView(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : HXWidgetBase(parent), m_device(std::move(device))
{
    m_histogram = new GrayHistogramWidget(this);
    m_histogram->setFixedSize(GrayHistogramWidget::kWidth, GrayHistogramWidget::kHeight);
    m_histogram->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_histogram->hide();
    m_histogramTimer = new QTimer(this);
    m_histogramTimer->setInterval(kHistogramPeriodMs);
    // The tick only raises a flag; the next frame to reach OnFrame takes the reading, so without
    // frames the histogram stays as it is.
    connect(m_histogramTimer, &QTimer::timeout, this, [this] { m_histogramDue = true; });
    m_histogramTimer->start();
    ReadStoredAspect();
}

CameraDisplayedView::~CameraDisplayedView()
{
    m_histogramTimer->stop();
    m_histogramDue = false;
}

void CameraDisplayedView::ReadStoredAspect()
{
    if (!m_device)
        return;
    m_commands = std::make_unique<DeviceCommandQueue>(GetDispatcher(), m_device);
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            unsigned width = 0, height = 0;
            camera.getResolution(width, height);
            return std::make_pair(width, height);
        },
        [this](std::optional<std::pair<unsigned, unsigned>> size) {
            // A missing result or a zero side leaves the default ratio and avoids dividing by
            // zero. 1920x1080 and 1080x1920 both give 1080 / 1920 = 0.5625.
            if (size && size->first != 0 && size->second != 0) {
                const double smaller = std::min(size->first, size->second);
                const double larger = std::max(size->first, size->second);
                m_storedAspect = smaller / larger;
                UpdateLayout();
            }
        });
}

void CameraDisplayedView::InitUi()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_renderer = new OpenGLRgbRenderWidget1(this);
    m_layout->addWidget(m_renderer);
    // The histogram was created in the constructor, before the renderer, so it would otherwise be
    // stacked beneath it.
    m_histogram->raise();
}

void CameraDisplayedView::OnFrame(std::shared_ptr<Frame> frame)
{
    if (!frame)
        return;
    int width = 0, height = 0;
    {
        // The lock covers just the copy of the size, so it is released before the frame is handed
        // to the renderer.
        std::lock_guard<std::mutex> lock(frame->mutex);
        width = frame->width;
        height = frame->height;
    }
    if (width != m_lastWidth || height != m_lastHeight) {
        m_lastWidth = width;
        m_lastHeight = height;
        // The view may be destroyed before the posted call runs; the QPointer then reads null and
        // the call does nothing.
        QPointer<CameraDisplayedView> self = this;
        const bool portrait = width < height;
        Dispatcher::post(GetDispatcher().data(), [self, portrait] {
            if (self) {
                ++self->m_orientationUpdates;
                self->SetPortrait(portrait);
            }
        });
    }
    if (m_renderer)
        m_renderer->SetFrame(frame);
    // The order of the tests matters: while the histogram is off the flag is not consumed, so a
    // pending tick is still there for the first frame after it is turned on.
    if (m_histogramEnabled && m_histogramDue.exchange(false) && m_renderer) {
        const std::vector<int> bins = m_renderer->GrayHistogram();
        m_histogram->SetData(bins);
    }
}

void CameraDisplayedView::PlaceInBox(const QSize& boxSize)
{
    m_pictureBox->setFixedSize(boxSize);
    m_renderer->setFixedSize(boxSize);
    m_pictureBox->move((width() - boxSize.width()) / 2, (height() - boxSize.height()) / 2);
    m_renderer->move(0, 0);
    const QRect box = m_pictureBox->geometry();
    // The histogram is a child of the view, not of the box, so its corner position is worked out
    // in the view's coordinates.
    m_histogram->move(box.x() + box.width() - m_histogram->width(), box.y());
    m_histogram->raise();
}

void CameraDisplayedView::SetPortrait(bool portrait)
{
    if (!m_pictureBox || !m_renderer)
        return;
    m_portrait = portrait;
    const QSize box = portrait ? QSize(height() * 9 / 16, height()) : QSize(width(), width() * 9 / 16);
    PlaceInBox(box);
    // 256 empty bins clear the curve left from the previous orientation.
    m_histogram->SetData(std::vector<unsigned>(256, 0u));
    OnOrientationChanged();
}

void CameraDisplayedView::UpdateLayout()
{
    if (!m_pictureBox || !m_renderer)
        return;
    double ratio = m_storedAspect;
    const int frameWidth = m_lastWidth;
    const int frameHeight = m_lastHeight;
    // A live frame size takes precedence over the stored ratio. A 640x480 stream gives 0.75, so a
    // landscape view 800 wide gets an 800x600 box.
    if (frameWidth != 0 || frameHeight != 0) {
        ratio = (frameWidth == 0 || frameHeight == 0)
                    ? 0.5625
                    : double(std::min(frameWidth, frameHeight)) / double(std::max(frameWidth, frameHeight));
    }
    const QSize box = m_portrait ? QSize(int(height() * ratio), height()) : QSize(width(), int(width() * ratio));
    PlaceInBox(box);
}

void CameraDisplayedView::SetGrayHistogramVisible(bool visible)
{
    m_histogram->setVisible(visible);
    m_histogramEnabled = visible;
    if (visible)
        m_histogram->raise();
}

void CameraDisplayedView::resizeEvent(QResizeEvent* event)
{
    UpdateLayout();
    HXWidgetBase::resizeEvent(event);
}
