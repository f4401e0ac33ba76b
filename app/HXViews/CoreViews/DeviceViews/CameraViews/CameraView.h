#pragma once
// The device page of a camera model: owns the model's content page, settings host and firmware
// page (held guarded, a deleted page counts as absent), its pictures and the page's one device
// command queue. On removal of the device a running firmware-package download is stopped and
// the queued device calls end.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>
#include <QString>

#include <memory>

class CameraContentView;
class CameraControlView;
class CameraDevice;
class DeviceCommandQueue;
class IUpgradeView;

class CameraView : public IHXDeviceView {
    Q_OBJECT
public:
    CameraView(std::shared_ptr<IHXDevice> device, int viewKind);
    ~CameraView() override;

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    void OnDeviceRemoved() override;

    CameraContentView* ContentPage() const;
    CameraControlView* ControlPage() const;
    IUpgradeView* FirmwarePage() const;
    std::shared_ptr<DeviceCommandQueue> Commands() const { return m_commands; }

protected:
    QPointer<CameraContentView> m_contentPage;
    QPointer<CameraControlView> m_controlPage;
    QPointer<IUpgradeView> m_firmwarePage;
    std::shared_ptr<CameraDevice> m_cameraDevice;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    QString m_miniImagePath;
    QString m_imagePath;
};
