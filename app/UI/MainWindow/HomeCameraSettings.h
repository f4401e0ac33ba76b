#pragma once
// The camera frame's settings flow and the stored camera parameters: the side panel's values
// become requests to the camera-settings worker and are stored per device; a camera set up again
// gets the stored values back. The panel's modes are HomeCameraModes', which this owns and lends
// the parameters. The main window owns it and forwards its slots of the same names here. GUI
// thread only.

#include "UI/CameraHome/CammeraParamSet.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/MainWindow/HomeCameraModes.h"

#include <QObject>
#include <QString>

class HXEventTrackManager;
class HXHomeSettingWidget;
class HXHomeWindow;
class HXTipWidget;
class HomeFrameLayout;
struct Ui_HXHomeWindow;
// A side-panel value as the camera takes it (HomeCameraSettings.cpp).
struct CameraPanelValue;

class HomeCameraSettings : public QObject {
    Q_OBJECT
public:
    HomeCameraSettings(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                       HXEventTrackManager& eventTrack);

    // The worker's set-up: the restore a second later, the ranges at once.
    void connectDeviceSetup();
    // The firmware tips of the mode panel (made once) and the worker's HDR and anti-flicker answer.
    void connectWorker();
    // The side panel's values and modes.
    void connectPanel(HXHomeSettingWidget* panel);
    void retranslateTips() { m_modes.retranslateTips(); }

    // The side panel's values: each goes to the camera while its preview runs (white balance,
    // focus and brightening also need the firmware's support) and is stored for the device.
    void onBrightnessChanged(int value);
    void onContrastChanged(int value);
    void onSaturationChanged(int value);
    void onSharpnessChanged(int value);
    void onWhiteBalanceChanged(int value);
    void onAutoWhiteBalanceChaged(bool on);
    void onFocusValueChanged(int value);
    void onAutoFocusChaged(bool on);
    void onBrighteningModeChanged(bool on);
    // Flip and light temperature are stored also without a preview.
    void onHFlip(bool on);
    void onLightTempChanged(int value);
    // The image section's reset: every image value back to its default, on camera, panel and file.
    void onRest();

    // The four scene modes and the mode panel's values (HomeCameraModes).
    void onCustomMode() { m_modes.onCustomMode(); }
    void onPersonalMode() { m_modes.onPersonalMode(); }
    void onLiveMode() { m_modes.onLiveMode(); }
    void onConferenceMode() { m_modes.onConferenceMode(); }
    void onModeStatus(HXHomeSettingMode::ModeStatus status) { m_modes.onModeStatus(status); }
    void applyModeStatus(HXHomeSettingMode::ModeStatus status, bool save) { m_modes.applyModeStatus(status, save); }

    // A second after the camera was set up: the panel and the stored values are applied again.
    void onDeviceSetupReady();
    void onRestartDevice();
    // At every set-up: the camera's ranges of properties 1 to 11 for the panels.
    void slot_deviceSetupReady();
    // The camera's HDR and anti-flicker state after a set-up; restores the stored values.
    void onsetupDefaultValue(const QString& requestId, bool hdr, int antiFlickerHz);

    // Loads the stored values of a serial number (defaults first); false without a file.
    bool readLocalValue(const QString& sn);
    // Stores the values in the current device's file; `withModeTable` also updates the entry
    // of the current scene mode.
    bool saveDeviceImageState(bool withModeTable);
    void reloadCameraParamSet() { m_modes.reloadCameraParamSet(); }
    // The preview starts with the stored resolution, or once a restore has read it.
    void startCameraPreview();
    // The settings page's restore: the camera goes back to its factory settings.
    void onRestoreDefaults();

    const DeviceImageState& params() const { return m_params; }
    bool isHdrOn() const { return m_modes.isHdrOn(); }
    bool isAntiFlickerOn() const { return m_modes.isAntiFlickerOn(); }
    int antiFlicker60Hz() const { return m_modes.antiFlicker60Hz(); }
    bool isPreviewStartPending() const { return m_modes.isPreviewStartPending(); }
    bool isSetupRestorePending() const { return m_readingSetupRanges; }
    QString defaultValuesRequestId() const { return m_defaultValuesRequestId; }
    // The firmware's support of white balance, focus and brightening.
    void setFeatureSupport(bool whiteBalance, bool focus, bool brightening);
    bool isWhiteBalanceSupported() const { return m_whiteBalanceSupported; }
    bool isFocusSupported() const { return m_focusSupported; }
    bool isBrighteningSupported() const { return m_brighteningSupported; }
    HXTipWidget* hdrUnavailableTip() const { return m_modes.hdrUnavailableTip(); }
    HXTipWidget* antiFlickerUnavailableTip() const { return m_modes.antiFlickerUnavailableTip(); }

private:
    HXHomeSettingWidget* settingsPanel() const;
    // Sends a value (an automatic mode: on or off) to the running camera, keeps and stores it;
    // nothing while no preview runs or when `take` is false (the camera lacks the control, or the
    // panel is being filled from the camera's ranges).
    void sendValue(const CameraPanelValue& value, bool take, int number);
    void sendAutoMode(const CameraPanelValue& value, bool take, bool on);
    // A value slot's `take`: the feature is there and the panel is not reading the camera's ranges.
    bool takes(bool supported = true) const { return supported && !m_readingSetupRanges; }
    void restoreStoredValues(bool wheelMode, bool hdr, int antiFlickerHz);
    void restoreImageValues(HXHomeSettingWidget* panel, bool readCurrent, DeviceImageState stored);
    void sendLegacyEvent(int eventId);

    HXHomeWindow& m_window;
    Ui_HXHomeWindow& m_form;
    HomeFrameLayout& m_frameLayout;
    HXEventTrackManager& m_eventTrack;
    // The values of the parameter file, by its keys; the modes change them too.
    DeviceImageState m_params;
    bool m_whiteBalanceSupported = false;
    bool m_focusSupported = false;
    bool m_brighteningSupported = false;
    // From the set-up's range request until its restore: the panels show the camera's own
    // values, which must not overwrite the stored ones.
    bool m_readingSetupRanges = false;
    QString m_defaultValuesRequestId;
    // After m_params, which it keeps a reference to.
    HomeCameraModes m_modes;
};
