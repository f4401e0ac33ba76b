#pragma once
// The 5236 webcam's mini mode: a small frameless window (376 x 92) that takes the place of the
// main window. It drives the current camera directly: pan and tilt with the wheel, zoom, auto
// focus with the focus slider, face focus and AI noise reduction, and switches between the
// connected 5236 cameras through its device menu. Hints ("tips") cover the controls for three
// seconds, counting down on their button.
//
// One window per process (GetInstance), never destroyed before the process ends; the 5236 pages
// hand it the current camera and the connected devices and show it on top. Its maximise button
// leaves mini mode: the main window comes back, this window closes and exitMiniMode tells the
// control centre and the 5236 pages. GUI thread only; its camera calls run in order on a
// command queue of the current camera, so the window never waits for the camera.

#include "Controls/HXDialogBase.h"
#include "Controls/SliderRange.h"

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraWheelTool.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CameraDevice;
class DeviceCommandQueue;
class HXButton;
class HXMenuBtn;
class HXSlider;
class HXTitleMenu;
class IHXDevice;
class QAction;
class QActionGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

class Camera5236MiniWidget : public HXDialogBase {
    Q_OBJECT
public:
    static constexpr int kWidth = 376;
    static constexpr int kHeight = 92;
    static constexpr int kTipSeconds = 3;
    static constexpr int kTipTickMs = 1000;

    // The process-wide window, made on first use with no device and no parent.
    static Camera5236MiniWidget* GetInstance();
    // Runs `use` with the window once it is made (now, if it is), unless `context` is gone by
    // then: a listener that need not make the window itself.
    static void WhenMade(QObject* context, std::function<void(Camera5236MiniWidget*)> use);
    // The window if it was made, without making it.
    static Camera5236MiniWidget* ExistingInstance();

    explicit Camera5236MiniWidget(std::shared_ptr<CameraDevice> device, QWidget* parent = nullptr);
    ~Camera5236MiniWidget() override;

    // The camera to control and the devices of the switch menu. A current camera that is still
    // listed stays current; no camera means the camera was lost (the window says so).
    void UpdateDevices(std::shared_ptr<CameraDevice> device, QList<std::shared_ptr<IHXDevice>> devices);
    // Reads every control's state from the current camera; nothing without one.
    void RefreshFromDevice();
    void RetranslateUi() override;

    std::shared_ptr<CameraDevice> CurrentDevice() const { return m_device; }
    QList<std::shared_ptr<IHXDevice>> Devices() const { return m_devices; }
    // No camera call queued or running, for this camera or one the window left.
    bool CommandsIdle() const;

signals:
    // The user left mini mode; the device that was current.
    void exitMiniMode(std::shared_ptr<CameraDevice> device);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A device range; a control whose range is not known writes nothing.
    struct Range {
        long value = 0;
        long minimum = 0;
        long maximum = 0;
        long step = 0;
        long defaultValue = 0;
        bool known = false;
    };

    void BuildUi();
    QVBoxLayout* BuildWindowButtons();
    QWidget* BuildDevicePanel();
    QVBoxLayout* BuildZoomColumn();
    QWidget* BuildFocusColumn();
    QWidget* BuildFocusPanel();
    QWidget* BuildSoundModeButton();
    void BuildTip();
    void ConnectControls();

    void RebuildMenu();
    void ShowFocus(bool autoFocus, const Range& focus, bool face);
    void WriteFocus(int value, bool latestOnly);
    // Slider and value label usable only with auto focus off, face focus offered only with it on.
    void ApplyFocusState(bool autoFocus);
    void SetSoundPicture(bool on);

    void ShowTip(const QString& text);
    void HideTip();
    void OnTipTick();

    void OnClose();
    void OnMaximise();
    void OnMenuButtonClicked(bool checked);
    void OnMenuTriggered(QAction* action);
    void OnZoomIn();
    void OnZoomOut();
    void OnWheelClick(btnType type);
    void OnSoundModeClicked(bool checked);
    void OnAutoFocusToggled(bool on);
    void OnFocusChanged(int value);
    SliderRange FocusRange() const;
    void OnFaceFocusToggled(bool on);

    // "Helmix V35 Webcam" shows as "V35".
    static QString ShortName(QString name);
    QString SoloFrameTip() const;
    QString WidestViewTip() const;

    // The current camera's queue, made when the camera changes; the queue of a camera the
    // window left lives on until its calls have run.
    DeviceCommandQueue* Commands();

    std::shared_ptr<CameraDevice> m_device;
    std::unique_ptr<DeviceCommandQueue> m_commands;
    std::weak_ptr<CameraDevice> m_commandsDevice;
    std::vector<std::unique_ptr<DeviceCommandQueue>> m_leftCommands;
    QList<std::shared_ptr<IHXDevice>> m_devices;
    QList<QAction*> m_actions;
    QActionGroup* m_actionGroup = nullptr;
    Range m_zoom;
    Range m_pan;
    Range m_tilt;
    Range m_focus;
    bool m_soloFrame = false;
    int m_countdown = kTipSeconds;
    QTimer* m_tipTimer = nullptr;

    HXButton* m_closeButton = nullptr;
    HXButton* m_minButton = nullptr;
    HXButton* m_maxButton = nullptr;
    QLabel* m_deviceName = nullptr;
    HXMenuBtn* m_menuButton = nullptr;
    HXTitleMenu* m_menu = nullptr;
    CameraWheelTool* m_wheel = nullptr;
    HXButton* m_zoomInButton = nullptr;
    HXButton* m_zoomOutButton = nullptr;
    QWidget* m_focusColumn = nullptr;
    QLabel* m_autoFocusLabel = nullptr;
    QCheckBox* m_autoFocusBox = nullptr;
    HXSlider* m_focusSlider = nullptr;
    QLabel* m_focusValue = nullptr;
    QWidget* m_faceFocusRow = nullptr;
    QLabel* m_faceFocusLabel = nullptr;
    QCheckBox* m_faceFocusBox = nullptr;
    HXButton* m_soundModeButton = nullptr;
    QLabel* m_soundModeLabel = nullptr;
    QLabel* m_soundModePicture = nullptr;
    QWidget* m_tip = nullptr;
    QLabel* m_tipText = nullptr;
    QPushButton* m_tipButton = nullptr;
};

Q_DECLARE_METATYPE(std::shared_ptr<CameraDevice>)
