/*
 * Assembles the receiver's page from three views that share one device-call queue, owned by the
 * page and lent to them as a raw pointer. The constructor builds the queue and tracker first, then
 * the views, then their signal connections, and ends by queueing the start-up calls to the
 * receiver. Changes accepted on the settings page travel by signal to the content page, while a
 * firmware find leads, after a delay, to a comparison of the set's units. The views are held in
 * QPointers, so the forwarding methods cope with a view that is already deleted.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxView.h"

#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxContentView.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxSettingView.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXLogger/HXLogger.h>

#include <QStringList>
#include <QTimer>

// The base is initialised before the members, so it gets device before the move empties it; the
// body must therefore use m_typedDevice.
WirelessMic5126RxView::WirelessMic5126RxView(std::shared_ptr<WirelessMicDevice5126> device)
    : IHXDeviceView(device, IHXDeviceView::OrdinaryView, nullptr), m_typedDevice(std::move(device))
{
    setObjectName(QStringLiteral("WirelessMic5126RxView"));
    SetArrowsEnabled(false);
    m_commands = std::make_unique<DeviceCommandQueue>(GetDispatcher(), m_typedDevice);
    m_tracker = MicSetPageSupport::CreateTracker(GetProductCode(), GetSN());

    m_content = new WirelessMic5126RxContentView(m_typedDevice, m_commands.get(), nullptr);
    m_settings = new WirelessMic5126RxSettingView(m_typedDevice, m_tracker, m_commands.get(), nullptr);
    m_firmware = new OTAFlowFirmwareInfoView(m_typedDevice, m_tracker, HXLog::CreateLogger("WirelessMicUpdate"),
                                             true, this);
    emit updateCustomFirmVer();

    const QString version = GetFirmwareVersion();
    m_firmware->SetDeviceInfo(MicSetPageSupport::NameWithout(GetDeviceName(), {QStringLiteral("RX")}),
                              GetProductCode(), version, GetSN(), QString());
    m_firmware->SetDeviceImage(QPixmap(QString::fromLatin1(kImage)));
    // An exact match on one version: 15.19.20 hides the restore bar, while 15.19.21 or an empty
    // version shows it.
    m_firmware->SetRestoreBarVisible(version != QLatin1String(kRestoreHiddenVersion));

    m_content->hide();
    m_firmware->hide();
    m_settings->hide();
    SetContentView(m_content.data());
    SetUpgradeView(m_firmware.data());
    SetControlView(m_settings.data());

    connect(m_settings, &WirelessMic5126RxSettingView::noiseModeChanged, m_content,
            &WirelessMic5126RxContentView::onNoiseModeChanged);
    connect(m_settings, &WirelessMic5126RxSettingView::soundModeChanged, m_content,
            &WirelessMic5126RxContentView::onSoundModeChanged);
    // The delay is read when the signal arrives, so SetVersionCheckDelayMs affects the next find.
    // Passing this as the timer's context drops the check if the page is destroyed first.
    connect(m_firmware, &OTAFlowFirmwareInfoView::NewFirmwareVersionFound, this, [this](QString, QString, bool) {
        QTimer::singleShot(m_versionCheckDelayMs, this, &WirelessMic5126RxView::CheckPeerVersions);
    });

    // Keep-alive and clock; a failure here is not reported.
    m_commands->Call<WirelessMicDevice5126>(
        this,
        [](WirelessMicDevice5126& mic) {
            // The queue's result is that of SyncTime alone; whatever Connect and StartPulse return
            // is dropped.
            mic.Connect();
            mic.StartPulse();
            return mic.SyncTime(0);
        },
        [](std::optional<bool>) {});
    // Runs last because the override fills in a text on m_firmware, which must exist by then.
    RetranslateUi();
}

// Defined here because the header only forward-declares DeviceCommandQueue, and unique_ptr needs
// the complete type to delete it.
WirelessMic5126RxView::~WirelessMic5126RxView() = default;

void WirelessMic5126RxView::RetranslateUi()
{
    IHXDeviceView::RetranslateUi();
    if (m_firmware)
        m_firmware->SetUpgradeTipText(
            tr("Do not disconnect the device or close the app during the update, and do not leave the app in the "
               "background, otherwise the update may fail and the device may be damaged."));
}

QPixmap WirelessMic5126RxView::GetDeviceMiniImage()
{
    return QPixmap(QString::fromLatin1(kMiniImage));
}

QPixmap WirelessMic5126RxView::GetDeviceImage()
{
    return QPixmap(QString::fromLatin1(kImage));
}

QString WirelessMic5126RxView::GetDeviceImagePath()
{
    return QString::fromLatin1(kImage);
}

bool WirelessMic5126RxView::HasUserManualView()
{
    return m_content && m_content->HasUserManualView();
}

void WirelessMic5126RxView::ShowUserManualView()
{
    if (m_content)
        m_content->ShowUserManualView();
}

void WirelessMic5126RxView::OnUpdateCustomFirmVer()
{
    if (!m_commands)
        return;
    // The transmitters' versions first, then the receiver's.
    MicSetPageSupport::ListSetVersions(*m_commands, this, m_firmware.data());
}

void WirelessMic5126RxView::OnDeviceRemoved()
{
    // The queue learns of the removal before the base class reacts to it.
    if (m_commands)
        m_commands->DeviceGone();
    IHXDeviceView::OnDeviceRemoved();
}

void WirelessMic5126RxView::CheckPeerVersions()
{
    if (!m_commands)
        return;
    // The callback increments the count that PeerChecks reports.
    MicSetPageSupport::OfferUpdateOfUnitBehind(*m_commands, this, m_typedDevice, [this] { ++m_peerChecks; });
}

WirelessMic5126RxContentView* WirelessMic5126RxView::ContentPage() const
{
    return m_content.data();
}

WirelessMic5126RxSettingView* WirelessMic5126RxView::SettingsPage() const
{
    return m_settings.data();
}

OTAFlowFirmwareInfoView* WirelessMic5126RxView::FirmwarePage() const
{
    return m_firmware.data();
}
