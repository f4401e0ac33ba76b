#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120View.h"

#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwareVersionRule.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120ContentView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/Speakerphone5120SettingView.h"
#include "HXViews/CoreViews/DeviceViews/SpeakerphoneViews/Speakerphone5120Views/SubDevicesFirmwareInfoView.h"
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
    connect(m_strip, &SubDevicesFirmwareInfoView::subDevsNotify, this, &Speakerphone5120View::onSubDevsNotify,
            Qt::QueuedConnection);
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
    IHXDeviceView::OnDeviceRemoved();
    if (m_firmware)
        m_firmware->CancelDownload();
}

void Speakerphone5120View::SetRefreshEnabled(bool enabled)
{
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
    if (subDevs.isEmpty() || !FirmwareVersionRule::IsComparable(m_effectiveVersion))
        return;
    // The lowest version of this reading, the main unit's included.
    QString candidate = m_mainVersion;
    for (const QString& version : subDevs)
        if (FirmwareVersionRule::IsComparable(version) && FirmwareVersionRule::IsVersionAbove(candidate, version))
            candidate = version;
    if (candidate == m_effectiveVersion)
        return;
    m_effectiveVersion = candidate;
    if (m_firmware)
        m_firmware->RestartVersionCheck(m_productCode, candidate, m_serialNumber);
}
