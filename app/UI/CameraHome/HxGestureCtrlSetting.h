#pragma once
// The side panel's gesture section: hand-gesture recognition on or off, and the action of each
// of the four gestures (paper, scissors, rock, photo frame). Choices go to the camera through the
// worker as (gesture id, action code); the camera's answer only shows them. Turning recognition
// on outside angle fine-tuning mode asks first: Confirm has the mode section switch to angle
// fine-tuning, then turns recognition on; Cancel, or closing the prompt, leaves it off.

#include "Controls/HXTipWidget.h"

#include <QByteArray>
#include <QMap>
#include <QWidget>

#include <memory>

class GestureComboBox;
class ImageSwitch;

class HxGestureCtrlSetting : public QWidget {
    Q_OBJECT
public:
    explicit HxGestureCtrlSetting(QWidget* parent = nullptr);
    ~HxGestureCtrlSetting() override;

    void retranslate();
    // Sets the switch with no request (the mode section turns recognition off this way).
    void setGestureEnable(bool on);
    bool isGestureOn() const;
    HXTipWidget* conflictTip() { return &m_conflictTip; }
    // The action code of a translated action name; 0 for none.
    int actionCode(const QString& name) const;

public slots:
    void onGestureSwitchClicked();
    void on_comboBoxPaper_currentTextChanged(const QString& text);
    void on_comboBoxScissors_currentTextChanged(const QString& text);
    void on_comboBoxRock_currentTextChanged(const QString& text);
    void on_comboBoxPhotoFrame_currentTextChanged(const QString& text);
    void onsetGestureFromDevice(int sw, int paper, int scissors, int rock, int photoFrame);
    void onGetGestureUserData(QByteArray data);

private:
    struct Form;
    void onGestureSwitchToggled(bool on);
    void setCombosEnabled(bool enabled);
    void sendGesture(int gesture, const QString& text, const char* failLog);

    std::unique_ptr<Form> m_form;
    ImageSwitch* m_gestureOnSwitch = nullptr;
    QMap<int, QString> m_actionNames;
    bool m_firstRetranslate = true;
    HXTipWidget m_conflictTip;
};
