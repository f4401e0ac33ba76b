#pragma once
// A slider on which the mouse wheel has no effect (the camera image panel's sliders).

#include <QSlider>

class HXSliderNoWheel : public QSlider {
    Q_OBJECT
public:
    explicit HXSliderNoWheel(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
