#pragma once
// The dongle headset's four settings tabs (device settings, noise cancelling, equaliser, device
// information) in a sliding stack, wired to the headset: each change goes to the headset through
// the page's command queue; an accepted change is reported as a usage event, a refused one (or a
// headset that is not the dongle's connected device) puts the control back to the last value the
// headset accepted and tells the user. The headset's information is read once, on the thread
// pool, retried until it arrives; the tabs stay disabled until then. The smart-mute service is
// asked once whether the headset's smart mute must go off.

#include "Controls/HXWidgetBase.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150Timing.h"

#include <HXDevice/Headphone6150Types.h>
#include <HXLogger/HXLogger.h>
#include <HXRx/Subject.h>

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>
#include <memory>

class BtDevice6150;
class DeviceCommandQueue;
class DeviceInfoView;
class EqualizerView;
class HeadphoneSettingView;
class IEventTrack;
class NoiseCancellingView;
class PagePostGate;
class RollStackWidget;

class SettingContainerView : public HXWidgetBase {
    Q_OBJECT
public:
    enum Tab { DeviceSettingTab = 0, NoiseCancellingTab = 1, EqualizerTab = 2, DeviceInfoTab = 3 };

    // Without commands the container makes a queue of its own.
    SettingContainerView(std::shared_ptr<BtDevice6150> device, std::shared_ptr<IEventTrack> tracker,
                         QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = nullptr,
                         Headphone6150Timing timing = {});
    // Stops the information read and waits for it: at most the rest of one reply wait.
    ~SettingContainerView() override;

    void SwitchPage(int index);
    // Asks the service whether the headset's smart mute must go off; runs on the thread pool.
    void StartSmartMuteCheck(const QString& productCode, const QString& mac);

    HeadphoneSettingView* DeviceSettings() const { return m_deviceSettings; }
    NoiseCancellingView* NoiseCancelling() const { return m_noiseCancelling; }
    EqualizerView* Equalizer() const { return m_equalizer; }
    DeviceInfoView* DeviceInfo() const { return m_deviceInfo; }
    RollStackWidget* Pages() const { return m_pages; }
    bool IsInfoApplied() const { return m_infoApplied; }

signals:
    // The headset's information arrived and the tabs show it.
    void InfoApplied();
    // The service's answer switched the headset's smart mute off and the page shows it.
    void SmartMuteSwitchedOff();

public slots:
    void OnPromptVoice(bool checked);
    void OnMuteindicator(bool checked);
    void OnBusylight(bool checked);
    void OnSmartMute(bool checked);
    void OnAutophonecallpickup(bool checked);
    void OnAutoaudiopause(bool checked);
    void OnAutoaudioplay(bool checked);
    void OnSidetone(bool checked);
    void OnANCChanged(int value);
    void OnEQChanged(ushort index, QByteArray bands);
    void OnWearingSensitivityChanged(uchar value);

private:
    struct ReadState;
    enum class Outcome { Accepted, Refused, NotConnected };
    struct SetResult {
        Outcome outcome = Outcome::Refused;
        bool dongleCrashed = false;
    };
    using Setter = bool (BtDevice6150::*)(uint8_t);

    void StartInfoRead();
    void ApplyInfo(const QString& productCode, const BtDevice6150Info& info);
    void ShowIdentity();
    // One switch: log, send, report or put back.
    void SendSwitch(const char* logText, const QString& setting, Setter setter, bool checked, int eventId,
                    std::function<void(HeadphoneSettingView&, bool)> show);
    // Sends a change; accepted runs on success, restore on refusal or when the headset is not
    // the dongle's connected device (each then tells the user).
    void Send(const QString& setting, std::function<bool(BtDevice6150&)> call, std::function<void()> accepted,
              std::function<void()> restore);
    void ShowNotConnected();
    void ShowSetupFailed(bool dongleCrashed);
    void AskWearingSensitivity(uchar value);
    void Track(int eventId, int operation, const QString& value) const;

    std::shared_ptr<BtDevice6150> m_device;
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    Headphone6150Timing m_timing;
    HeadphoneSettingView* m_deviceSettings = nullptr;
    NoiseCancellingView* m_noiseCancelling = nullptr;
    EqualizerView* m_equalizer = nullptr;
    DeviceInfoView* m_deviceInfo = nullptr;
    RollStackWidget* m_pages = nullptr;
    int m_lastNoiseValue = 0;
    int m_lastEqIndex = 0;
    uchar m_lastWearingSensitivity = 0;
    bool m_infoApplied = false;
    std::shared_ptr<PagePostGate> m_gate;
    std::shared_ptr<ReadState> m_readState;
    QFuture<void> m_infoRead;
    hxrx::subscription m_ancSubscription;
};
