#pragma once
// A camera's live-picture area: an OpenGL renderer inside a picture box kept at the stream's
// aspect ratio and centred, with a grey-level histogram in the box's top-right corner refreshed
// at most once a second, and an orientation switch when the stream turns between landscape and
// portrait. The base builds no picture box; a model that uses the layout logic creates one.
// Frames may arrive on the capture thread; every geometry change runs on the GUI thread.

#include "Controls/HXWidgetBase.h"

#include <QTimer>

#include <atomic>
#include <memory>

class CameraDevice;
class DeviceCommandQueue;
class GrayHistogramWidget;
class OpenGLRgbRenderWidget1;
class QVBoxLayout;
struct Frame;

class CameraDisplayedView : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kHistogramPeriodMs = 1000;

    explicit CameraDisplayedView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);
    ~CameraDisplayedView() override;

    virtual void InitUi();
    virtual void OnOrientationChanged() {}
    // Any thread.
    void OnFrame(std::shared_ptr<Frame> frame);
    void SetPortrait(bool portrait);
    void UpdateLayout();
    void SetGrayHistogramVisible(bool visible);
    void SetFullScreen(bool fullScreen) { m_fullScreen = fullScreen; }
    // The aspect ratio to lay out with (smaller side / larger side); see UpdateLayout.
    void SetStoredAspect(double ratio) { m_storedAspect = ratio; }

    bool IsFullScreen() const { return m_fullScreen; }
    bool IsPortrait() const { return m_portrait; }
    OpenGLRgbRenderWidget1* Renderer() const { return m_renderer; }
    QWidget* PictureBox() const { return m_pictureBox; }
    GrayHistogramWidget* Histogram() const { return m_histogram; }
    QTimer* HistogramTimer() const { return m_histogramTimer; }
    // Orientation updates so far (one per change of the frame size).
    int OrientationUpdates() const { return m_orientationUpdates; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void PlaceInBox(const QSize& boxSize);
    // The stored stream size, read once off the GUI thread.
    void ReadStoredAspect();

    std::shared_ptr<CameraDevice> m_device;
    QVBoxLayout* m_layout = nullptr;
    bool m_fullScreen = false;
    bool m_portrait = false;
    OpenGLRgbRenderWidget1* m_renderer = nullptr;
    QWidget* m_pictureBox = nullptr;
    std::atomic<int> m_lastWidth{0};
    std::atomic<int> m_lastHeight{0};
    GrayHistogramWidget* m_histogram = nullptr;
    std::atomic<bool> m_histogramDue{false};
    std::atomic<bool> m_histogramEnabled{false};
    QTimer* m_histogramTimer = nullptr;
    double m_storedAspect = 0.5625;
    int m_orientationUpdates = 0;
    // Reads the stored stream size once.
    std::unique_ptr<DeviceCommandQueue> m_commands;
};
