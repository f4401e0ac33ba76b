/*
 * Offers the page's widgets to its owner and lets state changes redraw the icons through two
 * slots. The widgets belong to this view's widget tree, so the raw pointers are not to be deleted
 * by callers.
 */
#pragma once
// A transmitter's content page: product picture, battery, microphone and recording icons and the
// user manual. Readings go through the page's device-call queue.

#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include <memory>

class DeviceCommandQueue;
class HXBatteryControl;
class HXUserManualViewNew;
class QLabel;
class WirelessMicDevice5126;

class WirelessMic5126TxContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    WirelessMic5126TxContentView(std::shared_ptr<WirelessMicDevice5126> device, DeviceCommandQueue* commands,
                                 QWidget* parent = nullptr);

    void ShowUserManualView() override;

    QLabel* MicIcon() const { return m_micIcon; }
    QLabel* RecIcon() const { return m_recIcon; }
    HXBatteryControl* Battery() const { return m_battery; }
    HXUserManualViewNew* ManualView() const { return m_manualView; }

signals:
    void s_manualViewClosed();

public slots:
    // Both slots take the raw state byte: 1 is on, and every other value is drawn as off.
    void onMicStateChanged(uchar state);
    void onRECStateChanged(uchar state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // May be null: the constructor then leaves the title and the manual's product code unset.
    std::shared_ptr<WirelessMicDevice5126> m_device;
    HXBatteryControl* m_battery = nullptr;
    QLabel* m_micIcon = nullptr;
    QLabel* m_recIcon = nullptr;
    QWidget* m_statusBar = nullptr;
    HXUserManualViewNew* m_manualView = nullptr;
};
