#pragma once
// The "Image" page of a camera: brightness, sharpness, saturation and contrast sliders with
// their values, and a "Reset" button. A slider counts in the device's own units, from its
// minimum to its maximum in whole steps; moving it writes that value to the camera (the latest
// value of a drag wins) and its label shows the same value. Each changed control is reported
// once, two seconds after the last move, with its final value, in row order. Reset asks for 50
// on a 0-100 control and for the middle of any other range.

#include "Controls/SliderRange.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraPageView.h"

#include <QList>
#include <QMap>

#include <cstdint>

class HXSlider;
class QLabel;
class QPushButton;
class QTimer;

class CameraImageProcPage : public CameraPageView {
    Q_OBJECT
public:
    enum ControlType { Brightness = 0, Sharpness = 1, Saturation = 2, Contrast = 3 };
    static constexpr int kRows = 4;
    static constexpr int kReportDelayMs = 2000;
    static constexpr int kResetValue = 50;

    CameraImageProcPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                        std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    void RetranslateUi() override;
    void InitUi() override;
    void LoadDeviceValues() override;
    void InitConnections() override;
    virtual void InitPictureProcessWidget();
    // Writes the value a slider position stands for; the row argument is not used.
    virtual void SetDeviceValue(int row, int type, int position);
    virtual void InitResetWidget();
    virtual void ReportChangedValues();
    void ResetValues();

    QList<HXSlider*> Sliders() const { return m_sliders; }
    QList<QLabel*> ValueLabels() const { return m_valueLabels; }
    QPushButton* ResetButton() const { return m_resetButton; }
    QTimer* ReportTimer() const { return m_reportTimer; }
    // The pause between the last move and the report (two seconds unless a test says otherwise).
    void SetReportDelayMs(int delayMs) { m_reportDelayMs = delayMs; }

protected:
    struct Range : SliderRange {
        bool known = false;
    };
    void OnSliderMoved(int row, int position);
    void ShowRange(int row, long value, const Range& range);
    // The value Reset asks for on a row.
    long ResetValueOf(int row) const;
    // Puts the row's slider on the nearest value its control takes; returns that value.
    int SnapSlider(int row, int position);
    // Puts the row's slider on a value its control takes, writes that value and shows it.
    void WriteSlider(int row, int position);
    // The report comes a full pause after the latest change.
    void RestartReport();

    QWidget* m_resetWidget = nullptr;
    QWidget* m_pictureProcessWidget = nullptr;
    QList<QLabel*> m_nameLabels;
    QList<HXSlider*> m_sliders;
    QPushButton* m_resetButton = nullptr;
    QMap<int, int> m_controlTypes;
    QList<QLabel*> m_valueLabels;
    QTimer* m_reportTimer = nullptr;
    uint32_t m_changedRows = 0;
    int m_reportDelayMs = kReportDelayMs;
    Range m_ranges[kRows];
};
