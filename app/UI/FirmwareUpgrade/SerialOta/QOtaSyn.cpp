/*
 * Creates the controllers on a worker thread and passes requests and results between them and the
 * dialogs. GetInstance builds the object, whose constructor moves it to that thread, emits
 * s_initial and blocks until slot_initial has filled the table and connected the relays. After
 * that, a request signal runs its slot on the worker, which looks up the current controller and
 * calls it. m_tableLock guards the table, which the worker and the callers share; creationLock
 * guards only the creation and destruction of the instance.
 */
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"

#include "Camera/multiDevInf.h"
#include "Common/HandOff.h"
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5240.h"
#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5244.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaParleoop.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaWebcamOp.h"

#include <QCoreApplication>
#include <QDebug>

namespace LegacyOta {

namespace {

// A function-local static is built on first use, so the lock exists even when GetInstance is
// called during static initialisation.
std::mutex& creationLock()
{
    static std::mutex lock;
    return lock;
}

std::atomic<QOtaSyn*> g_instance{nullptr};

// Which controller results reach the dialogs, per catalogue type.
enum Relay : unsigned {
    CheckResult = 1u << 0,
    TransferError = 1u << 1,
    SerialNotFound = 1u << 2,
    InstallResult = 1u << 3,
    TransferProgress = 1u << 4,
    InstallResultCode = 1u << 5,
    Frame5 = 1u << 6,
    InstallProgress = 1u << 7,
    DeviceResponse = 1u << 8,
};

// Each result is one bit, so a type's set is an OR of them: the webcams get 1 + 2 + 4 = 7. A type
// without a case gets 0 and relay connects nothing for it.
unsigned relaysOf(int index)
{
    switch (index) {
    case DEVICE_5230:
    case DEVICE_5232:
        return CheckResult | TransferError | SerialNotFound;
    case DEVICE_5240:
    case DEVICE_5238:
        return CheckResult | TransferError | SerialNotFound | InstallResult | TransferProgress | InstallResultCode |
               Frame5;
    case DEVICE_5110:
    case DEVICE_5114:
    case DEVICE_5116:
        return InstallProgress | InstallResult | TransferProgress | CheckResult | SerialNotFound;
    case DEVICE_5244:
        return CheckResult | SerialNotFound | InstallResult | DeviceResponse | InstallResultCode;
    default:
        return 0;
    }
}

} // namespace

// The first load avoids the lock once the instance exists. The second load, under the lock, is
// needed because two threads may both have seen null: the later one then finds the object of the
// earlier one instead of building another.
QOtaSyn* QOtaSyn::GetInstance()
{
    QOtaSyn* instance = g_instance.load();
    if (instance)
        return instance;
    std::lock_guard<std::mutex> guard(creationLock());
    instance = g_instance.load();
    if (!instance) {
        instance = new QOtaSyn();
        g_instance.store(instance);
        if (QCoreApplication::instance())
            qAddPostRoutine(&QOtaSyn::destroyInstance);
    }
    return instance;
}

void QOtaSyn::destroyInstance()
{
    std::lock_guard<std::mutex> guard(creationLock());
    // The exchange leaves null behind, so a second call deletes nothing, and a later GetInstance
    // builds a new instance.
    delete g_instance.exchange(nullptr);
}

QOtaSyn::QOtaSyn()
{
    qRegisterMetaType<OtaResultCodes>("QMap<QString,unsigned char>");
    m_thread.setObjectName(QStringLiteral("QOtaSyn"));
    // Must come before s_initial is emitted: the slots run on the thread the object lives on, and
    // the controllers have to be created there.
    moveToThread(&m_thread);
    m_thread.start();
    HandOff::ConnectOwn(this, &QOtaSyn::s_startOTA, &QOtaSyn::slot_startOTA);
    HandOff::ConnectOwn(this, &QOtaSyn::s_initial, &QOtaSyn::slot_initial);
    HandOff::ConnectOwn(this, &QOtaSyn::s_sendOtaCtrl, &QOtaSyn::slot_sendOtaCtrl);
    HandOff::ConnectOwn(this, &QOtaSyn::s_otaSUC, &QOtaSyn::slot_otaSUC);
    emit s_initial();
    // The table is there before the first setOtaFile: building it touches no device.
    std::unique_lock<std::mutex> lock(m_tableLock);
    // The flag is tested before sleeping, so the wait also ends when slot_initial finished before
    // this line was reached.
    m_initialisedChanged.wait(lock, [this] { return m_initialised; });
}

QOtaSyn::~QOtaSyn()
{
    // The stop requests go out first, because the blocking call below has to wait until the
    // worker's event loop is free to run it.
    for (OTACtrlBase* ctrl : m_table)
        if (ctrl)
            ctrl->requestStop();
    // The controllers and their ports go on the thread they live on.
    if (m_thread.isRunning()) {
        // A blocking queued call from the worker to itself would deadlock, so there the release
        // runs directly.
        if (QThread::currentThread() == &m_thread)
            releaseControllers();
        else
            QMetaObject::invokeMethod(this, [this] { releaseControllers(); }, Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
}

void QOtaSyn::releaseControllers()
{
    // The table is copied and emptied under the lock and the controllers are deleted outside it.
    // Lookups made meanwhile get null, and no destructor runs with the lock held.
    std::array<OTACtrlBase*, kTableSize> table;
    {
        std::lock_guard<std::mutex> lock(m_tableLock);
        table = m_table;
        m_table.fill(nullptr);
    }
    for (OTACtrlBase* ctrl : table)
        delete ctrl;
}

OTACtrlBase* QOtaSyn::controller(int type) const
{
    if (type < 0 || type >= kTableSize)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_tableLock);
    return m_table[size_t(type)];
}

OTACtrlBase* QOtaSyn::getOTACtrl() const
{
    return controller(multiDevInf::GetInstance()->getDeviceType());
}

void QOtaSyn::setOtaFile(QString path)
{
    qDebug().noquote() << "setOtaFile....." << path;
    // When the current type has no controller the path is dropped without an error.
    if (OTACtrlBase* ctrl = getOTACtrl())
        ctrl->setOtaFile(path);
}

void QOtaSyn::slot_initial()
{
    // The new table is filled locally and published in one step under the lock, so other threads
    // see it either empty or complete.
    std::array<OTACtrlBase*, kTableSize> table{};
    table[DEVICE_5230] = new OtaWebcamOp();
    table[DEVICE_5232] = new OtaWebcamOp();
    table[DEVICE_5110] = new OtaParleoop();
    table[DEVICE_5240] = new OTACtrl5240();
    table[DEVICE_5238] = new OTACtrl5240();
    table[DEVICE_5244] = new OTACtrl5244();
    table[DEVICE_5114] = new OtaParleoop();
    table[DEVICE_5116] = new OtaParleoop();
    {
        std::lock_guard<std::mutex> lock(m_tableLock);
        if (m_table[DEVICE_5230]) {
            // Built once: a second s_initial changes nothing.
            for (OTACtrlBase* ctrl : table)
                delete ctrl;
            return;
        }
        m_table = table;
    }
    // Runs without the lock, since relay calls controller, which takes the same non-recursive
    // mutex.
    for (int index : {DEVICE_5230, DEVICE_5232, DEVICE_5240, DEVICE_5110, DEVICE_5238, DEVICE_5244, DEVICE_5114,
                      DEVICE_5116})
        relay(index);
    {
        // Set only after the relays are connected, so whoever waited for the instance misses no
        // result. Holding the lock here keeps the notification from falling between the
        // constructor's test and its sleep.
        std::lock_guard<std::mutex> lock(m_tableLock);
        m_initialised = true;
    }
    m_initialisedChanged.notify_all();
}

// Call it once per index: a second call would connect the signals again and deliver each result
// twice.
void QOtaSyn::relay(int index)
{
    OTACtrlBase* ctrl = controller(index);
    const unsigned relays = relaysOf(index);
    if (relays & CheckResult)
        connect(ctrl, &OTACtrlBase::s_checkOTAFileResult, this, &QOtaSyn::s_checkOTAFileResult);
    if (relays & TransferError)
        connect(ctrl, &OTACtrlBase::s_transfError, this, &QOtaSyn::s_transfError);
    if (relays & SerialNotFound)
        connect(ctrl, &OTACtrlBase::s_serialNoFond, this, &QOtaSyn::s_serialNoFond);
    if (relays & InstallResult)
        connect(ctrl, &OTACtrlBase::s_installResult, this, &QOtaSyn::s_installResult);
    if (relays & TransferProgress)
        connect(ctrl, &OTACtrlBase::s_transfProgress, this, &QOtaSyn::s_transfProgress);
    if (relays & InstallResultCode)
        connect(ctrl, &OTACtrlBase::s_installResultCode, this, &QOtaSyn::s_installResultCode);
    if (relays & InstallProgress)
        connect(ctrl, &OTACtrlBase::s_intsallProgress, this, &QOtaSyn::s_intsallProgress);
    if (relays & DeviceResponse)
        connect(ctrl, &OTACtrlBase::s_receiveDeivceResponse, this, &QOtaSyn::s_receiveDeivceResponse);
    // This signal is taken from OTACtrl5240 rather than the base class, hence the cast.
    if (relays & Frame5)
        if (auto* camera = qobject_cast<OTACtrl5240*>(ctrl))
            connect(camera, &OTACtrl5240::s_receiveDeviceFrame5, this, &QOtaSyn::s_receiveDeviceFrame5);
}

void QOtaSyn::slot_startOTA()
{
    if (OTACtrlBase* ctrl = getOTACtrl())
        ctrl->startOTA();
}

void QOtaSyn::slot_otaSUC()
{
    qDebug().noquote() << "slot_otaSUC";
    if (OTACtrlBase* ctrl = getOTACtrl())
        ctrl->otaSucc();
}

void QOtaSyn::slot_sendOtaCtrl(bool flag)
{
    // Only the flag comes from the caller; size and frame count are passed as 0.
    if (OTACtrlBase* ctrl = getOTACtrl())
        ctrl->sendOTAControl(0, 0, flag);
}

} // namespace LegacyOta
