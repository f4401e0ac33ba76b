// The serial update worker: which controller results reach a dialog, which controller serves a
// request, one instance and one thread.
#include "SerialOtaTestSupport.h"

#include "UI/FirmwareUpgrade/SerialOta/OTACtrl5240.h"
#include "UI/FirmwareUpgrade/SerialOta/QOtaSyn.h"

#include "hxtest/QtTestMain.h"

#include <QtConcurrentRun>
#include <QtTest>

#include <set>

using hxemu::LegacyOtaDevice;
using hxtest::SerialOtaRig;
using LegacyOta::OTACtrl5240;
using LegacyOta::OTACtrlBase;
using LegacyOta::QOtaSyn;

namespace {

// Number of the first serial node in each bed: port 0 is ttyACM60 and port 1 is ttyACM61.
constexpr int kBase = 60;

// Runs fn on the worker thread and waits: everything queued there before has run.
void onWorker(QOtaSyn* syn, const std::function<void()>& fn = [] {})
{
    // The call blocks until the worker's event loop has run fn. Made from the worker thread itself
    // it would deadlock.
    QMetaObject::invokeMethod(syn, fn, Qt::BlockingQueuedConnection);
}

// Emits one controller signal on the worker thread.
void emitFrom(QOtaSyn* syn, OTACtrlBase* ctrl, const QString& name)
{
    // The names are the ones the signal log writes in front of its entries, so a test can compare
    // them directly. An unknown name emits nothing.
    onWorker(syn, [=] {
        if (name == "check")
            emit ctrl->s_checkOTAFileResult(true);
        else if (name == "transferError")
            emit ctrl->s_transfError();
        else if (name == "transferProgress")
            emit ctrl->s_transfProgress(5);
        else if (name == "installProgress")
            emit ctrl->s_intsallProgress(50);
        else if (name == "installResult")
            emit ctrl->s_installResult(true);
        else if (name == "serialNotFound")
            emit ctrl->s_serialNoFond();
        else if (name == "response")
            emit ctrl->s_receiveDeivceResponse();
        else if (name == "codes")
            emit ctrl->s_installResultCode({{"NN[0]", 1}, {"NN[1]", 2}});
        else if (name == "frame5")
            emit qobject_cast<OTACtrl5240*>(ctrl)->s_receiveDeviceFrame5(true);
    });
}

} // namespace

// The tests share two pieces of global state, the QOtaSyn singleton and the current device type in
// multiDevInf. Timings and packages are set on controllers that belong to the singleton, so a test
// that depends on them sets them itself.
class QOtaSynTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void eachTypeRelaysItsResults_data();
    void eachTypeRelaysItsResults();
    void typesWithoutAControllerIgnoreRequests_data();
    void typesWithoutAControllerIgnoreRequests();
    void eachRequestGoesToTheControllerOfTheCurrentType();
    void anUnfoundPortReachesTheDialogForEveryType_data();
    void anUnfoundPortReachesTheDialogForEveryType();
    void oneInstanceFromAnyThread();
    void destroyingTheWorkerJoinsItsThread();

private:
    QTemporaryDir m_dir;
};

void QOtaSynTest::initTestCase()
{
    hxtest::UMockdevBed probe;
    // A skip in initTestCase() skips all test functions of the class, so none of them tries to
    // build a bed without the wrapper.
    if (!hxtest::UMockdevBed::underWrapper())
        QSKIP("needs umockdev-wrapper");
}

void QOtaSynTest::cleanup()
{
    // Runs after each data row as well, so a type chosen by one row does not steer the requests of
    // the next.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
}

void QOtaSynTest::eachTypeRelaysItsResults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("relayed");
    // Each list names the signals that must come through for a family of types; signals left out
    // must be held back, which the test checks by emitting them too.
    const QStringList webcam{"check", "transferError", "serialNotFound"};
    const QStringList camera{"check", "transferError", "serialNotFound", "installResult", "transferProgress", "codes",
                             "frame5"};
    const QStringList speakerphone{"installProgress", "installResult", "transferProgress", "check", "serialNotFound"};
    QTest::newRow("1 webcam 5230") << 1 << webcam;
    QTest::newRow("2 webcam 5232") << 2 << webcam;
    QTest::newRow("3 camera 5240") << 3 << camera;
    QTest::newRow("4 camera 5238, as 3") << 4 << camera;
    QTest::newRow("5 speakerphone 5110") << 5 << speakerphone;
    QTest::newRow("6 video bar 5244") << 6
                                      << QStringList{"check", "serialNotFound", "installResult", "response", "codes"};
    QTest::newRow("7 speakerphone 5114") << 7 << speakerphone;
    QTest::newRow("8 speakerphone 5116") << 8 << speakerphone;
}

void QOtaSynTest::eachTypeRelaysItsResults()
{
    QFETCH(int, type);
    QFETCH(QStringList, relayed);
    QOtaSyn* syn = QOtaSyn::GetInstance();
    // The controller is fetched by number and the current device type is not set, so the relays
    // are tested apart from the choice of controller for a request.
    OTACtrlBase* ctrl = syn->controller(type);
    QVERIFY(ctrl);
    hxtest::OtaSignalLog log(syn);
    log.watchFrame5Of(syn);
    const QStringList all{"check", "transferError", "transferProgress", "installProgress", "installResult",
                          "serialNotFound", "response", "codes", "frame5"};
    for (const QString& name : all) {
        // The frame 5 signal belongs to OTACtrl5240. For other controllers the cast in emitFrom()
        // would give null, and there would be nothing to emit from.
        if (name == "frame5" && !qobject_cast<OTACtrl5240*>(ctrl))
            continue;
        log.entries.clear();
        emitFrom(syn, ctrl, name);
        // emitFrom() returns once the worker has emitted; this delivers what was queued for the
        // test thread, so the count below is final even when it is zero.
        QCoreApplication::processEvents();
        // Exactly once when relayed, never otherwise.
        QCOMPARE(log.entries.size(), relayed.contains(name) ? 1 : 0);
        // An entry is the name, a colon and the arguments where there are any, as in "codes:0,0";
        // only the part before the colon is compared.
        if (!log.entries.isEmpty())
            QCOMPARE(log.entries[0].section(':', 0, 0), name);
    }
}

void QOtaSynTest::typesWithoutAControllerIgnoreRequests_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("none") << 0;
    QTest::newRow("headset 6150") << 9;
    QTest::newRow("speakerphone 5120") << 13;
    QTest::newRow("webcam 5236") << 15;
}

void QOtaSynTest::typesWithoutAControllerIgnoreRequests()
{
    QFETCH(int, type);
    QOtaSyn* syn = QOtaSyn::GetInstance();
    multiDevInf::GetInstance()->setDeviceType(type);
    QVERIFY(!syn->getOTACtrl());
    hxtest::OtaSignalLog log(syn);
    syn->setOtaFile(m_dir.filePath("none.bin"));
    emit syn->s_startOTA();
    emit syn->s_otaSUC();
    emit syn->s_sendOtaCtrl(false);
    // An empty call serves as a barrier: it returns only after the requests queued before it have
    // been handled.
    onWorker(syn);
    QCoreApplication::processEvents();
    QVERIFY(log.entries.isEmpty());
    // None of the eight controllers may have picked up the path while no controller was current.
    for (int t = 1; t <= 8; ++t)
        QVERIFY(syn->controller(t)->otaFile() != m_dir.filePath("none.bin"));
}

void QOtaSynTest::eachRequestGoesToTheControllerOfTheCurrentType()
{
    // A 5244 on port 0 and a 5230 on port 1.
    LegacyOtaDevice::Config videoBar;
    videoBar.model = LegacyOtaDevice::Model::VideoBar5244;
    LegacyOtaDevice::Config webcam;
    webcam.model = LegacyOtaDevice::Model::Webcam;
    hxtest::SerialOtaBed bed(kBase, {{0x4B5D, 0x5244, "BAR"}, {0x4B5D, 0x5230, "CAM"}});
    LegacyOtaDevice barDevice(videoBar), camDevice(webcam);
    // The emulators answer on the device ends of the two ports. Lines are declared after the bed
    // and the devices they use, so they are destroyed first.
    hxemu::LegacyOtaLine barLine(bed.deviceFd(0), barDevice), camLine(bed.deviceFd(1), camDevice);

    QOtaSyn* syn = QOtaSyn::GetInstance();
    for (int type : {DEVICE_5244, DEVICE_5230}) {
        // The timing is read, changed in one field and written back, so the other values stay as
        // the controller had them.
        LegacyOta::OtaTiming timing = syn->controller(type)->timing();
        timing.portAttempts = 2;
        syn->controller(type)->setTiming(timing);
    }
    hxtest::OtaSignalLog log(syn);
    // 50 frames of 498 bytes, 24,900 bytes in all, so the last frame is full.
    const QByteArray package = hxtest::PackageBytes(50 * 498);
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    // The path goes to the controller that is current at this moment, the 5244's, and stays there
    // through the switch of type below.
    syn->setOtaFile(hxtest::WritePackage(m_dir, "bar.bin", package));
    // The type switches before the request runs: the webcam's controller serves it, without a
    // package of its own: its port opens and nothing is sent.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    syn->controller(DEVICE_5230)->setOtaFile(QString());
    emit syn->s_startOTA();
    // Waits until the start request has been handled; only then do the port state and the empty
    // frame lists say anything.
    onWorker(syn);
    QVERIFY(syn->controller(DEVICE_5230)->serialPort().isOpen());
    QVERIFY(camLine.frames().empty());
    QVERIFY(barLine.frames().empty());

    // Back to the 5244: it starts with the package it was given.
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5244);
    emit syn->s_startOTA();
    // The codes are the last result of a 5244 update, so their arrival marks the end of the run.
    QTRY_VERIFY_WITH_TIMEOUT(!log.entries.isEmpty() && log.entries.last().startsWith("codes"), 20000);
    QCOMPARE(log.entries, (QStringList{"check:1", "response", "codes:0,0"}));
    // The emulated device must have put together the same bytes as the package file, in the same
    // order.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(barDevice.image().data()), int(barDevice.image().size())),
             package);
    QVERIFY(camLine.frames().empty());

    // s_otaSUC closes the current controller's port and deletes its package.
    emit syn->s_otaSUC();
    onWorker(syn);
    QVERIFY(!syn->controller(DEVICE_5244)->serialPort().isOpen());
    QVERIFY(!QFile::exists(m_dir.filePath("bar.bin")));
    // The webcam's port is still open from the first request, which shows that s_otaSUC reached
    // the current type's controller alone.
    QVERIFY(syn->controller(DEVICE_5230)->serialPort().isOpen());
    // The webcam is not the current type, so its controller is finished by a direct call, made on
    // the worker thread where the controller lives.
    onWorker(syn, [syn] { syn->controller(DEVICE_5230)->otaSucc(); });
}

void QOtaSynTest::anUnfoundPortReachesTheDialogForEveryType_data()
{
    QTest::addColumn<int>("type");
    for (int type = 1; type <= 8; ++type)
        QTest::newRow(QByteArray::number(type)) << type;
}

void QOtaSynTest::anUnfoundPortReachesTheDialogForEveryType()
{
    QFETCH(int, type);
    // The bed does have a serial port, but with product 0x1234, so the search has to turn down a
    // port that is present.
    hxtest::SerialOtaBed bed(kBase, {{0x4B5D, 0x1234}});
    QOtaSyn* syn = QOtaSyn::GetInstance();
    LegacyOta::OtaTiming timing = syn->controller(type)->timing();
    // Two attempts 10 ms apart let the search give up well within the 5 seconds allowed below.
    timing.portAttempts = 2;
    timing.portRetryMs = 10;
    syn->controller(type)->setTiming(timing);
    multiDevInf::GetInstance()->setDeviceType(type);
    hxtest::OtaSignalLog log(syn);
    emit syn->s_startOTA();
    QTRY_COMPARE_WITH_TIMEOUT(log.entries, QStringList{"serialNotFound"}, 5000);
}

void QOtaSynTest::oneInstanceFromAnyThread()
{
    // Removes the instance left by earlier tests, so that the concurrent calls compete to create
    // it and do not just read an existing one.
    QOtaSyn::destroyInstance();
    std::vector<QFuture<QOtaSyn*>> calls;
    for (int i = 0; i < 8; ++i)
        calls.push_back(QtConcurrent::run([] { return QOtaSyn::GetInstance(); }));
    std::set<QOtaSyn*> instances;
    std::set<QThread*> threads;
    for (auto& call : calls) {
        // result() blocks until that call has finished. The set drops equal pointers, so a size of
        // 1 means that all eight calls returned the same instance.
        instances.insert(call.result());
        threads.insert(call.result()->workerThread());
    }
    QCOMPARE(instances.size(), size_t(1));
    QCOMPARE(threads.size(), size_t(1));
    QOtaSyn* syn = *instances.begin();
    QCOMPARE(QOtaSyn::GetInstance(), syn);
    QVERIFY(syn->workerThread()->isRunning());
    // Thread affinity decides where queued calls run; a controller left on the creating thread
    // would do its serial work there.
    for (int type = 1; type <= 8; ++type)
        QCOMPARE(syn->controller(type)->thread(), syn->workerThread());
}

void QOtaSynTest::destroyingTheWorkerJoinsItsThread()
{
    QOtaSyn* syn = QOtaSyn::GetInstance();
    bool finished = false;
    // The direct connection runs the lambda in the thread that emits finished. A queued one would
    // need an event loop to deliver it and could leave the flag false at the check below.
    connect(syn->workerThread(), &QThread::finished, syn->workerThread(), [&] { finished = true; },
            Qt::DirectConnection);
    // The QPointer turns null when the controller is deleted, so it can be tested afterwards
    // without touching freed memory.
    QPointer<OTACtrlBase> ctrl = syn->controller(DEVICE_5240);
    QOtaSyn::destroyInstance();
    QVERIFY(finished);
    QVERIFY(ctrl.isNull());
    // Destruction is not final: the next GetInstance() builds a new worker.
    QVERIFY(QOtaSyn::GetInstance() != nullptr);
}

HX_QTEST_MAIN(QOtaSynTest)
#include "QOtaSynTest.moc"
