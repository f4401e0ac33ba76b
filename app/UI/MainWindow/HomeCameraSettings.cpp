#include "UI/MainWindow/HomeCameraSettings.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipWidget.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/CameraHome/StoredCameraParams.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>

#include <cmath>

// A value of the side panel that goes to the camera as a manual property: the property, the
// parameter that keeps it, and the log line's head (none for the quiet ones).
struct CameraPanelValue {
    enum_property property;
    int DeviceImageState::*kept;
    const char* logHead;
};

// A preset scene mode: the field of view and framing it asks for, the frame rate it asks for at
// 1920 x 1080, the field-of-view index it keeps and its usage record.
struct CameraPresetScene {
    enum class Framing { None, Self, Auto };
    int modeIndex;
    int fieldOfView;
    Framing framing;
    int fps;
    int degreeIndex;
    int eventId;
};

namespace {

using Mode = HXHomeSettingMode;

// Older usage records of the settings flow.
constexpr int kModeCustomEvent = 4;
constexpr int kModeLiveEvent = 5;
constexpr int kModeConferenceEvent = 6;
constexpr int kModePersonalEvent = 7;
constexpr int kModeGuideEvent = 8;
constexpr int kFps30Event = 12;
constexpr int kFps60Event = 13;
constexpr int kFixedAngleGuideEvent = 19;
constexpr int kFlexibleAngleGuideEvent = 20;
constexpr int kHdrOpenEvent = 21;
constexpr int kHdrGuideEvent = 22;
constexpr int kImageResetEvent = 53;
constexpr int kHdrCloseEvent = 89;

// The oldest firmware with HDR, and how far below it a version still counts as it.
constexpr float kHdrFirmware = 1.39f;
constexpr float kVersionTolerance = 0.001f;

constexpr int kManual = 2;

constexpr CameraPanelValue kBrightness{PROPERTY_BRIGHTNESS, &DeviceImageState::brightness, nullptr};
constexpr CameraPanelValue kContrast{PROPERTY_CONTRAST, &DeviceImageState::contrast, "onContrastChanged: "};
constexpr CameraPanelValue kSaturation{PROPERTY_SATURATION, &DeviceImageState::saturation, "onSaturationChanged: "};
constexpr CameraPanelValue kSharpness{PROPERTY_SHARPNESS, &DeviceImageState::sharpness, nullptr};
constexpr CameraPanelValue kWhiteBalance{PROPERTY_WHITE_BALANCE, &DeviceImageState::whiteBalance,
                                         "onWhiteBalanceChanged: "};
constexpr CameraPanelValue kAutoWhiteBalance{PROPERTY_AUTO_WHITE_BALANCE, &DeviceImageState::autoWhiteBalance,
                                             "onAutoWhiteBalanceChaged: "};
constexpr CameraPanelValue kFocus{PROPERTY_FOCUS, &DeviceImageState::focusValue, "onFocusValueChanged: "};
constexpr CameraPanelValue kAutoFocus{PROPERTY_AUTO_FOCUS, &DeviceImageState::autoFocus, "onAutoFocusChaged: "};

// The image section's four values with their panel setters, in the order a restore applies them.
// Contrast and saturation are restored through their slots (logged, and kept as restored);
// brightness and sharpness go to the camera as they are.
struct ImageValue {
    const CameraPanelValue* value;
    void (HXHomeSettingWidget::*show)(int);
    bool throughSlot;
};
const ImageValue kImageValues[] = {{&kBrightness, &HXHomeSettingWidget::setBrightness, false},
                                   {&kContrast, &HXHomeSettingWidget::setContrast, true},
                                   {&kSaturation, &HXHomeSettingWidget::setSaturation, true},
                                   {&kSharpness, &HXHomeSettingWidget::setSharpness, false}};

constexpr CameraPresetScene kPersonalScene{1, 2, CameraPresetScene::Framing::Self, 30, 3, kModePersonalEvent};
constexpr CameraPresetScene kLiveScene{2, 1, CameraPresetScene::Framing::None, 60, 1, kModeLiveEvent};
constexpr CameraPresetScene kConferenceScene{3, 1, CameraPresetScene::Framing::Auto, 30, 4, kModeConferenceEvent};

// The mode panel's resolutions.
struct Resolution {
    Mode::ModeStatus status;
    int width;
    int height;
};
constexpr Resolution kResolutions[] = {
    {Mode::res_360P, 640, 360}, {Mode::res_720P, 1280, 720}, {Mode::res_1080P, 1920, 1080}, {Mode::res_2K, 2560, 1440}};

// The fields of view and framings by the index they are kept as, without the per-model rule of a
// running camera.
struct FieldOfView {
    Mode::ModeStatus status;
    int degreeIndex;
};
constexpr FieldOfView kFieldsOfView[] = {
    {Mode::fov_78, 0}, {Mode::fov_90, 1}, {Mode::fov_115, 2}, {Mode::frame_auto, 4}, {Mode::frame_self, 3}};

template <class Entry, size_t N, class Match>
const Entry* Find(const Entry (&table)[N], Match match)
{
    for (const Entry& entry : table)
        if (match(entry))
            return &entry;
    return nullptr;
}

const Resolution* ResolutionOf(Mode::ModeStatus status)
{
    return Find(kResolutions, [status](const Resolution& resolution) { return resolution.status == status; });
}

const FieldOfView* FieldOfViewOf(Mode::ModeStatus status)
{
    return Find(kFieldsOfView, [status](const FieldOfView& view) { return view.status == status; });
}

QCameraSettingSyn* Worker()
{
    return QCameraSettingSyn::GetInstance();
}

bool PreviewRunning()
{
    return Worker()->IsStart();
}

int CurrentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

// The 5240, 5238 and 5244 name their angles 65, 78 and 95 degrees.
bool HasNarrowAngles(int type)
{
    return type == 3 || type == 4 || type == 6;
}

// 1 on, 2 off: an automatic mode as the camera takes it.
int AutoValue(bool on)
{
    return on ? 1 : 2;
}

// The window's texts keep the window's translation context.
QString WindowText(const char* text)
{
    return QCoreApplication::translate("HXHomeWindow", text);
}

} // namespace

HomeCameraSettings::HomeCameraSettings(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                                       HXEventTrackManager& eventTrack)
    : m_window(window),
      m_form(form),
      m_frameLayout(frameLayout),
      m_eventTrack(eventTrack),
      m_params(StoredCameraParams::Defaults(0))
{
}

void HomeCameraSettings::connectDeviceSetup()
{
    QCameraSettingSyn* worker = Worker();
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this,
            [this] { QTimer::singleShot(1000, this, &HomeCameraSettings::onDeviceSetupReady); });
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this, &HomeCameraSettings::slot_deviceSetupReady);
}

void HomeCameraSettings::connectPanel(HXHomeSettingWidget* panel)
{
    using Panel = HXHomeSettingWidget;
    connect(panel, &Panel::sigModeStatus, this, &HomeCameraSettings::onModeStatus);
    connect(panel, &Panel::sigCustom, this, &HomeCameraSettings::onCustomMode);
    connect(panel, &Panel::sigPersonal, this, &HomeCameraSettings::onPersonalMode);
    connect(panel, &Panel::sigLive, this, &HomeCameraSettings::onLiveMode);
    connect(panel, &Panel::sigConference, this, &HomeCameraSettings::onConferenceMode);
    connect(panel, &Panel::sigHFlip, this, &HomeCameraSettings::onHFlip);
    connect(panel, &Panel::sigReset, this, &HomeCameraSettings::onRest);
    connect(panel, &Panel::sigBrightnessValueChanged, this, &HomeCameraSettings::onBrightnessChanged);
    connect(panel, &Panel::sigSharpnessValueChanged, this, &HomeCameraSettings::onSharpnessChanged);
    connect(panel, &Panel::sigSaturationValueChanged, this, &HomeCameraSettings::onSaturationChanged);
    connect(panel, &Panel::sigContrastValueChanged, this, &HomeCameraSettings::onContrastChanged);
    connect(panel, &Panel::sigWhiteBalanceValueChanged, this, &HomeCameraSettings::onWhiteBalanceChanged);
    connect(panel, &Panel::sigAutoWhiteBalanceChanged, this, &HomeCameraSettings::onAutoWhiteBalanceChaged);
    connect(panel, &Panel::sigFocusValueChanged, this, &HomeCameraSettings::onFocusValueChanged);
    connect(panel, &Panel::sigAutoFocusChanged, this, &HomeCameraSettings::onAutoFocusChaged);
    connect(panel, &Panel::sigBrighteningModeChanged, this, &HomeCameraSettings::onBrighteningModeChanged);
    connect(panel, &Panel::sigLightTempValueChanged, this, &HomeCameraSettings::onLightTempChanged);
}

void HomeCameraSettings::connectWorker()
{
    if (!m_hdrUnavailableTip) {
        m_hdrUnavailableTip = new HXTipWidget(&m_window);
        m_hdrUnavailableTip->setObjectName("HdrUnavailableTip");
        m_antiFlickerUnavailableTip = new HXTipWidget(&m_window);
        m_antiFlickerUnavailableTip->setObjectName("AntiFlickerUnavailableTip");
        retranslateTips();
        m_hdrUnavailableTip->close();
        m_antiFlickerUnavailableTip->close();
    }
    for (HXTipWidget* tip : {m_hdrUnavailableTip, m_antiFlickerUnavailableTip}) {
        connect(tip, &HXTipWidget::sigLeft, tip, [] { qDebug().noquote() << "sigLeft"; }, Qt::DirectConnection);
        connect(tip, &HXTipWidget::sigRight, tip, [this] {
            qDebug().noquote() << "sigRight";
            m_window.showFirmwarePage();
        }, Qt::DirectConnection);
    }

    connect(Worker(), &QCameraSettingSyn::s_FingetHDRIsOpenandAntiFlicker, this,
            &HomeCameraSettings::onsetupDefaultValue);
}

void HomeCameraSettings::retranslateTips()
{
    if (m_hdrUnavailableTip)
        m_hdrUnavailableTip->setContent(WindowText("HDR is not available in the current version, if you want to use "
                                                   "this function, please upgrade to the latest firmware version."),
                                        WindowText("Got it"), WindowText("Upgrade Now"));
    if (m_antiFlickerUnavailableTip)
        m_antiFlickerUnavailableTip->setContent(
            WindowText("Anti-Flicker is not available in the current version, if you want to use this function, "
                       "please upgrade to the latest firmware version."),
            WindowText("Got it"), WindowText("Upgrade Now"));
}

HXHomeSettingWidget* HomeCameraSettings::settingsPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
}

void HomeCameraSettings::setFeatureSupport(bool whiteBalance, bool focus, bool brightening)
{
    m_whiteBalanceSupported = whiteBalance;
    m_focusSupported = focus;
    m_brighteningSupported = brightening;
}

void HomeCameraSettings::sendLegacyEvent(int eventId)
{
    m_eventTrack.SendEvent(HXEventTrack_5230(eventId), QString());
}

void HomeCameraSettings::requestResolution(int width, int height, int fps)
{
    // Every new resolution sets the camera up again, and every set-up restores the stored values:
    // a restore that asked again for what the camera already got would restart it for ever.
    if (m_restoringSetup && width == m_requestedWidth && height == m_requestedHeight && fps == m_requestedFps) {
        qDebug().noquote() << "resolution unchanged:" << width << height << fps;
        return;
    }
    m_requestedWidth = width;
    m_requestedHeight = height;
    m_requestedFps = fps;
    m_form.widget_captureView->watcher()->setResolutionAndFPS(width, height, fps);
}

void HomeCameraSettings::centreOverWindow(QWidget* tip)
{
    const int x = (m_window.width() + 1) / 2 - (tip->width() + 1) / 2;
    const int y = (m_window.height() + 1) / 2 - (tip->height() + 1) / 2;
    tip->move(m_window.mapToGlobal(QPoint(x, y)));
}

// --- value slots ---

void HomeCameraSettings::sendValue(const CameraPanelValue& value, bool take, int number)
{
    if (!PreviewRunning() || !take)
        return;
    if (value.logHead)
        qDebug().noquote() << value.logHead << number;
    Worker()->setProperty(value.property, number, kManual);
    m_params.*value.kept = number;
    saveDeviceImageState(true);
}

// The camera gets 1 or 2, the parameter 1 or 0.
void HomeCameraSettings::sendAutoMode(const CameraPanelValue& value, bool take, bool on)
{
    if (!PreviewRunning() || !take)
        return;
    qDebug().noquote() << value.logHead << on;
    Worker()->setProperty(value.property, AutoValue(on), kManual);
    m_params.*value.kept = on ? 1 : 0;
    saveDeviceImageState(true);
}

void HomeCameraSettings::onBrightnessChanged(int value) { sendValue(kBrightness, takes(), value); }
void HomeCameraSettings::onContrastChanged(int value) { sendValue(kContrast, takes(), value); }
void HomeCameraSettings::onSaturationChanged(int value) { sendValue(kSaturation, takes(), value); }
void HomeCameraSettings::onSharpnessChanged(int value) { sendValue(kSharpness, takes(), value); }

void HomeCameraSettings::onWhiteBalanceChanged(int value)
{
    sendValue(kWhiteBalance, takes(m_whiteBalanceSupported), value);
}

void HomeCameraSettings::onAutoWhiteBalanceChaged(bool on)
{
    sendAutoMode(kAutoWhiteBalance, takes(m_whiteBalanceSupported), on);
}

void HomeCameraSettings::onFocusValueChanged(int value) { sendValue(kFocus, takes(m_focusSupported), value); }
void HomeCameraSettings::onAutoFocusChaged(bool on) { sendAutoMode(kAutoFocus, takes(m_focusSupported), on); }

void HomeCameraSettings::onBrighteningModeChanged(bool on)
{
    if (!PreviewRunning() || !takes(m_brighteningSupported))
        return;
    qDebug().noquote() << "onBrighteningModeChanged: " << on;
    Worker()->setHdr(!on);
    m_params.brighteningMode = on ? 0 : 1;
    saveDeviceImageState(true);
}

void HomeCameraSettings::onHFlip(bool on)
{
    m_params.horiFilp = on ? 1 : 0;
    Worker()->setHorizalFlip(on);
    saveDeviceImageState(true);
}

void HomeCameraSettings::onLightTempChanged(int value)
{
    m_params.lightTemp = value;
    saveDeviceImageState(false);
}

void HomeCameraSettings::onRest()
{
    qDebug().noquote() << "click reset";
    // 50 on a 0-100 control, the middle of the range the panel took from the camera otherwise.
    HXHomeSettingWidget* panel = settingsPanel();
    const auto resetValue = [panel](enum_property property) {
        return panel ? panel->imageResetValue(property) : 50;
    };
    const int brightness = resetValue(PROPERTY_BRIGHTNESS);
    const int contrast = resetValue(PROPERTY_CONTRAST);
    const int saturation = resetValue(PROPERTY_SATURATION);
    const int sharpness = resetValue(PROPERTY_SHARPNESS);
    // White balance and focus go back to their automatic modes and their values before a read.
    const DeviceImageState defaults = StoredCameraParams::Defaults(CurrentType());
    // Brightness and sharpness go also while the panel takes the camera's ranges.
    sendValue(kBrightness, true, brightness);
    onContrastChanged(contrast);
    sendValue(kSharpness, true, sharpness);
    onSaturationChanged(saturation);
    if (panel) {
        panel->setBrightness(brightness);
        panel->setContrast(contrast);
        panel->setSaturation(saturation);
        panel->setSharpness(sharpness);
        // The sections show automatic white balance and focus and brightening on; what they
        // announce goes to the camera below, once, also while a section is hidden.
        const QSignalBlocker quiet(panel);
        panel->setAutoWhiteBalance(true);
        panel->setWhiteBalance(defaults.whiteBalance);
        panel->setAutoFocus(true);
        panel->setFocusValue(defaults.focusValue);
        panel->setBrighteningMode(0);
    }
    onAutoWhiteBalanceChaged(true);
    onAutoFocusChaged(true);
    onBrighteningModeChanged(true);
    m_params.brightness = brightness;
    m_params.saturation = saturation;
    m_params.sharpness = sharpness;
    m_params.contrast = contrast;
    m_params.whiteBalance = defaults.whiteBalance;
    m_params.autoWhiteBalance = 1;
    m_params.focusValue = defaults.focusValue;
    m_params.autoFocus = 1;
    m_params.brighteningMode = 0;
    sendLegacyEvent(kImageResetEvent);
    saveDeviceImageState(true);
}

// --- scene modes ---

void HomeCameraSettings::onCustomMode()
{
    m_params.modeIndex = 0;
    sendLegacyEvent(kModeCustomEvent);
    reloadCameraParamSet();
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(m_params.resolutionH, m_params.fps, m_params.degreeIndex, m_hdrOn, m_antiFlickerOn,
                             false, 1);
    saveDeviceImageState(true);
}

void HomeCameraSettings::onPersonalMode() { applyPresetScene(kPersonalScene); }
void HomeCameraSettings::onLiveMode() { applyPresetScene(kLiveScene); }
void HomeCameraSettings::onConferenceMode() { applyPresetScene(kConferenceScene); }

void HomeCameraSettings::applyPresetScene(const CameraPresetScene& scene)
{
    m_params.modeIndex = scene.modeIndex;
    QCameraSettingSyn* worker = Worker();
    worker->fovChanged(scene.fieldOfView);
    if (scene.framing == CameraPresetScene::Framing::Self)
        worker->setSelfFrame(true);
    else if (scene.framing == CameraPresetScene::Framing::Auto)
        worker->setAutoFrame(true);
    requestResolution(1920, 1080, scene.fps);
    worker->setHdr(false);
    worker->setAntiFlicker(false, 60);
    m_params.resolutionW = 1920;
    m_params.resolutionH = 1080;
    // Only the 5230 streams 60 fps; the others keep 30.
    m_params.fps = scene.fps == 60 && CurrentType() != 1 ? 30 : scene.fps;
    m_params.degreeIndex = scene.degreeIndex;
    m_hdrOn = false;
    m_antiFlickerOn = false;
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(1080, m_params.fps, scene.degreeIndex, false, false, true, 1);
    sendLegacyEvent(scene.eventId);
    saveDeviceImageState(true);
}

// --- mode panel values ---

void HomeCameraSettings::onModeStatus(HXHomeSettingMode::ModeStatus status)
{
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s onModeStatus: %d", __LINE__, "HXHomeWindow::onModeStatus",
                                            int(status));
    applyModeStatus(status, true);
}

bool HomeCameraSettings::hdrFirmwareAccepted()
{
    // An empty or unreadable version reads as 0; "1.39.2" as 1.39 (the rule of every gate).
    const float version = float(HXHomeSettingMode::firmwareNumber(CUtility::GetInstance()->deviceVersion()));
    if (version >= kHdrFirmware || std::fabs(version - kHdrFirmware) <= kVersionTolerance)
        return true;
    centreOverWindow(m_hdrUnavailableTip);
    m_hdrUnavailableTip->exec();
    return false;
}

void HomeCameraSettings::applyModeStatus(HXHomeSettingMode::ModeStatus status, bool save)
{
    const bool running = PreviewRunning();
    qDebug().noquote() << QString::asprintf("========================%d============================", running ? 1 : 0);
    HXHomeSettingWidget* panel = settingsPanel();
    if (running) {
        if (!applyToCamera(status, panel))
            return;
    } else {
        keepModeStatus(status);
    }
    if (save)
        saveDeviceImageState(true);
    qDebug().noquote() << QString(52, QLatin1Char('='));
}

void HomeCameraSettings::showModeValues(HXHomeSettingWidget* panel, int fps, bool hdr)
{
    if (panel)
        panel->setModeValues(m_params.resolutionH, fps, m_params.degreeIndex, hdr, m_antiFlickerOn, false,
                             m_antiFlicker60Hz);
}

bool HomeCameraSettings::applyToCamera(HXHomeSettingMode::ModeStatus status, HXHomeSettingWidget* panel)
{
    if (const Resolution* resolution = ResolutionOf(status)) {
        requestResolution(resolution->width, resolution->height, m_params.fps);
        m_params.resolutionW = resolution->width;
        m_params.resolutionH = resolution->height;
        return true;
    }
    switch (status) {
    case Mode::fps_30:
    case Mode::fps_60:
        applyFrameRate(status == Mode::fps_60 ? 60 : 30, panel);
        return true;
    case Mode::help_fixed:
    case Mode::help_flex:
    case Mode::help_hdr:
    case Mode::help_anti:
        showModeHelp(status);
        return true;
    case Mode::hdr_on:
    case Mode::hdr_off:
        return switchHdr(status == Mode::hdr_on, panel);
    case Mode::anti_on:
    case Mode::anti_off:
    case Mode::anti_50Hz:
    case Mode::anti_60Hz:
        applyAntiFlicker(status);
        return true;
    default:
        applyFieldOfView(status);
        return true;
    }
}

void HomeCameraSettings::applyFrameRate(int fps, HXHomeSettingWidget* panel)
{
    requestResolution(m_params.resolutionW, m_params.resolutionH, fps);
    m_params.fps = fps;
    // HDR streams at 30 fps only.
    if (fps == 60 && m_hdrOn) {
        Worker()->setHdr(false);
        m_hdrOn = false;
        showModeValues(panel, 60, false);
    }
    sendLegacyEvent(fps == 60 ? kFps60Event : kFps30Event);
}

bool HomeCameraSettings::switchHdr(bool on, HXHomeSettingWidget* panel)
{
    if (!hdrFirmwareAccepted()) {
        if (on) {
            showModeValues(panel, m_params.fps, false);
            m_hdrOn = false;
        }
        return false;
    }
    Worker()->setHdr(on);
    m_hdrOn = on;
    if (on && m_params.fps != 30) {
        requestResolution(m_params.resolutionW, m_params.resolutionH, 30);
        showModeValues(panel, 30, true);
        m_params.fps = 30;
    }
    sendLegacyEvent(on ? kHdrOpenEvent : kHdrCloseEvent);
    return true;
}

void HomeCameraSettings::applyAntiFlicker(HXHomeSettingMode::ModeStatus status)
{
    QCameraSettingSyn* worker = Worker();
    switch (status) {
    case Mode::anti_on: {
        const int hz = m_antiFlicker60Hz == 1 ? 60 : 50;
        qDebug().noquote() << "set control anti flicker:" << hz;
        worker->setAntiFlicker(true, hz);
        break;
    }
    case Mode::anti_off:
        worker->setAntiFlicker(false, 60);
        break;
    case Mode::anti_50Hz:
    case Mode::anti_60Hz:
        worker->setAntiFlicker(true, status == Mode::anti_60Hz ? 60 : 50);
        m_antiFlicker60Hz = status == Mode::anti_60Hz ? 1 : 0;
        break;
    default:
        return;
    }
    m_antiFlickerOn = status != Mode::anti_off;
}

// 65 and 78 degrees are the first two angles of the 5240, 5238 and 5244, kept as the index of the
// others' 78 and 90, and their 95 as the others' 115.
void HomeCameraSettings::applyFieldOfView(HXHomeSettingMode::ModeStatus status)
{
    QCameraSettingSyn* worker = Worker();
    const bool narrow = HasNarrowAngles(CurrentType());
    int& index = m_params.degreeIndex;
    switch (status) {
    case Mode::fov_78:
        worker->fovChanged(0);
        index = narrow ? 1 : 0;
        break;
    case Mode::fov_90:
        worker->fovChanged(1);
        index = 1;
        break;
    case Mode::fov_115:
        worker->setAutoFrame(false);
        worker->fovChanged(2);
        index = 2;
        break;
    case Mode::frame_auto:
        worker->setAutoFrame(true);
        index = 4;
        break;
    case Mode::frame_self:
        worker->setSelfFrame(true);
        index = 3;
        break;
    case Mode::fov_65:
        worker->fovChanged(3);
        index = narrow ? 0 : 3;
        break;
    case Mode::fov_95:
        worker->fovChanged(4);
        index = narrow ? 2 : 4;
        break;
    default:
        break;
    }
}

void HomeCameraSettings::showModeHelp(HXHomeSettingMode::ModeStatus status)
{
    switch (status) {
    case Mode::help_fixed:
        if (HXTipPictureWidget* guide = m_window.fovGuide()) {
            m_window.showMask(guide, true);
            guide->Exec();
            m_window.hidMask(guide);
            guide->hide();
        }
        sendLegacyEvent(kFixedAngleGuideEvent);
        break;
    case Mode::help_flex:
        sendLegacyEvent(kFlexibleAngleGuideEvent);
        break;
    case Mode::help_hdr:
        // The 5238 calls its HDR WDR.
        if (QWidget* tip = CurrentType() == 4 ? static_cast<QWidget*>(m_window.wdrTip())
                                              : static_cast<QWidget*>(m_window.hdrTip())) {
            centreOverWindow(tip);
            tip->show();
        }
        sendLegacyEvent(kModeGuideEvent);
        break;
    case Mode::help_anti:
        if (QWidget* tip = m_window.antiFlickerTip()) {
            centreOverWindow(tip);
            tip->show();
        }
        sendLegacyEvent(kHdrGuideEvent);
        break;
    default:
        break;
    }
}

// Without a preview only the stored values change.
void HomeCameraSettings::keepModeStatus(HXHomeSettingMode::ModeStatus status)
{
    if (const Resolution* resolution = ResolutionOf(status)) {
        m_params.resolutionW = resolution->width;
        m_params.resolutionH = resolution->height;
    } else if (status == Mode::fps_30 || status == Mode::fps_60) {
        m_params.fps = status == Mode::fps_60 ? 60 : 30;
    } else if (const FieldOfView* view = FieldOfViewOf(status)) {
        m_params.degreeIndex = view->degreeIndex;
    }
}

// --- camera set-up ---

void HomeCameraSettings::onDeviceSetupReady()
{
    qDebug().noquote() << "___onDeviceSetupReady___";
    if (!PreviewRunning()) {
        // No restore follows: the panels' values count again.
        m_readingSetupRanges = false;
        return;
    }
    onRestartDevice();
    m_window.loadDeviceInfo();
    qDebug().noquote() << "setupDefaultValue";
    m_defaultValuesRequestId = QUuid::createUuid().toString();
    Worker()->getHDRIsOpenandAntiFlicker(m_defaultValuesRequestId);
}

void HomeCameraSettings::onRestartDevice()
{
    HXHomeSettingWidget* panel = settingsPanel();
    if (panel) {
        // The update button needs Windows 10 or later there; Linux has it always.
        panel->setUpdateButtonVisible(true);
        panel->setNewFirmware(false);
    }
    CUtility::GetInstance()->setRestartPending(false);
    qDebug().noquote() << "restartDevice";
    // Only over the camera frame itself, not over the help or settings page shown on top.
    if (m_form.stackedWidget_main->currentWidget() == m_form.page_home &&
        m_form.stackedWidgetGlobal->currentIndex() == 1 && PreviewRunning()) {
        m_frameLayout.showBottomBar();
        m_window.update();
    }
    AppGuideViews* guide = m_window.guideOverlay();
    if (guide && guide->IsGuideClosed()) {
        guide->ShowGuide();
        if (m_form.frameSetting->isHidden())
            QMetaObject::invokeMethod(&m_window, "on_buttonDevice_clicked");
        if (panel) {
            panel->scrollToBottom();
            const QPoint at = panel->updateButtonGlobalPos();
            emit m_window.sigMoveGuideWidge(at.x(), at.y());
        }
    }
}

void HomeCameraSettings::slot_deviceSetupReady()
{
    qDebug().noquote() << "slot_deviceSetupReady";
    m_readingSetupRanges = true;
    for (int id = PROPERTY_BRIGHTNESS; id <= PROPERTY_ZOOM; ++id)
        Worker()->getRangeProperty(static_cast<enum_property>(id), kManual);
}

void HomeCameraSettings::applyStoredFieldOfView()
{
    const int stored = m_params.degreeIndex;
    const int type = CurrentType();
    int request = stored;
    if (HasNarrowAngles(type)) {
        if (stored == 0)
            request = 3;
        else if (stored == 1)
            request = 0;
        else if (stored == 2)
            request = 4;
    }
    qDebug().noquote() << "5240 reset: " << stored;
    QCameraSettingSyn* worker = Worker();
    switch (stored) {
    case 0:
    case 1:
        worker->fovChanged(request);
        break;
    case 2:
        if (type == 6) {
            worker->setSelfFrame(false);
            worker->setAutoFrame(false);
        }
        worker->fovChanged(request);
        break;
    case 3:
        worker->setSelfFrame(true);
        break;
    case 4:
        worker->setAutoFrame(true);
        break;
    default:
        break;
    }
}

void HomeCameraSettings::onsetupDefaultValue(const QString& requestId, bool hdr, int antiFlickerHz)
{
    if (requestId != m_defaultValuesRequestId)
        return;
    m_readingSetupRanges = false;
    qDebug().noquote() << "uuid.......1";
    const bool wheelMode = Worker()->IsWheelMode();
    if (!PreviewRunning())
        return;
    m_restoringSetup = true;
    restoreStoredValues(wheelMode, hdr, antiFlickerHz);
    m_restoringSetup = false;
}

// Brightness and contrast, saturation and sharpness: on the panel and to the camera.
void HomeCameraSettings::restoreImageValues(HXHomeSettingWidget* panel, bool readCurrent, DeviceImageState stored)
{
    if (panel) {
        // An image value the camera has none stored of starts where Reset puts it: 50 of a
        // 0-100 control, the middle of another range (the panel holds the camera's ranges).
        const QString sn = readCurrent ? CUtility::getCurrentDeviceSn() : CUtility::GetInstance()->deviceSn();
        for (const ImageValue& image : kImageValues)
            if (!StoredCameraParams::IsStored(sn, image.value->kept))
                stored.*image.value->kept = panel->imageResetValue(image.value->property);
    }
    for (const ImageValue& image : kImageValues) {
        const int number = stored.*image.value->kept;
        if (panel)
            (panel->*image.show)(number);
        if (image.throughSlot) {
            sendValue(*image.value, takes(), number);
        } else if (PreviewRunning()) {
            Worker()->setProperty(image.value->property, number, kManual);
            saveDeviceImageState(true);
        }
    }
}

void HomeCameraSettings::restoreStoredValues(bool wheelMode, bool hdr, int antiFlickerHz)
{
    const bool readCurrent = readLocalValue(CUtility::getCurrentDeviceSn());
    if (!readCurrent)
        readLocalValue(CUtility::GetInstance()->deviceSn());
    // Copies: the panel's setters announce their values back into the slots, which store.
    const DeviceImageState stored = m_params;
    HXHomeSettingWidget* panel = settingsPanel();
    restoreImageValues(panel, readCurrent, stored);

    if (panel) {
        panel->setAutoWhiteBalance(stored.autoWhiteBalance > 0);
        panel->setWhiteBalance(stored.whiteBalance);
        panel->setAutoFocus(stored.autoFocus > 0);
        panel->setFocusValue(stored.focusValue);
        panel->setBrighteningMode(stored.brighteningMode);
    }
    Worker()->setHorizalFlip(stored.horiFilp > 0);
    if (panel) {
        panel->setHorizontalFlip(stored.horiFilp > 0);
        panel->setSceneMode(stored.modeIndex);
    }

    m_hdrOn = hdr;
    if (antiFlickerHz == 50 || antiFlickerHz == 60 || antiFlickerHz == 0) {
        m_antiFlickerOn = antiFlickerHz != 0;
        m_antiFlicker60Hz = antiFlickerHz == 50 ? 0 : 1;
    }

    switch (m_params.modeIndex) {
    case 0:
        if (!wheelMode)
            applyStoredFieldOfView();
        if (m_previewStartPending) {
            m_previewStartPending = false;
            requestResolution(m_params.resolutionW, m_params.resolutionH, m_params.fps);
        }
        break;
    case 1:
        onPersonalMode();
        break;
    case 2:
        onLiveMode();
        break;
    case 3:
        onConferenceMode();
        break;
    default:
        break;
    }

    m_form.widget_captureView->setViewSize(m_params.resolutionW, m_params.resolutionH);
    if (panel)
        panel->setModeValues(m_params.resolutionH, m_params.fps, m_params.degreeIndex, m_hdrOn, m_antiFlickerOn,
                             m_params.modeIndex != 0, m_antiFlicker60Hz);
    if (!readCurrent)
        saveDeviceImageState(true);
    if (panel) {
        panel->setLightTemperature(0);
        panel->setLightLuminance(1);
    }
}

// --- stored parameters ---

bool HomeCameraSettings::readLocalValue(const QString& sn)
{
    return StoredCameraParams::Read(sn, CurrentType(), m_params);
}

bool HomeCameraSettings::saveDeviceImageState(bool withModeTable)
{
    return StoredCameraParams::Write(CUtility::getCurrentDeviceSn(), m_params, withModeTable);
}

void HomeCameraSettings::reloadCameraParamSet()
{
    const int mode = m_params.modeIndex;
    const CammeraParamSet* entry = StoredCameraParams::ModeEntry(mode);
    if (!entry)
        return;
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s curMode: %d", __LINE__,
                                            "HXHomeWindow::reloadCameraParamSet", mode);
    entry->GetResolution(m_params.resolutionW, m_params.resolutionH);
    m_params.fps = entry->GetFps();
    m_params.degreeIndex = entry->GetDegreeIndex();
    const int width = m_params.resolutionW;
    const int height = m_params.resolutionH;
    const Resolution* known =
        Find(kResolutions, [height](const Resolution& resolution) { return resolution.height == height; });
    if (!known)
        qWarning().noquote() << QString::asprintf("get resolution err  w:%d h:%d", width, height);
    const Mode::ModeStatus resolution = known ? known->status : Mode::res_1080P;
    const int fps = m_params.fps;
    const int degreeIndex = m_params.degreeIndex;
    applyModeStatus(resolution, false);
    qWarning().noquote() << QString::asprintf("LINE: %d FUN: %s w:%d h:%d m_resolution: %d status: %d", __LINE__,
                                              "HXHomeWindow::reloadCameraParamSet", width, height, height,
                                              int(resolution));
    applyModeStatus(fps == 60 ? Mode::fps_60 : Mode::fps_30, false);
    // An index outside the table is Self-Frame.
    const FieldOfView* view =
        Find(kFieldsOfView, [degreeIndex](const FieldOfView& entry) { return entry.degreeIndex == degreeIndex; });
    applyModeStatus(view ? view->status : Mode::frame_self, false);
}

void HomeCameraSettings::startCameraPreview()
{
    m_previewStartPending = true;
    if (!readLocalValue(CUtility::getCurrentDeviceSn()))
        return;
    m_previewStartPending = false;
    requestResolution(m_params.resolutionW, m_params.resolutionH, m_params.fps);
}

void HomeCameraSettings::onRestoreDefaults()
{
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->onRestore();
    const int type = CurrentType();
    m_params = StoredCameraParams::Defaults(type);
    // Unlike the defaults before a read, the 5238 gets 2560 x 1440 too.
    if (HasNarrowAngles(type)) {
        m_params.resolutionW = 2560;
        m_params.resolutionH = 1440;
    }
    m_hdrOn = false;
    m_antiFlickerOn = false;
    m_antiFlicker60Hz = 1;
    saveDeviceImageState(true);
    Worker()->setRestoreFactory();
}
