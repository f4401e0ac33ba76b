#pragma once
// The device page of a camera model: owns the model's content page, settings host and firmware
// page (held guarded, a deleted page counts as absent), its pictures, its usage tracker and the
// page's one device command queue. The firmware page shows the identity read on the queue. On
// removal of the device a running firmware-package download is stopped and the queued device
// calls end.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>
#include <QString>

#include <memory>

class CameraContentView;
class CameraControlView;
class CameraDevice;
class DeviceCommandQueue;
class IEventTrack;
class IUpgradeView;
class OTAFlowFirmwareInfoView;

class CameraView : public IHXDeviceView {
    Q_OBJECT
public:
    CameraView(std::shared_ptr<IHXDevice> device, int viewKind);
    ~CameraView() override;

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    void OnDeviceRemoved() override;
    bool HasUserManualView() override;
    void ShowUserManualView() override;

    CameraContentView* ContentPage() const;
    CameraControlView* ControlPage() const;
    IUpgradeView* FirmwarePage() const;
    OTAFlowFirmwareInfoView* Firmware() const;
    std::shared_ptr<DeviceCommandQueue> Commands() const { return m_commands; }

protected:
    // Takes the model's settings host and content page, makes the firmware page through the
    // device's update (restore bar shown, logging to loggerName) and gives the three to the shell
    // hidden.
    void InstallPages(CameraControlView* control, CameraContentView* content, const char* loggerName);
    // Reads the camera's identity on the queue: the serial number joins the tracker, the firmware
    // page shows the rest.
    void ReadIdentity();

    QPointer<CameraContentView> m_contentPage;
    QPointer<CameraControlView> m_controlPage;
    QPointer<IUpgradeView> m_firmwarePage;
    std::shared_ptr<CameraDevice> m_cameraDevice;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QString m_miniImagePath;
    QString m_imagePath;
};
