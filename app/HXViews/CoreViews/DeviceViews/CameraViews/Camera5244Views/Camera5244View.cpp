#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraIdentity.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/CameraDevice.h>
#include <HXLogger/HXLogger.h>

Camera5244View::Camera5244View(std::shared_ptr<IHXDevice> device) : CameraView(device, IHXDeviceView::OrdinaryView)
{
    setObjectName(QStringLiteral("Camera5244View"));
    m_imagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5244/DeviceSelectImage@3x.png");
    m_miniImagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5244/DeviceSelectImageMini@3x.png");
    std::shared_ptr<CameraDevice> camera = std::dynamic_pointer_cast<CameraDevice>(device);
    // The serial number joins the tracker once the identity has been read.
    m_tracker = CreateEventTrack(GetProductCode(), QString(), QString(), QString());

    // The tabs first: their device reads run on the queue's thread while the rest is built.
    m_controlPage = new Camera5244SettingView(camera, m_tracker, nullptr, m_commands);
    m_contentPage = new Camera5244ContentView(camera, nullptr);
    auto* firmware = new OTAFlowFirmwareInfoView(std::dynamic_pointer_cast<IDeviceFirmwareUpdate>(device), m_tracker,
                                                 HXLog::CreateLogger("Camera5244"), true, nullptr);
    m_firmwarePage = firmware;
    firmware->SetDeviceImage(QPixmap(m_imagePath));
    firmware->SetRestoreBarVisible(true);

    m_contentPage->hide();
    firmware->hide();
    m_controlPage->hide();
    SetContentView(m_contentPage.data());
    SetUpgradeView(firmware);
    SetControlView(m_controlPage.data());
    ReadIdentity();
}

Camera5244View::~Camera5244View() = default;

void Camera5244View::ReadIdentity()
{
    m_commands->Call<IHXDevice>(this, &CameraIdentity::Read, [this](std::optional<CameraIdentity> identity) {
        if (!identity)
            return;
        m_tracker->SetSn(identity->serialNumber);
        if (auto* firmware = Firmware())
            firmware->SetDeviceInfo(identity->name, identity->productCode, identity->firmwareVersion,
                                    identity->serialNumber, QString());
    });
}

Camera5244ContentView* Camera5244View::Content() const
{
    return qobject_cast<Camera5244ContentView*>(m_contentPage.data());
}

Camera5244SettingView* Camera5244View::Settings() const
{
    return qobject_cast<Camera5244SettingView*>(m_controlPage.data());
}

OTAFlowFirmwareInfoView* Camera5244View::Firmware() const
{
    return qobject_cast<OTAFlowFirmwareInfoView*>(m_firmwarePage.data());
}

bool Camera5244View::HasUserManualView()
{
    return m_contentPage && m_contentPage->HasUserManualView();
}

void Camera5244View::ShowUserManualView()
{
    if (m_contentPage)
        m_contentPage->ShowUserManualView();
}
