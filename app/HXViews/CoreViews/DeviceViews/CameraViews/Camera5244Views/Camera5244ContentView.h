#pragma once
// The video bar's content page: the picture area with the full-screen toolbar in its
// bottom-right corner and a rounded outline. Full screen makes the page a window of its own
// and back; each switch makes the picture area anew. Destroying the page closes the camera.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"

#include <QSize>

class Camera5244ContentView : public CameraContentView {
    Q_OBJECT
public:
    static constexpr int kRebuildDelayMs = 200;

    explicit Camera5244ContentView(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);
    ~Camera5244ContentView() override;

    void InitDisplay() override;
    QSize SavedSize() const { return m_savedSize; }

public slots:
    void on_fullScreenButtonClick(bool fullScreen);

signals:
    // The picture area was made anew after a switch.
    void DisplayRebuilt();
    // Leaving full screen is complete: the page has its saved size again.
    void NormalSizeRestored();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceToolbar();

    QSize m_savedSize{0, 0};
};
