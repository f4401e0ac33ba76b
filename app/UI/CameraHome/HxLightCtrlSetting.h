#pragma once
// The side panel's light page: the camera's fill light on or off, nine brightness steps, four
// colour-temperature presets, "Always on", "Automatic light adjustment", a reset and two help
// tips. The page keeps the light state; every user change sends all five values to the worker,
// and the worker's read-back only shows them. Automatic adjustment and always-on exclude each
// other; switching the light off clears both.

#include <QWidget>

#include <memory>

class HXTipTextWidget;
class ImageSwitch;

class HxLightCtrlSetting : public QWidget {
    Q_OBJECT
public:
    explicit HxLightCtrlSetting(QWidget* parent = nullptr);
    ~HxLightCtrlSetting() override;

    void retranslate();
    // Store a step (1-9) or a preset (0-3) for the next rendering, without sending.
    void setLightLumValue(int step) { m_lightLum = step; }
    void setLightTmpValue(int preset) { m_lightTmp = preset; }
    int lightLum() const { return m_lightLum; }
    int lightTmp() const { return m_lightTmp; }
    HXTipTextWidget* alwaysOnTip() const { return m_alwaysOnTip.get(); }
    HXTipTextWidget* autoAdjustTip() const { return m_autoAdjTip.get(); }

signals:
    void sigLightTempValueChanged(int value);

public slots:
    void onLightResetBtnClicked();

private:
    struct Form;
    void setLightLum(int step);
    void setLightTmp(int preset);
    void setLightOn(bool on);
    void applyOnStyle();
    void applyOffStyle();
    void sendLightParam();
    void onFinLightParams(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare);
    void onLightSwitchClicked();
    void onAutoModeClicked();
    void onAlwaysOnClicked();
    void showTip(HXTipTextWidget* tip, int usageEvent);

    std::unique_ptr<Form> m_form;
    ImageSwitch* m_lightOnSwitch = nullptr;
    ImageSwitch* m_autoModeSwitch = nullptr;
    ImageSwitch* m_alwaysOnSwitch = nullptr;
    std::unique_ptr<HXTipTextWidget> m_alwaysOnTip;
    std::unique_ptr<HXTipTextWidget> m_autoAdjTip;
    int m_lightLum = 0;
    int m_lightTmp = 0;
    QString m_offStyleSheet;
    QString m_onStyleSheet;
};
