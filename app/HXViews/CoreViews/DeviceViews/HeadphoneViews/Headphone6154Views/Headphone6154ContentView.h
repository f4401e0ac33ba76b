#pragma once
// The 6154 headset's content page: its picture and title, and a status line with the battery,
// the microphone and the transports in use (USB, Bluetooth), read once through the page's
// command queue and then kept by the headset's events.

#include "HXViews/CoreViews/BaseDeviceContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154Timing.h"

#include <HXRx/Subject.h>

#include <memory>
#include <vector>

class DeviceCommandQueue;
class Headphone6154;
class HXBatteryControl;
class HXMicrophoneControl;
class IconLabel;
class PagePostGate;

class Headphone6154ContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    static constexpr const char* kBatteryIcons = ":/Images/Images/Dongle6150/icons/Battery/";

    Headphone6154ContentView(std::shared_ptr<Headphone6154> device, QWidget* parent = nullptr,
                             std::shared_ptr<DeviceCommandQueue> commands = {}, Headphone6154Timing timing = {});
    ~Headphone6154ContentView() override;

    QWidget* StatusLine() const { return m_statusLine; }
    HXBatteryControl* Battery() const { return m_battery; }
    HXMicrophoneControl* Microphone() const { return m_microphone; }
    IconLabel* UsbLabel() const { return m_usb; }
    IconLabel* BluetoothLabel() const { return m_bluetooth; }
    // The initial status read has come back.
    bool IsStatusRead() const { return m_statusRead; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadTransports();
    void ReadStatus();
    void Subscribe();

    std::shared_ptr<Headphone6154> m_device;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    Headphone6154Timing m_timing;
    std::shared_ptr<PagePostGate> m_gate;
    QWidget* m_statusLine = nullptr;
    HXBatteryControl* m_battery = nullptr;
    HXMicrophoneControl* m_microphone = nullptr;
    IconLabel* m_usb = nullptr;
    IconLabel* m_bluetooth = nullptr;
    bool m_statusRead = false;
    std::vector<hxrx::subscription> m_subscriptions;
};
