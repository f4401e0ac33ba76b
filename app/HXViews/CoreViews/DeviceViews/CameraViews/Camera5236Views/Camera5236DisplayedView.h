#pragma once
// The 5236 camera's live-picture area: the renderer in a picture container with the
// area-metering rectangle above it. The rectangle is kept in the camera's 3840 × 2160 picture
// coordinates whatever the stream size. Dragging or resizing it marks it pending; once per
// cycle the latest pending rectangle is queued to the camera, so a drag sends at most one
// rectangle per cycle and never calls the camera on the GUI thread. Every camera call goes
// through the page's command queue.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayedView.h"

#include <QRect>

#include <cstdint>

class CameraMeteringArea;

class Camera5236DisplayedView : public CameraDisplayedView {
    Q_OBJECT
public:
    static constexpr int kLayoutDelayMs = 1000;
    static constexpr int kCommandIntervalMs = 100;

    // The metering rectangle in picture coordinates.
    struct Metering {
        uint16_t width = 0, height = 0, x = 0, y = 0;
    };

    // Without a queue the view makes one of its own. The worker's cycle is commandIntervalMs.
    explicit Camera5236DisplayedView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                                     std::shared_ptr<DeviceCommandQueue> commands = nullptr,
                                     int commandIntervalMs = kCommandIntervalMs);
    ~Camera5236DisplayedView() override;

    void InitUi() override;
    void OnOrientationChanged() override;

    // Inclusive corners in picture coordinates; delayed lays the rectangle out a second later.
    void SetMeteringArea(int x1, int y1, int x2, int y2, bool delayed);
    // The rectangle's geometry in container pixels; rect is left as it was without a rectangle.
    void GetMeteringAreaRect(QRect& rect) const;
    void SetMeteringAreaRect(const QRect& rect);
    void SetMeteringAreaHidden(bool hidden);
    // Writes the metering switch with the current rectangle (through the queue).
    void ApplyAreaMetering(bool enabled);

    Metering MeteringRect() const;
    CameraMeteringArea* MeteringArea() const { return m_meteringArea; }
    QTimer* LayoutTimer() const { return m_layoutTimer; }
    bool MeteringPending() const { return m_meteringPending; }
    QTimer* CommandTimer() const { return m_commandTimer; }
    std::shared_ptr<DeviceCommandQueue> Commands() const { return m_queue; }

public slots:
    void on_initMeteringAreDataTimer();

signals:
    void s_mouseIsMoving();
    void s_allocateMemoryError();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnAreaMoved(const QPoint& position);
    void OnAreaResized(const QRect& rect);
    void StoreMetering(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    // Steps after the camera's rectangle is known: take the request, lay out, disconnect.
    void FinishLayout();
    void LayOutArea();
    void SendPending();

    std::shared_ptr<DeviceCommandQueue> m_queue;
    CameraMeteringArea* m_meteringArea = nullptr;
    Metering m_metering;
    bool m_meteringPending = false;
    int m_requestedX1 = 0, m_requestedY1 = 0, m_requestedX2 = -1, m_requestedY2 = -1;
    bool m_apply = true;
    bool m_hidden = true;
    bool m_readingCamera = false;
    QTimer* m_layoutTimer = nullptr;
    QMetaObject::Connection m_layoutConnection;
    QTimer* m_commandTimer = nullptr;
};
