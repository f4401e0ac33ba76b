#pragma once
// A titled vertical slider with an optional scale of ticks and numbers beside it (the
// receiver's equaliser). Title position 23 puts the title under the slider, any other value
// above it; scale side 11 puts the scale left of the slider, 12 right of it.

#include <QWidget>

class HXSliderNoWheelEvent;
class QHBoxLayout;
class QLabel;

class HXVerticalSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitleBelow = 23;
    static constexpr int kScaleLeft = 11;
    static constexpr int kScaleRight = 12;

    HXVerticalSlider(int minimum, int maximum, QWidget* parent = nullptr, int titlePosition = kTitleBelow);
    HXVerticalSlider(int minimum, int maximum, int titlePosition, bool showScale, int scaleSide,
                     QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    void SetValueTipEnabled(bool enabled);
    // Sets the value without emitting valueChanged.
    void SetValue(int value);
    int Value() const;

    HXSliderNoWheelEvent* Slider() const { return m_slider; }
    QLabel* TitleLabel() const { return m_title; }
    QHBoxLayout* RowLayout() const { return m_row; }

public slots:
    void onSliderValueChanged(int value);

signals:
    void valueChanged(int value);

private:
    void InitLayout(int minimum, int maximum, int titlePosition, bool showScale, int scaleSide);
    void AddScaleTicks(int minimum, int maximum, int titlePosition);
    void AddScaleNumbers(int minimum, int maximum, int titlePosition);
    void RenewTip(int value);

    QHBoxLayout* m_row = nullptr;
    HXSliderNoWheelEvent* m_slider = nullptr;
    QLabel* m_title = nullptr;
    int m_scaleSpacing = 8;
};
