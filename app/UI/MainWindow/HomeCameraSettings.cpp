// The camera frame's settings flow and the stored camera parameters: the side panel's values and
// modes become requests to the camera-settings worker and are stored per device; a camera set up
// again gets the stored values back.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipWidget.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace {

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

// A value of the side panel that goes to the camera as a manual property: the property, the
// parameter that keeps it, and the log line's head (none for the quiet ones).
struct PanelValue {
    enum_property property;
    int DeviceImageState::*kept;
    const char* logHead;
};

constexpr PanelValue kBrightness{PROPERTY_BRIGHTNESS, &DeviceImageState::brightness, nullptr};
constexpr PanelValue kContrast{PROPERTY_CONTRAST, &DeviceImageState::contrast, "onContrastChanged: "};
constexpr PanelValue kSaturation{PROPERTY_SATURATION, &DeviceImageState::saturation, "onSaturationChanged: "};
constexpr PanelValue kSharpness{PROPERTY_SHARPNESS, &DeviceImageState::sharpness, nullptr};
constexpr PanelValue kWhiteBalance{PROPERTY_WHITE_BALANCE, &DeviceImageState::whiteBalance,
                                   "onWhiteBalanceChanged: "};
constexpr PanelValue kAutoWhiteBalance{PROPERTY_AUTO_WHITE_BALANCE, &DeviceImageState::autoWhiteBalance,
                                       "onAutoWhiteBalanceChaged: "};
constexpr PanelValue kFocus{PROPERTY_FOCUS, &DeviceImageState::focusValue, "onFocusValueChanged: "};
constexpr PanelValue kAutoFocus{PROPERTY_AUTO_FOCUS, &DeviceImageState::autoFocus, "onAutoFocusChaged: "};

// Sends the value to the running camera and keeps it; false, with nothing sent, while no preview
// runs or when `take` is false (the camera lacks the control, or the panel is being filled from
// the camera's ranges).
bool SendValue(const PanelValue& value, DeviceImageState& params, bool take, int number)
{
    if (!PreviewRunning() || !take)
        return false;
    if (value.logHead)
        qDebug().noquote() << value.logHead << number;
    Worker()->setProperty(value.property, number, kManual);
    params.*value.kept = number;
    return true;
}

// The same for an automatic mode: the camera gets 1 or 2, the parameter 1 or 0.
bool SendAutoMode(const PanelValue& value, DeviceImageState& params, bool take, bool on)
{
    if (!PreviewRunning() || !take)
        return false;
    qDebug().noquote() << value.logHead << on;
    Worker()->setProperty(value.property, AutoValue(on), kManual);
    params.*value.kept = on ? 1 : 0;
    return true;
}

void Defaults(DeviceImageState& p, int type)
{
    const bool large = type == 3 || type == 6;
    p.resolutionW = large ? 2560 : 1920;
    p.resolutionH = large ? 1440 : 1080;
    p.fps = 30;
    p.brightness = 50;
    p.sharpness = 50;
    p.contrast = 50;
    p.saturation = 50;
    p.whiteBalance = 4500;
    p.autoWhiteBalance = 1;
    p.focusValue = 350;
    p.autoFocus = 1;
    p.horiFilp = 0;
    p.degreeIndex = type == 3 ? 2 : 1;
    p.modeIndex = 0;
    p.lightTemp = 0;
    p.brighteningMode = 0;
}

} // namespace

DeviceImageState HXHomeWindow::InitialCameraParams()
{
    DeviceImageState p;
    Defaults(p, 0);
    return p;
}

void HXHomeWindow::connectDeviceSetup()
{
    QCameraSettingSyn* worker = Worker();
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this,
            [this] { QTimer::singleShot(1000, this, &HXHomeWindow::onDeviceSetupReady); });
    connect(worker, &QCameraSettingSyn::s_deviceSetupReady, this, &HXHomeWindow::slot_deviceSetupReady);
}

void HXHomeWindow::connectCameraSettings(HXHomeSettingWidget* panel)
{
    connect(panel, &HXHomeSettingWidget::sigModeStatus, this, &HXHomeWindow::onModeStatus);
    connect(panel, &HXHomeSettingWidget::sigCustom, this, &HXHomeWindow::onCustomMode);
    connect(panel, &HXHomeSettingWidget::sigPersonal, this, &HXHomeWindow::onPersonalMode);
    connect(panel, &HXHomeSettingWidget::sigLive, this, &HXHomeWindow::onLiveMode);
    connect(panel, &HXHomeSettingWidget::sigConference, this, &HXHomeWindow::onConferenceMode);
    connect(panel, &HXHomeSettingWidget::sigHFlip, this, &HXHomeWindow::onHFlip);
    connect(panel, &HXHomeSettingWidget::sigReset, this, &HXHomeWindow::onRest);
    connect(panel, &HXHomeSettingWidget::sigBrightnessValueChanged, this, &HXHomeWindow::onBrightnessChanged);
    connect(panel, &HXHomeSettingWidget::sigSharpnessValueChanged, this, &HXHomeWindow::onSharpnessChanged);
    connect(panel, &HXHomeSettingWidget::sigSaturationValueChanged, this, &HXHomeWindow::onSaturationChanged);
    connect(panel, &HXHomeSettingWidget::sigContrastValueChanged, this, &HXHomeWindow::onContrastChanged);
    connect(panel, &HXHomeSettingWidget::sigWhiteBalanceValueChanged, this, &HXHomeWindow::onWhiteBalanceChanged);
    connect(panel, &HXHomeSettingWidget::sigAutoWhiteBalanceChanged, this,
            &HXHomeWindow::onAutoWhiteBalanceChaged);
    connect(panel, &HXHomeSettingWidget::sigFocusValueChanged, this, &HXHomeWindow::onFocusValueChanged);
    connect(panel, &HXHomeSettingWidget::sigAutoFocusChanged, this, &HXHomeWindow::onAutoFocusChaged);
    connect(panel, &HXHomeSettingWidget::sigBrighteningModeChanged, this,
            &HXHomeWindow::onBrighteningModeChanged);
    connect(panel, &HXHomeSettingWidget::sigLightTempValueChanged, this, &HXHomeWindow::onLightTempChanged);
}

void HXHomeWindow::connectCameraSettings()
{
    if (!m_hdrUnavailableTip) {
        m_hdrUnavailableTip = new HXTipWidget(this);
        m_hdrUnavailableTip->setObjectName("HdrUnavailableTip");
        m_hdrUnavailableTip->setContent(tr("HDR is not available in the current version, if you want to use this "
                                           "function, please upgrade to the latest firmware version."),
                                        tr("Got it"), tr("Upgrade Now"));
        m_hdrUnavailableTip->close();
    }
    if (!m_antiFlickerUnavailableTip) {
        m_antiFlickerUnavailableTip = new HXTipWidget(this);
        m_antiFlickerUnavailableTip->setObjectName("AntiFlickerUnavailableTip");
        m_antiFlickerUnavailableTip->setContent(tr("Anti-Flicker is not available in the current version, if you "
                                                   "want to use this function, please upgrade to the latest firmware "
                                                   "version."),
                                                tr("Got it"), tr("Upgrade Now"));
        m_antiFlickerUnavailableTip->close();
    }
    for (HXTipWidget* tip : {m_hdrUnavailableTip, m_antiFlickerUnavailableTip}) {
        connect(tip, &HXTipWidget::sigLeft, tip, [] { qDebug().noquote() << "sigLeft"; }, Qt::DirectConnection);
        connect(tip, &HXTipWidget::sigRight, tip, [this] {
            qDebug().noquote() << "sigRight";
            showFirmwarePage();
        }, Qt::DirectConnection);
    }

    connect(Worker(), &QCameraSettingSyn::s_FingetHDRIsOpenandAntiFlicker, this, &HXHomeWindow::onsetupDefaultValue);
}

HXHomeSettingWidget* HXHomeWindow::settingsPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
}

void HXHomeWindow::setFeatureSupport(bool whiteBalance, bool focus, bool brightening)
{
    m_whiteBalanceSupported = whiteBalance;
    m_focusSupported = focus;
    m_brighteningSupported = brightening;
}

void HXHomeWindow::sendLegacyEvent(int eventId)
{
    m_eventTrack->SendEvent(HXEventTrack_5230(eventId), QString());
}

void HXHomeWindow::requestResolution(int width, int height, int fps)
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
    m_ui->widget_captureView->watcher()->setResolutionAndFPS(width, height, fps);
}

void HXHomeWindow::centreOverWindow(QWidget* tip)
{
    const int x = (width() + 1) / 2 - (tip->width() + 1) / 2;
    const int y = (height() + 1) / 2 - (tip->height() + 1) / 2;
    tip->move(mapToGlobal(QPoint(x, y)));
}

// --- value slots ---

void HXHomeWindow::onBrightnessChanged(int value)
{
    if (SendValue(kBrightness, m_params, !m_readingSetupRanges, value))
        saveDeviceImageState(true);
}

void HXHomeWindow::onContrastChanged(int value)
{
    if (SendValue(kContrast, m_params, !m_readingSetupRanges, value))
        saveDeviceImageState(true);
}

void HXHomeWindow::onSaturationChanged(int value)
{
    if (SendValue(kSaturation, m_params, !m_readingSetupRanges, value))
        saveDeviceImageState(true);
}

void HXHomeWindow::onSharpnessChanged(int value)
{
    if (SendValue(kSharpness, m_params, !m_readingSetupRanges, value))
        saveDeviceImageState(true);
}

void HXHomeWindow::onWhiteBalanceChanged(int value)
{
    if (SendValue(kWhiteBalance, m_params, m_whiteBalanceSupported && !m_readingSetupRanges, value))
        saveDeviceImageState(true);
}

void HXHomeWindow::onAutoWhiteBalanceChaged(bool on)
{
    if (SendAutoMode(kAutoWhiteBalance, m_params, m_whiteBalanceSupported && !m_readingSetupRanges, on))
        saveDeviceImageState(true);
}

void HXHomeWindow::onFocusValueChanged(int value)
{
    if (SendValue(kFocus, m_params, m_focusSupported && !m_readingSetupRanges, value))
        saveDeviceImageState(true);
}

void HXHomeWindow::onAutoFocusChaged(bool on)
{
    if (SendAutoMode(kAutoFocus, m_params, m_focusSupported && !m_readingSetupRanges, on))
        saveDeviceImageState(true);
}

void HXHomeWindow::onBrighteningModeChanged(bool on)
{
    if (!PreviewRunning() || !m_brighteningSupported || m_readingSetupRanges)
        return;
    qDebug().noquote() << "onBrighteningModeChanged: " << on;
    Worker()->setHdr(!on);
    m_params.brighteningMode = on ? 0 : 1;
    saveDeviceImageState(true);
}

void HXHomeWindow::onHFlip(bool on)
{
    m_params.horiFilp = on ? 1 : 0;
    Worker()->setHorizalFlip(on);
    saveDeviceImageState(true);
}

void HXHomeWindow::onLightTempChanged(int value)
{
    m_params.lightTemp = value;
    saveDeviceImageState(false);
}

void HXHomeWindow::onRest()
{
    qDebug().noquote() << "click reset";
    // 50 on a 0-100 control, the middle of the range the panel took from the camera otherwise.
    HXHomeSettingWidget* imagePanel = settingsPanel();
    const auto resetValue = [imagePanel](enum_property property) {
        return imagePanel ? imagePanel->imageResetValue(property) : 50;
    };
    const int brightness = resetValue(PROPERTY_BRIGHTNESS);
    const int contrast = resetValue(PROPERTY_CONTRAST);
    const int saturation = resetValue(PROPERTY_SATURATION);
    const int sharpness = resetValue(PROPERTY_SHARPNESS);
    // Brightness and sharpness go also while the panel takes the camera's ranges.
    if (SendValue(kBrightness, m_params, true, brightness))
        saveDeviceImageState(true);
    onContrastChanged(contrast);
    if (SendValue(kSharpness, m_params, true, sharpness))
        saveDeviceImageState(true);
    onSaturationChanged(saturation);
    if (HXHomeSettingWidget* panel = settingsPanel()) {
        panel->setBrightness(brightness);
        panel->setContrast(contrast);
        panel->setSaturation(saturation);
        panel->setSharpness(sharpness);
        // The sections show automatic white balance and focus and brightening on; what they
        // announce goes to the camera below, once, also while a section is hidden.
        const QSignalBlocker quiet(panel);
        panel->setAutoWhiteBalance(true);
        panel->setWhiteBalance(4500);
        panel->setAutoFocus(true);
        panel->setFocusValue(350);
        panel->setBrighteningMode(0);
    }
    onAutoWhiteBalanceChaged(true);
    onAutoFocusChaged(true);
    onBrighteningModeChanged(true);
    m_params.brightness = brightness;
    m_params.saturation = saturation;
    m_params.sharpness = sharpness;
    m_params.contrast = contrast;
    m_params.whiteBalance = 4500;
    m_params.autoWhiteBalance = 1;
    m_params.focusValue = 350;
    m_params.autoFocus = 1;
    m_params.brighteningMode = 0;
    sendLegacyEvent(kImageResetEvent);
    saveDeviceImageState(true);
}

// --- scene modes ---

void HXHomeWindow::onCustomMode()
{
    m_params.modeIndex = 0;
    sendLegacyEvent(kModeCustomEvent);
    reloadCameraParamSet();
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(m_params.resolutionH, m_params.fps, m_params.degreeIndex, m_hdrOn, m_antiFlickerOn,
                             false, 1);
    saveDeviceImageState(true);
}

void HXHomeWindow::onPersonalMode()
{
    m_params.modeIndex = 1;
    QCameraSettingSyn* worker = Worker();
    worker->fovChanged(2);
    worker->setSelfFrame(true);
    requestResolution(1920, 1080, 30);
    worker->setHdr(false);
    worker->setAntiFlicker(false, 60);
    m_params.resolutionW = 1920;
    m_params.resolutionH = 1080;
    m_params.fps = 30;
    m_params.degreeIndex = 3;
    m_hdrOn = false;
    m_antiFlickerOn = false;
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(1080, 30, 3, false, false, true, 1);
    sendLegacyEvent(kModePersonalEvent);
    saveDeviceImageState(true);
}

void HXHomeWindow::onLiveMode()
{
    m_params.modeIndex = 2;
    QCameraSettingSyn* worker = Worker();
    worker->fovChanged(1);
    requestResolution(1920, 1080, 60);
    worker->setHdr(false);
    worker->setAntiFlicker(false, 60);
    m_params.resolutionW = 1920;
    m_params.resolutionH = 1080;
    // Only the 5230 streams 60 fps; the others keep 30.
    m_params.fps = CurrentType() == 1 ? 60 : 30;
    m_params.degreeIndex = 1;
    m_hdrOn = false;
    m_antiFlickerOn = false;
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(1080, m_params.fps, 1, false, false, true, 1);
    sendLegacyEvent(kModeLiveEvent);
    saveDeviceImageState(true);
}

void HXHomeWindow::onConferenceMode()
{
    m_params.modeIndex = 3;
    QCameraSettingSyn* worker = Worker();
    worker->fovChanged(1);
    worker->setAutoFrame(true);
    requestResolution(1920, 1080, 30);
    worker->setHdr(false);
    worker->setAntiFlicker(false, 60);
    m_params.resolutionW = 1920;
    m_params.resolutionH = 1080;
    m_params.fps = 30;
    m_params.degreeIndex = 4;
    m_hdrOn = false;
    m_antiFlickerOn = false;
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(1080, 30, 4, false, false, true, 1);
    sendLegacyEvent(kModeConferenceEvent);
    saveDeviceImageState(true);
}

// --- mode panel values ---

void HXHomeWindow::onModeStatus(HXHomeSettingMode::ModeStatus status)
{
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s onModeStatus: %d", __LINE__, "HXHomeWindow::onModeStatus",
                                            int(status));
    applyModeStatus(status, true);
}

bool HXHomeWindow::hdrFirmwareAccepted()
{
    // An empty or unreadable version reads as 0; "1.39.2" as 1.39 (the rule of every gate).
    const float version = float(HXHomeSettingMode::firmwareNumber(CUtility::GetInstance()->deviceVersion()));
    if (version >= kHdrFirmware || std::fabs(version - kHdrFirmware) <= kVersionTolerance)
        return true;
    centreOverWindow(m_hdrUnavailableTip);
    m_hdrUnavailableTip->exec();
    return false;
}

void HXHomeWindow::applyModeStatus(HXHomeSettingMode::ModeStatus status, bool save)
{
    using Mode = HXHomeSettingMode;
    const bool running = PreviewRunning();
    qDebug().noquote() << QString::asprintf("========================%d============================", running ? 1 : 0);
    DeviceImageState& p = m_params;
    HXHomeSettingWidget* panel = settingsPanel();
    const int type = CurrentType();
    const auto setResolution = [&p](int width, int height) {
        p.resolutionW = width;
        p.resolutionH = height;
    };
    if (running) {
        QCameraSettingSyn* worker = Worker();
        const auto resolution = [&](int width, int height) {
            requestResolution(width, height, p.fps);
            setResolution(width, height);
        };
        switch (status) {
        case Mode::res_360P:
            resolution(640, 360);
            break;
        case Mode::res_720P:
            resolution(1280, 720);
            break;
        case Mode::res_1080P:
            resolution(1920, 1080);
            break;
        case Mode::res_2K:
            resolution(2560, 1440);
            break;
        case Mode::fps_30:
            requestResolution(p.resolutionW, p.resolutionH, 30);
            p.fps = 30;
            sendLegacyEvent(kFps30Event);
            break;
        case Mode::fps_60:
            requestResolution(p.resolutionW, p.resolutionH, 60);
            p.fps = 60;
            // HDR streams at 30 fps only.
            if (m_hdrOn) {
                worker->setHdr(false);
                m_hdrOn = false;
                if (panel)
                    panel->setModeValues(p.resolutionH, 60, p.degreeIndex, false, m_antiFlickerOn, false,
                                         m_antiFlicker60Hz);
            }
            sendLegacyEvent(kFps60Event);
            break;
        case Mode::help_fixed:
            if (m_fovGuide) {
                showMask(m_fovGuide, true);
                m_fovGuide->Exec();
                hidMask(m_fovGuide);
                m_fovGuide->hide();
            }
            sendLegacyEvent(kFixedAngleGuideEvent);
            break;
        case Mode::help_flex:
            sendLegacyEvent(kFlexibleAngleGuideEvent);
            break;
        case Mode::help_hdr:
            // The 5238 calls its HDR WDR.
            if (QWidget* tip = type == 4 ? static_cast<QWidget*>(m_wdrTip) : static_cast<QWidget*>(m_hdrTip)) {
                centreOverWindow(tip);
                tip->show();
            }
            sendLegacyEvent(kModeGuideEvent);
            break;
        case Mode::help_anti:
            if (m_antiFlickerTip) {
                centreOverWindow(m_antiFlickerTip);
                m_antiFlickerTip->show();
            }
            sendLegacyEvent(kHdrGuideEvent);
            break;
        case Mode::fov_78:
            worker->fovChanged(0);
            p.degreeIndex = HasNarrowAngles(type) ? 1 : 0;
            break;
        case Mode::fov_90:
            worker->fovChanged(1);
            p.degreeIndex = 1;
            break;
        case Mode::fov_115:
            worker->setAutoFrame(false);
            worker->fovChanged(2);
            p.degreeIndex = 2;
            break;
        case Mode::frame_auto:
            worker->setAutoFrame(true);
            p.degreeIndex = 4;
            break;
        case Mode::frame_self:
            worker->setSelfFrame(true);
            p.degreeIndex = 3;
            break;
        case Mode::fov_65:
            worker->fovChanged(3);
            p.degreeIndex = HasNarrowAngles(type) ? 0 : 3;
            break;
        case Mode::fov_95:
            worker->fovChanged(4);
            p.degreeIndex = HasNarrowAngles(type) ? 2 : 4;
            break;
        case Mode::hdr_on:
            if (!hdrFirmwareAccepted()) {
                if (panel)
                    panel->setModeValues(p.resolutionH, p.fps, p.degreeIndex, false, m_antiFlickerOn, false,
                                         m_antiFlicker60Hz);
                m_hdrOn = false;
                return;
            }
            worker->setHdr(true);
            m_hdrOn = true;
            if (p.fps != 30) {
                requestResolution(p.resolutionW, p.resolutionH, 30);
                if (panel)
                    panel->setModeValues(p.resolutionH, 30, p.degreeIndex, true, m_antiFlickerOn, false,
                                         m_antiFlicker60Hz);
                p.fps = 30;
            }
            sendLegacyEvent(kHdrOpenEvent);
            break;
        case Mode::hdr_off:
            if (!hdrFirmwareAccepted())
                return;
            worker->setHdr(false);
            m_hdrOn = false;
            sendLegacyEvent(kHdrCloseEvent);
            break;
        case Mode::anti_on: {
            const int hz = m_antiFlicker60Hz == 1 ? 60 : 50;
            qDebug().noquote() << "set control anti flicker:" << hz;
            worker->setAntiFlicker(true, hz);
            m_antiFlickerOn = true;
            break;
        }
        case Mode::anti_off:
            worker->setAntiFlicker(false, 60);
            m_antiFlickerOn = false;
            break;
        case Mode::anti_50Hz:
            worker->setAntiFlicker(true, 50);
            m_antiFlicker60Hz = 0;
            m_antiFlickerOn = true;
            break;
        case Mode::anti_60Hz:
            worker->setAntiFlicker(true, 60);
            m_antiFlicker60Hz = 1;
            m_antiFlickerOn = true;
            break;
        default:
            break;
        }
    } else {
        // Without a preview only the stored values change.
        switch (status) {
        case Mode::res_360P:
            setResolution(640, 360);
            break;
        case Mode::res_720P:
            setResolution(1280, 720);
            break;
        case Mode::res_1080P:
            setResolution(1920, 1080);
            break;
        case Mode::res_2K:
            setResolution(2560, 1440);
            break;
        case Mode::fps_30:
            p.fps = 30;
            break;
        case Mode::fps_60:
            p.fps = 60;
            break;
        case Mode::fov_78:
            p.degreeIndex = 0;
            break;
        case Mode::fov_90:
            p.degreeIndex = 1;
            break;
        case Mode::fov_115:
            p.degreeIndex = 2;
            break;
        case Mode::frame_auto:
            p.degreeIndex = 4;
            break;
        case Mode::frame_self:
            p.degreeIndex = 3;
            break;
        default:
            break;
        }
    }
    if (save)
        saveDeviceImageState(true);
    qDebug().noquote() << QString(52, QLatin1Char('='));
}

// --- camera set-up ---

void HXHomeWindow::onDeviceSetupReady()
{
    qDebug().noquote() << "___onDeviceSetupReady___";
    if (!PreviewRunning()) {
        // No restore follows: the panels' values count again.
        m_readingSetupRanges = false;
        return;
    }
    onRestartDevice();
    loadDeviceInfo();
    qDebug().noquote() << "setupDefaultValue";
    m_defaultValuesRequestId = QUuid::createUuid().toString();
    Worker()->getHDRIsOpenandAntiFlicker(m_defaultValuesRequestId);
}

void HXHomeWindow::onRestartDevice()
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
    if (m_ui->stackedWidget_main->currentWidget() == m_ui->page_home && m_ui->stackedWidgetGlobal->currentIndex() == 1 &&
        PreviewRunning()) {
        m_frameLayout.showBottomBar();
        update();
    }
    if (m_guide && m_guide->IsGuideClosed()) {
        m_guide->ShowGuide();
        if (m_ui->frameSetting->isHidden())
            QMetaObject::invokeMethod(this, "on_buttonDevice_clicked");
        if (panel) {
            panel->scrollToBottom();
            const QPoint at = panel->updateButtonGlobalPos();
            emit sigMoveGuideWidge(at.x(), at.y());
        }
    }
}

void HXHomeWindow::slot_deviceSetupReady()
{
    qDebug().noquote() << "slot_deviceSetupReady";
    m_readingSetupRanges = true;
    for (int id = PROPERTY_BRIGHTNESS; id <= PROPERTY_ZOOM; ++id)
        Worker()->getRangeProperty(static_cast<enum_property>(id), kManual);
}

void HXHomeWindow::applyStoredFieldOfView()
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

void HXHomeWindow::onsetupDefaultValue(QString requestId, bool hdr, int antiFlickerHz)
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

void HXHomeWindow::restoreStoredValues(bool wheelMode, bool hdr, int antiFlickerHz)
{

    const bool readCurrent = readLocalValue(CUtility::getCurrentDeviceSn());
    if (!readCurrent)
        readLocalValue(CUtility::GetInstance()->deviceSn());
    // Copies: the panel's setters announce their values back into the slots, which store.
    DeviceImageState stored = m_params;
    QCameraSettingSyn* worker = Worker();
    HXHomeSettingWidget* panel = settingsPanel();
    if (panel) {
        // An image value the camera has none stored of starts where Reset puts it: 50 of a
        // 0-100 control, the middle of another range (the panel holds the camera's ranges).
        const QString sn = readCurrent ? CUtility::getCurrentDeviceSn() : CUtility::GetInstance()->deviceSn();
        const struct {
            const char* key;
            int DeviceImageState::*field;
            enum_property property;
        } image[] = {{"brightness", &DeviceImageState::brightness, PROPERTY_BRIGHTNESS},
                     {"sharpness", &DeviceImageState::sharpness, PROPERTY_SHARPNESS},
                     {"contrast", &DeviceImageState::contrast, PROPERTY_CONTRAST},
                     {"saturation", &DeviceImageState::saturation, PROPERTY_SATURATION}};
        for (const auto& value : image) {
            QString text;
            if (!CUtility::readDeviceValue(sn, QLatin1String(value.key), text) || text.trimmed().isEmpty())
                stored.*value.field = panel->imageResetValue(value.property);
        }
    }

    if (panel)
        panel->setBrightness(stored.brightness);
    if (PreviewRunning()) {
        worker->setProperty(PROPERTY_BRIGHTNESS, stored.brightness, kManual);
        saveDeviceImageState(true);
    }
    if (panel)
        panel->setContrast(stored.contrast);
    onContrastChanged(stored.contrast);
    if (panel)
        panel->setSaturation(stored.saturation);
    onSaturationChanged(stored.saturation);
    if (panel)
        panel->setSharpness(stored.sharpness);
    if (PreviewRunning()) {
        worker->setProperty(PROPERTY_SHARPNESS, stored.sharpness, kManual);
        saveDeviceImageState(true);
    }

    if (panel) {
        panel->setAutoWhiteBalance(stored.autoWhiteBalance > 0);
        panel->setWhiteBalance(stored.whiteBalance);
        panel->setAutoFocus(stored.autoFocus > 0);
        panel->setFocusValue(stored.focusValue);
        panel->setBrighteningMode(stored.brighteningMode);
    }
    worker->setHorizalFlip(stored.horiFilp > 0);
    if (panel) {
        panel->setHorizontalFlip(stored.horiFilp > 0);
        panel->setSceneMode(stored.modeIndex);
    }

    m_hdrOn = hdr;
    if (antiFlickerHz == 50) {
        m_antiFlickerOn = true;
        m_antiFlicker60Hz = 0;
    } else if (antiFlickerHz == 60) {
        m_antiFlickerOn = true;
        m_antiFlicker60Hz = 1;
    } else if (antiFlickerHz == 0) {
        m_antiFlickerOn = false;
        m_antiFlicker60Hz = 1;
    }

    switch (m_params.modeIndex) {
    case 0:
        if (!wheelMode)
            applyStoredFieldOfView();
        if (m_previewStartPending) {
            m_previewStartPending = false;
            requestResolution(m_params.resolutionW, m_params.resolutionH,
                                                                      m_params.fps);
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

    m_ui->widget_captureView->setViewSize(m_params.resolutionW, m_params.resolutionH);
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

bool HXHomeWindow::readLocalValue(QString sn)
{
    Defaults(m_params, CurrentType());
    DeviceImageState read;
    if (!CUtility::readDeviceParams(sn, read)) {
        qDebug().noquote() << "read local failed";
        return false;
    }
    qDebug().noquote() << "deviceSN:" << sn << read.resolutionW << read.resolutionH << read.fps << read.brightness
                       << read.sharpness << read.contrast << read.saturation << read.whiteBalance
                       << read.autoWhiteBalance << read.focusValue << read.autoFocus << read.horiFilp
                       << read.degreeIndex << read.modeIndex << read.lightTemp << read.brighteningMode;
    // The core reads a missing key as 0; these keep their own defaults instead (files written by
    // the angle fine-tuning alone hold none of them).
    const auto present = [&sn](const char* key) {
        QString text;
        return CUtility::readDeviceValue(sn, QLatin1String(key), text) && !text.trimmed().isEmpty();
    };
    DeviceImageState& p = m_params;
    if (read.resolutionW != 0 && read.resolutionH != 0) {
        p.resolutionW = read.resolutionW;
        p.resolutionH = read.resolutionH;
    }
    if (read.fps != 0)
        p.fps = read.fps;
    const struct {
        const char* key;
        int DeviceImageState::*field;
    } kept[] = {{"brightness", &DeviceImageState::brightness}, {"sharpness", &DeviceImageState::sharpness},
                {"contrast", &DeviceImageState::contrast},     {"saturation", &DeviceImageState::saturation},
                {"degreeIndex", &DeviceImageState::degreeIndex}};
    for (const auto& value : kept) {
        if (present(value.key))
            p.*value.field = read.*value.field;
    }
    p.whiteBalance = read.whiteBalance;
    p.autoWhiteBalance = read.autoWhiteBalance > 0 ? 1 : 0;
    p.focusValue = read.focusValue;
    p.autoFocus = read.autoFocus > 0 ? 1 : 0;
    p.horiFilp = read.horiFilp > 0 ? 1 : 0;
    p.modeIndex = read.modeIndex;
    p.lightTemp = read.lightTemp;
    p.brighteningMode = read.brighteningMode;
    return true;
}

bool HXHomeWindow::saveDeviceImageState(bool withModeTable)
{
    const DeviceImageState record = m_params;
    qDebug().noquote() << QString::asprintf("[mainwindow] saveDeviceImageState : %d", record.contrast);
    if (withModeTable) {
        const int mode = record.modeIndex;
        if (mode < 0 || mode >= CammeraParamSet::kModeCount) {
            qWarning().noquote() << QString::asprintf("current mode error %d", mode);
        } else {
            CammeraParamSet& entry = CammeraParamSet::modeTable()[size_t(mode)];
            qDebug().noquote() << QString::asprintf("curMode: %d modeIndex %d w: %d h: %d fps: %d", mode,
                                                    record.degreeIndex, record.resolutionW, record.resolutionH,
                                                    record.fps);
            entry.SetResolution(record.resolutionW, record.resolutionH);
            entry.SetFps(record.fps);
            entry.SetDegreeIndex(record.degreeIndex);
            int width = 0;
            int height = 0;
            entry.GetResolution(width, height);
            qDebug().noquote() << QString::asprintf("curMode: %d modeIndex %d w: %d h: %d fps: %d", mode,
                                                    entry.GetDegreeIndex(), width, height, entry.GetFps());
        }
    }
    return CUtility::writeDeviceParams(CUtility::getCurrentDeviceSn(), record);
}

void HXHomeWindow::reloadCameraParamSet()
{
    using Mode = HXHomeSettingMode;
    const int mode = m_params.modeIndex;
    if (mode < 0 || mode >= CammeraParamSet::kModeCount) {
        qWarning().noquote() << QString::asprintf("current mode error %d", mode);
        return;
    }
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s curMode: %d", __LINE__,
                                            "HXHomeWindow::reloadCameraParamSet", mode);
    const CammeraParamSet& entry = CammeraParamSet::modeTable()[size_t(mode)];
    entry.GetResolution(m_params.resolutionW, m_params.resolutionH);
    m_params.fps = entry.GetFps();
    m_params.degreeIndex = entry.GetDegreeIndex();
    const int width = m_params.resolutionW;
    const int height = m_params.resolutionH;
    Mode::ModeStatus resolution = Mode::res_1080P;
    switch (height) {
    case 360:
        resolution = Mode::res_360P;
        break;
    case 720:
        resolution = Mode::res_720P;
        break;
    case 1440:
        resolution = Mode::res_2K;
        break;
    case 1080:
        break;
    default:
        qWarning().noquote() << QString::asprintf("get resolution err  w:%d h:%d", width, height);
        break;
    }
    const int fps = m_params.fps;
    const int degreeIndex = m_params.degreeIndex;
    applyModeStatus(resolution, false);
    qWarning().noquote() << QString::asprintf("LINE: %d FUN: %s w:%d h:%d m_resolution: %d status: %d", __LINE__,
                                              "HXHomeWindow::reloadCameraParamSet", width, height, height,
                                              int(resolution));
    applyModeStatus(fps == 60 ? Mode::fps_60 : Mode::fps_30, false);
    Mode::ModeStatus view = Mode::frame_self;
    switch (degreeIndex) {
    case 0:
        view = Mode::fov_78;
        break;
    case 1:
        view = Mode::fov_90;
        break;
    case 2:
        view = Mode::fov_115;
        break;
    case 4:
        view = Mode::frame_auto;
        break;
    default:
        break;
    }
    applyModeStatus(view, false);
}

void HXHomeWindow::startCameraPreview()
{
    m_previewStartPending = true;
    if (!readLocalValue(CUtility::getCurrentDeviceSn()))
        return;
    m_previewStartPending = false;
    requestResolution(m_params.resolutionW, m_params.resolutionH, m_params.fps);
}

void HXHomeWindow::onRestoreDefaults()
{
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->onRestore();
    const int type = CurrentType();
    Defaults(m_params, type);
    if (HasNarrowAngles(type)) {
        m_params.resolutionW = 2560;
        m_params.resolutionH = 1440;
    } else {
        m_params.resolutionW = 1920;
        m_params.resolutionH = 1080;
    }
    m_hdrOn = false;
    m_antiFlickerOn = false;
    m_antiFlicker60Hz = 1;
    saveDeviceImageState(true);
    Worker()->setRestoreFactory();
}
