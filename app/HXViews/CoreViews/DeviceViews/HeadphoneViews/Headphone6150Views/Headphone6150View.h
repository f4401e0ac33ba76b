#pragma once
// The page of the dongle headsets 6150, 6150B and 6152: the content page (picture, battery,
// microphone, manual, beginner guide), the settings tabs and a firmware page that points to the
// mobile app for updates. Every device call of the page and its sub-pages goes through the
// page's one command queue. The headset's usage statistics are reported once per page.

#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150Timing.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>

#include <memory>

class BtDevice6150;
class DeviceCommandQueue;
class Headphone6150ContentView;
class Headphone6150FirmwareInfoView;
class Headphone6150SettingView;
class IEventTrack;

class Headphone6150View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Headphone6150View(std::shared_ptr<BtDevice6150> device, Headphone6150Timing timing = {});
    ~Headphone6150View() override;

    // The device-selection picture folder of a product code (the B variant matched as a part).
    static QString SelectionImageFolder(const QString& productCode);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    bool HasUserManualView() override;
    void ShowUserManualView() override;
    void OnDeviceRemoved() override;

    Headphone6150ContentView* Content() const;
    Headphone6150SettingView* Settings() const;
    Headphone6150FirmwareInfoView* Firmware() const;

private:
    void ReadIdentity();
    void ReportUsageStatistics();
    QString SelectionImage(const char* file) const;

    std::shared_ptr<BtDevice6150> m_typedDevice;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<IEventTrack> m_tracker;
    QPointer<Headphone6150ContentView> m_content;
    QPointer<Headphone6150SettingView> m_settings;
    QPointer<Headphone6150FirmwareInfoView> m_firmware;
};
