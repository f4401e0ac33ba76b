#pragma once
// The 6154 headset's "More Settings" tab: voice prompts, auto shutdown and the three indicator
// lights. User changes come out as signals; the slots show a value without emitting.

#include "Controls/HXWidgetBase.h"

#include <memory>

class CheckBoxSettingItem;
class ComboBoxSettingItem;
class HXCardControl;
class IEventTrack;

class Setting6154View : public HXWidgetBase {
    Q_OBJECT
public:
    // The auto power-off values of the drop-down's entries, in order.
    static constexpr int kAutoPowerOffValues[4] = {0, 1, 4, 8};

    explicit Setting6154View(std::shared_ptr<IEventTrack> tracker, QWidget* parent = nullptr);
    void RetranslateUi() override;

    CheckBoxSettingItem* VoicePromptsRow() const { return m_voicePrompts; }
    ComboBoxSettingItem* AutoShutdownRow() const { return m_autoShutdown; }
    CheckBoxSettingItem* PowerOnIndicatorRow() const { return m_powerOnLight; }
    CheckBoxSettingItem* MuteIndicatorRow() const { return m_muteLight; }
    CheckBoxSettingItem* BusyLightRow() const { return m_busyLight; }

signals:
    void mutePromptChanged(bool on);
    void autoPowerOffChanged(int value);
    void powerOnFlashingLightChanged(bool on);
    void muteIndicatorChanged(bool on);
    void busyLightChanged(bool on);

public slots:
    void setMutePrompt(bool on);
    // Every entry of that value becomes current; a value of no entry changes nothing.
    void setAutoPowerOff(int value);
    void setPowerOnFlashingLight(bool on);
    void setMuteIndicator(bool on);
    void setBusyLight(bool on);

private:
    CheckBoxSettingItem* IndicatorRow(HXCardControl* card, const char* picture, int eventValue);

    std::shared_ptr<IEventTrack> m_tracker;
    HXCardControl* m_soundCard = nullptr;
    HXCardControl* m_controlsCard = nullptr;
    HXCardControl* m_lightsCard = nullptr;
    CheckBoxSettingItem* m_voicePrompts = nullptr;
    ComboBoxSettingItem* m_autoShutdown = nullptr;
    CheckBoxSettingItem* m_powerOnLight = nullptr;
    CheckBoxSettingItem* m_muteLight = nullptr;
    CheckBoxSettingItem* m_busyLight = nullptr;
};
