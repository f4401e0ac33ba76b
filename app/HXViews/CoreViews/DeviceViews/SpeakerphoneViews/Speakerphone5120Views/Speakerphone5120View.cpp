/*
 * Ties the firmware page, the sub-unit strip and the device together. Strip readings arrive
 * queued, are reduced to the lowest version and restart the update check when that version
 * changes. A successful update sets a pending flag; once the device state is normal, the version
 * is read through the command queue and replaces the stored versions. Device state changes reach
 * the page only through the gate, which the destructor closes first.
 */
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120View.h"

#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120ContentView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120SettingView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"
#include "BackService/FirmwareUpdateService.h"
#include "WebApi/HXEventTrackCommon.h"

#include <HXDevice/SpeakerDevice5120.h>
#include <HXLogger/HXLogger.h>

Speakerphone5120View::Speakerphone5120View(std::shared_ptr<SpeakerDevice5120> device)
    : IHXDeviceView(device, IHXDeviceView::FirmwareOnlyView, nullptr)
{
    setObjectName(QStringLiteral("Speakerphone5120View"));
    m_tracker = CreateEventTrack(GetProductCode(), device ? QString::fromStdString(device->SN()) : QString(),
                                 QString(), QString());
    m_content = new Speakerphone5120ContentView(nullptr);
    m_settings = new Speakerphone5120SettingView(nullptr);
    m_firmware = new OTAFlowFirmwareInfoView(device, m_tracker, HXLog::CreateLogger("SpeakerUpdate"), false, nullptr);
    m_strip = new SubDevicesFirmwareInfoView(QString::fromLatin1(kImage), device, nullptr);
    m_firmware->SetSubDevicesView(m_strip);
    if (device) {
        m_mainVersion = QString::fromStdString(device->FirmwareVersion());
        m_name = QString::fromStdString(device->Name());
        m_serialNumber = QString::fromStdString(device->SN());
        m_productCode = QString::fromStdString(device->ProductCode());
    }
    // Until a sub-unit reports something lower, the update check asks about the main unit.
    m_effectiveVersion = m_mainVersion;
    m_firmware->SetDeviceInfo(m_name, m_productCode, m_mainVersion, m_serialNumber, QString());
    m_firmware->SetDeviceImage(QPixmap(QString::fromLatin1(kImage)));
    m_content->hide();
    m_firmware->hide();
    m_settings->hide();
    SetContentView(m_content.data());
    SetUpgradeView(m_firmware.data());
    SetControlView(m_settings.data());
    m_strip->SetRefreshInterval(kStripRefreshMs);
    // The strip emits from a pool thread; the queued connection moves the reading to the page's
    // thread, where the version members are used without a lock.
    connect(m_strip, &SubDevicesFirmwareInfoView::subDevsNotify, this, &Speakerphone5120View::onSubDevsNotify,
            Qt::QueuedConnection);
    connect(m_firmware, &IUpgradeView::UpdateStstusChanged, this, &Speakerphone5120View::OnUpdateStatusChanged);
    m_device = device;
    m_commands = std::make_unique<DeviceCommandQueue>(GetDispatcher(), device);
    m_gate = PagePostGate::Make(GetDispatcher().data());
    if (device) {
        std::shared_ptr<PagePostGate> gate = m_gate;
        // The callback holds its own reference to the gate, so Post can still be called on it
        // while the page goes away; it then returns false and the call is dropped.
        m_stateChanged = device->DeviceStateChangedObservable().subscribe([gate, this](const IHXDevice::DeviceState& state) {
            if (state == IHXDevice::Normal)
                gate->Post([this] { ReadVersionWhenBack(); });
        });
    }
}

Speakerphone5120View::~Speakerphone5120View()
{
    // Closed before unsubscribing, so a state change that arrives in between is refused instead of
    // being queued to a page under destruction.
    m_gate->Close();
    m_stateChanged.unsubscribe();
}

QPixmap Speakerphone5120View::GetDeviceMiniImage()
{
    return QPixmap(QString::fromLatin1(kMiniImage));
}

QPixmap Speakerphone5120View::GetDeviceImage()
{
    return QPixmap(QString::fromLatin1(kImage));
}

QString Speakerphone5120View::GetDeviceImagePath()
{
    return QString::fromLatin1(kImage);
}

void Speakerphone5120View::OnDeviceRemoved()
{
    m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
    if (m_firmware)
        m_firmware->CancelDownload();
}

void Speakerphone5120View::SetRefreshEnabled(bool enabled)
{
    // Passing 0 can block the calling thread until a refresh in progress has finished talking to
    // the device.
    if (m_strip)
        m_strip->SetRefreshInterval(enabled ? kStripRefreshMs : 0);
}

OTAFlowFirmwareInfoView* Speakerphone5120View::FirmwarePage() const
{
    return m_firmware.data();
}

SubDevicesFirmwareInfoView* Speakerphone5120View::SubDevicesStrip() const
{
    return m_strip.data();
}

void Speakerphone5120View::onSubDevsNotify(QMap<QString, QString> subDevs)
{
    // An empty reading, or a current version that cannot be compared, leaves the running check as
    // it is.
    if (subDevs.isEmpty() || !FirmwareVersionRule::IsComparable(m_effectiveVersion))
        return;
    // The lowest version of this reading, the main unit's included.
    QString candidate = m_mainVersion;
    // The search starts from the main unit's version and not from the last result, so the result
    // can rise again when a sub-unit is updated. With the main unit at 2.1.0 and sub-units at
    // 2.0.9 and 2.0.7, the candidate goes from 2.1.0 to 2.0.9 to 2.0.7.
    for (const QString& version : subDevs)
        if (FirmwareVersionRule::IsComparable(version) && FirmwareVersionRule::IsVersionAbove(candidate, version))
            candidate = version;
    // Readings repeat every few seconds; only a changed result may restart the check.
    if (candidate == m_effectiveVersion)
        return;
    m_effectiveVersion = candidate;
    if (m_firmware)
        m_firmware->RestartVersionCheck(m_productCode, candidate, m_serialNumber);
}

void Speakerphone5120View::OnUpdateStatusChanged(int status)
{
    // 1 ends an attempt; state 0 after it is a success.
    if (status != 1 || !m_firmware || m_firmware->UpdateState() != BaseFirmwareInfoView::UpToDate)
        return;
    // The flag is set before the attempt: if the device is not back yet, the attempt does nothing
    // and the next change to the normal state tries again.
    m_versionReadPending = true;
    ReadVersionWhenBack();
}

void Speakerphone5120View::ReadVersionWhenBack()
{
    std::shared_ptr<SpeakerDevice5120> device = m_device.lock();
    if (!m_versionReadPending || !device || device->GetDeviceState() != IHXDevice::Normal)
        return;
    // Cleared before the call is queued, so that another normal state during the read does not ask
    // the device twice for one update.
    m_versionReadPending = false;
    m_commands->Call<SpeakerDevice5120>(
        this, [](SpeakerDevice5120& speaker) { return speaker.ReadFirmwareVersion(); },
        [this](std::optional<std::string> version) { OnVersionRead(version); });
}

void Speakerphone5120View::OnVersionRead(const std::optional<std::string>& version)
{
    // No answer and an empty answer both become an empty string, which leaves the versions
    // untouched but is still announced at the end.
    const QString read = version ? QString::fromStdString(*version) : QString();
    if (!read.isEmpty() && m_firmware) {
        m_mainVersion = read;
        // The lowest version starts over from the main unit; the next strip reading lowers it
        // again if a sub-unit is behind.
        m_effectiveVersion = read;
        m_firmware->ShowReportedVersion(read);
        if (m_firmware->VersionService())
            m_firmware->VersionService()->SetDeviceInfo(read, m_serialNumber, m_productCode);
    }
    emit deviceVersionRead(read);
}
