#pragma once
// A slider whose mouse input can be switched off (a position display) and which never takes
// the mouse wheel.

#include <QSlider>

class HXSliderNoMouseEvent : public QSlider {
public:
    explicit HXSliderNoMouseEvent(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetMouseEnabled(bool enabled);
    bool IsMouseEnabled() const { return m_mouseEnabled; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_mouseEnabled = false;
};
