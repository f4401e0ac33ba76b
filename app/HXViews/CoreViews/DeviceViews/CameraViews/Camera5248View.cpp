#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5248View.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraIdentity.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/CameraDevice.h>
#include <HXLogger/HXLogger.h>

Camera5248View::Camera5248View(std::shared_ptr<IHXDevice> device)
    : IHXDeviceView(device, IHXDeviceView::FirmwareOnlyView, nullptr)
{
    setObjectName(QStringLiteral("Camera5248View"));
    m_miniImagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5248/DeviceSelectImageMini@3x.png");
    m_imagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5248/DeviceSelectImage@3x.png");
    m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), device);
    m_tracker = CreateEventTrack(GetProductCode(), QString(), QString(), QString());
    auto* firmware = new OTAFlowFirmwareInfoView(std::dynamic_pointer_cast<IDeviceFirmwareUpdate>(device), m_tracker,
                                                 HXLog::CreateLogger("Dodazaz5120Odavev"), false, nullptr);
    m_firmwarePage = firmware;
    firmware->SetDeviceImage(QPixmap(m_imagePath));
    firmware->hide();
    SetUpgradeView(firmware);

    m_commands->Call<IHXDevice>(this, &CameraIdentity::Read, [this](std::optional<CameraIdentity> identity) {
        if (!identity)
            return;
        m_tracker->SetSn(identity->serialNumber);
        if (OTAFlowFirmwareInfoView* page = Firmware())
            page->SetDeviceInfo(identity->name, identity->productCode, identity->firmwareVersion,
                                identity->serialNumber, QString());
    });
}

Camera5248View::~Camera5248View() = default;

OTAFlowFirmwareInfoView* Camera5248View::Firmware() const
{
    return qobject_cast<OTAFlowFirmwareInfoView*>(m_firmwarePage.data());
}

QPixmap Camera5248View::GetDeviceMiniImage()
{
    return QPixmap(m_miniImagePath);
}

QPixmap Camera5248View::GetDeviceImage()
{
    return QPixmap(m_imagePath);
}

QString Camera5248View::GetDeviceImagePath()
{
    return m_imagePath;
}

void Camera5248View::OnDeviceRemoved()
{
    if (OTAFlowFirmwareInfoView* page = Firmware())
        page->CancelDownload();
    m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}
