/*
 * Keeps a live preview running on an attached camera that fits the selected model. Timer ticks,
 * restart requests and removal events lead to checkDeviceList, whose gates decide whether
 * checkCameras may compare the chosen camera with those attached and start, stop or report a
 * disconnect. Stopping is asynchronous: stopThen records the next step, and onPreviewEnded carries
 * it out once the worker reports the end or the wait timer expires. Starting, too, only hands a
 * request to the worker, so its IsStart is what the decisions here read as the running state.
 */
#include "Camera/QtCamera.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/HandOff.h"
#include "ConfigManager/AppConfig.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <HXEventBus/EventBus.h>

#include <QDebug>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

void log(const QString& text)
{
    qDebug().noquote() << text;
}

multiDevInf& catalogue()
{
    return *multiDevInf::GetInstance();
}

} // namespace

QtCamera::QtCamera(QObject* parent, QCameraSettingSyn* worker)
    : QObject(parent), m_worker(worker ? worker : QCameraSettingSyn::GetInstance())
{
    m_checkTimer = new QTimer(this);
    m_checkTimer->setObjectName("CameraCheckTimer");
    m_checkTimer->setInterval(m_checkIntervalMs);
    connect(m_checkTimer, &QTimer::timeout, this, [this] { checkDeviceList(); });
    m_stopWaitTimer = new QTimer(this);
    m_stopWaitTimer->setObjectName("StopWaitTimer");
    m_stopWaitTimer->setSingleShot(true);
    // The timeout and the worker's end report share one handler, so a report that does not come in
    // time cannot hold up the recorded step.
    connect(m_stopWaitTimer, &QTimer::timeout, this, &QtCamera::onPreviewEnded);
    connect(m_worker, &QCameraSettingSyn::s_previewEnded, this, [this] {
        // A report of an earlier preview while the current one still runs is not the end.
        if (!m_worker->IsStart())
            onPreviewEnded();
    });
    connect(this, &QtCamera::deviceListChanged, this, &QtCamera::autoRestore);
    connect(this, &QtCamera::deviceListChanged, this, &QtCamera::autoSelectDevice);
    // With either setting off, periodic checks begin only when startTimer is called.
    if (AppConfig::GetDontShowNoDevConGuidview() && AppConfig::GetDontShowDevConGuidview())
        m_checkTimer->start();
    for (const CameraListEntry& camera : CameraDeviceList::availableCameras())
        log("camera: " + camera.description + " " + camera.deviceName);
    connect(m_worker, &QCameraSettingSyn::s_startResult, this, &QtCamera::slotStartResult);
    EventBus::Global().AddHandler<EventModels::DeviceDetectedEvent>(*this);
}

QtCamera::~QtCamera()
{
    RemoveRegistrations();
    m_checkTimer->stop();
    m_stopWaitTimer->stop();
    log("delete QtCamera");
}

void QtCamera::setResolutionAndFPS(int width, int height, double fps)
{
    // Rounds rather than truncates: 29.97 becomes 30, where a plain cast would give 29.
    m_worker->setResolutionAndFPS(width, height, int(std::lround(fps)));
}

void QtCamera::restartCamera()
{
    if (isWaitingForStop()) {
        // The preview is ending already; a fresh check follows its end.
        m_afterStop = AfterStop::Recheck;
        return;
    }
    if (!m_worker->IsStart()) {
        checkDeviceList(false);
        return;
    }
    stopThen(AfterStop::Recheck);
}

void QtCamera::setCheckInterval(int ms)
{
    // Kept as well as applied, because startTimer starts from the stored value.
    m_checkIntervalMs = ms;
    m_checkTimer->setInterval(ms);
}

void QtCamera::startTimer()
{
    m_checkTimer->start(m_checkIntervalMs);
}

void QtCamera::autoRestore() {}
void QtCamera::state() {}
void QtCamera::status() {}
void QtCamera::errorLog() {}
void QtCamera::slotStartResult(int) {}

void QtCamera::onEvent(EventModels::DeviceDetectedEvent& event)
{
    if (event.Detected)
        return;
    // The code is copied out because the queued call runs after this handler has returned, when
    // the event reference may no longer be valid.
    const QString productCode = QString::fromStdString(event.ProductCode);
    QMetaObject::invokeMethod(
        this, HandOff::Post([this, productCode] { onRemovalAnnounced(productCode); }), Qt::QueuedConnection);
}

void QtCamera::onRemovalAnnounced(const QString& productCode)
{
    // An empty selection matches no removal, and the removal of another model leaves the current
    // preview alone.
    const QString selected = catalogue().getModelCode();
    if (selected.isEmpty() || productCode.compare(selected, Qt::CaseInsensitive) != 0)
        return;
    log("checkDeviceList removal of " + productCode);
    checkDeviceList();
}

// --- matching ---

bool QtCamera::matchesSelectedModel(const CameraListEntry& camera) const
{
    if (camera.deviceName.isEmpty())
        return false;
    const QString fullName = catalogue().getDeviceName();
    // The empty checks here and below matter: contains() is true for an empty string, so a blank
    // name or id would otherwise match every camera.
    if (!fullName.isEmpty() && camera.description.contains(fullName))
        return true;
    const QString pid = catalogue().getPidString();
    const QString vid = catalogue().getVidString();
    return !pid.isEmpty() && !vid.isEmpty() && camera.deviceName.contains(pid) && camera.deviceName.contains(vid);
}

bool QtCamera::listed(const QList<CameraListEntry>& cameras, const CameraListEntry& camera)
{
    // Identity is the device name alone; two cameras with the same description remain distinct.
    for (const CameraListEntry& attached : cameras)
        if (attached.deviceName == camera.deviceName)
            return true;
    return false;
}

void QtCamera::refreshCatalogue()
{
    catalogue().refreshOnlineDevices(!m_worker->IsStart());
}

// --- the check ---

void QtCamera::checkDeviceList(bool bDirect)
{
    IMainWindowServices* window = CoreLinks::MainWindow();
    // A camera switch is under way; its next step comes from the worker's report.
    if (!window || isWaitingForStop())
        return;
    if (m_worker->IsStart() && window->guidePageIsShow())
        return;
    // A pending connection change is consumed here and lets the check go on even with the control
    // center open; without one, an open control center showing a device view ends the check.
    if (window->hasDeviceConnectedChanged())
        window->setDeviceConnectedChanged(false);
    else if (window->isControlCenterShown() && window->controlCenterHasDeviceView())
        return;
    refreshCatalogue();
    const bool mayGoOn = window->isCameraCheckEnabled() && !CUtility::GetInstance()->isUpdating()
                         && window->IsInMainFrame() && !window->isSolutionPageShown();
    // bDirect overrides only the four conditions in mayGoOn. The returns further up apply to
    // direct checks too.
    if (bDirect || mayGoOn)
        checkCameras();
}

void QtCamera::checkCameras()
{
    IMainWindowServices* window = CoreLinks::MainWindow();
    const QList<CameraListEntry> cameras = CameraDeviceList::availableCameras();
    // Being attached is not enough: after another model is selected, the old camera no longer
    // matches, so its preview is stopped although it is still plugged in.
    const bool found = matchesSelectedModel(m_current) && listed(cameras, m_current);
    const bool running = m_worker->IsStart();
    if (found) {
        if (running) {
            // Undoes the disabling done by startPreview once the preview is seen running.
            window->setTitleBarCtrlEnabled(true);
        } else {
            selectAndStart(m_current);
            log("checkDeviceList selectDevice && start ");
        }
    } else if (running) {
        // The rest of the check runs once the preview has ended.
        stopThen(AfterStop::Disconnected);
        return;
    } else {
        // The remembered camera is gone or no longer fits, so look for a replacement; the first
        // match in list order wins.
        m_current = {};
        for (const CameraListEntry& camera : cameras) {
            if (matchesSelectedModel(camera)) {
                m_current = camera;
                log("select device");
                log("device description:" + camera.description);
                break;
            }
        }
        if (!m_current.deviceName.isEmpty()) {
            selectAndStart(m_current);
            log("checkDeviceList selectDevice && start 2");
        } else {
            log("checkDeviceList deviceDisconnect");
            emit deviceDisconnect();
        }
    }
    leaveCameraHome();
}

void QtCamera::leaveCameraHome()
{
    // Also reached after a successful start, so a model that is still online, or an update in
    // progress, must leave the page untouched.
    if (catalogue().isCurrentOnline() || CUtility::GetInstance()->isUpdating())
        return;
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (!window)
        return;
    QWidget* mainWidget = window->mainWidget();
    if (mainWidget && mainWidget->windowState() == Qt::WindowFullScreen)
        window->setFullScreen(false);
    window->updateDeviceButtons();
    if (!window->isSolutionPageShown())
        window->setGlobalPage(0);
    catalogue().setDeviceType(DEVICE_NONE);
    window->setTitleBarCtrlEnabled(true);
}

void QtCamera::autoSelectDevice()
{
    log("[qtcamera] autoSelectDevice");
    const QList<CameraListEntry> cameras = CameraDeviceList::availableCameras();
    if (cameras.isEmpty())
        m_current = {};
    // A camera that is still attached is kept as it is, and no start is requested for it here.
    if (!m_current.deviceName.isEmpty() && listed(cameras, m_current)) {
        log("select pre device");
        return;
    }
    log("select new device");
    m_current = {};
    const QString fullName = catalogue().getDeviceName();
    // Matches by name only, without the vid and pid fallback, and has no break, so the last of
    // several matches is taken.
    for (const CameraListEntry& camera : cameras) {
        if (!fullName.isEmpty() && camera.description.contains(fullName)) {
            m_current = camera;
            log("device description:" + camera.description);
        }
    }
    if (!m_current.deviceName.isEmpty())
        selectAndStart(m_current);
}

// --- selecting, starting and stopping ---

void QtCamera::selectAndStart(const CameraListEntry& camera)
{
    log("[qtcamera] selectDevice");
    m_current = camera;
    // A running preview has to end first; finishSelect then follows from onPreviewEnded with the
    // camera saved by stopThen.
    if (m_worker->IsStart()) {
        log("[qtcamera] stop");
        stopThen(AfterStop::SelectAndStart, camera);
        return;
    }
    finishSelect(camera);
}

void QtCamera::finishSelect(const CameraListEntry& camera)
{
    CUtility::GetInstance()->setCameraName(camera.deviceName);
    log("[qtcamera] start");
    startPreview();
}

bool QtCamera::startPreview()
{
    // True means running or requested, not that the camera opened; the worker reports the outcome
    // later through s_startResult.
    if (m_worker->IsStart())
        return true;
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        window->setTitleBarCtrlEnabled(false);
        log("QCameraSettingSyn startObtain.....");
        window->startCameraPreview();
    }
    emit sigCameraStart(m_current.deviceName);
    bool vidOk = false;
    bool pidOk = false;
    // The ids are hexadecimal text, so "00FF" gives 255; text that does not parse is passed on as
    // 0.
    const int vid = catalogue().getVidString().toInt(&vidOk, 16);
    const int pid = catalogue().getPidString().toInt(&pidOk, 16);
    m_worker->startObtain(m_current.deviceName, m_current.description, vidOk ? vid : 0, pidOk ? pid : 0);
    return true;
}

void QtCamera::stopThen(AfterStop next, const CameraListEntry& camera)
{
    // Recorded before the request goes out, so that the end report finds its step. A later call
    // replaces a step still pending.
    m_afterStop = next;
    m_afterStopCamera = camera;
    emit m_worker->s_stopVideo(true);
    m_stopWaitTimer->start(m_stopWaitMs);
}

void QtCamera::onPreviewEnded()
{
    // Whichever of report and timeout comes second finds nothing recorded and is ignored.
    if (m_afterStop == AfterStop::Nothing)
        return;
    m_stopWaitTimer->stop();
    // Copied and cleared before the step runs, because that step may check the devices or call
    // stopThen again; clearing afterwards would erase the new record.
    const AfterStop next = m_afterStop;
    const CameraListEntry camera = m_afterStopCamera;
    m_afterStop = AfterStop::Nothing;
    m_afterStopCamera = {};
    switch (next) {
    case AfterStop::Disconnected:
        m_current = {};
        log("checkDeviceList deviceDisconnect ");
        emit deviceDisconnect();
        // Must precede leaveCameraHome, which decides by the catalogue's online state.
        refreshCatalogue();
        leaveCameraHome();
        break;
    case AfterStop::SelectAndStart:
        finishSelect(camera);
        break;
    case AfterStop::Recheck:
        checkDeviceList(false);
        break;
    case AfterStop::Nothing:
        break;
    }
}
