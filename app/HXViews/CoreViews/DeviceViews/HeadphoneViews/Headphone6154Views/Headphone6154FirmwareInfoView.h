#pragma once
// The 6154 headset's firmware page: updates run over the USB cable only. Without the cable a
// known newer version is shown with a notice to plug the cable in or to use the mobile app, and
// no Update button; plugging the cable in takes the notice away and offers the update.

#include "Controls/IconLabel.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/SimpleFirmwareInfoView.h"

#include <HXRx/Subject.h>

#include <QPointer>

#include <memory>

class DeviceCommandQueue;
class Headphone6154;
class PagePostGate;

class Headphone6154FirmwareInfoView : public SimpleFirmwareInfoView {
    Q_OBJECT
public:
    Headphone6154FirmwareInfoView(std::shared_ptr<Headphone6154> device, std::shared_ptr<IEventTrack> tracker,
                                  std::shared_ptr<HXLog::HXLogger> logger, bool hasBackButton = false,
                                  QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = {});
    ~Headphone6154FirmwareInfoView() override;

    void RetranslateUi() override;
    // The notice while shown, else null.
    IconLabel* Notice() const { return m_notice; }
    // The last transport check has come back.
    bool IsChecked() const { return m_checked; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CheckTransport();
    void ApplyTransport(bool usb);
    // Word wrap only for a notice wider than the content.
    void LayoutNotice();

    std::shared_ptr<Headphone6154> m_device;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    std::shared_ptr<PagePostGate> m_gate;
    QPointer<IconLabel> m_notice;
    bool m_checked = false;
    hxrx::subscription m_transfers;
};
