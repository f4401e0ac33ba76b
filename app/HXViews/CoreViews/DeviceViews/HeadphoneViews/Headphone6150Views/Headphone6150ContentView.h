#pragma once
// The content side of the dongle headset's page: the variant's picture and name, the battery and
// microphone icons (read once through the page's command queue, then following the headset's
// reports), the user manual, and the beginner guide, shown once per installation shortly after
// the page first shows.

#include "HXViews/CoreViews/BaseDeviceContentView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150Timing.h"

#include <HXRx/Subject.h>

#include <QString>

#include <memory>
#include <vector>

class BtDevice6150;
class DeviceCommandQueue;
class HXBatteryControl;
class HXMicrophoneControl;
class PagePostGate;

class Headphone6150ContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    // Without commands the page makes a queue of its own.
    Headphone6150ContentView(std::shared_ptr<BtDevice6150> device, QWidget* parent = nullptr,
                             std::shared_ptr<DeviceCommandQueue> commands = nullptr, Headphone6150Timing timing = {});
    ~Headphone6150ContentView() override;

    // The picture folder of a product code under ":/Images/Images/Common/DeviceImage/".
    static QString ImageFolder(const QString& productCode);

    HXBatteryControl* Battery() const { return m_battery; }
    HXMicrophoneControl* Microphone() const { return m_microphone; }
    QWidget* StatusRow() const { return m_statusRow; }
    QString DeviceImagePath() const { return m_deviceImagePath; }
    // Whether a beginner guide is pending or open in this run.
    static bool IsGuidePending();

signals:
    // The guide closed (tests and the tour wait on it).
    void guideClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ReadFirstState();
    void Subscribe();
    void ShowGuide();

    std::shared_ptr<BtDevice6150> m_device;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<PagePostGate> m_gate;
    Headphone6150Timing m_timing;
    HXBatteryControl* m_battery = nullptr;
    HXMicrophoneControl* m_microphone = nullptr;
    QWidget* m_statusRow = nullptr;
    std::vector<hxrx::subscription> m_subscriptions;
};
