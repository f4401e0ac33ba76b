#pragma once
// The receiver's content page: product picture, battery and the noise-mode and sound-mode icons,
// which follow the settings page. Readings go through the page's device-call queue.

#include "HXViews/CoreViews/BaseDeviceContentView.h"

#include <memory>

class DeviceCommandQueue;
class HXBatteryControl;
class HXUserManualViewNew;
class QLabel;
class QWidget;
class WirelessMicDevice5126;

class WirelessMic5126RxContentView : public BaseDeviceContentView {
    Q_OBJECT
public:
    static constexpr const char* kIconFolder = ":/Images/Images/WirelessMic5126/icons/";

    WirelessMic5126RxContentView(std::shared_ptr<WirelessMicDevice5126> device, DeviceCommandQueue* commands,
                                 QWidget* parent = nullptr);

    // The icon file of a noise mode or a sound mode (unknown values as mode 0).
    static QString NoiseIconName(int mode);
    static QString SoundIconName(int mode);

    QLabel* NoiseIcon() const { return m_noiseIcon; }
    QLabel* SoundIcon() const { return m_soundIcon; }
    HXBatteryControl* Battery() const { return m_battery; }
    HXUserManualViewNew* ManualView() const { return m_manualView; }

public slots:
    void onSoundModeChanged(uchar mode);
    void onNoiseModeChanged(uchar mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetIcon(QLabel* label, const QString& fileName);

    std::shared_ptr<WirelessMicDevice5126> m_device;
    HXBatteryControl* m_battery = nullptr;
    QLabel* m_noiseIcon = nullptr;
    QLabel* m_soundIcon = nullptr;
    QWidget* m_statusRow = nullptr;
    HXUserManualViewNew* m_manualView = nullptr;
};
