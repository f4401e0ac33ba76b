#pragma once
// What the focus and the white-balance sections share: an automatic switch and a manual slider
// for one camera property. While the switch is off every slider change is written to the camera
// at once (as a manual value) and announced for storing only once the slider has been still for
// the save delay (500 ms); a value tip follows the handle while the pointer is over the slider.
// The camera's range answers for the property and for its automatic switch set the slider and
// the switch. The owner builds the widgets and forwards the two signals under its own names.

#include "Camera/CameraSettingTypes.h"

#include <QObject>
#include <QTimer>

class HXToolTip;
class ImageSwitch;
class QSlider;
class QWidget;

class AutoManualSlider : public QObject {
    Q_OBJECT
public:
    struct Setup {
        enum_property valueProperty;
        enum_property autoProperty;
        // Text before the range of a value answer, and before the value of a switch answer.
        const char* rangeLog;
        const char* autoLog;
        // The tip's vertical offset above the owner.
        int tipOffsetY;
    };

    // `manualPart` is what shows only while the switch is off (the slider or its row).
    AutoManualSlider(const Setup& setup, QWidget* owner, ImageSwitch* autoSwitch, QSlider* slider,
                     QWidget* manualPart);

    static constexpr int kSaveDelayMs = 500;
    void setSaveDelayMs(int ms) { m_saveTimer.setInterval(ms); }
    bool isSavePending() const { return m_saveTimer.isActive(); }
    HXToolTip* valueTip() const { return m_tip; }

    // The switch's state is announced, a manual value written and the manual part shown or hidden.
    void apply();
    void setAuto(bool on);
    // Sets the slider, then writes the value when the switch is off.
    void setValue(int value);
    // Starts taking the worker's range answers.
    void listen();
    // The tip's horizontal offset for the slider's value: it follows the handle; at the start of
    // the slider over an empty range.
    int tipOffsetX() const;

signals:
    void autoChanged(bool on);
    void valueSaved(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSliderValue(int value);
    void onRange(RangeInf range);
    void write(int value);
    void showTip();

    Setup m_setup;
    QWidget* m_owner;
    ImageSwitch* m_switch;
    QSlider* m_slider;
    QWidget* m_manualPart;
    HXToolTip* m_tip;
    QTimer m_saveTimer;
};
