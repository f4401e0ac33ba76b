#pragma once
// The dongle headset's device-settings tab: three cards of switches (smart control, sound,
// indicator lights) and the two-way wearing-sensitivity choice. It shows the headset's record and
// announces each change the user makes; the owner sends it and puts a switch back when the
// headset refuses. The wearing row shows only where the model supports it and the firmware's
// major version (of a two-part "major.minor" text) is above 1.

#include "Controls/BlockWidget.h"

#include <HXDevice/Headphone6150Types.h>

class CheckBoxSettingItem;
class HXCardControl;
class HXListPanel;
class ToggleButtonGroupSettingItem;

class HeadphoneSettingView : public BlockWidget {
    Q_OBJECT
public:
    explicit HeadphoneSettingView(QWidget* parent = nullptr);

    void RetranslateUi() override;

    void SetPromptVoice(bool on);
    void SetMuteindicator(bool on);
    void SetBusylight(bool on);
    void SetSmartMute(bool on);
    void SetAutophonecallpickup(bool on);
    void SetAutoaudiopause(bool on);
    void SetAutoaudioplay(bool on);
    void SetSidetone(bool on);
    // 0 Normal, 1 Increased; 2 or more shows Normal.
    void SetWearingSensitivity(uchar value);
    // Keeps a copy of the record and shows it.
    void SetHeadphoneInfo(const BtDevice6150Info& info);
    void SetSmartMuteVisible(bool visible);
    void SetWearingSensitivitySupported(bool supported);

    const BtDevice6150Info& HeadphoneInfo() const { return m_info; }
    // Whether a firmware version text lets the headset choose its wearing sensitivity.
    static bool VersionSupportsWearing(const std::string& firmwareVersion);

    CheckBoxSettingItem* AutoCallRow() const { return m_autoCall; }
    CheckBoxSettingItem* AutoPlayRow() const { return m_autoPlay; }
    CheckBoxSettingItem* AutoPauseRow() const { return m_autoPause; }
    CheckBoxSettingItem* SmartMuteRow() const { return m_smartMute; }
    ToggleButtonGroupSettingItem* WearingRow() const { return m_wearing; }
    CheckBoxSettingItem* SidetoneRow() const { return m_sidetone; }
    CheckBoxSettingItem* PromptVoiceRow() const { return m_promptVoice; }
    CheckBoxSettingItem* MuteIndicatorRow() const { return m_muteIndicator; }
    CheckBoxSettingItem* BusyLightRow() const { return m_busyLight; }

signals:
    void PromptVoiceChanged(bool on);
    void MuteindicatorChanged(bool on);
    void BusylightChanged(bool on);
    void SmartMuteChanged(bool on);
    void AutophonecallpickupChanged(bool on);
    void AutoaudiopauseChanged(bool on);
    void AutoaudioplayChanged(bool on);
    void SidetoneChanged(bool on);
    void WearingSensitivityChanged(uchar value);

private:
    CheckBoxSettingItem* AddSwitch(HXCardControl* card, const char* objectName, void (HeadphoneSettingView::*signal)(bool));
    void ApplyInfo();
    void UpdateVisibility();

    BtDevice6150Info m_info;
    bool m_wearingSupported = true;
    bool m_smartMuteVisible = true;
    HXListPanel* m_list = nullptr;
    HXCardControl* m_smartControlCard = nullptr;
    HXCardControl* m_soundCard = nullptr;
    HXCardControl* m_lightsCard = nullptr;
    CheckBoxSettingItem* m_autoCall = nullptr;
    CheckBoxSettingItem* m_autoPlay = nullptr;
    CheckBoxSettingItem* m_autoPause = nullptr;
    CheckBoxSettingItem* m_smartMute = nullptr;
    ToggleButtonGroupSettingItem* m_wearing = nullptr;
    CheckBoxSettingItem* m_sidetone = nullptr;
    CheckBoxSettingItem* m_promptVoice = nullptr;
    CheckBoxSettingItem* m_muteIndicator = nullptr;
    CheckBoxSettingItem* m_busyLight = nullptr;
};
