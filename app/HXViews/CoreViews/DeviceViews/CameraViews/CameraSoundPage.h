#pragma once
// The "Sound" page of a camera with microphones: the pick-up pattern (all around, angle 0, or a
// directional beam, angle 90) and AI noise reduction (sound mode 0 on, 1 plain). Each change
// goes to the camera and is reported as a usage event; a failed write is reported all the same.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraPageView.h"

#include <QPointer>

class CheckBoxSettingItem;
class HXHelpTipDiolog;
class ToggleButtonGroupSettingItem;

class CameraSoundPage : public CameraPageView {
    Q_OBJECT
public:
    CameraSoundPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                    std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    void RetranslateUi() override;
    void InitUi() override;
    void LoadDeviceValues() override;
    void InitConnections() override;
    // Reads the sound mode again and sets the AI switch, its handler included.
    void RefreshSoundMode();

    ToggleButtonGroupSettingItem* DirectionItem() const { return m_directionItem; }
    CheckBoxSettingItem* AiSwitch() const { return m_aiSwitch; }

private:
    void InitDirectionItem();
    void ApplyDirectionStyle();

    QWidget* m_directionBlock = nullptr;
    ToggleButtonGroupSettingItem* m_directionItem = nullptr;
    QPointer<HXHelpTipDiolog> m_helpDialog;
    QWidget* m_soundModeBlock = nullptr;
    CheckBoxSettingItem* m_aiSwitch = nullptr;
};
