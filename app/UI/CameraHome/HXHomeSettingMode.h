#pragma once
// The side panel's mode section: resolution, frame rate, field-of-view presets and framing,
// angle fine-tuning (pan, tilt and zoom), HDR and anti-flicker. Which rows a camera model has,
// their labels and places follow the catalogue's current type. Every user choice is one
// ModeStatus on sigModeStatus (a click on the option already shown emits nothing); only angle
// fine-tuning talks to the worker itself. setModeStatus shows settings without emitting.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"
#include "Camera/CameraSettingTypes.h"
#include "Controls/HXTipWidget.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class ImageSwitch;
class QPushButton;
class hxCheckBoxBtn;
class wheelTool;

class HXHomeSettingMode : public QWidget {
    Q_OBJECT
public:
    enum ModeStatus {
        res_360P = 0,
        res_720P = 1,
        res_1080P = 2,
        res_2K = 3,
        fps_30 = 4,
        fps_60 = 5,
        help_fixed = 6,
        help_flex = 7,
        help_hdr = 8,
        help_anti = 9,
        fov_78 = 10,
        fov_90 = 11,
        fov_115 = 12,
        frame_auto = 13,
        frame_self = 14,
        fov_65 = 15,
        fov_95 = 16,
        hdr_on = 17,
        hdr_off = 18,
        anti_on = 19,
        anti_off = 20,
        anti_50Hz = 21,
        anti_60Hz = 22,
    };
    Q_ENUM(ModeStatus)

    explicit HXHomeSettingMode(QWidget* parent = nullptr);
    ~HXHomeSettingMode() override;

    // Shows stored settings: resolution by its height, frame rate, field-of-view index (0-2 the
    // presets, 3 Self-Frame, 4 Auto-Frame), the two switches, the anti-flicker row, the 60-Hz flag
    // and the dimming of a preset scene. Values outside their sets leave their row as it was.
    void setModeStatus(int height, int fps, int fovIndex, int hdr, int antiFlicker, int presetScene, int sixtyHz);
    // Checks preset button n (1-5 in the order of the field-of-view index) only.
    void setFovChecked(int n);

    bool isWheelMode() const { return m_wheelMode; }
    int fovIndex() const { return m_fovIndex; }
    int zoomStep() const { return m_zoomStep; }
    void setZoomDelayMs(int ms) { m_zoomTimer.setInterval(ms); }
    wheelTool* wheel() const { return m_wheel; }
    // The firmware a model needs for angle fine-tuning; the version read as a number from its first two parts.
    static double wheelFirmwareThreshold(int deviceType);
    static double firmwareNumber(const QString& version);

signals:
    void sigModeStatus(HXHomeSettingMode::ModeStatus status);

public slots:
    void onRetranslateUi();
    void onSwitchWheelConfirm();
    void onExitWheel();
    void on_pushButton_360_clicked();
    void on_pushButton_720_clicked();
    void on_pushButton_1080_clicked();
    void on_pushButton_1440_clicked();
    void on_pushButton_30_clicked();
    void on_pushButton_60_clicked();
    void on_pushButton_help_fixed_clicked();
    void on_pushButton_help_flex_clicked();
    void on_checkBox_78_clicked();
    void on_checkBox_90_clicked();
    void on_checkBox_115_clicked();
    void on_checkBox_auto_clicked();
    void on_checkBox_self_clicked();
    void onHDRClicked(bool on);
    void onFSSClicked(bool on);
    void on_pushButton_fss_50_clicked();
    void on_pushButton_fss_60_clicked();
    void on_pushButton_help_hdr_clicked();
    void on_pushButton_help_anti_clicked();
    void onSwitchWheel();
    void onSwitchWheelMode();
    void onDeviceTypeChg();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Form;
    void chooseOption(QList<QPushButton*> row, int chosen, int& index, int value, ModeStatus status);
    void styleRow(const QList<QPushButton*>& row, int selected);
    void choosePreset(int n);
    void layOutAntiFlicker(bool on);
    void onStartResult(int result);
    void onWheelClick(btnType type);
    void onRangeAnswer(RangeInf range);
    void onZoomTimeout();
    void onReset();
    QString deviceSn() const;

    int m_panelHeight = 605;
    std::unique_ptr<Form> m_form;
    ImageSwitch* m_hdrSwitch = nullptr;
    ImageSwitch* m_antiFlickerSwitch = nullptr;
    int m_fpsIndex = -1;
    int m_resolutionIndex = -1;
    int m_fovIndex = -1;
    int m_antiFlickerHz = -1;
    QPushButton* m_wheelSwitchButton = nullptr;
    bool m_wheelMode = false;
    wheelTool* m_wheel = nullptr;
    int m_zoomStep = 0;
    QTimer m_zoomTimer;
    HXTipWidget m_tipWidget;
    // A pan or tilt step waits for its read-back; further clicks meanwhile are dropped.
    bool m_stepPending = false;
};
