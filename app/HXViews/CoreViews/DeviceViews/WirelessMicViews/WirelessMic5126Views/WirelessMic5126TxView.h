#pragma once
// The page of one transmitter of the 5126 set (device type 9): the control area with the
// "Device Setting" and "Audio management" tabs, a content stack of the transmitter's picture and
// the playback bar (shown while "Audio management" is active), and the OTA-flow firmware page.
// Every device call goes through the page's device-call queue.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>

#include <memory>

class DeviceCommandQueue;
class IEventTrack;
class OTAFlowFirmwareInfoView;
class QStackedWidget;
class WirelessMic5126TxAudioCtrlView;
class WirelessMic5126TxContentView;
class WirelessMic5126TxSettingView;
class WirelessMicDevice5126;

class WirelessMic5126TxView : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* kImage = ":/Images/Images/Common/DeviceImage/WirelessMic5126/DeviceSelectImage@3x.png";
    static constexpr const char* kMiniImage =
        ":/Images/Images/Common/DeviceImage/WirelessMic5126/DeviceSelectImageTxMini@3x.png";
    static constexpr const char* kRestoreHiddenVersion = "15.19.20";
    static constexpr int kVersionCheckDelayMs = 1000;

    // Built hidden with no parent.
    explicit WirelessMic5126TxView(std::shared_ptr<WirelessMicDevice5126> device);
    ~WirelessMic5126TxView() override;

    void RetranslateUi() override;
    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    bool HasUserManualView() override;
    void ShowUserManualView() override;
    bool CanLeave() override;
    void OnUpdateCustomFirmVer() override;
    void OnDeviceRemoved() override;

    WirelessMic5126TxContentView* ContentPage() const;
    WirelessMic5126TxSettingView* SettingsView() const;
    WirelessMic5126TxAudioCtrlView* AudioCtrlView() const;
    OTAFlowFirmwareInfoView* FirmwarePage() const;
    QStackedWidget* ContentStack() const;
    DeviceCommandQueue* Commands() const { return m_commands.get(); }
    void SetVersionCheckDelayMs(int ms) { m_versionCheckDelayMs = ms; }

private:
    void CheckPeerVersions();

    std::shared_ptr<WirelessMicDevice5126> m_device;
    std::unique_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QPointer<WirelessMic5126TxContentView> m_contentView;
    QPointer<WirelessMic5126TxSettingView> m_settingView;
    QPointer<OTAFlowFirmwareInfoView> m_firmwareView;
    QPointer<WirelessMic5126TxAudioCtrlView> m_audioCtrlView;
    QPointer<QStackedWidget> m_contentStack;
    int m_versionCheckDelayMs = kVersionCheckDelayMs;
};
