#pragma once
// The receiver's settings: noise reduction, Safe Mode, sound mode, the equaliser and low cut of
// the chosen noise mode, screen highlight, device language, device clock and firmware version.
// Settings are read once; each change goes to the receiver through the page's device-call queue,
// and a refused change puts its control back (no signal) and shows the setup-failed warning.
// While the receiver is connected to a Lightning interface only Mono is allowed and Safe Mode
// stays off; a watch reads that connection every 3000 ms unless a unit of the set is updating.

#include "Controls/HXWidgetBase.h"

#include <QString>

#include <array>
#include <memory>

class CheckBoxSettingItem;
class DeviceCommandQueue;
class HXButton;
class HXCardControl;
class HXIconComboBox;
class HXListPanel;
class HXToolButton;
class HXVerticalSlider;
class IEventTrack;
class QButtonGroup;
class QLabel;
class QTimer;
class ToggleButtonGroupSettingItem;
class WirelessMicDevice5126;

namespace HXLog {
class HXLogger;
}

class WirelessMic5126RxSettingView : public HXWidgetBase {
    Q_OBJECT
public:
    static constexpr int kClockRefreshMs = 2000;
    static constexpr int kLightningWatchMs = 3000;
    static constexpr int kBandCount = 5;

    WirelessMic5126RxSettingView(std::shared_ptr<WirelessMicDevice5126> device, std::shared_ptr<IEventTrack> tracker,
                                 DeviceCommandQueue* commands, QWidget* parent = nullptr);
    ~WirelessMic5126RxSettingView() override;

    void RetranslateUi() override;

    // The Screen Highlight index of an off time (-1 for none) and back.
    static int OffTimeIndex(int seconds);
    static int OffTimeOfIndex(int index);

    // True once the first reading of the settings has been shown.
    bool IsLoaded() const { return m_loaded; }
    bool LightningConnected() const { return m_lightning; }
    QTimer* LightningTimer() const { return m_lightningTimer; }
    // Lightning checks answered, and those skipped because a unit of the set was updating.
    int LightningChecks() const { return m_lightningChecks; }
    int LightningChecksSkipped() const { return m_lightningChecksSkipped; }
    QTimer* ClockTimer() const { return m_clockTimer; }

signals:
    void noiseModeChanged(uchar mode);
    void soundModeChanged(uchar mode);

private:
    struct Equaliser {
        std::array<int, kBandCount> bands{};
        int lowCut = 0;
    };

    void BuildRecordingCard();
    void BuildBasicCard();
    void ReadSettings();
    void ConnectReactions();

    void OnNoiseModeClicked(int mode);
    void OnSafeModeClicked(bool checked);
    void OnSoundModeClicked(int index);
    void OnEqualiserChanged();
    void OnResetClicked();
    void OnOffTimeClicked(int index);
    void OnLanguageChanged(int index);
    void OnSynchronizeClicked();
    void OnLightningWatch();

    void ReadEqualiser(int mode);
    void ShowEqualiser(const Equaliser& equaliser);
    Equaliser ShownEqualiser() const;
    void ShowNoiseMode(int mode);
    void ShowSafeMode(bool on);
    void ShowSoundMode(int mode);
    void ShowOffTime(int index);
    void ShowLightningMessage();
    void SetupFailed();
    void UpdateResetButton();
    void UpdateClock();
    int CheckedNoiseMode() const;

    std::shared_ptr<WirelessMicDevice5126> m_device;
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    DeviceCommandQueue* m_commands = nullptr;

    // What the receiver last accepted.
    int m_noiseMode = -1;
    bool m_safeMode = false;
    int m_soundMode = -1;
    Equaliser m_equaliser;
    int m_offTimeIndex = -1;
    int m_language = 0;
    bool m_lightning = false;
    bool m_loaded = false;
    int m_lightningChecks = 0;
    int m_lightningChecksSkipped = 0;

    QTimer* m_clockTimer = nullptr;
    QTimer* m_lightningTimer = nullptr;

    HXListPanel* m_list = nullptr;
    HXCardControl* m_recordingCard = nullptr;
    HXCardControl* m_basicCard = nullptr;
    QLabel* m_noiseTitle = nullptr;
    QButtonGroup* m_noiseGroup = nullptr;
    std::array<HXToolButton*, 3> m_noiseButtons{};
    CheckBoxSettingItem* m_safeItem = nullptr;
    ToggleButtonGroupSettingItem* m_soundItem = nullptr;
    QLabel* m_eqTitle = nullptr;
    HXButton* m_resetButton = nullptr;
    std::array<HXVerticalSlider*, kBandCount> m_sliders{};
    QLabel* m_lowCutTitle = nullptr;
    HXButton* m_lowCutHelp = nullptr;
    HXIconComboBox* m_lowCutCombo = nullptr;
    ToggleButtonGroupSettingItem* m_offTimeItem = nullptr;
    QLabel* m_languageTitle = nullptr;
    HXIconComboBox* m_languageCombo = nullptr;
    QLabel* m_timeTitle = nullptr;
    QLabel* m_timeLabel = nullptr;
    HXButton* m_syncButton = nullptr;
    QLabel* m_versionTitle = nullptr;
    QLabel* m_versionLabel = nullptr;
};
