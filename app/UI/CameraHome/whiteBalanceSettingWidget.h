#pragma once
// The side panel's white-balance row: an "Auto White Balance" switch and, while it is off, a
// colour-temperature slider (2300K to 6500K) whose moves are written to the camera at once and
// announced for storing half a second after the last move.

#include <QWidget>

#include <memory>

class AutoManualSlider;
class ImageSwitch;
class QLabel;
class QSlider;

class whiteBalanceSettingWidget : public QWidget {
    Q_OBJECT
public:
    explicit whiteBalanceSettingWidget(QWidget* parent = nullptr);
    ~whiteBalanceSettingWidget() override;

    void setWhiteBalance(int value);
    void setAutoWhiteBalance(bool on);
    void retranslate();
    AutoManualSlider* control() const { return m_control; }

signals:
    void autoWhiteBalanceChanged(bool on);
    void whiteBalanceChanged(int value);

private:
    QLabel* m_label = nullptr;
    QLabel* m_min = nullptr;
    QLabel* m_max = nullptr;
    QSlider* m_slider = nullptr;
    ImageSwitch* m_switch = nullptr;
    AutoManualSlider* m_control = nullptr;
};
