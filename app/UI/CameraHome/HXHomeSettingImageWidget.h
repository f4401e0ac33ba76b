#pragma once
// The side panel's image section: brightness, sharpness, saturation and contrast, each a slider
// with a decrease and an increase button and its number. Every value change is emitted at once;
// the camera's range answers set each slider's range, step and value; a release of a slider is a
// usage event with its value. A slider counts in the camera's units and stands on a whole step
// from its minimum; the number shows the slider's value.

#include "Camera/CameraSettingTypes.h"

#include <QWidget>

#include <memory>

class QSlider;

class HXHomeSettingImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit HXHomeSettingImageWidget(QWidget* parent = nullptr);
    ~HXHomeSettingImageWidget() override;

    void setBrightnessValue(int value);
    void setContrastValue(int value);
    void setSaturationValue(int value);
    void setSharpnessValue(int value);
    // What Reset gives the property's slider: 50 on a 0-100 range, the middle of another.
    int resetValue(enum_property property) const;

signals:
    void sigBrightnessValueChanged(int value);
    void sigSharpnessValueChanged(int value);
    void sigSaturationValueChanged(int value);
    void sigContrastValueChanged(int value);

public slots:
    void onRetranslateUi();
    void on_pushButton_left_brightness_clicked();
    void on_pushButton_right_brightness_clicked();
    void on_pushButton_left_sharpness_clicked();
    void on_pushButton_right_sharpness_clicked();
    void on_pushButton_left_saturation_clicked();
    void on_pushButton_right_saturation_clicked();
    void on_pushButton_left_contrast_clicked();
    void on_pushButton_right_contrast_clicked();

private slots:
    void onRangeAnswer(RangeInf range);

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};
