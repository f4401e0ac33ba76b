/*
 * Makes a page that consists of the firmware view: the view gets the camera's picture, is hidden
 * and is then passed on as the upgrade view.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5248View.h"

#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"

#include <HXDevice/CameraDevice.h>
#include <HXLogger/HXLogger.h>

Camera5248View::Camera5248View(std::shared_ptr<IHXDevice> device) : CameraView(device, IHXDeviceView::FirmwareOnlyView)
{
    setObjectName(QStringLiteral("Camera5248View"));
    m_miniImagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5248/DeviceSelectImageMini@3x.png");
    m_imagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5248/DeviceSelectImage@3x.png");
    // The cast gives null for a device without the update interface.
    auto* firmware = new OTAFlowFirmwareInfoView(std::dynamic_pointer_cast<IDeviceFirmwareUpdate>(device), m_tracker,
                                                 HXLog::CreateLogger("Dodazaz5120Odavev"), false, nullptr);
    m_firmwarePage = firmware;
    // Uses m_imagePath, which therefore has to be set earlier.
    firmware->SetDeviceImage(QPixmap(m_imagePath));
    firmware->hide();
    SetUpgradeView(firmware);
    ReadIdentity();
}

Camera5248View::~Camera5248View() = default;
