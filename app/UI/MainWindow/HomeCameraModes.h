#pragma once
// The side panel's modes: the four scene modes and the mode panel's values (resolution, frame
// rate, field of view, HDR, anti-flicker) as requests to the camera-settings worker, the preview's
// start with the stored resolution, and the modes' part of a restore after a set-up. The camera
// settings flow owns it and lends it the parameters it keeps and stores. GUI thread only.

#include "UI/CameraHome/CammeraParamSet.h"
#include "UI/CameraHome/HXHomeSettingMode.h"

#include <QObject>

#include <functional>

class HXEventTrackManager;
class HXHomeSettingWidget;
class HXHomeWindow;
class HXTipWidget;
class HomeFrameLayout;
class QWidget;
struct Ui_HXHomeWindow;
// A preset scene mode (HomeCameraModes.cpp).
struct CameraPresetScene;

class HomeCameraModes : public QObject {
    Q_OBJECT
public:
    // `params` are the flow's parameters, `store` writes them (true: with the scene-mode table's
    // entry); both outlive this.
    HomeCameraModes(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                    HXEventTrackManager& eventTrack, DeviceImageState& params,
                    std::function<bool(bool)> store);

    // The firmware tips of the mode panel (made once) and their buttons.
    void connectTips();
    void retranslateTips();

    void onCustomMode();
    void onPersonalMode();
    void onLiveMode();
    void onConferenceMode();
    void onModeStatus(HXHomeSettingMode::ModeStatus status);
    // One mode-panel value; `save` stores the values afterwards.
    void applyModeStatus(HXHomeSettingMode::ModeStatus status, bool save);
    // Applies the table entry of the current scene mode.
    void reloadCameraParamSet();
    // `read` tells whether the stored values were read: the preview starts with their resolution,
    // or once a restore has read it.
    void startCameraPreview(bool read);

    // While a set-up restore runs, a resolution the camera already got is not asked for again.
    void setRestoringSetup(bool restoring) { m_restoringSetup = restoring; }
    // The restore's part of the modes, after the image values: the camera's HDR and anti-flicker
    // state, the stored scene mode or field of view, and the mode panel.
    void restoreModes(bool wheelMode, bool hdr, int antiFlickerHz);
    // The settings page's restore, after the parameters went back to their defaults.
    void restoreDefaults();

    bool isHdrOn() const { return m_hdrOn; }
    bool isAntiFlickerOn() const { return m_antiFlickerOn; }
    int antiFlicker60Hz() const { return m_antiFlicker60Hz; }
    bool isPreviewStartPending() const { return m_previewStartPending; }
    HXTipWidget* hdrUnavailableTip() const { return m_hdrUnavailableTip; }
    HXTipWidget* antiFlickerUnavailableTip() const { return m_antiFlickerUnavailableTip; }

private:
    HXHomeSettingWidget* settingsPanel() const;
    void applyPresetScene(const CameraPresetScene& scene);
    // With a preview: the camera's request and the kept value; false for a refused HDR change.
    bool applyToCamera(HXHomeSettingMode::ModeStatus status, HXHomeSettingWidget* panel);
    // Without one: only the kept value.
    void keepModeStatus(HXHomeSettingMode::ModeStatus status);
    void showModeHelp(HXHomeSettingMode::ModeStatus status);
    // The mode panel shows the kept resolution and field of view with this frame rate and HDR.
    void showModeValues(HXHomeSettingWidget* panel, int fps, bool hdr);
    void applyFrameRate(int fps, HXHomeSettingWidget* panel);
    // False, with the HDR-unavailable tip, for a firmware without HDR.
    bool switchHdr(bool on, HXHomeSettingWidget* panel);
    void applyAntiFlicker(HXHomeSettingMode::ModeStatus status);
    void applyFieldOfView(HXHomeSettingMode::ModeStatus status);
    // Refuses HDR changes of a firmware older than 1.39 with the HDR-unavailable tip.
    bool hdrFirmwareAccepted();
    void centreOverWindow(QWidget* tip);
    // The watcher's resolution request; one the camera already got is not repeated by a restore.
    void requestResolution(int width, int height, int fps);
    void applyStoredFieldOfView();
    void sendLegacyEvent(int eventId);

    HXHomeWindow& m_window;
    Ui_HXHomeWindow& m_form;
    HomeFrameLayout& m_frameLayout;
    HXEventTrackManager& m_eventTrack;
    DeviceImageState& m_params;
    std::function<bool(bool)> m_store;
    bool m_hdrOn = false;
    bool m_antiFlickerOn = false;
    // 1 for 60 Hz, 0 for 50 Hz.
    int m_antiFlicker60Hz = 0;
    bool m_previewStartPending = false;
    bool m_restoringSetup = false;
    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    int m_requestedFps = 0;
    HXTipWidget* m_hdrUnavailableTip = nullptr;
    HXTipWidget* m_antiFlickerUnavailableTip = nullptr;
};
