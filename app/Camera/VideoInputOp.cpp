/*
 * Runs a camera preview on the worker's thread and carries out control commands from inside that
 * same loop. A start builds a capture kit, finds the camera by name, sets it up and stays in
 * previewLoop, which delivers pictures and runs queued calls through processEvents, so property
 * and extension-unit requests reach the kit between pictures. Other threads stop it through an
 * atomic flag and wake. The kit and the index are replaced under a mutex because the white-balance
 * and focus writer reaches them through writePending. A stop, a failed restart or a lost camera
 * tears the kit down before s_previewEnded is emitted.
 */
#include "Camera/VideoInputOp.h"

#include "Camera/CaptureKit.h"
#include "Camera/WbFocusWriter.h"
#include "Camera/multiDevInf.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>

#include <algorithm>
#include <exception>

namespace {

constexpr int kStartFailed = 2001;
constexpr int kStartThrew = 2000;
constexpr int kStartOk = 2002;
constexpr int kRetryBudget = 10;

void log(const QString& text)
{
    qDebug().noquote() << text;
}

// The catalogue types that capture at 30 frames per second whatever was asked.
bool fixedThirtyFps(int type)
{
    return type == DEVICE_5232 || type == DEVICE_5240 || type == DEVICE_5238 || type == DEVICE_5244;
}

} // namespace

VideoInputOp::VideoInputOp(QObject* parent, CaptureKitFactory factory)
    : UVCCtrlBase(parent), m_factory(std::move(factory)),
      m_xu(CameraXuCommands::Port{
          [this](bool write, int selector, CameraXuCommands::Block& block) {
              // Transfers of m_xu come back through xuTransfer and so get its single recovery and
              // retry; the device type is read anew at each call, since the selected model may
              // change.
              return xuTransfer(write, selector, block);
          },
          [this] { return hasCamera(); }, [] { return int(multiDevInf::GetInstance()->getDeviceType()); }})
{
    registerCameraSettingTypes();
    if (!m_factory)
        m_factory = [] { return std::make_unique<CaptureKit>(); };
    m_writer = std::make_unique<WbFocusWriter>(
        [this](WbFocusWriter::Kind kind, int value) {
            return writePending(kind == WbFocusWriter::Kind::WhiteBalance ? PROPERTY_WHITE_BALANCE : PROPERTY_FOCUS,
                                value);
        });
}

VideoInputOp::~VideoInputOp()
{
    // The writer goes first because its callback uses this object's kit and mutex; destroyKit then
    // finds m_writer null and skips it.
    m_writer.reset();
    destroyKit();
}

// --- kit ---

void VideoInputOp::createKit()
{
    // The kit is built and given its notifier before it is published under the lock. The index
    // starts at -1, so hasCamera and writePending refuse work until a camera has been found.
    std::unique_ptr<ICaptureKit> kit = m_factory();
    if (kit)
        kit->setFrameNotifier([this] { wake(); });
    std::lock_guard<std::mutex> lock(m_kitMutex);
    m_kit = std::move(kit);
    m_index = -1;
}

void VideoInputOp::destroyKit()
{
    // Readiness falls before the kit goes, so isStart already answers false while the stream
    // closes.
    m_ready = false;
    if (m_writer)
        m_writer->setCameraReady(false);
    std::unique_ptr<ICaptureKit> kit;
    {
        std::lock_guard<std::mutex> lock(m_kitMutex);
        // Moving the pointer out leaves m_kit null, so a writePending call that gets the lock next
        // returns false instead of using a kit that is being closed.
        kit = std::move(m_kit);
        m_index = -1;
    }
    // Destroyed outside the lock: closing the stream waits for its capture thread.
    kit.reset();
}

void VideoInputOp::setIndex(int index)
{
    std::lock_guard<std::mutex> lock(m_kitMutex);
    m_index = index;
}

void VideoInputOp::wake()
{
    // An empty queued call does no work itself, but posting it ends the WaitForMoreEvents sleep in
    // previewLoop. It may be posted from any thread.
    QMetaObject::invokeMethod(this, [] {}, Qt::QueuedConnection);
}

bool VideoInputOp::isStart()
{
    return m_ready.load();
}

void VideoInputOp::stopVideo(bool)
{
    // The flag falls before the wake, so the loop finds it false when it comes out of its sleep.
    // This doesn't wait for the preview to end; s_previewEnded tells that.
    m_run = false;
    wake();
}

// --- the preview loop ---

void VideoInputOp::takeFromBudget(int report)
{
    // The count is compared before it drops: from 10, ten failures stay silent while it falls to
    // 0, and the eleventh is reported, as is each later one until a successful start refills the
    // budget.
    if (m_retryBudget-- < 1)
        emit s_startResult(report);
}

VideoInputOp::SetupResult VideoInputOp::setupDevice()
{
    try {
        // An exception becomes a result value, so that both callers can tear the kit down and
        // leave their state consistent.
        return m_kit->setupDevice(m_index, m_width, m_height) ? SetupResult::Ready : SetupResult::Refused;
    } catch (const std::exception& error) {
        log(QString("setup error: %1").arg(QString::fromLocal8Bit(error.what())));
        return SetupResult::Threw;
    }
}

void VideoInputOp::startObtain(QString strDeviceName, QString, int, int)
{
    // A running preview occupies this function, yet its processEvents calls can deliver another
    // start. That nested start is turned away here, before it could replace the kit in use.
    if (m_run) {
        log("slot_startObtain m_run is alread running.....");
        return;
    }
    m_run = true;
    createKit();
    if (!m_kit) {
        m_run = false;
        return;
    }
    // The devices are listed before the name is looked up, as in restartDevice and recoverControl.
    m_kit->listDevices();
    log("QCameraSettingSyn start...." + strDeviceName);
    setIndex(m_kit->deviceIndex(strDeviceName));
    if (m_index < 0) {
        log("SearchCameraByName failed");
        destroyKit();
        m_run = false;
        return;
    }
    log(QString("SearchCameraByName success deviceId:%1").arg(m_index));
    m_kit->stopDevice(m_index);
    const SetupResult result = setupDevice();
    if (result == SetupResult::Threw) {
        log("setupDevice exception2....");
        m_run = false;
        // The controller is already idle when the failure is reported, so a directly connected
        // receiver finds no kit and m_run false.
        destroyKit();
        takeFromBudget(kStartThrew);
        return;
    }
    log(QString("setupDevice rtn%1").arg(result == SetupResult::Ready));
    if (result == SetupResult::Ready) {
        m_cameraName = strDeviceName;
        log("emit s_deviceSetupReady....");
        emit s_deviceSetupReady();
        m_retryBudget = kRetryBudget;
        m_ready = true;
        m_writer->setCameraReady(true);
        emit s_startResult(kStartOk);
        // A false result means that the loop has already destroyed the kit and cleared m_run and
        // the name, so endPreview is left out. Either way the controller is free before
        // s_previewEnded goes out.
        if (previewLoop())
            endPreview();
        emit s_previewEnded();
        return;
    }
    takeFromBudget(kStartFailed);
    m_run = false;
    endPreview();
}

bool VideoInputOp::previewLoop()
{
    while (m_run) {
        // The exchange takes the request and clears it in one step, so a size and a rate set
        // during the same round of events cost one restart, and a request that comes during the
        // restart is kept for the next turn.
        if (m_restart.exchange(false) && !restartDevice())
            return false;
        // Checked at each turn because recoverControl, run from processEvents below, may have set
        // the index to -1.
        if (m_index < 0) {
            // An extension-unit command lost the camera.
            stopVideo(true);
            m_cameraName.clear();
            destroyKit();
            return false;
        }
        if (m_kit->isFrameNew(m_index)) {
            deliverFrame();
            // Requests also run between pictures, so a fast stream can't hold them back.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            continue;
        }
        // A stop from another thread may have come since the top of the loop, so the flag is read
        // again before sleeping. One that comes later posts an event, which ends the wait.
        if (!m_run)
            break;
        // Sleeps until a queued request, a picture or a stop arrives.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void VideoInputOp::deliverFrame()
{
    // The size is read for each picture, so a resized pane takes effect with the next one.
    const QSize target = pixSize();
    const QImage image = m_kit->takeFrame(m_index, target);
    // Nothing is shown until the pane has told its size.
    if (!image.isNull())
        emit s_frameAvailable(image);
}

void VideoInputOp::endPreview()
{
    log("QCameraSettingSyn stop....");
    if (m_kit)
        m_kit->stopDevice(m_index);
    // Without a name recoverControl gives up, so a late command can't look for a camera whose
    // preview has ended.
    m_cameraName.clear();
    destroyKit();
    m_run = false;
}

bool VideoInputOp::restartDevice()
{
    log(QString("setupDevice restart.... deviceId: %1").arg(m_index));
    // The new size and rate are applied to a fresh kit, and the camera is found again by
    // m_cameraName, which destroyKit leaves alone. Each failure path clears the name and m_run, so
    // the caller has nothing left to tear down.
    destroyKit();
    createKit();
    if (!m_kit) {
        m_run = false;
        m_cameraName.clear();
        return false;
    }
    m_kit->listDevices();
    setIndex(m_kit->deviceIndex(m_cameraName));
    m_kit->stopDevice(m_index);
    if (fixedThirtyFps(multiDevInf::GetInstance()->getDeviceType())) {
        m_kit->setIdealFramerate(m_index, 30);
    } else {
        m_kit->setIdealFramerate(m_index, m_fps);
        // A restart at 2560x1440, for example, goes on at 1920x1080. The reduced size is stored,
        // so it also holds for later set-ups until another size is set. Models with the fixed rate
        // keep their size.
        if (m_height >= 1440) {
            m_width = 1920;
            m_height = 1080;
        }
    }
    log(QString("m_ifps m_ifps:%1").arg(m_fps));
    // A camera that is no longer listed has index -1 and counts as refused, without a set-up
    // attempt.
    const SetupResult result = m_index >= 0 ? setupDevice() : SetupResult::Refused;
    if (result == SetupResult::Ready) {
        log(QString("m_ifps m_ifps:%1").arg(m_fps));
        // destroyKit lowered both readiness marks, so they are raised again here; without that,
        // isStart would answer false during a running preview.
        m_ready = true;
        m_writer->setCameraReady(true);
        emit s_deviceSetupReady();
        return true;
    }
    log(result == SetupResult::Threw ? "setupDevice exception...." : "setupDevice second time failed.....");
    m_run = false;
    m_cameraName.clear();
    destroyKit();
    return false;
}

void VideoInputOp::setResolution(int iWidth, int iHeigth)
{
    m_width = iWidth;
    m_height = iHeigth;
    // Nothing is applied here: previewLoop sees the flag at its next turn and restarts the device
    // with the stored values.
    m_restart = true;
    log(QString("setResolution iWidth:%1 iHeigth%2").arg(iWidth).arg(iHeigth));
}

void VideoInputOp::setFPS(int iFps)
{
    m_fps = iFps;
    m_restart = true;
    log(QString("setFPS m_ifps:%1").arg(iFps));
}

void VideoInputOp::setResolutionAndFPS(int iWidth, int iHeigth, int iFps)
{
    m_width = iWidth;
    m_height = iHeigth;
    m_fps = iFps;
    // Without a preview the values simply wait for the next startObtain. setResolution and setFPS
    // raise the flag regardless, which makes the next loop begin with a restart.
    if (m_run)
        m_restart = true;
}

// --- properties ---

bool VideoInputOp::readRange(enum_property property, CapturePropertyRange& range)
{
    return hasCamera() && m_kit->getProperty(m_index, property, range);
}

void VideoInputOp::setProperty(enum_property proy, long lValue, int flags)
{
    if (!hasCamera())
        return;
    switch (proy) {
    case PROPERTY_BRIGHTNESS:
    case PROPERTY_CONTRAST:
    case PROPERTY_SATURATION:
    case PROPERTY_SHARPNESS:
    case PROPERTY_PAN:
    case PROPERTY_TILT:
        m_kit->setProperty(m_index, proy, lValue, flags);
        break;
    case PROPERTY_WHITE_BALANCE:
    case PROPERTY_FOCUS:
        // These values go to the writer, which hands them back through writePending, rather than
        // being written to the kit here. With the switch off they are dropped.
        if (wbFocusEnabled())
            m_writer->setPending(proy == PROPERTY_WHITE_BALANCE ? WbFocusWriter::Kind::WhiteBalance
                                                                : WbFocusWriter::Kind::Focus,
                                 int(lValue));
        break;
    case PROPERTY_AUTO_WHITE_BALANCE:
    case PROPERTY_AUTO_FOCUS:
        // For the automatic switches lValue carries the mode, so it is passed in the flags
        // argument and the value is 0. getRangeProperty mirrors this by answering with the flags.
        if (wbFocusEnabled())
            m_kit->setProperty(m_index, proy, 0, int(lValue));
        break;
    case PROPERTY_ZOOM:
        m_kit->setProperty(m_index, proy, lValue, flags);
        log(QString("setVideoSettingCamera:%1").arg(lValue));
        break;
    }
}

bool VideoInputOp::writePending(int property, int value)
{
    // The lock is held through the write, so the kit can't be replaced or destroyed in the middle
    // of it.
    std::lock_guard<std::mutex> lock(m_kitMutex);
    if (!m_kit || m_index < 0)
        return false;
    // The switch may have been turned off since the value was queued. The value is then dropped
    // and the answer is still true; false is kept for a missing camera.
    if (!wbFocusEnabled())
        return true;
    m_kit->setProperty(m_index, static_cast<enum_property>(property), value, kPropertyFlagManual);
    log(QString(property == PROPERTY_WHITE_BALANCE ? "white balance val:%1" : "focus val:%1").arg(value));
    return true;
}

void VideoInputOp::getRangeProperty(enum_property proy, int)
{
    // The bounds check relies on the order of enum_property, with PROPERTY_BRIGHTNESS first and
    // PROPERTY_ZOOM last. Outside it, or without a camera, no answer is emitted.
    if (proy < PROPERTY_BRIGHTNESS || proy > PROPERTY_ZOOM || !hasCamera())
        return;
    CapturePropertyRange range;
    RangeInf answer;
    // A failed read is still answered, with success false, so the receiver must look at that
    // before using the numbers.
    answer.success = m_kit->getProperty(m_index, proy, range);
    answer.property = proy;
    answer.minimum = int(range.minimum);
    answer.maximum = int(range.maximum);
    answer.step = int(range.step);
    const bool automaticSwitch = proy == PROPERTY_AUTO_WHITE_BALANCE || proy == PROPERTY_AUTO_FOCUS;
    answer.value = automaticSwitch ? range.flags : int(range.value);
    emit s_finishRangeProperty(answer);
}

void VideoInputOp::stepPanTilt(enum_property property, bool add)
{
    CapturePropertyRange range;
    const QString name = property == PROPERTY_PAN ? "propPan" : "propTilt";
    if (!readRange(property, range)) {
        log(QString("getVideoSettingFilter %1 failed, deviceId:%2").arg(name).arg(m_index));
        return;
    }
    log(QString("getVideoSettingCamera %1 lMin:%2 lMax%3 SteppingDelta%4")
            .arg(name).arg(range.minimum).arg(range.maximum).arg(range.step));
    // At 10 with step 5 and maximum 12, adding gives 15, which is clamped to 12. The inner max
    // keeps the upper bound from falling below the lower one, for which std::clamp is undefined.
    // The flags just read are written back unchanged.
    const long value = std::clamp(add ? range.value + range.step : range.value - range.step, range.minimum,
                                  std::max(range.minimum, range.maximum));
    if (!m_kit->setProperty(m_index, property, value, range.flags))
        log(QString("setVideoSettingFilter %1 failed").arg(name));
}

void VideoInputOp::setPanTilt(enum_property property, int requested)
{
    CapturePropertyRange range;
    const bool pan = property == PROPERTY_PAN;
    const QString name = pan ? "propPan" : "propTilt";
    if (!readRange(property, range)) {
        log(QString("getVideoSettingFilter %1 failed, deviceId:%2").arg(name).arg(m_index));
        return;
    }
    log(QString("getVideoSettingCamera %1 lMin:%2 lMax%3 SteppingDelta%4")
            .arg(name).arg(range.minimum).arg(range.maximum).arg(range.step));
    // A request of 500 in a range of -180 to 180 becomes 180. The cast is needed because
    // std::clamp takes three values of one type.
    const long value = std::clamp(long(requested), range.minimum, std::max(range.minimum, range.maximum));
    if (m_kit->setProperty(m_index, property, value, range.flags))
        log(QString(pan ? "start_uvc setVideoSettingFilter setPan %1" : "start_uvc qsetVideoSettingFilter setTil %1")
                .arg(value));
    else
        log(QString("setVideoSettingFilter %1 failed").arg(name));
}

int VideoInputOp::readPanTilt(enum_property property)
{
    CapturePropertyRange range;
    if (!readRange(property, range)) {
        if (hasCamera())
            log(QString("getVideoSettingFilter %1 failed, deviceId:%2")
                    .arg(property == PROPERTY_PAN ? "propPan" : "propTilt").arg(m_index));
        // A failed read and a camera that stands at 0 give the same answer; callers can't tell
        // them apart.
        return 0;
    }
    return int(range.value);
}

void VideoInputOp::changePanInf(bool bAdd) { stepPanTilt(PROPERTY_PAN, bAdd); }
void VideoInputOp::changeTiltInf(bool bAdd) { stepPanTilt(PROPERTY_TILT, bAdd); }
int VideoInputOp::getPanInf() { return readPanTilt(PROPERTY_PAN); }
int VideoInputOp::getTilInf() { return readPanTilt(PROPERTY_TILT); }
void VideoInputOp::setPan(int iVal) { setPanTilt(PROPERTY_PAN, iVal); }
void VideoInputOp::setTil(int iVal) { setPanTilt(PROPERTY_TILT, iVal); }
void VideoInputOp::setTilPan(int, int) {}

// --- extension unit ---

bool VideoInputOp::xuTransferOnce(bool write, int selector, CameraXuCommands::Block& block)
{
    if (!hasCamera())
        return false;
    return write ? m_kit->extensionSet(m_index, selector, block.data(), CameraXuCommands::kBlockBytes)
                 : m_kit->extensionGet(m_index, selector, block.data(), CameraXuCommands::kBlockBytes);
}

bool VideoInputOp::xuTransfer(bool write, int selector, CameraXuCommands::Block& block)
{
    log(QString::asprintf("[XU] set cmd with propId: %d, byte: %x, length: %d", selector, block[0],
                          CameraXuCommands::kBlockBytes));
    // At most two transfers are made: if the first fails and recoverControl succeeds, the same
    // block is passed once more, with the index found anew.
    if (xuTransferOnce(write, selector, block))
        return true;
    log("[XU] SendData failed, return false");
    if (!recoverControl())
        return false;
    if (xuTransferOnce(write, selector, block))
        return true;
    log("[XU] SendData failed, return false");
    return false;
}

bool VideoInputOp::recoverControl()
{
    // Only a camera that was opened can be found again.
    if (!m_kit || m_cameraName.isEmpty())
        return false;
    log("[XU] rebind the camera control");
    m_kit->listDevices();
    // The index may differ after the new listing, so it is stored for all later calls. If the
    // camera isn't found, the stored -1 makes previewLoop end at its next turn.
    setIndex(m_kit->deviceIndex(m_cameraName));
    if (m_index < 0 || !m_kit->rebindControl(m_index))
        return false;
    // The pages read the camera's settings again.
    if (m_ready)
        emit s_deviceSetupReady();
    return true;
}

bool VideoInputOp::isWheelMode() { return m_xu.isWheelMode(); }
bool VideoInputOp::setHorizalFlip(bool isOn) { return m_xu.setHorizalFlip(isOn); }
bool VideoInputOp::setHdr(bool isOn) { return m_xu.setHdr(isOn); }
bool VideoInputOp::setAntiFlicker(bool isOn, int hz) { return m_xu.setAntiFlicker(isOn, hz); }
bool VideoInputOp::setAutoFrame(bool isOn) { return m_xu.setAutoFrame(isOn); }
bool VideoInputOp::setSelfFrame(bool isOn) { return m_xu.setSelfFrame(isOn); }
bool VideoInputOp::slot_fovChanged(int index) { return m_xu.fovChanged(index); }
bool VideoInputOp::setRestoreFactory() { return m_xu.setRestoreFactory(); }
void VideoInputOp::wheelMode(wheelModeInf inf) { m_xu.wheelMode(inf); }
bool VideoInputOp::setSoundPickUpMode(int status) { return m_xu.setSoundPickUpMode(status); }
bool VideoInputOp::resetWheelAngle() { return m_xu.resetWheelAngle(); }
bool VideoInputOp::setRebootEnum() { return true; }

void VideoInputOp::switchToRecoveryMode(QString strUUID)
{
    // The identifier is handed back untouched with the result, so a receiver can match the answer
    // to its request. switchToDeviceLogMode answers through the same signal.
    emit s_FinswitchToRecoveryMode(m_xu.switchToRecoveryMode(), strUUID);
}

void VideoInputOp::switchToDeviceLogMode(QString strUUID)
{
    emit s_FinswitchToRecoveryMode(m_xu.switchToDeviceLogMode(), strUUID);
}

void VideoInputOp::getDeviceSNandVer(QString strUUID)
{
    QString serial;
    QString version;
    m_xu.getDeviceSNandVer(serial, version);
    emit s_FingetDeviceSNandVer(strUUID, serial, version);
}

void VideoInputOp::getHDRIsOpenandAntiFlicker(QString strUUId)
{
    // The answer is emitted whatever the command's outcome; false and 0 are sent unless the call
    // fills in other values.
    bool hdr = false;
    int antiFlicker = 0;
    m_xu.getHdrAndAntiFlicker(hdr, antiFlicker);
    emit s_FingetHDRIsOpenandAntiFlicker(strUUId, hdr, antiFlicker);
}

bool VideoInputOp::setGesture(int ctrlType, int valueType)
{
    return m_xu.setGesture(ctrlType, valueType);
}

bool VideoInputOp::getGesture()
{
    CameraXuCommands::Gestures gestures;
    // Unlike the getters that emit regardless, a failure here is told by the return value alone
    // and no signal follows; getGestureUserData does the same.
    if (!m_xu.getGesture(gestures))
        return false;
    emit s_FingetGesture(gestures.enabled, gestures.paper, gestures.scissors, gestures.rock, gestures.photoFrame);
    return true;
}

bool VideoInputOp::getGestureUserData()
{
    QByteArray data;
    if (!m_xu.getGestureUserData(data))
        return false;
    emit s_FingetGestureUserData(data);
    return true;
}

bool VideoInputOp::setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare)
{
    return m_xu.setLightParam({lightOn, autoMode, lightTmp, lightLum, hoare});
}

void VideoInputOp::getLightParam()
{
    CameraXuCommands::Light light;
    m_xu.getLightParam(light);
    emit s_FingetLightParams(light.lightOn, light.autoMode, light.temperature, light.brightness, light.hoare);
}

void VideoInputOp::getSoundPickUpMode()
{
    emit s_FingetSoundPickUpMode(m_xu.getSoundPickUpMode());
}
