#pragma once
// The "Light" page of a camera with a fill light: the light switch, nine brightness levels,
// four colour temperatures, "Always On" and automatic adjustment, and "Reset". Every action
// writes the whole light block (switch, automatic, colour level, brightness level 1-9, angle
// switch = not always on) and reports a usage event. Always on and automatic exclude each
// other; with the light off neither can be switched on and level clicks are ignored.
//
// The block is read once when the page is made and again on every show; a show read that
// fails changes nothing, one that reports another switch state takes the device's state.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraPageView.h"

#include <QList>
#include <QString>

#include <cstdint>

class CheckBoxSettingItem;
class HXButton;
class HXHelpTipDiolog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ToggleButtonGroupSettingItem;

class CameraLightPage : public CameraPageView {
    Q_OBJECT
public:
    CameraLightPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                    std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    void RetranslateUi() override;
    void InitUi() override;
    void LoadDeviceValues() override;
    void InitConnections() override;
    virtual void RefreshLightUi();
    virtual void ShowBrightnessLevel(int level);
    virtual void ShowColorTemperatureLevel(int level);
    virtual void RefreshResetButton();
    virtual void RefreshColorTemperatureStyle();
    virtual void OnAlwaysOnToggled(bool checked);
    virtual void OnAutoAdjustToggled(bool checked);
    virtual void OnLightToggled(bool checked);
    virtual void OnBrightnessLevelClicked(int id);
    virtual void OnColorTemperatureClicked(int id);
    virtual void InitLightProcWidget();
    virtual void InitLightItem();
    virtual void InitBrightnessItem();
    virtual void InitColorTemperatureItem();
    virtual void InitAlwaysOnItem();
    virtual void InitAutoAdjustItem();
    virtual void InitResetWidget();
    void AddSeparator(int top, int bottom);
    void OnReset();

    bool LightOn() const { return m_lightOn; }
    bool AlwaysOn() const { return m_alwaysOn; }
    bool AutoAdjust() const { return m_autoAdjust; }
    int BrightnessIndex() const { return m_brightnessIndex; }
    int ColorTemperatureLevel() const { return m_colorLevel; }
    QList<HXButton*> BrightnessButtons() const { return m_brightnessButtons; }
    QList<HXButton*> ColorTemperatureButtons() const { return m_colorButtons; }
    QPushButton* ResetButton() const { return m_resetButton; }

signals:
    // A show read is on the page (whether or not it changed anything).
    void ShowReadDone();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Block {
        bool ok = false;
        bool on = false;
        bool automatic = false;
        uint16_t colorLevel = 0;
        uint16_t brightness = 0;
        bool angleSwitch = false;
    };
    static Block ReadBlock(CameraDevice& camera);
    void TakeBlock(const Block& block);
    void WriteLightBlock(int eventId, const QString& value);
    // A switch row of the panel with its help button and the help dialog behind it.
    CheckBoxSettingItem* AddHelpedSwitch(const char* objectName, const QString& title, bool checked,
                                         const char* picture, const QString& text, QPointer<HXHelpTipDiolog>& help);
    void SetLightStateProperty();
    void ShowCheckedStates();
    static void Repolish(QWidget* widget);

    bool m_lightOn = false;
    bool m_alwaysOn = false;
    bool m_autoAdjust = false;
    uint16_t m_brightnessIndex = 0;
    uint16_t m_colorLevel = 0;

    QWidget* m_lightPanel = nullptr;
    QVBoxLayout* m_panelLayout = nullptr;
    CheckBoxSettingItem* m_lightItem = nullptr;
    ToggleButtonGroupSettingItem* m_brightnessItem = nullptr;
    ToggleButtonGroupSettingItem* m_colorItem = nullptr;
    CheckBoxSettingItem* m_alwaysOnItem = nullptr;
    CheckBoxSettingItem* m_autoItem = nullptr;
    QList<HXButton*> m_brightnessButtons;
    QList<HXButton*> m_colorButtons;
    QLabel* m_labelDark = nullptr;
    QLabel* m_labelBright = nullptr;
    QLabel* m_labelCool = nullptr;
    QLabel* m_labelWarm = nullptr;
    QWidget* m_resetWidget = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPointer<HXHelpTipDiolog> m_alwaysOnHelp;
    QPointer<HXHelpTipDiolog> m_autoHelp;
    QString m_colorImages[4];
    QString m_maskedImage;
};
