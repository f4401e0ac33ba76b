#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraView.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include <HXDevice/CameraDevice.h>

CameraView::CameraView(std::shared_ptr<IHXDevice> device, int viewKind)
    : IHXDeviceView(device, viewKind, nullptr)
{
    m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), device);
}

CameraView::~CameraView() = default;

QPixmap CameraView::GetDeviceMiniImage()
{
    return m_miniImagePath.isEmpty() ? QPixmap() : QPixmap(m_miniImagePath);
}

QPixmap CameraView::GetDeviceImage()
{
    return m_imagePath.isEmpty() ? QPixmap() : QPixmap(m_imagePath);
}

QString CameraView::GetDeviceImagePath()
{
    return m_imagePath;
}

void CameraView::OnDeviceRemoved()
{
    if (auto* firmware = qobject_cast<SimpleFirmwareInfoView*>(m_firmwarePage.data()))
        firmware->CancelDownload();
    m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}

CameraContentView* CameraView::ContentPage() const
{
    return m_contentPage.data();
}

CameraControlView* CameraView::ControlPage() const
{
    return m_controlPage.data();
}

IUpgradeView* CameraView::FirmwarePage() const
{
    return m_firmwarePage.data();
}
