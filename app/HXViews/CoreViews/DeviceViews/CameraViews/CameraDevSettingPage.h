#pragma once
// The "Video" page of a camera: stream resolution, field of view with Self-Frame, a pan/tilt/
// zoom framing tool in place of the field-of-view buttons, horizontal flip and anti-flicker.
// Resolution, frame rate and output mode are stored for the next stream start; the others go
// to the camera at once. Each user action is reported as a usage event. The page reads the
// camera once per load, in one queued call, and applies the corrections the stored size needs
// (USB 2.0, HDR) there as well.

#include "Controls/SliderRange.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraPageView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSize>

class CheckBoxSettingItem;
class HXButton;
class HXHelpTipDiolog;
class HXSlider;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ToggleButtonGroupSettingItem;

class CameraDevSettingPage : public CameraPageView {
    Q_OBJECT
public:
    // Resolution kinds and their landscape sizes.
    enum ResolutionKind { R360P = 0, R640P = 1, R720P = 2, R1080P = 3, R2K = 4, R4K = 5, R1080Portrait = 6 };
    static QSize KindSize(int kind);
    static QString KindLabel(int kind);
    // A resolution button: its label and the kind it stands for.
    struct ResolutionButton {
        const char* label;
        int kind;
    };

    CameraDevSettingPage(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr,
                         std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    // What a load reads: the rows the page has, and the resolution kinds with a button.
    struct LoadedRows {
        bool resolution = false;
        bool fov = false;
        bool flip = false;
        bool zoom = false;
        bool wheel = false;
        bool antiFlicker = false;
        QSet<int> resolutionKinds;
        bool operator==(const LoadedRows& other) const;
    };
    // The rows this page's InitUi builds when no model changes it.
    static LoadedRows DefaultRows();
    // The rows the built page has.
    LoadedRows RowsShown() const;

    void RetranslateUi() override;
    void InitUi() override;
    // Reads the values of the rows shown.
    void LoadDeviceValues() override;
    // Reads the values of the given rows; the reply, on the GUI thread once the page is built,
    // fills the rows there are.
    void LoadValuesOf(const LoadedRows& rows);
    void InitConnections() override;
    virtual void InitResolutionItem();
    virtual void InitFovItem();
    virtual void InitFovButtons();
    virtual void InitWheelTool();
    virtual void InitAntiFlickerItem();
    virtual void InitFrameOffset();
    virtual void InitZoom();
    virtual void InitFovTitle();
    virtual void InitHorizontalFlipItem();
    virtual void OnHorizontalFlipChanged(bool on);
    virtual void OnResolutionChanged(int kind);
    virtual void OnFovChanged(int id);
    virtual void OnAntiFlickerSwitched(bool on);
    virtual void OnWheelClicked(btnType type);
    virtual void OnSwitchFovMode();
    virtual void OnZoomChanged(int position);
    virtual void OnResetFraming();
    virtual void AddSeparatorLine(int top, int bottom);
    HXHelpTipDiolog* FovHelp();
    HXHelpTipDiolog* AntiFlickerHelp();
    void OnAntiFlickerFrequencyClicked(int id);
    void OnHdrChanged(bool on);

    ToggleButtonGroupSettingItem* ResolutionItem() const { return m_resolutionItem; }
    QButtonGroup* FovGroup() const { return m_fovGroup; }
    QButtonGroup* FrequencyGroup() const { return m_frequencyGroup; }
    CheckBoxSettingItem* FlipItem() const { return m_flipItem; }
    CheckBoxSettingItem* AntiFlickerItem() const { return m_antiFlickerItem; }
    QWidget* FrequencyRow() const { return m_frequencyRow; }
    QWidget* FovRow() const { return m_fovRow; }
    QWidget* WheelBlock() const { return m_wheelBlock; }
    CameraWheelTool* WheelTool() const { return m_wheelTool; }
    HXSlider* ZoomSlider() const { return m_zoomSlider; }
    HXButton* SwitchButton() const { return m_switchButton; }
    HXButton* ResetButton() const { return m_resetButton; }
    int FramingMode() const { return m_framingMode; }
    bool IsUsb3() const { return m_usb3; }
    int Pan() const { return m_pan.value; }
    int Tilt() const { return m_tilt.value; }

signals:
    void s_resolutionHasChange(bool is4K);
    void s_resolutionChange();
    void startStreaming();
    // A resolution change, a field of view or a zoom reload is through the camera.
    void DeviceCallDone();

protected:
    // A device range; step 0 while it is not known.
    struct Axis {
        int value = 0, minimum = 0, maximum = 0, step = 0, defaultValue = 0;
    };
    // Reads the zoom range again and shows it on the slider.
    void ReloadZoom();
    // Shows a known range; an unknown one disables the slider.
    void ShowZoom(const Axis& zoom);
    SliderRange ZoomRange() const;
    // Puts the zoom slider on a step of the camera's range; returns that zoom.
    long ZoomOnStep();
    // Writes the slider's zoom, on a step of the camera's range.
    void SendZoom();
    // The field of view block in parent: its title row, the angle buttons, the framing tool, a
    // line and the flip row.
    void InitFovBlock(QWidget* parent);
    // Framing mode 0 shows the angle buttons, mode 1 the framing tool with its reset button.
    void ShowFraming(int mode);
    // A titled button group in a block of its own, added to the page.
    ToggleButtonGroupSettingItem* AddToggleBlock(const QString& objectName, const QString& title, QWidget*& block);
    // The resolution block with one button per entry, their ids in that order.
    void InitResolutionBlock(const QString& title, const ResolutionButton* buttons, int count);
    void OpenFrequencyRow(bool on);
    int ButtonOfKind(const QMap<int, int>& map, int kind) const;

    QWidget* m_resolutionBlock = nullptr;
    ToggleButtonGroupSettingItem* m_resolutionItem = nullptr;
    QMap<int, int> m_resolutionMap;
    QWidget* m_fovBlock = nullptr;
    QVBoxLayout* m_fovLayout = nullptr;
    QWidget* m_titleRow = nullptr;
    QLabel* m_titleLabel = nullptr;
    HXButton* m_helpButton = nullptr;
    QWidget* m_fovRow = nullptr;
    QButtonGroup* m_fovGroup = nullptr;
    QMap<int, int> m_fovMap;
    QWidget* m_wheelBlock = nullptr;
    QWidget* m_frameOffsetColumn = nullptr;
    QLabel* m_frameOffsetLabel = nullptr;
    CameraWheelTool* m_wheelTool = nullptr;
    QWidget* m_zoomColumn = nullptr;
    QLabel* m_zoomLabel = nullptr;
    HXSlider* m_zoomSlider = nullptr;
    int m_framingMode = 0;
    bool m_framingModeLoaded = false;
    HXButton* m_resetButton = nullptr;
    HXButton* m_switchButton = nullptr;
    QWidget* m_flipBlock = nullptr;
    CheckBoxSettingItem* m_flipItem = nullptr;
    QWidget* m_antiFlickerBlock = nullptr;
    CheckBoxSettingItem* m_antiFlickerItem = nullptr;
    QWidget* m_frequencyRow = nullptr;
    QButtonGroup* m_frequencyGroup = nullptr;
    QHBoxLayout* m_frequencyLayout = nullptr;
    QMap<int, int> m_frequencyMap;
    QPointer<HXHelpTipDiolog> m_fovHelp;
    QPointer<HXHelpTipDiolog> m_antiFlickerHelp;
    Axis m_pan;
    Axis m_tilt;
    Axis m_zoom;
    bool m_usb3 = true;
};
