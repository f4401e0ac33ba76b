#pragma once
// The device page of the 5236 webcam: the live preview with its toolbar, the Image, Video and
// Sound tabs and the firmware page with its restore bar. The preview starts 50 ms after the
// page is shown (unless the mini window is up) and stops when it is hidden or handed to the
// mini window; leaving mini mode restarts only this page's own camera.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraView.h"

#include <QPointer>

class Camera5236ContentView;
class Camera5236MiniWidget;
class Camera5236SettingView;

class Camera5236View : public CameraView {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 50;

    // Built hidden with no parent.
    explicit Camera5236View(std::shared_ptr<IHXDevice> device);
    ~Camera5236View() override;

    void ShowUserManualView() override;
    void OnShowView() override;
    void OnHideView() override;
    void UpdateMiniDeviceList(QList<std::shared_ptr<IHXDevice>> devices, bool switchToMini) override;

    Camera5236ContentView* Content() const;
    Camera5236SettingView* Settings() const;
    bool StartPending() const { return m_startPending; }

public slots:
    void on_miniModeExit(std::shared_ptr<CameraDevice> device);

private:
    void Connect();

    QPointer<Camera5236MiniWidget> m_miniWidget;
    bool m_startPending = false;
};
