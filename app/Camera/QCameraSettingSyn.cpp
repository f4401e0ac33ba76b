/*
 * Carries camera and HID requests to one worker thread and brings answers back as signals. A
 * wrapper emits an s_ signal, connectRequests ties it to a slot, and the slot calls m_ctrl or the
 * HID catalogue. Signals of m_ctrl are relayed as this object's own; the waiting wrappers instead
 * run a local event loop until the slot has stored its value and counted the answer. A few calls
 * go straight to m_ctrl on the caller's thread, since the preview loop keeps the worker's event
 * loop busy. The preview must be stopped before the thread can end.
 */
#include "Camera/QCameraSettingSyn.h"

#include "Camera/VideoInputOp.h"
#include "Camera/multiDevInf.h"
#include "Common/HandOff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr int kHidSnVerTries = 3;
constexpr int kCdcSwitchTries = 5;
constexpr uint16_t kPid5110 = 0x5110;
constexpr uint16_t kTelephonyPage = 0x000B;

void log(const QString& text)
{
    qDebug().noquote() << text;
}

int currentType()
{
    return multiDevInf::GetInstance()->getDeviceType();
}

} // namespace

namespace {

// The lock, the instance and the factory are function statics, so they exist from the first use
// on, even when another static's constructor asks for them.
std::mutex& instanceLock()
{
    static std::mutex lock;
    return lock;
}

QCameraSettingSyn*& instanceSlot()
{
    static QCameraSettingSyn* instance = nullptr;
    return instance;
}

CaptureKitFactory& instanceKitFactory()
{
    static CaptureKitFactory factory;
    return factory;
}

} // namespace

// The first call builds the object and starts its thread, all under the lock. It belongs on the
// GUI thread, because the constructor creates the device catalogue on the calling thread. The
// constructor must not come back here, as the mutex is not recursive.
QCameraSettingSyn* QCameraSettingSyn::GetInstance()
{
    std::lock_guard<std::mutex> lock(instanceLock());
    if (!instanceSlot())
        instanceSlot() = new QCameraSettingSyn(instanceKitFactory());
    return instanceSlot();
}

// Takes the pointer out under the lock, so a second call finds null and deletes nothing. Pointers
// handed out earlier dangle afterwards, and a later GetInstance builds a new object.
void QCameraSettingSyn::DestroyInstance()
{
    QCameraSettingSyn* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(instanceLock());
        std::swap(instance, instanceSlot());
    }
    // Outside the lock: the destructor waits for the worker thread, and a GetInstance call there
    // would otherwise block on the lock while the wait never ends.
    delete instance;
}

// Takes effect when GetInstance next builds an object; an existing one keeps its kit. The factory
// is copied into the object, so it also serves one built after DestroyInstance.
void QCameraSettingSyn::SetInstanceKitFactory(CaptureKitFactory kitFactory)
{
    std::lock_guard<std::mutex> lock(instanceLock());
    instanceKitFactory() = std::move(kitFactory);
}

QCameraSettingSyn::QCameraSettingSyn(CaptureKitFactory kitFactory)
{
    // Before any request: Qt can pass an argument type such as wheelModeInf through a queued
    // connection only when it is registered.
    registerCameraSettingTypes();
    // The catalogue belongs to the creating (GUI) thread, not to the worker's.
    multiDevInf::GetInstance();
    m_ctrl = new VideoInputOp(this, std::move(kitFactory));
    connectRequests();
    connectController();
    // Without a parent, so that moveToThread does not carry the thread object along; the
    // destructor deletes it.
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("QCameraSettingSyn"));
    // Qt allows this only from the thread the object lives in and for an object without a parent.
    // From here on, queued calls to this object run on m_thread.
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

QCameraSettingSyn::~QCameraSettingSyn()
{
    // The preview loop keeps the thread's event loop busy: end it first.
    m_ctrl->stopVideo(true);
    m_thread->quit();
    // Blocks until the slot now running returns, HID retries included. Deleting a QThread that
    // still runs ends the program, so the wait comes before the delete.
    m_thread->wait();
    log("##################################");
    log("######  ~QCameraSettingSyn  ######");
    log("##################################");
    delete m_thread;
}

// Each request needs its line here. A signal without one does nothing, and for a waiting wrapper
// that means waitFor stays in its loop until the application quits.
void QCameraSettingSyn::connectRequests()
{
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_startObtain, &QCameraSettingSyn::slot_startObtain);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setProperty, &QCameraSettingSyn::slot_setProperty);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getRangeProperty, &QCameraSettingSyn::slot_getRangeProperty);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_changePanInf, &QCameraSettingSyn::slot_changePanInf);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_changeTiltInf, &QCameraSettingSyn::slot_changeTiltInf);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setTil, &QCameraSettingSyn::slot_setTil);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setPan, &QCameraSettingSyn::slot_setPan);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setHorizalFlip, &QCameraSettingSyn::slot_setHorizalFlip);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setHdr, &QCameraSettingSyn::slot_setHdr);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setAntiFlicker, &QCameraSettingSyn::slot_setAntiFlicker);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setAutoFrame, &QCameraSettingSyn::slot_setAutoFrame);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setSelfFrame, &QCameraSettingSyn::slot_setSelfFrame);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_fovChanged, &QCameraSettingSyn::slot_fovChanged);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setResolutionAndFPS, &QCameraSettingSyn::slot_setResolutionAndFPS);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_switchToRecoveryMode,
                        &QCameraSettingSyn::slot_switchToRecoveryMode);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_switchToDeviceLogMode,
                        &QCameraSettingSyn::slot_switchToDeviceLogMode);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getDeviceSNandVer, &QCameraSettingSyn::slot_getDeviceSNandVer);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setRestoreFactory, &QCameraSettingSyn::slot_setRestoreFactory);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getHDRIsOpenandAntiFlicker,
                        &QCameraSettingSyn::slot_getHDRIsOpenandAntiFlicker);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_wheelMode, &QCameraSettingSyn::slot_wheelMode);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setLightParam, &QCameraSettingSyn::slot_setLightParam);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getLightParam, &QCameraSettingSyn::slot_getLightParam);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setGesture, &QCameraSettingSyn::slot_setGesture);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getGesture, &QCameraSettingSyn::slot_getGesture);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getGestureUserData, &QCameraSettingSyn::slot_getGestureUserData);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getdeviceSnVerHid, &QCameraSettingSyn::slot_getdeviceSnVerHid);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setSoundPickUpMode, &QCameraSettingSyn::slot_setSoundPickUpMode);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getSoundPickUpMode, &QCameraSettingSyn::slot_getSoundPickUpMode);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_resetWheelAngle, &QCameraSettingSyn::slot_resetWheelAngle);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_stopVideo, &QCameraSettingSyn::slot_stopVideo);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_IsWheelMode, &QCameraSettingSyn::slot_IswheelMode);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getPanInf, &QCameraSettingSyn::slot_getPanInf);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_getTilInf, &QCameraSettingSyn::slot_getTilInf);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_refreashHid, &QCameraSettingSyn::slot_refreashHid);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_releaseHid, &QCameraSettingSyn::slot_releaseHid);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_switchCdcHid, &QCameraSettingSyn::slot_switchCdcHid);
    // From here down no wrapper below emits the signal; such a request starts with the signal
    // itself.
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_Setting, &QCameraSettingSyn::slot_Setting);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setResolution, &QCameraSettingSyn::slot_setResolution);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setFPS, &QCameraSettingSyn::slot_setFPS);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setTilPan, &QCameraSettingSyn::slot_setTilPan);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_IsStart, &QCameraSettingSyn::slot_IsStart);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_Enumerate5110SUM, &QCameraSettingSyn::slot_Enumerate5110SUM);
    HandOff::ConnectOwn(this, &QCameraSettingSyn::s_setRebootEnum, &QCameraSettingSyn::slot_setRebootEnum);
}

void QCameraSettingSyn::connectController()
{
    // Valid because the constructor makes m_ctrl a VideoInputOp; another controller class would
    // need its own source for the signals connected through op.
    auto* op = static_cast<VideoInputOp*>(m_ctrl);
    connect(m_ctrl, &UVCCtrlBase::s_startResult, this, &QCameraSettingSyn::s_startResult);
    connect(m_ctrl, &UVCCtrlBase::s_previewEnded, this, &QCameraSettingSyn::s_previewEnded);
    connect(m_ctrl, &UVCCtrlBase::s_FingetLightParams, this, &QCameraSettingSyn::s_FingetLightParams);
    connect(m_ctrl, &UVCCtrlBase::s_FingetGesture, this, &QCameraSettingSyn::s_FingetGesture);
    connect(m_ctrl, &UVCCtrlBase::s_FingetGestureUserData, this, &QCameraSettingSyn::s_FingetGestureUserData);
    connect(op, &VideoInputOp::s_deviceSetupReady, this, &QCameraSettingSyn::s_deviceSetupReady);
    connect(op, &VideoInputOp::s_frameAvailable, this, &QCameraSettingSyn::s_frameAvailable);
    connect(op, &VideoInputOp::s_FingetHDRIsOpenandAntiFlicker, this,
            &QCameraSettingSyn::s_FingetHDRIsOpenandAntiFlicker);
    connect(op, &VideoInputOp::s_finishRangeProperty, this, &QCameraSettingSyn::s_finishRangeProperty);
    connect(op, &VideoInputOp::s_FingetDeviceSNandVer, this, &QCameraSettingSyn::s_FingetDeviceSNandVer);
    connect(op, &VideoInputOp::s_FinswitchToRecoveryMode, this, &QCameraSettingSyn::s_FinswitchToRecoveryMode);
    connect(op, &VideoInputOp::s_FingetSoundPickUpMode, this, &QCameraSettingSyn::s_FingetSoundPickUpMode);
}

// --- waiting wrappers ---

void QCameraSettingSyn::waitFor(WaitCounter& counter, void (QCameraSettingSyn::*answerSignal)(),
                                void (QCameraSettingSyn::*request)())
{
    // Tickets keep callers waiting on one counter apart. With two waiting, the first holds ticket
    // 1 and the second 2; the first answer raises answered to 1 and wakes both loops, but only the
    // first finds 1 >= 1 and leaves.
    const quint64 ticket = ++counter.requested;
    auto answered = [&counter, ticket] { return counter.answered.load() >= ticket; };
    // While it runs, the loop delivers the calling thread's other events, so a caller must expect
    // its own slots to run before the wrapper returns.
    QEventLoop loop;
    // The loop is the context object, so the check runs on the waiting thread. Queued, because
    // quit has no effect on a loop that has not started: an answer given before exec stays in the
    // event queue until the loop runs.
    const QMetaObject::Connection answer = connect(
        this, answerSignal, &loop,
        [&loop, answered] {
            if (answered())
                loop.quit();
        },
        Qt::QueuedConnection);
    // Lets the wait end when the application quits and no answer comes; the caller then gets the
    // value stored last.
    const QMetaObject::Connection quitting =
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    // Only now, with both connections in place, or a quick answer could pass unheard.
    emit(this->*request)();
    if (!answered())
        loop.exec();
    disconnect(answer);
    disconnect(quitting);
}

void QCameraSettingSyn::answer(WaitCounter& counter, void (QCameraSettingSyn::*answerSignal)())
{
    // Counted before the signal, because a woken waiter looks at the counter and would otherwise
    // go on waiting.
    ++counter.answered;
    emit(this->*answerSignal)();
}

// The slot stores the value before it counts the answer, so the load sees the controller's reply.
// getPanInf and getTilInf work the same way.
bool QCameraSettingSyn::IsWheelMode()
{
    waitFor(m_wheelModeWait, &QCameraSettingSyn::s_FinIsWheelMode, &QCameraSettingSyn::s_IsWheelMode);
    return m_isWheelMode.load();
}

int QCameraSettingSyn::getPanInf()
{
    waitFor(m_panWait, &QCameraSettingSyn::s_FingetPanInf, &QCameraSettingSyn::s_getPanInf);
    return m_panValue.load();
}

int QCameraSettingSyn::getTilInf()
{
    waitFor(m_tiltWait, &QCameraSettingSyn::s_FingetTilInf, &QCameraSettingSyn::s_getTilInf);
    return m_tiltValue.load();
}

void QCameraSettingSyn::refreashHid()
{
    waitFor(m_refreshHidWait, &QCameraSettingSyn::s_FinrefreashHid, &QCameraSettingSyn::s_refreashHid);
}

// On return closeHidDevices has run on the worker, so the caller can go on with work that needs
// the handles closed; when the application quits this is not assured.
void QCameraSettingSyn::releaseHid()
{
    waitFor(m_releaseHidWait, &QCameraSettingSyn::s_FinreleaseHid, &QCameraSettingSyn::s_releaseHid);
}

// Returns after success and after the last failed try alike; only the log tells them apart.
void QCameraSettingSyn::switchCdcHid()
{
    waitFor(m_cdcWait, &QCameraSettingSyn::s_FinswitchCdcHid, &QCameraSettingSyn::s_switchCdcHid);
}

// --- wrappers that return at once ---

void QCameraSettingSyn::startObtain(QString strDeviceName, QString devDescription, int vid, int pid)
{
    emit s_startObtain(strDeviceName, devDescription, vid, pid);
}

void QCameraSettingSyn::setProperty(enum_property proy, long lValue, int flags) { emit s_setProperty(proy, lValue, flags); }
void QCameraSettingSyn::getRangeProperty(enum_property proy, int flag) { emit s_getRangeProperty(proy, flag); }
void QCameraSettingSyn::changePanInf(bool bAdd) { emit s_changePanInf(bAdd); }
void QCameraSettingSyn::changeTiltInf(bool bAdd) { emit s_changeTiltInf(bAdd); }
void QCameraSettingSyn::setTil(int iVal) { emit s_setTil(iVal); }
void QCameraSettingSyn::setPan(int iVal) { emit s_setPan(iVal); }

// True says only that the request was sent. The controller's result is not passed back; the same
// holds for the other wrappers here that end in return true.
bool QCameraSettingSyn::setHorizalFlip(bool isOn)
{
    emit s_setHorizalFlip(isOn);
    return true;
}

bool QCameraSettingSyn::setHdr(bool isOn)
{
    emit s_setHdr(isOn);
    return true;
}

bool QCameraSettingSyn::setAntiFlicker(bool isOn, int hz)
{
    emit s_setAntiFlicker(isOn, hz);
    return true;
}

bool QCameraSettingSyn::setAutoFrame(bool isOn)
{
    emit s_setAutoFrame(isOn);
    return true;
}

bool QCameraSettingSyn::setSelfFrame(bool isOn)
{
    emit s_setSelfFrame(isOn);
    return true;
}

bool QCameraSettingSyn::fovChanged(int index)
{
    emit s_fovChanged(index);
    return true;
}

void QCameraSettingSyn::setResolutionAndFPS(int iWidth, int iHeigth, int iFps)
{
    emit s_setResolutionAndFPS(iWidth, iHeigth, iFps);
}

void QCameraSettingSyn::switchToRecoveryMode(QString strUUID) { emit s_switchToRecoveryMode(strUUID); }
void QCameraSettingSyn::switchToDeviceLogMode(QString strUUID) { emit s_switchToDeviceLogMode(strUUID); }
void QCameraSettingSyn::getDeviceSNandVer(QString strUUID) { emit s_getDeviceSNandVer(strUUID); }
void QCameraSettingSyn::setRestoreFactory() { emit s_setRestoreFactory(); }
void QCameraSettingSyn::getHDRIsOpenandAntiFlicker(QString strUUId) { emit s_getHDRIsOpenandAntiFlicker(strUUId); }
void QCameraSettingSyn::wheelMode(wheelModeInf inf) { emit s_wheelMode(inf); }

bool QCameraSettingSyn::setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare)
{
    emit s_setLightParam(lightOn, autoMode, lightTmp, lightLum, hoare);
    return true;
}

void QCameraSettingSyn::getLightParam() { emit s_getLightParam(); }

bool QCameraSettingSyn::setGesture(int ctrlType, int valueType)
{
    emit s_setGesture(ctrlType, valueType);
    return true;
}

bool QCameraSettingSyn::getGesture()
{
    emit s_getGesture();
    return true;
}

bool QCameraSettingSyn::getGestureUserData()
{
    emit s_getGestureUserData();
    return true;
}

void QCameraSettingSyn::getdeviceSnVerHid() { emit s_getdeviceSnVerHid(); }

void QCameraSettingSyn::setSoundPickUpMode(int status)
{
    log("[5240] setSoundPickUpMode");
    emit s_setSoundPickUpMode(status);
}

void QCameraSettingSyn::getSoundPickUpMode()
{
    log("[5240] getSoundPickUpMode");
    emit s_getSoundPickUpMode();
}

void QCameraSettingSyn::resetWheelAngle() { emit s_resetWheelAngle(); }

// --- direct calls ---

bool QCameraSettingSyn::IsStart() { return m_ctrl->isStart(); }
// Reaches the controller on the caller's thread without waiting in the worker's event queue, so it
// also gets through while the preview loop runs.
void QCameraSettingSyn::setPixSize(QSize size) { m_ctrl->setPixSize(size); }
void QCameraSettingSyn::setWbFocusEnabled(bool on) { m_ctrl->setWbFocusEnabled(on); }
// Called directly, it runs on the caller's thread and so does not depend on the worker's event
// loop, which the preview keeps busy. The destructor stops the preview in the same direct way.
void QCameraSettingSyn::slot_stopVideo(bool needClose) { m_ctrl->stopVideo(needClose); }

// --- worker slots ---

void QCameraSettingSyn::slot_startObtain(QString strDeviceName, QString, int, int)
{
    // Only the device name goes on to the controller; the description and ids sent with the signal
    // stop here.
    m_ctrl->startObtain(strDeviceName, QString(), 0, 0);
}

void QCameraSettingSyn::slot_setProperty(enum_property proy, long lValue, int flags)
{
    m_ctrl->setProperty(proy, lValue, flags);
}

void QCameraSettingSyn::slot_getRangeProperty(enum_property proy, int flag) { m_ctrl->getRangeProperty(proy, flag); }
void QCameraSettingSyn::slot_changePanInf(bool bAdd) { m_ctrl->changePanInf(bAdd); }
void QCameraSettingSyn::slot_changeTiltInf(bool bAdd) { m_ctrl->changeTiltInf(bAdd); }
void QCameraSettingSyn::slot_setTil(int iVal) { m_ctrl->setTil(iVal); }
void QCameraSettingSyn::slot_setPan(int iVal) { m_ctrl->setPan(iVal); }
void QCameraSettingSyn::slot_setHorizalFlip(bool isOn) { m_ctrl->setHorizalFlip(isOn); }
void QCameraSettingSyn::slot_setHdr(bool isOn) { m_ctrl->setHdr(isOn); }
void QCameraSettingSyn::slot_setAntiFlicker(bool isOn, int hz) { m_ctrl->setAntiFlicker(isOn, hz); }
void QCameraSettingSyn::slot_setAutoFrame(bool isOn) { m_ctrl->setAutoFrame(isOn); }
void QCameraSettingSyn::slot_setSelfFrame(bool isOn) { m_ctrl->setSelfFrame(isOn); }
void QCameraSettingSyn::slot_fovChanged(int index) { m_ctrl->slot_fovChanged(index); }

// Fits the request to the device type before it reaches the controller. A DEVICE_5232 is set to 30
// fps whatever was asked.
void QCameraSettingSyn::slot_setResolutionAndFPS(int iWidth, int iHeigth, int iFps)
{
    const int type = currentType();
    if (type == DEVICE_5232)
        iFps = 30;
    // Each side is capped by itself: 3840x2160 becomes 1920x1080, while 1280x720 passes unchanged.
    if (type == DEVICE_5230) {
        iWidth = std::min(iWidth, 1920);
        iHeigth = std::min(iHeigth, 1080);
    }
    m_ctrl->setResolutionAndFPS(iWidth, iHeigth, iFps);
}

void QCameraSettingSyn::slot_switchToRecoveryMode(QString strUUID) { m_ctrl->switchToRecoveryMode(strUUID); }
void QCameraSettingSyn::slot_switchToDeviceLogMode(QString strUUID) { m_ctrl->switchToDeviceLogMode(strUUID); }
void QCameraSettingSyn::slot_getDeviceSNandVer(QString strUUID) { m_ctrl->getDeviceSNandVer(strUUID); }

void QCameraSettingSyn::slot_setRestoreFactory()
{
    emit s_FinsetRestoreFactory(m_ctrl->setRestoreFactory());
}

void QCameraSettingSyn::slot_getHDRIsOpenandAntiFlicker(QString strUUId)
{
    m_ctrl->getHDRIsOpenandAntiFlicker(strUUId);
}

void QCameraSettingSyn::slot_wheelMode(wheelModeInf inf) { m_ctrl->wheelMode(inf); }

void QCameraSettingSyn::slot_setLightParam(bool lightOn, bool autoMode, uint lightTmp, uint lightLum, bool hoare)
{
    m_ctrl->setLightParam(lightOn, autoMode, lightTmp, lightLum, hoare);
}

void QCameraSettingSyn::slot_getLightParam() { m_ctrl->getLightParam(); }
void QCameraSettingSyn::slot_setGesture(int ctrlType, int valueType) { m_ctrl->setGesture(ctrlType, valueType); }
void QCameraSettingSyn::slot_getGesture() { m_ctrl->getGesture(); }
void QCameraSettingSyn::slot_getGestureUserData() { m_ctrl->getGestureUserData(); }

void QCameraSettingSyn::pauseAfterHidFailure()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(m_hidRetryPauseMs.load()));
}

// Each round can cost up to twelve reads, because getVersion and getSN each make up to six tries
// of their own. After the third round the signal carries what that round gave, with an empty text
// for a value that failed.
void QCameraSettingSyn::slot_getdeviceSnVerHid()
{
    QString serial;
    QString version;
    for (int attempt = 1; attempt <= kHidSnVerTries; ++attempt) {
        // Fetched again in each round, so a handle replaced in the meantime is picked up. If the
        // same object comes back, its cached text is returned and only the missing value is read
        // again.
        std::shared_ptr<HidOpe> hid = multiDevInf::GetInstance()->getHidOpe();
        version = hid->getVersion();
        serial = hid->getSN();
        if (!serial.isEmpty() && !version.isEmpty())
            break;
        log("slot_getDeviceVerHid failed.....");
        if (attempt < kHidSnVerTries)
            pauseAfterHidFailure();
    }
    emit s_fingetdeviceSnVerHid(serial, version);
}

void QCameraSettingSyn::slot_setSoundPickUpMode(int status)
{
    log("[5240] slot_setSoundPickUpMode");
    m_ctrl->setSoundPickUpMode(status);
}

void QCameraSettingSyn::slot_getSoundPickUpMode()
{
    log("[5240] slot_getSoundPickUpMode");
    m_ctrl->getSoundPickUpMode();
}

void QCameraSettingSyn::slot_resetWheelAngle() { m_ctrl->resetWheelAngle(); }

void QCameraSettingSyn::slot_IswheelMode()
{
    m_isWheelMode = m_ctrl->isWheelMode();
    answer(m_wheelModeWait, &QCameraSettingSyn::s_FinIsWheelMode);
}

void QCameraSettingSyn::slot_getPanInf()
{
    m_panValue = m_ctrl->getPanInf();
    answer(m_panWait, &QCameraSettingSyn::s_FingetPanInf);
}

void QCameraSettingSyn::slot_getTilInf()
{
    m_tiltValue = m_ctrl->getTilInf();
    answer(m_tiltWait, &QCameraSettingSyn::s_FingetTilInf);
}

void QCameraSettingSyn::slot_refreashHid()
{
    multiDevInf::GetInstance()->openHidDevices();
    answer(m_refreshHidWait, &QCameraSettingSyn::s_FinrefreashHid);
}

void QCameraSettingSyn::slot_releaseHid()
{
    multiDevInf::GetInstance()->closeHidDevices();
    answer(m_releaseHidWait, &QCameraSettingSyn::s_FinreleaseHid);
}

void QCameraSettingSyn::slot_switchCdcHid()
{
    for (int attempt = 1; attempt <= kCdcSwitchTries; ++attempt) {
        std::shared_ptr<HidOpe> hid = multiDevInf::GetInstance()->getHidOpe();
        if (hid->isOpen() && hid->switchToSerialMode()) {
            log("hid_write cdc... true");
            break;
        }
        log("hid_write cdc... false");
        log("slot_switchCdcHid failed.....");
        if (attempt < kCdcSwitchTries)
            pauseAfterHidFailure();
    }
    // Reached after success and failure alike, so the caller waiting in switchCdcHid is released
    // either way.
    answer(m_cdcWait, &QCameraSettingSyn::s_FinswitchCdcHid);
}

void QCameraSettingSyn::slot_Setting() {}
void QCameraSettingSyn::slot_setResolution(int iWidth, int iHeigth) { m_ctrl->setResolution(iWidth, iHeigth); }

void QCameraSettingSyn::slot_setFPS(int iFps)
{
    // The same fixed 30 fps as in slot_setResolutionAndFPS, so both ways of setting the rate agree
    // for DEVICE_5232.
    m_ctrl->setFPS(currentType() == DEVICE_5232 ? 30 : iFps);
}

void QCameraSettingSyn::slot_setTilPan(int iPan, int iTil) { m_ctrl->setTilPan(iPan, iTil); }

void QCameraSettingSyn::slot_IsStart()
{
    // The signal carries no value, so the member is set before it goes out. IsStart() asks the
    // controller directly and does not use this member.
    m_isStart = m_ctrl->isStart();
    emit s_FinIsStart();
}

void QCameraSettingSyn::slot_Enumerate5110SUM()
{
    m_5110Count = multiDevInf::countHidInterfaces(kPid5110, kTelephonyPage);
    emit s_FinEnumerate5110SUM(m_5110Count);
}

void QCameraSettingSyn::slot_setRebootEnum() { m_ctrl->setRebootEnum(); }
