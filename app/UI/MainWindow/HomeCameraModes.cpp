/*
 * Turns choices of scene mode, resolution, frame rate, field of view, HDR and anti-flicker into
 * camera requests, and keeps the stored parameters and the settings panel in step with them. A
 * single choice goes through applyModeStatus, which drives the camera while the preview runs and
 * otherwise changes only the stored values; a preset scene sends its whole set at once. After a
 * camera set-up, restoreModes applies the stored mode again. Resolution requests share
 * requestResolution, whose memory of the last request keeps a restore from starting another set-up
 * without end.
 */
#include "UI/MainWindow/HomeCameraModes.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/HXTipTextWidget.h"
#include "Controls/HXTipWidget.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/CameraHome/StoredCameraParams.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/HomeFrameLayout.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrack_5230.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <utility>

// A preset scene mode: the field of view and framing it asks for, the frame rate it asks for at
// 1920 x 1080, the field-of-view index it keeps and its usage record.
struct CameraPresetScene {
    // None sends no framing call at all; it does not switch a running framing off.
    enum class Framing { None, Self, Auto };
    int modeIndex;
    int fieldOfView;
    Framing framing;
    int fps;
    // Goes to the stored parameters and the panel, while fieldOfView goes to the camera. The two
    // can differ: the personal scene sends field of view 2 but keeps index 3, the one of
    // frame_self.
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
constexpr int kHdrCloseEvent = 89;

// The oldest firmware with HDR, and how far below it a version still counts as it.
constexpr float kHdrFirmware = 1.39f;
constexpr float kVersionTolerance = 0.001f;

constexpr CameraPresetScene kPersonalScene{1, 2, CameraPresetScene::Framing::Self, 30, 3, kModePersonalEvent};
constexpr CameraPresetScene kLiveScene{2, 1, CameraPresetScene::Framing::None, 60, 1, kModeLiveEvent};
constexpr CameraPresetScene kConferenceScene{3, 1, CameraPresetScene::Framing::Auto, 30, 4, kModeConferenceEvent};

// The mode panel's resolutions.
struct Resolution {
    Mode::ModeStatus status;
    int width;
    int height;
};
// The heights are distinct, which lets reloadCameraParamSet find an entry by height alone.
constexpr Resolution kResolutions[] = {
    {Mode::res_360P, 640, 360}, {Mode::res_720P, 1280, 720}, {Mode::res_1080P, 1920, 1080}, {Mode::res_2K, 2560, 1440}};

// The fields of view and framings by the index they are kept as, without the per-model rule of a
// running camera.
struct FieldOfView {
    Mode::ModeStatus status;
    int degreeIndex;
};
// Read in both directions: keepModeStatus goes from status to index, reloadCameraParamSet from
// index to status. Both the statuses and the indexes must therefore stay unique.
constexpr FieldOfView kFieldsOfView[] = {
    {Mode::fov_78, 0}, {Mode::fov_90, 1}, {Mode::fov_115, 2}, {Mode::frame_auto, 4}, {Mode::frame_self, 3}};

// Gives the first entry that matches, or null. The pointer leads into the table itself, so it
// stays valid as long as the table does.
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

QCameraSettingSyn* Worker() { return QCameraSettingSyn::GetInstance(); }
bool PreviewRunning() { return Worker()->IsStart(); }
int CurrentType() { return multiDevInf::GetInstance()->getDeviceType(); }

// The 5240, 5238 and 5244 name their angles 65, 78 and 95 degrees.
bool HasNarrowAngles(int type)
{
    return type == 3 || type == 4 || type == 6;
}

// The window's texts keep the window's translation context.
QString WindowText(const char* text)
{
    return QCoreApplication::translate("HXHomeWindow", text);
}

} // namespace

// The window is held by reference and must outlive this object. The store callback is called after
// changes that are to be kept.
HomeCameraModes::HomeCameraModes(HXHomeWindow& window, Ui_HXHomeWindow& form, HomeFrameLayout& frameLayout,
                                 HXEventTrackManager& eventTrack, DeviceImageState& params,
                                 std::function<bool(bool)> store)
    : m_window(window),
      m_form(form),
      m_frameLayout(frameLayout),
      m_eventTrack(eventTrack),
      m_params(params),
      m_store(std::move(store))
{
}

void HomeCameraModes::connectTips()
{
    // The tips are made once and filled with text before use. This must have run before HDR is
    // switched on a running camera, because hdrFirmwareAccepted uses its tip without a null check.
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
        // The connection ends with the tip, not with this object, although the lambda uses this
        // object; it must therefore live as long as the tip can send the signal.
        connect(tip, &HXTipWidget::sigRight, tip, [this] {
            qDebug().noquote() << "sigRight";
            m_window.showFirmwarePage();
        }, Qt::DirectConnection);
    }
}

void HomeCameraModes::retranslateTips()
{
    // The null checks allow a call before connectTips has made the tips.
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

HXHomeSettingWidget* HomeCameraModes::settingsPanel() const
{
    // Null when there is no side panel or when it is a widget of another class, so callers test
    // the result before they use it.
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
}

void HomeCameraModes::sendLegacyEvent(int eventId)
{
    m_eventTrack.SendEvent(HXEventTrack_5230(eventId), QString());
}

void HomeCameraModes::requestResolution(int width, int height, int fps)
{
    // Every new resolution sets the camera up again, and every set-up restores the stored values:
    // a restore that asked again for what the camera already got would restart it for ever.
    if (m_restoringSetup && width == m_requestedWidth && height == m_requestedHeight && fps == m_requestedFps) {
        qDebug().noquote() << "resolution unchanged:" << width << height << fps;
        return;
    }
    // The request itself is remembered, not read back from m_params, because the two can differ.
    // The live scene on a model other than the 5230 asks for 60 fps but stores 30; a comparison
    // with the stored 30 would let every restore ask again.
    m_requestedWidth = width;
    m_requestedHeight = height;
    m_requestedFps = fps;
    m_form.widget_captureView->watcher()->setResolutionAndFPS(width, height, fps);
}

void HomeCameraModes::centreOverWindow(QWidget* tip)
{
    // Both halves are rounded up: a window 1001 wide and a tip 400 wide give 501 - 200 = 301. The
    // point is then mapped to the screen, which suits a tip that is a window of its own, since
    // move() places such a window in screen coordinates.
    const int x = (m_window.width() + 1) / 2 - (tip->width() + 1) / 2;
    const int y = (m_window.height() + 1) / 2 - (tip->height() + 1) / 2;
    tip->move(m_window.mapToGlobal(QPoint(x, y)));
}

// --- scene modes ---

void HomeCameraModes::onCustomMode()
{
    // Set first, because reloadCameraParamSet looks up the stored entry by this index. That call
    // applies its values without saving, so the store at the end of this method saves them
    // together.
    m_params.modeIndex = 0;
    sendLegacyEvent(kModeCustomEvent);
    reloadCameraParamSet();
    if (HXHomeSettingWidget* panel = settingsPanel())
        panel->setModeValues(m_params.resolutionH, m_params.fps, m_params.degreeIndex, m_hdrOn, m_antiFlickerOn,
                             false, 1);
    m_store(true);
}

void HomeCameraModes::onPersonalMode() { applyPresetScene(kPersonalScene); }
void HomeCameraModes::onLiveMode() { applyPresetScene(kLiveScene); }
void HomeCameraModes::onConferenceMode() { applyPresetScene(kConferenceScene); }

// Sends the scene to the camera and then brings the stored parameters, the HDR and anti-flicker
// flags and the panel to the same state. It does not ask whether the preview runs, and a preset
// ends with HDR and anti-flicker off.
void HomeCameraModes::applyPresetScene(const CameraPresetScene& scene)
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
    m_store(true);
}

// --- mode panel values ---

void HomeCameraModes::onModeStatus(HXHomeSettingMode::ModeStatus status)
{
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s onModeStatus: %d", __LINE__, "HXHomeWindow::onModeStatus",
                                            int(status));
    // A choice made here is saved at once, unlike the three calls of reloadCameraParamSet, which
    // leave saving to their caller.
    applyModeStatus(status, true);
}

bool HomeCameraModes::hdrFirmwareAccepted()
{
    // An empty or unreadable version reads as 0; "1.39.2" as 1.39 (the rule of every gate).
    const float version = float(HXHomeSettingMode::firmwareNumber(CUtility::GetInstance()->deviceVersion()));
    // The tolerance absorbs rounding around 1.39: 1.3895 is accepted, 1.38 is not and brings up
    // the tip. switchHdr asks this for switching off as well as on.
    if (version >= kHdrFirmware || std::fabs(version - kHdrFirmware) <= kVersionTolerance)
        return true;
    centreOverWindow(m_hdrUnavailableTip);
    m_hdrUnavailableTip->exec();
    return false;
}

void HomeCameraModes::applyModeStatus(HXHomeSettingMode::ModeStatus status, bool save)
{
    const bool running = PreviewRunning();
    qDebug().noquote() << QString::asprintf("========================%d============================", running ? 1 : 0);
    HXHomeSettingWidget* panel = settingsPanel();
    if (running) {
        // False comes only from an HDR switch that the firmware check refused; the method then
        // returns before the store, so nothing is saved.
        if (!applyToCamera(status, panel))
            return;
    } else {
        keepModeStatus(status);
    }
    if (save)
        m_store(true);
    qDebug().noquote() << QString(52, QLatin1Char('='));
}

// The frame rate and HDR state are passed in because callers may show the new values before they
// store them: switchHdr passes 30 while m_params.fps can still be 60.
void HomeCameraModes::showModeValues(HXHomeSettingWidget* panel, int fps, bool hdr)
{
    if (panel)
        panel->setModeValues(m_params.resolutionH, fps, m_params.degreeIndex, hdr, m_antiFlickerOn, false,
                             m_antiFlicker60Hz);
}

bool HomeCameraModes::applyToCamera(HXHomeSettingMode::ModeStatus status, HXHomeSettingWidget* panel)
{
    // Resolutions are settled by the table before the switch. Whatever the switch does not name
    // goes to applyFieldOfView, which ignores statuses it does not know, so a new kind of status
    // needs its own case here.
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

// Together with switchHdr this keeps HDR and 60 fps apart, and the later choice wins. Choosing 60
// with HDR on switches HDR off and corrects the panel; choosing 30 leaves HDR as it is.
void HomeCameraModes::applyFrameRate(int fps, HXHomeSettingWidget* panel)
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

bool HomeCameraModes::switchHdr(bool on, HXHomeSettingWidget* panel)
{
    if (!hdrFirmwareAccepted()) {
        // A refused switch to on must be undone in the panel, which is set back to HDR off. A
        // refused switch to off changes neither the panel nor the flag.
        if (on) {
            showModeValues(panel, m_params.fps, false);
            m_hdrOn = false;
        }
        return false;
    }
    Worker()->setHdr(on);
    m_hdrOn = on;
    // HDR switched on at 60 fps asks for the same resolution at 30 and shows 30 in the panel. At
    // 30 already, no new resolution request is made, which spares the camera a set-up.
    if (on && m_params.fps != 30) {
        requestResolution(m_params.resolutionW, m_params.resolutionH, 30);
        showModeValues(panel, 30, true);
        m_params.fps = 30;
    }
    sendLegacyEvent(on ? kHdrOpenEvent : kHdrCloseEvent);
    return true;
}

void HomeCameraModes::applyAntiFlicker(HXHomeSettingMode::ModeStatus status)
{
    QCameraSettingSyn* worker = Worker();
    switch (status) {
    case Mode::anti_on: {
        // Switching on takes the frequency chosen last, as switching off leaves m_antiFlicker60Hz
        // alone: after 50 Hz, off and on again, the camera gets 50.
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
        // 1 stands for 60 Hz and 0 for 50 Hz. Choosing a frequency also switches anti-flicker on,
        // through the flag set after the switch.
        m_antiFlicker60Hz = status == Mode::anti_60Hz ? 1 : 0;
        break;
    default:
        return;
    }
    m_antiFlickerOn = status != Mode::anti_off;
}

// 65 and 78 degrees are the first two angles of the 5240, 5238 and 5244, kept as the index of the
// others' 78 and 90, and their 95 as the others' 115.
void HomeCameraModes::applyFieldOfView(HXHomeSettingMode::ModeStatus status)
{
    QCameraSettingSyn* worker = Worker();
    const bool narrow = HasNarrowAngles(CurrentType());
    // A reference into the stored parameters, so each assignment below changes them directly. The
    // number sent by fovChanged names an angle and is not this index: on the 5244, 95 degrees
    // sends 4 but keeps 2, and applyStoredFieldOfView turns that 2 back into 4.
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

void HomeCameraModes::showModeHelp(HXHomeSettingMode::ModeStatus status)
{
    switch (status) {
    case Mode::help_fixed:
        if (HXTipPictureWidget* guide = m_window.fovGuide()) {
            // The mask goes up before the guide is run and comes down after Exec() returns.
            // Without a guide only the usage record is sent.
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
            // Placed before it is shown, so that it does not appear elsewhere and then jump. The
            // casts above give both branches of the ?: one pointer type.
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
void HomeCameraModes::keepModeStatus(HXHomeSettingMode::ModeStatus status)
{
    // Checks resolution, frame rate and field of view in turn. A status that fits none of them,
    // such as an HDR, anti-flicker or help entry, changes nothing here.
    if (const Resolution* resolution = ResolutionOf(status)) {
        m_params.resolutionW = resolution->width;
        m_params.resolutionH = resolution->height;
    } else if (status == Mode::fps_30 || status == Mode::fps_60) {
        m_params.fps = status == Mode::fps_60 ? 60 : 30;
    } else if (const FieldOfView* view = FieldOfViewOf(status)) {
        m_params.degreeIndex = view->degreeIndex;
    }
}

// --- a set-up's restore, the preview's start, the defaults ---

void HomeCameraModes::applyStoredFieldOfView()
{
    const int stored = m_params.degreeIndex;
    const int type = CurrentType();
    int request = stored;
    // Reverses the index rule of applyFieldOfView for the narrow models: index 0 asks for 3 (65
    // degrees), 1 for 0 (78 degrees) and 2 for 4 (95 degrees). Other models send the index as it
    // is.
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
    // Switches on the stored index and not on the request, because 3 and 4 mean angles in a
    // request but Self-Frame and Auto-Frame in storage. An index outside 0 to 4 sends nothing.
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

// The values of the stored scene mode; the image values are already back.
void HomeCameraModes::restoreModes(bool wheelMode, bool hdr, int antiFlickerHz)
{
    HXHomeSettingWidget* panel = settingsPanel();
    m_hdrOn = hdr;
    // 50 gives on with 0, 60 gives on with 1, and 0 gives off with 60 Hz remembered. Another value
    // leaves both fields as they were.
    if (antiFlickerHz == 50 || antiFlickerHz == 60 || antiFlickerHz == 0) {
        m_antiFlickerOn = antiFlickerHz != 0;
        m_antiFlicker60Hz = antiFlickerHz == 50 ? 0 : 1;
    }

    switch (m_params.modeIndex) {
    case 0:
        // In wheel mode the stored field of view is not sent; a pending preview start is still
        // served below.
        if (!wheelMode)
            applyStoredFieldOfView();
        if (m_previewStartPending) {
            // Cleared before the request, since a new resolution sets the camera up again and that
            // brings another restore, which must not find the start still pending.
            m_previewStartPending = false;
            requestResolution(m_params.resolutionW, m_params.resolutionH, m_params.fps);
        }
        break;
    case 1:
        // A preset is restored by the same path as a choice of it, so it overwrites the HDR and
        // anti-flicker flags set above with off.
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

    // Comes after the switch because a preset changes the stored size to 1920 x 1080. The panel
    // call below reads the members for the same reason.
    m_form.widget_captureView->setViewSize(m_params.resolutionW, m_params.resolutionH);
    if (panel)
        panel->setModeValues(m_params.resolutionH, m_params.fps, m_params.degreeIndex, m_hdrOn, m_antiFlickerOn,
                             m_params.modeIndex != 0, m_antiFlicker60Hz);
}

void HomeCameraModes::reloadCameraParamSet()
{
    const int mode = m_params.modeIndex;
    const CammeraParamSet* entry = StoredCameraParams::ModeEntry(mode);
    // Without a stored entry for the mode, the current values stay and nothing is sent.
    if (!entry)
        return;
    qDebug().noquote() << QString::asprintf("LINE: %d FUN: %s curMode: %d", __LINE__,
                                            "HXHomeWindow::reloadCameraParamSet", mode);
    entry->GetResolution(m_params.resolutionW, m_params.resolutionH);
    m_params.fps = entry->GetFps();
    m_params.degreeIndex = entry->GetDegreeIndex();
    // Local copies, because each applyModeStatus call below can write m_params while later steps
    // still need the numbers as they were stored.
    const int width = m_params.resolutionW;
    const int height = m_params.resolutionH;
    const Resolution* known =
        Find(kResolutions, [height](const Resolution& resolution) { return resolution.height == height; });
    if (!known)
        qWarning().noquote() << QString::asprintf("get resolution err  w:%d h:%d", width, height);
    // A height outside the table falls back to 1080P: a stored 1600 x 900 logs the warning and
    // ends as 1920 x 1080 in m_params too.
    const Mode::ModeStatus resolution = known ? known->status : Mode::res_1080P;
    const int fps = m_params.fps;
    const int degreeIndex = m_params.degreeIndex;
    applyModeStatus(resolution, false);
    qWarning().noquote() << QString::asprintf("LINE: %d FUN: %s w:%d h:%d m_resolution: %d status: %d", __LINE__,
                                              "HXHomeWindow::reloadCameraParamSet", width, height, height,
                                              int(resolution));
    // Each rate other than 60 becomes 30, so a stored 25 is applied as 30. On a running camera, 60
    // also switches HDR off through applyFrameRate.
    applyModeStatus(fps == 60 ? Mode::fps_60 : Mode::fps_30, false);
    // An index outside the table is Self-Frame.
    const FieldOfView* view =
        Find(kFieldsOfView, [degreeIndex](const FieldOfView& entry) { return entry.degreeIndex == degreeIndex; });
    applyModeStatus(view ? view->status : Mode::frame_self, false);
}

void HomeCameraModes::startCameraPreview(bool read)
{
    // With read set, the stored resolution is asked for at once. Otherwise the start stays pending
    // until restoreModes serves it in the custom mode, when the stored values are in place.
    m_previewStartPending = !read;
    if (read)
        requestResolution(m_params.resolutionW, m_params.resolutionH, m_params.fps);
}

// Unlike the defaults before a read, the 5238 gets 2560 x 1440 too.
void HomeCameraModes::restoreDefaults()
{
    // The other models keep the resolution they have. This method changes only the kept values and
    // sends nothing to the camera; scene mode, frame rate and field of view are left alone.
    if (HasNarrowAngles(CurrentType())) {
        m_params.resolutionW = 2560;
        m_params.resolutionH = 1440;
    }
    m_hdrOn = false;
    m_antiFlickerOn = false;
    // Leaves 60 Hz as the frequency that the next anti_on will use.
    m_antiFlicker60Hz = 1;
}
