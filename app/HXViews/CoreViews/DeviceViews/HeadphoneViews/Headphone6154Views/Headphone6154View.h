#pragma once
// The page of the dual-transport headset 6154: the content page (picture, battery, microphone,
// transports, manual), the settings tabs with the multipoint connections, and the firmware page
// that updates over the cable. Every device call of the page and its sub-pages goes through the
// page's one command queue.

#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154Timing.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>

#include <memory>

class DeviceCommandQueue;
class Headphone6154;
class Headphone6154ContentView;
class Headphone6154FirmwareInfoView;
class Headphone6154SettingView;
class IEventTrack;

class Headphone6154View : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* kSelectImage = ":/Images/Images/Common/DeviceImage/Headphone6154/DeviceSelectImage@3x.png";
    static constexpr const char* kProductImage = ":/Images/Images/Common/DeviceImage/Headphone6154/ProductImage@3x.png";
    static constexpr const char* kSelectImageMini =
        ":/Images/Images/Common/DeviceImage/Headphone6154/DeviceSelectImageMini@3x.png";

    // Built hidden with no parent; without a tracker the page makes its own.
    explicit Headphone6154View(std::shared_ptr<Headphone6154> device, Headphone6154Timing timing = {},
                               std::shared_ptr<IEventTrack> tracker = {});
    ~Headphone6154View() override;

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    bool HasUserManualView() override;
    void ShowUserManualView() override;
    // The firmware button: the firmware page, and its usage event.
    void RevealUpgradeView() override;
    void OnDeviceRemoved() override;

    Headphone6154ContentView* Content() const;
    Headphone6154SettingView* Settings() const;
    Headphone6154FirmwareInfoView* Firmware() const;

private:
    void ReadIdentity();

    std::shared_ptr<Headphone6154> m_typedDevice;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QPointer<Headphone6154ContentView> m_content;
    QPointer<Headphone6154SettingView> m_settings;
    QPointer<Headphone6154FirmwareInfoView> m_firmware;
};
