/*
 * Drives the real home window and camera worker through recovery mode and checks what the user
 * would see and what the cloud is asked. Settings live in shared state: the fake cloud, the
 * scripted camera's answer and switch counter, the upgrade timing and the forced-update flag, so
 * init() resets them before each data row and cleanup() puts the default timing back. The opening
 * test attaches a mocked serial port and then enters the camera page. The install tests instead
 * open the frame first, emit the install signal of the type's own view and follow the worker's
 * signals through spies.
 */
#include "CameraFrameFirmwareSupport.h"
#include "SerialOtaBed.h"

#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include "hxtest/QtTestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using cameraframe::FirmwareQueryPath;
using cameraframe::IdentifiedKit;
using uitest::WindowRig;

namespace {

// Upper bound only: the QTRY macros return as soon as their condition holds, so a large value
// costs a passing run nothing.
constexpr int kWaitMs = 10000;

// A USB serial port with the recovery product id: the maker's, or another vendor's.
std::unique_ptr<hxtest::SerialOtaBed> RecoveryPort(int vendorId)
{
    // Every call takes the next number, starting at 70, so beds made for successive data rows
    // never share one.
    static int base = 70;
    return std::make_unique<hxtest::SerialOtaBed>(base++, std::vector<hxtest::SerialOtaPort>{
                                                              {vendorId, 0x0019, "RECOVERY-SN7"}});
}

// The upgrade dialog of a catalogue type's install, as the window built it.
QObject* InstallSender(HXHomeWindow& window, int type)
{
    // These two types install from the page inside the main window; the others have a dialog of
    // their own.
    if (type == DEVICE_5230 || type == DEVICE_5232)
        return window.form()->page_update;
    return window.upgradeViews().dialogOf(type);
}

// Tells whether the view of this type has begun waiting for the camera to come back. The dialogs
// expose a waiting state, while the main window's page is judged by its reload count, which must
// have left zero.
bool ReloadWaits(HXHomeWindow& window, int type)
{
    switch (type) {
    case DEVICE_5240:
        return window.upgradeViews().camera5240()->isWaiting();
    case DEVICE_5238:
        return window.upgradeViews().camera5238()->isWaiting();
    case DEVICE_5244:
        return window.upgradeViews().videoBar5244()->isWaiting();
    default:
        return window.form()->page_update->reloadCount() > 0;
    }
}

// The two kinds of view declare separate install signals, so the cast picks the right one. A
// sender of neither class emits nothing, and the caller then times out waiting for the recovery
// switch.
void EmitInstall(QObject* sender)
{
    if (auto* page = qobject_cast<FirmwareUpgrade*>(sender))
        emit page->install();
    else if (auto* form = qobject_cast<LegacyUpgradeForm*>(sender))
        emit form->install();
}

} // namespace

// The camera frame's recovery mode over the real window and worker (a scripted camera): the
// entry into a recovery camera's dialog when the frame opens (serial ports on umockdev), the
// install's switch into recovery mode and its retries, and answers of other requests.
class CameraFrameRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aRecoveryCameraOpensItsDialog_data();
    void aRecoveryCameraOpensItsDialog();
    void anInstallSwitchesTheCameraAndWaitsForItsReturn_data();
    void anInstallSwitchesTheCameraAndWaitsForItsReturn();
    void aRefusedSwitchIsTriedAgainASecondLater();
    void answersOfOtherRequestsChangeNothing();

private:
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void CameraFrameRecoveryTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without the
    // wrapper that the mocked ports need.
    hxtest::UMockdevBed probe;
    QVERIFY2(hxtest::UMockdevBed::underWrapper(), "needs umockdev-wrapper");
    cameraframe::StartCloudAndCamera(m_cloud);
}

void CameraFrameRecoveryTest::init()
{
    // The cloud is shared by all tests, and its requests are counted exactly (0 or 1), so those of
    // the previous row must go first.
    QVERIFY(m_cloud->Clear());
    CUtility::GetInstance()->setForcedUpdate(false);
    IdentifiedKit::RecoveryAnswer() = true;
    IdentifiedKit::RecoverySwitches() = 0;
    // Both delays are 800 ms so that a look after 300 ms still falls before a delayed cloud check,
    // while the whole run stays short.
    LegacyUpgradeTiming timing;
    timing.reloadTickMs = 200;
    timing.checkDelayMs = 800;
    timing.shortDelayMs = 800;
    LegacyUpgradeTiming::Set(timing);
}

void CameraFrameRecoveryTest::cleanup()
{
    QVERIFY(cameraframe::StopPreview());
    LegacyUpgradeTiming::Set(LegacyUpgradeTiming());
}

void CameraFrameRecoveryTest::aRecoveryCameraOpensItsDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("vendorId"); // 0: no serial port at all
    QTest::addColumn<int>("globalPage");
    QTest::addColumn<QString>("innerPage");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("dialogChecks");
    // Types 6, 3 and 4 expect global page 4 for their own dialog. Types 1 and 2 stay on global
    // page 1, show page_update there and are the only rows that force the update.
    QTest::newRow("5244") << 6 << 0x4B5D << 4 << "page_update" << false << true;
    QTest::newRow("5240") << 3 << 0x4B5D << 4 << "page_update" << false << true;
    QTest::newRow("5238") << 4 << 0x4B5D << 4 << "page_update" << false << true;
    // A genuine recovery port, yet this type stays on the home page and asks the cloud nothing.
    QTest::newRow("5110") << 5 << 0x4B5D << 1 << "page_home" << false << false;
    QTest::newRow("5230") << 1 << 0x4B5D << 1 << "page_update" << true << true;
    QTest::newRow("5232") << 2 << 0x4B5D << 1 << "page_update" << true << true;
    // The product id is the same 0x0019 as above and only the vendor differs, so these rows fail
    // if the product id alone were taken for recovery.
    QTest::newRow("5230, another vendor's port") << 1 << 0x1234 << 1 << "page_home" << false << false;
    QTest::newRow("5244, another vendor's port") << 6 << 0x1234 << 1 << "page_home" << false << false;
    QTest::newRow("5230, healthy") << 1 << 0 << 1 << "page_home" << false << false;
}

void CameraFrameRecoveryTest::aRecoveryCameraOpensItsDialog()
{
    QFETCH(int, type);
    QFETCH(int, vendorId);
    QFETCH(int, globalPage);
    QFETCH(QString, innerPage);
    QFETCH(bool, forced);
    QFETCH(bool, dialogChecks);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setDeviceType(type);
    window.initUpgradeView(type);
    QVERIFY(cameraframe::StartPreview());
    // The port has to be present before setGlobalPage(1) below, and the pointer keeps it attached
    // until the test ends.
    const std::unique_ptr<hxtest::SerialOtaBed> port = vendorId ? RecoveryPort(vendorId) : nullptr;
    // Starts from disabled controls, so finding them enabled later shows that the recovery entry
    // did it.
    window.setTitleBarCtrlEnabled(false);

    window.setGlobalPage(1);
    QCOMPARE(rig.globalPage(), globalPage);
    QCOMPARE(window.form()->stackedWidget_main->currentWidget()->objectName(), innerPage);
    QCOMPARE(CUtility::GetInstance()->isForcedUpdate(), forced);
    // Depends on the vendor alone: the 5110 row expects the title bar enabled too, although no
    // dialog opens.
    const bool recovery = vendorId == 0x4B5D;
    QCOMPARE(window.titleBar()->controlBar()->isEnabled(), recovery);
    // The camera frame's own page is left hidden behind the model's dialog.
    if (globalPage == 4) {
        QVERIFY(window.form()->page_update->isHidden());
        QVERIFY(window.form()->frameSetting->isHidden());
    }
    // Left buttons: off while the webcam's forced update runs.
    QCOMPARE(window.form()->buttonDevice->isEnabled(), !forced);

    // The dialog asks the cloud about the recovery port's camera, a model dialog after its delay.
    if (globalPage == 4) {
        QTest::qWait(300);
        QCOMPARE(m_cloud->RequestsUnder(FirmwareQueryPath()).size(), 0);
    }
    if (dialogChecks) {
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(FirmwareQueryPath()).size(), 1, kWaitMs);
        // The serial number must be the one RecoveryPort() gave the port, which shows that the
        // query describes that camera.
        const QJsonObject body = m_cloud->RequestsUnder(FirmwareQueryPath()).first().JsonBody();
        QCOMPARE(body.value("sn").toString(), QString("RECOVERY-SN7"));
        QCOMPARE(body.value("version").toString(), QString("1.00"));
    } else {
        QTest::qWait(300);
        QCOMPARE(m_cloud->RequestsUnder(FirmwareQueryPath()).size(), 0);
    }
}

void CameraFrameRecoveryTest::anInstallSwitchesTheCameraAndWaitsForItsReturn_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reloadStepMs");
    QTest::newRow("5230 page") << 1 << 200;
    QTest::newRow("5240 dialog") << 3 << 200;
    QTest::newRow("5238 dialog") << 4 << 200;
    QTest::newRow("5244 dialog") << 6 << 1500;
}

void CameraFrameRecoveryTest::anInstallSwitchesTheCameraAndWaitsForItsReturn()
{
    QFETCH(int, type);
    QFETCH(int, reloadStepMs);
    // Copies the timing set by init() and changes one field, so the other short delays stay in
    // force. It is set before the window is built.
    LegacyUpgradeTiming timing = LegacyUpgradeTiming::Get();
    timing.reloadTick5244Ms = reloadStepMs;
    LegacyUpgradeTiming::Set(timing);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QVERIFY(cameraframe::OpenCameraFrameWithUpgradeView(window, type));
    QObject* sender = InstallSender(window, type);
    QVERIFY(sender);

    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    // The spies are attached before the install is emitted, so an early signal cannot be missed.
    QSignalSpy stops(worker, &QCameraSettingSyn::s_stopVideo);
    QSignalSpy helpAnswers(&window, &HXHomeWindow::sigSwitchedToRecoveryMode);
    QSignalSpy notInRecovery(window.windowSignals(), &MainWindowSignals::sigNotInRecovery);
    QElapsedTimer clock;
    EmitInstall(sender);
    QTRY_COMPARE_WITH_TIMEOUT(IdentifiedKit::RecoverySwitches().load(), 1, kWaitMs);
    // The clock starts when polling notices the switch, slightly late, so the two-second delay is
    // checked against 1900 ms.
    clock.start();
    // The left button must go off first, while the preview is still running; the stop comes only
    // afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(!window.form()->buttonDevice->isEnabled(), kWaitMs);
    QVERIFY(stops.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(stops.size(), 1, kWaitMs);
    // The preview stops two seconds after the switch was reported.
    QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(stops.first().at(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(ReloadWaits(window, type), kWaitMs);
    if (type == DEVICE_5244)
        QCOMPARE(window.upgradeViews().videoBar5244()->reloadIntervalMs(), 1500);
    // An accepted switch is not repeated, and its answer reaches neither the help page nor the
    // refusal signal.
    QCOMPARE(IdentifiedKit::RecoverySwitches().load(), 1);
    QVERIFY(helpAnswers.isEmpty());
    QVERIFY(notInRecovery.isEmpty());
}

void CameraFrameRecoveryTest::aRefusedSwitchIsTriedAgainASecondLater()
{
    IdentifiedKit::RecoveryAnswer() = false;
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QVERIFY(cameraframe::OpenCameraFrame(window, DEVICE_5230));
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    QSignalSpy stops(worker, &QCameraSettingSyn::s_stopVideo);
    QSignalSpy notInRecovery(window.windowSignals(), &MainWindowSignals::sigNotInRecovery);
    QList<qint64> switchTimes;
    QElapsedTimer clock;
    clock.start();
    // Context object for the lambda: it makes the lambda run in this thread, and being declared
    // after the list and the clock it is destroyed first, which cuts the connection before they
    // go.
    QObject receiver;
    connect(worker, &QCameraSettingSyn::s_FinswitchToRecoveryMode, &receiver,
            [&](bool, QString) { switchTimes.append(clock.elapsed()); });
    emit window.form()->page_update->install();
    // Three tries, each a second after the refusal of the one before, then the page hears it.
    QTRY_COMPARE_WITH_TIMEOUT(notInRecovery.size(), 1, kWaitMs);
    // Refusals arrive at roughly 0, 1000 and 2000 ms; 950 leaves some room for timer jitter. A
    // wrong count returns here, before the list is indexed.
    QCOMPARE(switchTimes.size(), 3);
    QVERIFY(switchTimes[1] - switchTimes[0] >= 950);
    QVERIFY(switchTimes[2] - switchTimes[1] >= 950);
    // With every try refused, the install leaves no trace: the preview runs on, nothing reloads
    // and the left button stays usable.
    QVERIFY(stops.isEmpty());
    QCOMPARE(window.form()->page_update->reloadCount(), 0);
    QVERIFY(window.form()->buttonDevice->isEnabled());
}

void CameraFrameRecoveryTest::answersOfOtherRequestsChangeNothing()
{
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QVERIFY(cameraframe::OpenCameraFrame(window, DEVICE_5230));
    QCameraSettingSyn* worker = QCameraSettingSyn::GetInstance();
    QSignalSpy stops(worker, &QCameraSettingSyn::s_stopVideo);
    QSignalSpy helpAnswers(&window, &HXHomeWindow::sigSwitchedToRecoveryMode);

    // An answer under an id nobody sent.
    emit worker->s_FinswitchToRecoveryMode(true, "{00000000-0000-0000-0000-000000000000}");
    // A refusal with an empty id must not be taken for the install's answer either.
    emit worker->s_FinswitchToRecoveryMode(false, QString());
    // The help page's own switch: its answer goes to the page, not to the install.
    window.onSwitchToRecoveryMode();
    QTRY_COMPARE_WITH_TIMEOUT(helpAnswers.size(), 1, kWaitMs);
    QCOMPARE(helpAnswers.first().at(0).toBool(), true);
    // Longer than the two seconds between an accepted switch and the preview's stop, so an answer
    // wrongly credited to an install would show up by now.
    QTest::qWait(2500);
    QVERIFY(stops.isEmpty());
    QVERIFY(window.form()->buttonDevice->isEnabled());
    QCOMPARE(window.form()->page_update->reloadCount(), 0);
    QCOMPARE(helpAnswers.size(), 1);
}

HX_QTEST_MAIN(CameraFrameRecoveryTest)
#include "CameraFrameRecoveryTest.moc"
