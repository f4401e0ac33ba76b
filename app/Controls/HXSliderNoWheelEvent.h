#pragma once
// A vertical slider that shows its value in a blue bubble beside the handle while the pointer is
// over it, and never takes the mouse wheel.

#include <QSlider>

class HXToolTip;

class HXSliderNoWheelEvent : public QSlider {
    Q_OBJECT
public:
    HXSliderNoWheelEvent();

    // Shows the value tip beside the handle (only while the tip is enabled).
    void ShowValueTip();
    void SetValueTipEnabled(bool enabled) { m_tipEnabled = enabled; }
    bool IsValueTipEnabled() const { return m_tipEnabled; }
    // The bubble's text (the value) and side (1: right of the slider).
    void SetTipText(const QString& text);
    QString TipText() const { return m_tipText; }
    void HideValueTip();
    // The vertical offset of the tip from the slider's middle for the current value.
    int TipOffsetY() const;

    HXToolTip* ValueTip() const { return m_tip; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    HXToolTip* m_tip = nullptr;
    int m_tipSide = 1;
    QString m_tipText;
    bool m_tipEnabled = false;
};
