#pragma once
// The page of the 5120 speakerphone with detachable sub-units. It is shown through its firmware
// page (OTA-flow, with the sub-unit strip); its content and settings pages are plain. The page
// follows the lowest firmware version among the main unit and its sub-units, so that the update
// check asks the cloud about the unit furthest behind. After a successful update, once the device
// is back (its state returns to normal after the update's pause), the page asks the device for its
// version again and shows what it says.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <HXRx/Subject.h>

#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class DeviceCommandQueue;
class IEventTrack;
class PagePostGate;
class OTAFlowFirmwareInfoView;
class SpeakerDevice5120;
class Speakerphone5120ContentView;
class Speakerphone5120SettingView;
class SubDevicesFirmwareInfoView;

class Speakerphone5120View : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* kMiniImage = ":/Images/Images/Common/DeviceImage/Speakerphone5120/DeviceSelectImageMini@3x.png";
    static constexpr const char* kImage = ":/Images/Images/Common/DeviceImage/Speakerphone5120/DeviceSelectImage@3x.png";
    static constexpr int kStripRefreshMs = 3000;

    // Built hidden with no parent; reads the device's identity once.
    explicit Speakerphone5120View(std::shared_ptr<SpeakerDevice5120> device);
    ~Speakerphone5120View() override;

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    // A package download that runs is told to stop; queued device calls end as failed.
    void OnDeviceRemoved() override;
    // The sub-unit strip refreshes every 3000 ms (true) or stops (false).
    void SetRefreshEnabled(bool enabled) override;

    OTAFlowFirmwareInfoView* FirmwarePage() const;
    SubDevicesFirmwareInfoView* SubDevicesStrip() const;
    // The version the update check asks about: the lowest of main unit and sub-units seen.
    QString EffectiveFirmwareVersion() const { return m_effectiveVersion; }

public slots:
    // A reading of the strip (serial number -> version).
    void onSubDevsNotify(QMap<QString, QString> subDevs);

signals:
    // The device's answer to the version query after an update (empty when it did not answer).
    void deviceVersionRead(QString version);

private:
    void OnUpdateStatusChanged(int status);
    // Queues the version query once a success waits for it and the device is back.
    void ReadVersionWhenBack();
    void OnVersionRead(const std::optional<std::string>& version);

    QPointer<Speakerphone5120ContentView> m_content;
    QPointer<Speakerphone5120SettingView> m_settings;
    QPointer<OTAFlowFirmwareInfoView> m_firmware;
    // Owned by the firmware page.
    QPointer<SubDevicesFirmwareInfoView> m_strip;
    std::shared_ptr<IEventTrack> m_tracker;
    QString m_name;
    QString m_mainVersion;
    QString m_effectiveVersion;
    QString m_productCode;
    QString m_serialNumber;
    std::unique_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<PagePostGate> m_gate;
    hxrx::subscription m_stateChanged;
    std::weak_ptr<SpeakerDevice5120> m_device;
    bool m_versionReadPending = false;
};
