/*
 * Sets up the parts a camera model page shares and forwards shell requests to them. The
 * constructor makes the command queue and the tracker first, since the firmware page takes the
 * tracker and the identity read needs both. A model then hands over its pages, and the identity
 * reply fills the firmware page. The pages may vanish at any time, so each use checks for null
 * first.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraView.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraIdentity.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/CameraDevice.h>
#include <HXLogger/HXLogger.h>

CameraView::CameraView(std::shared_ptr<IHXDevice> device, int viewKind)
    : IHXDeviceView(device, viewKind, nullptr)
{
    m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), device);
    // The serial number joins the tracker once the identity has been read.
    m_tracker = CreateEventTrack(GetProductCode(), QString(), QString(), QString());
}

CameraView::~CameraView() = default;

// The picture path is read here once, so a model must set m_imagePath before this call; a later
// change does not reach the firmware page.
void CameraView::InstallPages(CameraControlView* control, CameraContentView* content, const char* loggerName)
{
    m_controlPage = control;
    m_contentPage = content;
    // The cast gives null when the device does not implement the update interface, and the page is
    // then built with that null.
    auto* firmware = new OTAFlowFirmwareInfoView(std::dynamic_pointer_cast<IDeviceFirmwareUpdate>(GetDevice()),
                                                 m_tracker, HXLog::CreateLogger(loggerName), true, nullptr);
    m_firmwarePage = firmware;
    firmware->SetDeviceImage(QPixmap(m_imagePath));
    firmware->SetRestoreBarVisible(true);

    content->hide();
    firmware->hide();
    control->hide();
    SetContentView(content);
    SetUpgradeView(firmware);
    SetControlView(control);
}

void CameraView::ReadIdentity()
{
    // The firmware page is looked up when the reply arrives, not when the read is queued. If it
    // has gone by then, the tracker still gets the serial number; a failed read changes neither.
    m_commands->Call<IHXDevice>(this, &CameraIdentity::Read, [this](std::optional<CameraIdentity> identity) {
        if (!identity)
            return;
        m_tracker->SetSn(identity->serialNumber);
        if (auto* firmware = Firmware())
            firmware->SetDeviceInfo(identity->name, identity->productCode, identity->firmwareVersion,
                                    identity->serialNumber, QString());
    });
}

bool CameraView::HasUserManualView()
{
    return m_contentPage && m_contentPage->HasUserManualView();
}

void CameraView::ShowUserManualView()
{
    if (m_contentPage)
        m_contentPage->ShowUserManualView();
}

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
    // The cast gives null for a deleted page as well as for one of another type, so both skip the
    // cancel. The queue is told next and the base class last.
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

OTAFlowFirmwareInfoView* CameraView::Firmware() const
{
    return qobject_cast<OTAFlowFirmwareInfoView*>(m_firmwarePage.data());
}
