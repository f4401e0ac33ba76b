#pragma once
// The device page of the 5248 camera: a firmware-only page (no settings, no user manual) that
// gives the shell the camera's pictures and its firmware page. On removal of the device a
// running firmware-package download is stopped.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>
#include <QString>

#include <memory>

class CameraContentView;
class CameraControlView;
class CameraDevice;
class DeviceCommandQueue;
class IEventTrack;
class OTAFlowFirmwareInfoView;

class Camera5248View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Camera5248View(std::shared_ptr<IHXDevice> device);
    ~Camera5248View() override;

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    void OnDeviceRemoved() override;

    OTAFlowFirmwareInfoView* Firmware() const;

private:
    QPointer<CameraContentView> m_contentPage;
    QPointer<CameraControlView> m_controlPage;
    QPointer<IUpgradeView> m_firmwarePage;
    std::shared_ptr<CameraDevice> m_cameraDevice;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QString m_miniImagePath;
    QString m_imagePath;
};
