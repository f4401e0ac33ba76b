#pragma once
// The side panel's focus section: an "Auto Focus" switch and, while it is off, a focus slider
// whose moves drive the camera's manual focus at once. The switch is announced at once, the
// slider position half a second after the last move.

#include <QWidget>

#include <memory>

class AutoManualSlider;
class ImageSwitch;
class QLabel;
class QSlider;

class FocusSettingWidget : public QWidget {
    Q_OBJECT
public:
    explicit FocusSettingWidget(QWidget* parent = nullptr);
    ~FocusSettingWidget() override;

    void setAutoFocus(bool on);
    void setFocusValue(int value);
    void onRetranslateUi();
    AutoManualSlider* control() const { return m_control; }

signals:
    void autoFocusChanged(bool on);
    void focusValueChanged(int value);

private:
    QLabel* m_label = nullptr;
    QSlider* m_slider = nullptr;
    ImageSwitch* m_switch = nullptr;
    AutoManualSlider* m_control = nullptr;
};
