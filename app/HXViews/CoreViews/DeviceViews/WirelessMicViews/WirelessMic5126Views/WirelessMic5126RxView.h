#pragma once
// The page of the 5126 set's receiver (device type 8): content page (picture, battery, noise and
// sound icons), settings page and the OTA-flow firmware page that covers the whole set. It starts
// the receiver's keep-alive pulse and sets its clock, and when new firmware is found it sends the
// user to whichever unit of the set runs the lower version. Every device call goes through the
// page's device-call queue.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>

#include <memory>

class DeviceCommandQueue;
class IEventTrack;
class OTAFlowFirmwareInfoView;
class WirelessMic5126RxContentView;
class WirelessMic5126RxSettingView;
class WirelessMicDevice5126;

class WirelessMic5126RxView : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* kMiniImage = ":/Images/Images/Common/DeviceImage/WirelessMic5126/DeviceSelectImageMini@3x.png";
    static constexpr const char* kImage = ":/Images/Images/Common/DeviceImage/WirelessMic5126/DeviceSelectImage@3x.png";
    static constexpr const char* kRestoreHiddenVersion = "15.19.20";
    static constexpr int kVersionCheckDelayMs = 1000;

    // Built hidden with no parent.
    explicit WirelessMic5126RxView(std::shared_ptr<WirelessMicDevice5126> device);
    ~WirelessMic5126RxView() override;

    void RetranslateUi() override;
    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    bool HasUserManualView() override;
    void ShowUserManualView() override;
    void OnUpdateCustomFirmVer() override;
    void OnDeviceRemoved() override;

    WirelessMic5126RxContentView* ContentPage() const;
    WirelessMic5126RxSettingView* SettingsPage() const;
    OTAFlowFirmwareInfoView* FirmwarePage() const;
    DeviceCommandQueue* Commands() const { return m_commands.get(); }
    void SetVersionCheckDelayMs(int ms) { m_versionCheckDelayMs = ms; }
    // Peer firmware checks done since the page was built.
    int PeerChecks() const { return m_peerChecks; }

private:
    void CheckPeerVersions();

    std::shared_ptr<WirelessMicDevice5126> m_typedDevice;
    std::unique_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QPointer<WirelessMic5126RxContentView> m_content;
    QPointer<WirelessMic5126RxSettingView> m_settings;
    QPointer<OTAFlowFirmwareInfoView> m_firmware;
    int m_versionCheckDelayMs = kVersionCheckDelayMs;
    int m_peerChecks = 0;
};
