#pragma once
// The page of the USB Bluetooth dongle 6160: its picture, the pairing page with the pairing
// history, and the firmware page that updates the dongle. Every dongle call of the page and its
// sub-pages goes through the page's one command queue.

#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160SettingView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>

#include <memory>

class DeviceCommandQueue;
class Dongle6160;
class Dongle6160ContentView;
class IEventTrack;
class SimpleFirmwareInfoView;

class Dongle6160View : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* kSelectImage = ":/Images/Images/Common/DeviceImage/Dongle6160/DeviceSelectImage@3x.png";
    static constexpr const char* kSelectImageMini =
        ":/Images/Images/Common/DeviceImage/Dongle6160/DeviceSelectImageMini@3x.png";

    // Built hidden with no parent.
    explicit Dongle6160View(std::shared_ptr<Dongle6160> device, Dongle6160Timing timing = {});
    ~Dongle6160View() override;

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    // Not while the firmware page updates the dongle.
    bool CanLeave() override;
    void OnDeviceRemoved() override;

    Dongle6160ContentView* Content() const;
    Dongle6160SettingView* Settings() const;
    SimpleFirmwareInfoView* Firmware() const;

private:
    void ReadIdentity();

    std::shared_ptr<Dongle6160> m_typedDevice;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QPointer<Dongle6160ContentView> m_content;
    QPointer<Dongle6160SettingView> m_settings;
    QPointer<SimpleFirmwareInfoView> m_firmware;
};
