/*
 * Drives the real main window and camera worker through the firmware checks: a scripted camera
 * reports a serial number and version, the window records them, asks the fake cloud and offers
 * what comes back. A typical case sets the cloud's and the camera's answers, opens a window,
 * starts the preview, asks for the identity, then reads widgets, saved ini records and the
 * requests and events the cloud received. Cloud, worker, scripted identity and the CUtility flags
 * outlive a case, so init and cleanup reset what would leak. The set-up reading a second after the
 * preview starts can overlap a case's own request; the waiting helpers allow for that.
 */
#include "CameraFrameFirmwareSupport.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "../../FirmwareUpgrade/LegacyDialogTestSupport.h"
#include "QtMessageLog.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "UI/CameraHome/BrighteningMode.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/CameraHome/FocusSettingWidget.h"
#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/CameraHome/whiteBalanceSettingWidget.h"
#include "WebApi/WebTimeouts.h"

#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using cameraframe::IdentifiedKit;
using uitest::WindowRig;

namespace {

// Upper limit in milliseconds for one wait. Waits that include the camera's delayed set-up reading
// take twice this.
constexpr int kWaitMs = 10000;
// The A5230 path is written out in full, so a change in how the program builds it shows as a
// missing request. Cases that run over several types put their path together from the model code.
const QString kQueryPath = "/v1/device/helmix/A5230/firmware/update";

HXHomeSettingWidget* SidePanel(HXHomeWindow& window)
{
    return window.homeSettingPanel();
}

// Whether the window has taken the answer to its latest device-info request. The camera's
// set-up reading, a second after its preview started, may ask after the test did: the worker
// answers in order, so the latest request's answer comes last.
bool LatestReadingTaken(HXHomeWindow& window, QSignalSpy& answers)
{
    // The tag is read again on each poll, because a set-up reading may replace it during the wait.
    // An answer counts when its first argument equals that tag, so the answer to an overtaken
    // request does not end the wait.
    const auto answered = [&] {
        const QString tag = window.deviceInfoRequestId();
        for (const QList<QVariant>& answer : answers)
            if (answer.value(0).toString() == tag)
                return true;
        return false;
    };
    if (!QTest::qWaitFor(answered, kWaitMs))
        return false;
    // The window's queued slot runs after the worker's answer (later on a loaded machine).
    QTest::qWait(50);
    // Asked a second time on purpose: if another reading started during the 50 ms pause, the tag
    // has changed and the answer found before is no longer the latest. The caller then gets false
    // instead of values about to be replaced.
    return answered();
}

// Asks the camera for its identity and waits for the window to take the answer.
bool LoadIdentity(HXHomeWindow& window, const QString& sn, const QString& version)
{
    // The camera is read when the worker serves the request, so the identity has to be in place
    // first. The spy on the next line must also exist before the request, or a quick answer would
    // be missed.
    IdentifiedKit::SetIdentity(sn, version);
    QSignalSpy answers(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer);
    window.loadDeviceInfo();
    if (!LatestReadingTaken(window, answers))
        return false;
    // A matching answer alone does not prove that the window stored the values, so both are
    // polled. With an empty version this holds as long as the window has no version yet, as in a
    // newly built one.
    return QTest::qWaitFor(
        [&] { return window.deviceSerialNumber() == sn && window.deviceFirmwareVersion() == version; }, kWaitMs);
}

// Waits for the camera's set-up reading (the window's own identity request a second after the
// camera was set up, logged as it starts) and for the window to take its answer. The log and the
// answers are recorded from before the set-up.
bool SetUpReadingTaken(HXHomeWindow& window, const hxtest::QtMessageLog& log, QSignalSpy& answers)
{
    // The log line marks the start of the set-up reading. Contains() also finds an older line, so
    // a caller waiting for a second set-up must clear the log and the answers beforehand.
    if (!QTest::qWaitFor([&] { return log.Contains("___onDeviceSetupReady___"); }, 2 * kWaitMs))
        return false;
    return LatestReadingTaken(window, answers);
}

// A missing label gives a text that names it, such as "<no label label_5>", so a failed compare
// tells a renamed widget from a wrong value, and no null pointer is followed.
QString LabelText(QWidget* page, const char* name)
{
    auto* label = page->findChild<QLabel*>(name);
    return label ? label->text() : QString("<no label %1>").arg(name);
}

} // namespace

// The camera frame's firmware bookkeeping and its one query per run, over the real window and
// worker (a scripted camera) against the fake cloud's firmware and event routes.
class CameraFrameFirmwareTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sectionsFollowTheTypeAndTheVersion_data();
    void sectionsFollowTheTypeAndTheVersion();
    void theFirmwareRecordReportsAChangedVersionOnce();
    void oneQueryPerRunStartsOnlyWithAPreview();
    void theUpdateCheckersAskRunsTheQuery();
    void eachAnswerIsTakenOnceWithOrWithoutTours_data();
    void eachAnswerIsTakenOnceWithOrWithoutTours();
    void aDisconnectedCameraLeavesNoSerialNumber();
    void theHelpPageReadsTheWindowsSerialNumber();
    void aNewerPackageIsOffered_data();
    void aNewerPackageIsOffered();
    void answersWithoutAnAcceptablePackagePromptNothing_data();
    void answersWithoutAnAcceptablePackagePromptNothing();
    void noPromptOffTheCameraFrame();
    void theSideUpdateButtonOpensTheUpgradeView_data();
    void theSideUpdateButtonOpensTheUpgradeView();
    void theRecoveryReadingOfTheAnswerFillsTheFirmwarePage();
    void thePromptsPackageDownloadsAndPassesItsCheck();
    void theOfferClosesWithItsCamera();
    void aCameraSetUpAgainKeepsItsOffer_data();
    void aCameraSetUpAgainKeepsItsOffer();
    void theBottomBarStaysOffThePagesOverTheFrame_data();
    void theBottomBarStaysOffThePagesOverTheFrame();
    void theChecksLogOnlyWhatAReaderNeeds();

private:
    void release(const QJsonValue& package);
    // Counts the A5230 firmware requests recorded since init cleared the cloud, so each case and
    // each data row starts from zero. Requests for other models are not in this number.
    int queries() { return m_cloud->RequestsUnder(kQueryPath).size(); }

    // Made once in initTestCase and kept for the whole run, because the program's base address is
    // pointed at it just once.
    std::unique_ptr<hxtest::FakeCloud> m_cloud;
};

void CameraFrameFirmwareTest::initTestCase()
{
    // The helper's checks count for initTestCase: if the cloud is not ready, QtTest marks this
    // step as failed and runs none of the cases.
    cameraframe::StartCloudAndCamera(m_cloud);
}

void CameraFrameFirmwareTest::init()
{
    // QtTest runs this before each data row too. The cases compare exact request counts and exact
    // event lists, so anything recorded earlier would break them. The two flags below live in a
    // singleton and would likewise carry over.
    QVERIFY(m_cloud->Clear());
    CUtility::GetInstance()->setForcedUpdate(false);
    CUtility::GetInstance()->setUpdating(false);
}

void CameraFrameFirmwareTest::cleanup()
{
    // StartPreview returns at once when the worker already runs, so a preview left on would cost
    // the next case its fresh set-up, and with it the reading that several cases wait for.
    QVERIFY(cameraframe::StopPreview());
    // One case shortens the timeouts. They are restored here rather than at that case's end, so
    // they come back even when one of its checks fails.
    WebTimeouts::Reset();
}

// Makes the cloud offer the package for the A5230 alone; cases on other types send their own
// release. A failed check in here marks the case as failed but returns to the caller, which goes
// on.
void CameraFrameFirmwareTest::release(const QJsonValue& package)
{
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "firmware.release"}, {"product_code", "A5230"}, {"package", package}})
                .value("ok")
                .toBool());
}

// The rows stand on both sides of each threshold. For type 3, white balance appears from 6.4,
// focus from 6.7 and brightening from 6.8; for type 4, focus is there at 2.55 and all three at
// 2.6.
void CameraFrameFirmwareTest::sectionsFollowTheTypeAndTheVersion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    // Sections shown: white balance, focus, brightening; then the white-balance flag.
    QTest::addColumn<QList<bool>>("shown");
    // The flag needs its own column because it does not simply follow the white-balance section:
    // at 2.55 that section stays hidden while the flag is true.
    QTest::addColumn<bool>("whiteBalanceFlag");
    QTest::newRow("5240 6.3") << 3 << "6.3" << QList<bool>{false, false, false} << false;
    QTest::newRow("5240 6.4") << 3 << "6.4" << QList<bool>{true, false, false} << true;
    QTest::newRow("5240 6.7") << 3 << "6.7" << QList<bool>{true, true, false} << true;
    QTest::newRow("5240 6.8") << 3 << "6.8" << QList<bool>{true, true, true} << true;
    // A multi-part version reads by its first two numbers, as the fine-tuning gate reads it.
    QTest::newRow("5240 6.7.1 reads as 6.7") << 3 << "6.7.1" << QList<bool>{true, true, false} << true;
    QTest::newRow("5240 6.8.0 reads as 6.8") << 3 << "6.8.0" << QList<bool>{true, true, true} << true;
    QTest::newRow("5238 2.6.3 reads as 2.6") << 4 << "2.6.3" << QList<bool>{true, true, true} << true;
    QTest::newRow("5240 empty") << 3 << "" << QList<bool>{false, false, false} << false;
    QTest::newRow("5238 2.5") << 4 << "2.5" << QList<bool>{false, false, false} << false;
    // The version compares as a decimal number: 2.55 lies between 2.5 and 2.6, so focus is shown
    // but white balance is not yet. Read as minor version 55 it would come after 2.6 and show
    // everything.
    QTest::newRow("5238 2.55 focus sets the flag") << 4 << "2.55" << QList<bool>{false, true, false} << true;
    QTest::newRow("5238 2.6") << 4 << "2.6" << QList<bool>{true, true, true} << true;
    // The last two types carry none of these sections, so even a version above all thresholds must
    // leave them hidden.
    QTest::newRow("5230 9.9") << 1 << "9.9" << QList<bool>{false, false, false} << false;
    QTest::newRow("5244 9.9") << 6 << "9.9" << QList<bool>{false, false, false} << false;
}

void CameraFrameFirmwareTest::sectionsFollowTheTypeAndTheVersion()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QList<bool>, shown);
    QFETCH(bool, whiteBalanceFlag);
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-GATE", version);
    QVERIFY(cameraframe::StartCamera(type));
    // All shown first: the gates must hide what the version does not carry.
    HXHomeSettingWidget* panel = SidePanel(window);
    QVERIFY(panel);
    panel->setWhiteBalanceVisible(true);
    panel->setFocusVisible(true);
    panel->setBrighteningModeVisible(true);
    // No row uses 0.9, so the final compare can tell a version that was written from one that was
    // left alone.
    CUtility::GetInstance()->setDeviceVersion("0.9");
    QVERIFY(LoadIdentity(window, "SN-GATE", version));

    QCOMPARE(window.isWhiteBalanceSupported(), whiteBalanceFlag);
    QCOMPARE(window.isFocusSupported(), shown[1]);
    QCOMPARE(window.isBrighteningSupported(), shown[2]);
    // isHidden() reports the widget's own hidden state, which is what the gates set. isVisible()
    // would also depend on the panel and the window being on screen.
    QCOMPARE(!panel->findChild<whiteBalanceSettingWidget*>()->isHidden(), shown[0]);
    QCOMPARE(!panel->findChild<FocusSettingWidget*>()->isHidden(), shown[1]);
    QCOMPARE(!panel->findChild<BrighteningMode*>()->isHidden(), shown[2]);
    // An empty version leaves the core's version as it was.
    QCOMPARE(CUtility::GetInstance()->deviceVersion(), version.isEmpty() ? QString("0.9") : version);
}

// Reads one camera three times, with 1.0, 1.0 and 1.1. The first reading creates the record, the
// second changes nothing, and the third must update the record and send a single report.
void CameraFrameFirmwareTest::theFirmwareRecordReportsAChangedVersionOnce()
{
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    // A serial number with a path separator and a space: the record's key is its safe name.
    const QString sn = "SN/01 x";
    // This serial number is stored under the key SN_01_x in deviceUpgrade.ini, while user.ini, the
    // core and the report keep it as the camera gave it.
    IdentifiedKit::SetIdentity(sn, "1.0");
    QVERIFY(cameraframe::StartCamera(DEVICE_5230));
    QVERIFY(LoadIdentity(window, sn, "1.0"));
    QString stored;
    QVERIFY(CUtility::readUserValue("deviceUpgrade.ini", "SN_01_x", stored));
    QCOMPARE(stored, QString("1.0"));
    QVERIFY(CUtility::readUserValue("user.ini", "deviceSn", stored));
    QCOMPARE(stored, sn);
    QVERIFY(CUtility::readUserValue("user.ini", "deviceVer", stored));
    QCOMPARE(stored, QString("1.0"));
    // The core's record of the current camera, which the firmware pages read.
    QCOMPARE(CUtility::GetInstance()->deviceSn(), sn);

    QVERIFY(LoadIdentity(window, sn, "1.0"));
    QVERIFY(LoadIdentity(window, sn, "1.1"));
    QVERIFY(CUtility::readUserValue("deviceUpgrade.ini", "SN_01_x", stored));
    QCOMPARE(stored, QString("1.1"));
    // Events reach the cloud some time after the reading, so the list is polled. It is compared
    // whole: a report for either 1.0 reading would make it longer and fail the case.
    QTRY_COMPARE_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "APP_SETTING_SOFTWARE_VERSION_UPGRADE"),
                              QStringList{"DeviceSn:SN/01 x_version:1.1"}, kWaitMs);
    // Checked with contains() because the earlier readings may have put 1.0 into this list as
    // well.
    QTRY_VERIFY_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "DEVICE_START_USE").contains("1.1"), kWaitMs);
    // The connected-device record names the model.
    QCOMPARE(AppConfig::GetLastDeviceSN(), sn);
    QCOMPARE(AppConfig::GetLastProductCode(), QString("A5230"));
}

// Covers when the run's query is used up. A reading without a preview must leave it unused, the
// first real identity spends it, and a further reading of the same camera must not ask again.
void CameraFrameFirmwareTest::oneQueryPerRunStartsOnlyWithAPreview()
{
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    // Without a preview the camera answers with nothing, and the run keeps its query.
    IdentifiedKit::SetIdentity("SN-Q", "1.0");
    QSignalSpy answers(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer);
    window.loadDeviceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), kWaitMs);
    // Nothing signals that a query was not made, so the case leaves 300 ms in which a wrong one
    // could reach the cloud before it counts.
    QTest::qWait(300);
    QCOMPARE(window.deviceSerialNumber(), QString());
    QCOMPARE(queries(), 0);

    QVERIFY(cameraframe::StartPreview());
    QVERIFY(LoadIdentity(window, "SN-Q", "1.0"));
    // The case's own request and the set-up reading may both deliver the identity by now; together
    // they still may lead to one query.
    QTRY_COMPARE_WITH_TIMEOUT(queries(), 1, kWaitMs);
    QVERIFY(LoadIdentity(window, "SN-Q", "1.0"));
    QTest::qWait(300);
    QCOMPARE(queries(), 1);

    const hxtest::RecordedRequest sent = m_cloud->RequestsUnder(kQueryPath).first();
    QCOMPARE(sent.host, QString("app"));
    QCOMPARE(sent.method, QString("POST"));
    QCOMPARE(sent.Header("Content-Type"), QString("application/json"));
    QVERIFY(!sent.Header("token").isEmpty());
    // Without a signed-in user the header is still sent, with an empty value. Its presence is
    // checked separately, because an empty text alone could also mean that the header is absent.
    QVERIFY(sent.HasHeader("uid"));
    QCOMPARE(sent.Header("uid"), QString(""));
    QCOMPARE(sent.Header("language"), AppConfig::GetLanguage());
    bool digits = false;
    sent.Header("timestamp").toLongLong(&digits);
    QVERIFY(digits);
    QCOMPARE(sent.Header("user-agent"), CUtility::getUserAgent());
    // The whole object is compared, so an additional or missing field fails as well. The order of
    // the keys does not matter here.
    QCOMPARE(sent.JsonBody(), (QJsonObject{{"product_code", "A5230"},
                                           {"product_component", ""},
                                           {"sn", "SN-Q"},
                                           {"version", "1.0"}}));
    // Indented, as QJsonDocument writes by default.
    QVERIFY(sent.body.contains("\n    \"product_code\": \"A5230\""));
}

void CameraFrameFirmwareTest::eachAnswerIsTakenOnceWithOrWithoutTours_data()
{
    QTest::addColumn<bool>("toursDismissed");
    QTest::newRow("tours due") << false;
    QTest::newRow("tours dismissed") << true;
}

void CameraFrameFirmwareTest::eachAnswerIsTakenOnceWithOrWithoutTours()
{
    QFETCH(bool, toursDismissed);
    // The row's setting has to be in place while the window is built, since the case is about
    // windows that start with or without their tours due.
    AppConfig::SetDontShowNoDevConGuidview(toursDismissed);
    AppConfig::SetDontShowDevConGuidview(toursDismissed);
    WindowRig::keepTourSettings(true);
    WindowRig rig(false);
    WindowRig::keepTourSettings(false);
    // Put back to false once the window exists, so that choosing the camera makes the tour overlay
    // in both rows. The rows then differ just in what the window saw while it was built.
    AppConfig::SetDontShowNoDevConGuidview(false);
    AppConfig::SetDontShowDevConGuidview(false);
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    // The settings now ask for a tour, whose overlay the chosen camera makes; once it has ended,
    // answers go on at once.
    QVERIFY(window.guideOverlay());
    // Deleting the overlay ends the tour at once, without clicking through its steps.
    delete window.guideOverlay();
    // Each row has its own serial number because the firmware record is kept under it. With a
    // shared one, the second row could find 3.1 from the first, and its reading of 3.0 would count
    // as a changed version too.
    const QString sn = toursDismissed ? "SN-TOURS-OFF" : "SN-TOURS-DUE";
    IdentifiedKit::SetIdentity(sn, "3.0");
    QVERIFY(cameraframe::StartPreview());
    QVERIFY(LoadIdentity(window, sn, "3.0"));
    QVERIFY(LoadIdentity(window, sn, "3.1"));
    QTRY_COMPARE_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "APP_SETTING_SOFTWARE_VERSION_UPGRADE"),
                              QStringList{"DeviceSn:" + sn + "_version:3.1"}, kWaitMs);
    // The poll above stops at the first moment the list matches. A surplus report would come after
    // that, so the number is checked again after a pause.
    QTest::qWait(300);
    QCOMPARE(cameraframe::ValuesOf(*m_cloud, "APP_SETTING_SOFTWARE_VERSION_UPGRADE").size(), 1);
}

void CameraFrameFirmwareTest::aDisconnectedCameraLeavesNoSerialNumber()
{
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-GONE", "1.0");
    QVERIFY(cameraframe::StartCamera(DEVICE_5230));
    QVERIFY(LoadIdentity(window, "SN-GONE", "1.0"));
    QtCamera* watcher = window.form()->widget_captureView->watcher();
    QVERIFY(watcher);
    // The signal is emitted by hand in place of an unplugged camera. The values are compared
    // straight afterwards, so the window has to handle it within the emit. The serial number goes,
    // while the last version stays.
    emit watcher->deviceDisconnect();
    QCOMPARE(window.deviceSerialNumber(), QString());
    QCOMPARE(window.deviceFirmwareVersion(), QString("1.0"));
}

// Uses the help page's two refusals as a probe: which message appears tells whether the page found
// a serial number. No report is completed here.
void CameraFrameFirmwareTest::theHelpPageReadsTheWindowsSerialNumber()
{
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    FeedBack* help = window.form()->widgetHelpGlo;
    auto* submit = help->findChild<QPushButton*>("pushButton_4");
    auto* state = help->findChild<QLabel*>("labelState");
    QVERIFY(submit && state);
    // Until the camera reported itself, a report about it is refused.
    emit submit->clicked(false);
    QCOMPARE(state->text(), QString("Device SN error!"));
    IdentifiedKit::SetIdentity("SN-HELP", "1.0");
    QVERIFY(cameraframe::StartPreview());
    QVERIFY(LoadIdentity(window, "SN-HELP", "1.0"));
    emit submit->clicked(false);
    // The form is still unfilled, so this later refusal proves that the serial number check was
    // passed.
    QCOMPARE(state->text(), QString("The data is incomplete!"));
    // The page follows the window's value: a disconnected camera is refused again.
    emit window.form()->widget_captureView->watcher()->deviceDisconnect();
    emit submit->clicked(false);
    QCOMPARE(state->text(), QString("Device SN error!"));
}

void CameraFrameFirmwareTest::theUpdateCheckersAskRunsTheQuery()
{
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    // The window creates its network access with its first query, so a missing one means that no
    // query was made yet. Replies are children of the access, so an empty list means that each has
    // been finished and deleted.
    const auto queriesDone = [&window] {
        auto* network = window.findChild<QNetworkAccessManager*>("FirmwareCheckNetwork");
        return network && network->findChildren<QNetworkReply*>().isEmpty();
    };
    // A second after the camera is set up the window reads its identity, records its firmware and
    // makes the run's query: all of that is over before the checker asks (on a loaded machine it
    // came in the middle and recorded the checker's camera).
    IdentifiedKit::SetIdentity("SN-SETUP", "1.1");
    QVERIFY(cameraframe::StartCamera(DEVICE_5230));
    QTRY_COMPARE_WITH_TIMEOUT(window.deviceSerialNumber(), QString("SN-SETUP"), 2 * kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(queries(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(queriesDone(), kWaitMs);
    QString stored;
    CUtility::readUserValue("deviceUpgrade.ini", "SN-SETUP", stored);
    QCOMPARE(stored, QString("1.1"));

    IdentifiedKit::SetIdentity("SN-OTA", "1.2");
    QSignalSpy answers(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer);
    // The checker's request has its own id, apart from the device-info one. The first spied answer
    // must carry that id, which holds because the set-up reading was over before the spy was made.
    window.checkOtaInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), kWaitMs);
    QCOMPARE(answers.first().at(0).toString(), window.firmwareCheckRequestId());
    // The run has already made its query, so the second one shows that the checker's ask is not
    // bound by the limit of one per run.
    QTRY_COMPARE_WITH_TIMEOUT(queries(), 2, kWaitMs);
    QCOMPARE(m_cloud->RequestsUnder(kQueryPath).last().JsonBody().value("sn").toString(), QString("SN-OTA"));
    // The checker's answer does not go on to the firmware record.
    stored.clear();
    // The result of the read is left unused because the key is expected to be absent; the text,
    // emptied just before, must stay empty.
    CUtility::readUserValue("deviceUpgrade.ini", "SN-OTA", stored);
    QCOMPARE(stored, QString());

    // A camera that does not tell its identity: no check with empty values, nothing forgotten.
    QTRY_VERIFY_WITH_TIMEOUT(queriesDone(), kWaitMs);
    IdentifiedKit::SetIdentity("", "");
    answers.clear();
    window.checkOtaInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), kWaitMs);
    // Time for a wrong third query to arrive. Afterwards the window must still hold SN-OTA and 1.2
    // from the previous answer.
    QTest::qWait(300);
    QCOMPARE(queries(), 2);
    QCOMPARE(window.deviceSerialNumber(), QString("SN-OTA"));
    QCOMPARE(window.deviceFirmwareVersion(), QString("1.2"));
}

void CameraFrameFirmwareTest::aNewerPackageIsOffered_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("forced");
    // The text of the button to press. An empty text means that the box is closed without a
    // button, as the forced rows do.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("upgrades");
    QTest::newRow("5230 update") << 1 << false << "Update" << true;
    QTest::newRow("5230 cancel") << 1 << false << "Cancel" << false;
    // Closing a forced offer counts as accepting it, so this row expects the same outcome as
    // pressing Update.
    QTest::newRow("5230 forced, box closed") << 1 << true << "" << true;
    QTest::newRow("5240 update") << 3 << false << "Update" << true;
    QTest::newRow("5238 forced, box closed") << 4 << true << "" << true;
    QTest::newRow("5244 update") << 6 << false << "Update" << true;
}

void CameraFrameFirmwareTest::aNewerPackageIsOffered()
{
    QFETCH(int, type);
    QFETCH(bool, forced);
    QFETCH(QString, answer);
    QFETCH(bool, upgrades);
    // The type must be set before the model code is read, because the code follows the current
    // type, and the path, the address and the release are all built from it.
    multiDevInf::GetInstance()->setDeviceType(type);
    const QString model = multiDevInf::GetInstance()->getModelCode();
    const QString path = "/v1/device/helmix/" + model + "/firmware/update";
    const QString url = m_cloud->Url("storage", "/firmware/" + model + "_2.0.bin");
    QVERIFY(m_cloud->Control(QJsonObject{{"op", "firmware.release"},
                                         {"product_code", model},
                                         {"package", QJsonObject{{"version", "2.0"},
                                                                 {"url", url},
                                                                 {"md5", "00112233445566778899aabbccddeeff"},
                                                                 {"size", 3145728},
                                                                 {"change_log", "Sharper picture"},
                                                                 {"is_forced", forced}}}})
                .value("ok")
                .toBool());
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // The log and the spy start before the camera does. The set-up reading may be over before the
    // case comes to wait for it, and it is then found in what they recorded.
    hxtest::QtMessageLog log;
    QSignalSpy answers(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer);
    IdentifiedKit::SetIdentity("SN-NEW", "1.0");
    QVERIFY(cameraframe::OpenCameraFrameWithUpgradeView(window, type));

    // Starts as true, so a forced row can pass only after the box was really looked at and no
    // visible Cancel button was found.
    bool cancelShown = true;
    QString title;
    // A timer reaches the box while the case itself is inside a wait, since it fires in whichever
    // event loop is running at the time.
    QTimer closer;
    std::unique_ptr<kittest::MessageBoxAnswerer> answerer;
    if (answer.isEmpty()) {
        connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* box : QApplication::topLevelWidgets()) {
                if (!box->isVisible() || box->objectName() != "BaseMessageBox")
                    continue;
                // Stopped before the box is closed, so that no further tick handles the same box
                // again while it goes away.
                closer.stop();
                cancelShown = false;
                // The button is recognised by its class name and its text property, so this code
                // needs no header for its type. Hidden buttons do not count.
                for (QWidget* button : box->findChildren<QWidget*>())
                    cancelShown |= button->inherits("HXButton") && button->isVisible() &&
                                   button->property("text").toString() == "Cancel";
                title = box->findChild<QLabel*>("Title1")->text();
                box->close();
            }
        });
        closer.start(10);
    } else {
        answerer = std::make_unique<kittest::MessageBoxAnswerer>(QStringList{answer});
        // The hook runs before the button is pressed, while the title can still be read from the
        // open box.
        answerer->SetBeforeAnswer([&] {
            for (QWidget* box : QApplication::topLevelWidgets()) {
                if (box->isVisible() && box->objectName() == "BaseMessageBox")
                    title = box->findChild<QLabel*>("Title1")->text();
            }
        });
    }
    QVERIFY(LoadIdentity(window, "SN-NEW", "1.0"));
    // Both ways of answering fill in the title, so a non-empty one shows that the prompt came up
    // and was seen.
    QTRY_VERIFY_WITH_TIMEOUT(!title.isEmpty(), kWaitMs);
    QCOMPARE(title, QString("Firmware version : 2.0"));
    if (forced)
        QVERIFY(!cancelShown);

    FirmwareUpgrade* page = window.form()->page_update;
    const bool webcam = type == DEVICE_5230;
    // The page receives the package's address for each type in the table, whichever answer was
    // given.
    QCOMPARE(page->downloadUrl(), QUrl(url));
    QTRY_VERIFY_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "APP_VERSION_DIFFERENT").size() == 1, kWaitMs);
    // A forced box that was closed is reported as "confirm" too, just like a press on Update.
    QTRY_COMPARE_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "OTA_POPU_UP_CLICK"),
                              QStringList{upgrades ? "confirm" : "cancellation"}, kWaitMs);
    // The camera's set-up reading clears the mark and reads the camera again, before the offer or
    // after it: the offer stands for the firmware the camera still has.
    QVERIFY(SetUpReadingTaken(window, log, answers));
    QVERIFY(SidePanel(window)->hasNewFirmware());
    // A declined offer leaves the camera frame where it was and sends one further event. The
    // update mark checked above stays, since the camera still has the old firmware.
    if (!upgrades) {
        QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
        QTRY_COMPARE_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "APP_HOME_OTA_DIALOG_CLICK_NO").size(), 1, kWaitMs);
        QCOMPARE(CUtility::GetInstance()->isForcedUpdate(), false);
        return;
    }
    if (webcam) {
        // The camera frame's own page, with the package the prompt offered.
        QCOMPARE(rig.globalPage(), 1);
        QCOMPARE(window.form()->stackedWidget_main->currentWidget(), page);
        QCOMPARE(CUtility::GetInstance()->isForcedUpdate(), forced);
        QCOMPARE(LabelText(page, "label_5"), QString("2.0"));
        // The size is shown in units of 1024 * 1024 bytes: 3145728 / 1048576 = 3.00.
        QCOMPARE(LabelText(page, "labelSizeSum"), QString("3.00M"));
        QCOMPARE(LabelText(page, "label_3"), QString("1.0"));
        // isVisibleTo(page) asks whether the button would show if the page did, so it does not
        // depend on the state of the windows around it.
        QVERIFY(page->findChild<QWidget*>("downloadButton")->isVisibleTo(page));
    } else {
        // The model's dialog on the firmware page checks at once for itself.
        QCOMPARE(rig.globalPage(), 4);
        // The first request was the window's own and the second comes from the dialog, which does
        // not rely on the package that the prompt offered.
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(path).size(), 2, kWaitMs);
        QVERIFY(window.upgradeViews().dialogOf(type)->isVisible());
    }
}

void CameraFrameFirmwareTest::answersWithoutAnAcceptablePackagePromptNothing_data()
{
    QTest::addColumn<QJsonObject>("rule");
    // A keyword for the test body rather than an address, because the cloud's addresses are not
    // fixed in the table. An empty one means that the scripted reply is used as it stands.
    QTest::addColumn<QString>("packageUrl");
    const QJsonObject package{{"version", "2.0"}, {"url", "URL"}, {"size", 10}, {"change_log", "x"},
                              {"md5", "00112233445566778899aabbccddeeff"},
                              {"is_forced", false}};
    auto reply = [&](const QJsonObject& body) { return QJsonObject{{"path", kQueryPath}, {"json", body}}; };
    QTest::newRow("server error") << QJsonObject{{"path", kQueryPath}, {"status", 500}} << QString();
    QTest::newRow("not JSON") << QJsonObject{{"path", kQueryPath}, {"text", "<html>"}} << QString();
    QTest::newRow("no lastPackage") << reply({{"needUpdate", true}}) << QString();
    QTest::newRow("empty lastPackage") << reply({{"needUpdate", true}, {"lastPackage", QJsonObject()}}) << QString();
    // The package is acceptable here and just needUpdate says no. The next four rows turn this
    // round: needUpdate is true and one property of the package is wrong, namely its scheme, its
    // host, user info in the address or a missing MD5.
    QTest::newRow("needUpdate false") << reply({{"needUpdate", false}, {"lastPackage", package}}) << "storage";
    QTest::newRow("plain http") << reply({{"needUpdate", true}, {"lastPackage", package}}) << "http";
    QTest::newRow("foreign host") << reply({{"needUpdate", true}, {"lastPackage", package}}) << "untrusted";
    QTest::newRow("user info") << reply({{"needUpdate", true}, {"lastPackage", package}}) << "userinfo";
    QTest::newRow("no MD5") << reply({{"needUpdate", true}, {"lastPackage", package}}) << "nomd5";
    QTest::newRow("no answer in time") << QJsonObject{{"path", kQueryPath}, {"delay_ms", 8000}} << QString();
}

void CameraFrameFirmwareTest::answersWithoutAnAcceptablePackagePromptNothing()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, packageUrl);
    if (!packageUrl.isEmpty()) {
        QString url = m_cloud->Url(packageUrl == "untrusted" ? "untrusted" : "storage", "/p.bin");
        const bool withoutMd5 = packageUrl == "nomd5";
        if (packageUrl == "http")
            url.replace("https://", "http://");
        else if (packageUrl == "userinfo")
            url.replace("https://", "https://user:secret@");
        // QJsonObject hands out copies, so the changed package has to be put back into the answer
        // and the answer into the rule, from the inside out.
        QJsonObject answer = rule.value("json").toObject();
        QJsonObject package = answer.value("lastPackage").toObject();
        package.insert("url", url);
        if (withoutMd5)
            package.remove("md5");
        answer.insert("lastPackage", package);
        rule.insert("json", answer);
    }
    QVERIFY(m_cloud->Script(rule));
    // Shortened for the row whose reply is held back for 8000 ms. The reply must be gone within
    // the 5000 ms allowed below, so that row passes only if the window gives up first.
    WebTimeouts::Set(500, 0, 0);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-BAD", "1.0");
    QVERIFY(cameraframe::OpenCameraFrame(window, DEVICE_5230));
    // It would press Update if a prompt came up. Its list of texts staying empty is the proof that
    // there was none.
    kittest::MessageBoxAnswerer answerer({"Update"});
    QVERIFY(LoadIdentity(window, "SN-BAD", "1.0"));
    QTRY_COMPARE_WITH_TIMEOUT(queries(), 1, kWaitMs);
    // The reply is released, also one that never ends.
    auto* network = window.findChild<QNetworkAccessManager*>("FirmwareCheckNetwork");
    QVERIFY(network);
    QTRY_VERIFY_WITH_TIMEOUT(network->findChildren<QNetworkReply*>().isEmpty(), 5000);
    // Handles what the finished reply has left in the event queue, so that a prompt or page change
    // still on its way would show in the checks that follow.
    QCoreApplication::processEvents();
    QVERIFY(answerer.Texts().isEmpty());
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
    QVERIFY(window.form()->page_update->downloadUrl().isEmpty());
    QVERIFY(!SidePanel(window)->hasNewFirmware());
}

void CameraFrameFirmwareTest::noPromptOffTheCameraFrame()
{
    // A forced package is the strongest case: even this must neither interrupt the settings page
    // nor set the forced-update flag.
    release(QJsonObject{{"version", "2.0"}, {"url", m_cloud->Url("storage", "/p.bin")}, {"size", 10},
                        {"md5", "00112233445566778899aabbccddeeff"}, {"change_log", "x"}, {"is_forced", true}});
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
    // The settings page is shown: the package is kept, nobody is asked.
    window.setGlobalPage(2);
    IdentifiedKit::SetIdentity("SN-OFF", "1.0");
    QVERIFY(cameraframe::StartPreview());
    kittest::MessageBoxAnswerer answerer({"Update"});
    QVERIFY(LoadIdentity(window, "SN-OFF", "1.0"));
    // The address arriving on the page shows that the answer was handled. Without this wait, the
    // missing prompt could just mean that no reply had come yet.
    QTRY_COMPARE_WITH_TIMEOUT(window.form()->page_update->downloadUrl(), QUrl(m_cloud->Url("storage", "/p.bin")),
                              kWaitMs);
    QTest::qWait(200);
    QVERIFY(answerer.Texts().isEmpty());
    QCOMPARE(rig.globalPage(), 2);
    QVERIFY(!CUtility::GetInstance()->isForcedUpdate());
}

void CameraFrameFirmwareTest::theSideUpdateButtonOpensTheUpgradeView_data()
{
    QTest::addColumn<int>("type");
    // Types 1 and 2 stay on global page 1 and use the camera frame's own firmware page; the others
    // move to page 4, where each has its dialog.
    QTest::addColumn<int>("globalPage");
    QTest::newRow("5230: the frame's page") << 1 << 1;
    QTest::newRow("5232: the frame's page") << 2 << 1;
    QTest::newRow("5240: its dialog") << 3 << 4;
    QTest::newRow("5238: its dialog") << 4 << 4;
    QTest::newRow("5244: its dialog") << 6 << 4;
}

void CameraFrameFirmwareTest::theSideUpdateButtonOpensTheUpgradeView()
{
    QFETCH(int, type);
    QFETCH(int, globalPage);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-SIDE", "1.3");
    QVERIFY(cameraframe::OpenCameraFrameWithUpgradeView(window, type));
    QVERIFY(LoadIdentity(window, "SN-SIDE", "1.3"));
    // Read after the frame was opened, because the path contains the model code of the type set
    // there.
    const QString path = cameraframe::FirmwareQueryPath();
    // The run's own query has to be counted first, so that the second one can be put down to the
    // page or dialog.
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(path).size(), 1, kWaitMs);

    emit SidePanel(window)->sigUpdate();
    FirmwareUpgrade* page = window.form()->page_update;
    QCOMPARE(rig.globalPage(), globalPage);
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), page);
    QVERIFY(window.form()->frameSetting->isHidden());
    if (globalPage == 1)
        QCOMPARE(LabelText(page, "label_3"), QString("1.3"));
    else
        QVERIFY(window.upgradeViews().dialogOf(type)->isVisible());
    // The page or dialog asks the service itself, at once.
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder(path).size(), 2, kWaitMs);
    QCOMPARE(m_cloud->RequestsUnder(path).last().JsonBody().value("sn").toString(), QString("SN-SIDE"));
    QTRY_COMPARE_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "OTA_UPDATE_NOW_CLICK").size(), 1, kWaitMs);
}

void CameraFrameFirmwareTest::theRecoveryReadingOfTheAnswerFillsTheFirmwarePage()
{
    const QString url = m_cloud->Url("storage", "/firmware/rescue.bin");
    // 1048576 + 524288 is one and a half times 1024 * 1024, which the page must show as 1.50M.
    release(QJsonObject{{"version", "3.1"}, {"url", url}, {"size", 1048576 + 524288}, {"change_log", "Rescue"},
                        {"md5", "00112233445566778899aabbccddeeff"}, {"is_forced", false}});
    WindowRig rig(false);
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-RESCUE", "1.0");
    QVERIFY(cameraframe::StartCamera(DEVICE_5230));
    QSignalSpy state(&window, &HXHomeWindow::sigUpdateRecoveryFirmwareState);
    // Without a reply there is nothing to read.
    window.on_updateFirmwareFinished();
    QCOMPARE(state.count(), 1);
    // takeFirst() also empties the spy, so the count of one further down belongs to the second
    // reading alone.
    QCOMPARE(state.takeFirst().at(0).toBool(), false);

    // The run's query makes the window's network access; the update checker's ask makes a
    // second query, read when its reply has finished, before it goes.
    QVERIFY(LoadIdentity(window, "SN-RESCUE", "1.0"));
    QTRY_COMPARE_WITH_TIMEOUT(queries(), 1, kWaitMs);
    auto* network = window.findChild<QNetworkAccessManager*>("FirmwareCheckNetwork");
    QVERIFY(network);
    // The first reply must be gone before the handler below is connected; otherwise its finished
    // signal could trigger the reading meant for the second query.
    QTRY_VERIFY_WITH_TIMEOUT(network->findChildren<QNetworkReply*>().isEmpty(), kWaitMs);
    bool read = false;
    // finished is emitted while the reply still exists, and that is the moment at which the slot
    // can read it. Calling the slot after the wait could be too late.
    connect(network, &QNetworkAccessManager::finished, &window, [&](QNetworkReply*) {
        window.on_updateFirmwareFinished();
        read = true;
    });
    // Set back to the home page, so that the firmware page being current at the end must come from
    // this reading.
    window.form()->stackedWidget_main->setCurrentWidget(window.form()->page_home);
    window.checkOtaInfo();
    QTRY_VERIFY_WITH_TIMEOUT(read, kWaitMs);
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.first().at(0).toBool(), true);
    FirmwareUpgrade* page = window.form()->page_update;
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), page);
    QCOMPARE(LabelText(page, "label_5"), QString("3.1"));
    QCOMPARE(LabelText(page, "labelSizeSum"), QString("1.50M"));
    QCOMPARE(page->downloadUrl(), QUrl(url));
}

void CameraFrameFirmwareTest::thePromptsPackageDownloadsAndPassesItsCheck()
{
    // The offer the window found goes to the page whole: the download is checked against its MD5.
    const QByteArray bytes = hxtest::PatternBytes(40000);
    // Receives what was released, so the MD5 held by the page is compared with the one of the
    // bytes the cloud really serves.
    hxtest::ReleasedPackage released;
    QVERIFY(hxtest::Release(*m_cloud, "A5230", bytes, {}, "fw_2.0.0.bin", &released));
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-MD5", "1.0");
    QVERIFY(cameraframe::OpenCameraFrameWithUpgradeView(window, DEVICE_5230));
    // Collects the texts of message windows that appear meanwhile. The list must be empty at the
    // end, as a failed download or check would not count as passed if it put one up.
    hxtest::ModalAnswerer tips;
    kittest::MessageBoxAnswerer answerer({"Update"});
    QVERIFY(LoadIdentity(window, "SN-MD5", "1.0"));
    FirmwareUpgrade* page = window.form()->page_update;
    QTRY_COMPARE_WITH_TIMEOUT(window.form()->stackedWidget_main->currentWidget(), page, kWaitMs);
    QCOMPARE(page->packageMd5(), released.md5);
    auto* download = page->findChild<QPushButton*>("downloadButton");
    auto* install = page->findChild<QPushButton*>("installButton");
    QTest::mouseClick(download, Qt::LeftButton);
    // The install button being visible and enabled is the sign that the download has finished and
    // its check has passed.
    QTRY_VERIFY_WITH_TIMEOUT(install->isVisibleTo(page) && install->isEnabled(), kWaitMs);
    QVERIFY(tips.texts.isEmpty());
    // Lowered while the window still exists; init would do so only after the window has been
    // destroyed.
    CUtility::GetInstance()->setUpdating(false);
}

void CameraFrameFirmwareTest::theOfferClosesWithItsCamera()
{
    // A forced offer: without its camera nothing may start an update either.
    release(QJsonObject{{"version", "2.0"}, {"url", m_cloud->Url("storage", "/p.bin")},
                        {"md5", "00112233445566778899aabbccddeeff"}, {"size", 10}, {"change_log", "x"},
                        {"is_forced", true}});
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-UNPLUG", "1.0");
    QVERIFY(cameraframe::OpenCameraFrame(window, DEVICE_5230));
    QtCamera* watcher = window.form()->widget_captureView->watcher();
    QVERIFY(watcher);
    bool shown = false;
    QTimer unplug;
    connect(&unplug, &QTimer::timeout, [&] {
        for (QWidget* box : QApplication::topLevelWidgets()) {
            if (box->isVisible() && box->objectName() == "BaseMessageBox") {
                // Stopped first, so that the disconnect is sent once even if the box takes more
                // than one tick to close. The signal arrives while the prompt is still waiting for
                // its answer.
                unplug.stop();
                shown = true;
                emit watcher->deviceDisconnect();
            }
        }
    });
    unplug.start(10);
    // The unplug may come before the identity is taken: no wait on it.
    window.loadDeviceInfo();
    QTRY_VERIFY_WITH_TIMEOUT(shown, kWaitMs);
    // Closed can mean deleted or merely hidden, as deletion may come later, so either state ends
    // the wait.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChildren<QWidget*>("BaseMessageBox").isEmpty() ||
                                 !window.findChild<QWidget*>("BaseMessageBox")->isVisible(),
                             kWaitMs);
    QCOMPARE(window.form()->stackedWidget_main->currentWidget(), window.form()->page_home);
    QVERIFY(!CUtility::GetInstance()->isForcedUpdate());
}

void CameraFrameFirmwareTest::aCameraSetUpAgainKeepsItsOffer_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("version");
    // The mark returns only when both serial number and version match those the offer was made
    // for; the second and third rows change one of them each.
    QTest::addColumn<bool>("marked");
    QTest::newRow("same camera and firmware") << "SN-AGAIN" << "1.0" << true;
    QTest::newRow("the offered firmware installed") << "SN-AGAIN" << "2.0" << false;
    QTest::newRow("another camera") << "SN-OTHER" << "1.0" << false;
}

// The run's query offered a package; then the camera is set up again (a new resolution restarts
// its stream), which clears the side panel's mark. The run asks no second time, so the mark comes
// back while the camera still has the firmware the offer was for.
void CameraFrameFirmwareTest::aCameraSetUpAgainKeepsItsOffer()
{
    QFETCH(QString, sn);
    QFETCH(QString, version);
    QFETCH(bool, marked);
    release(QJsonObject{{"version", "2.0"}, {"url", m_cloud->Url("storage", "/p.bin")}, {"size", 10},
                        {"md5", "00112233445566778899aabbccddeeff"}, {"change_log", "x"}, {"is_forced", false}});
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    // Stays in place for the whole case, so its list of texts also counts the prompts after the
    // second set-up.
    kittest::MessageBoxAnswerer answerer({"Cancel"});
    hxtest::QtMessageLog log;
    QSignalSpy answers(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FingetDeviceSNandVer);
    // The set-up reading makes the run's query; the user declines its offer.
    IdentifiedKit::SetIdentity("SN-AGAIN", "1.0");
    QVERIFY(cameraframe::OpenCameraFrame(window, DEVICE_5230));
    QVERIFY(SetUpReadingTaken(window, log, answers));
    QTRY_COMPARE_WITH_TIMEOUT(cameraframe::ValuesOf(*m_cloud, "OTA_POPU_UP_CLICK"), QStringList{"cancellation"},
                              kWaitMs);
    QVERIFY(SidePanel(window)->hasNewFirmware());
    QCOMPARE(queries(), 1);

    IdentifiedKit::SetIdentity(sn, version);
    // Both still hold the first set-up's entries. Left there, the old log line would end the next
    // wait before the camera was set up again.
    log.Clear();
    answers.clear();
    QCameraSettingSyn::GetInstance()->setResolutionAndFPS(1280, 720, 30);
    QVERIFY(SetUpReadingTaken(window, log, answers));
    QCOMPARE(window.deviceSerialNumber(), sn);
    QCOMPARE(window.deviceFirmwareVersion(), version);
    QCOMPARE(SidePanel(window)->hasNewFirmware(), marked);
    // Even another camera causes no new query within the same run, and no second prompt either.
    QCOMPARE(queries(), 1);
    QCOMPARE(answerer.Texts().size(), 1);
}

void CameraFrameFirmwareTest::theBottomBarStaysOffThePagesOverTheFrame_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("help") << 3;
    QTest::newRow("settings") << 2;
}

// The camera set up again (after a restart, or its preview started late) while the user reads
// another page of the window: the camera frame's bottom bar does not come up over that page.
void CameraFrameFirmwareTest::theBottomBarStaysOffThePagesOverTheFrame()
{
    QFETCH(int, page);
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    QVERIFY(cameraframe::OpenCameraFrame(window, DEVICE_5230));
    auto* bar = window.findChild<HXHomeBottomWidget*>();
    QVERIFY(bar);
    // The bar has to be up first; otherwise its absence on the other page would prove nothing.
    QTRY_VERIFY(bar->isVisible());
    if (page == 3)
        window.onShowHelpPage();
    else
        window.onShowSettingPage();
    QCOMPARE(window.form()->stackedWidgetGlobal->currentIndex(), page);
    QVERIFY(!bar->isVisible());
    // Setting the camera up again is what could raise the bar, so its state is checked once more
    // right after the restart.
    window.onRestartDevice();
    QVERIFY(!bar->isVisible());
    // Back in the camera frame the bar is there again.
    window.setGlobalPage(1);
    QTRY_VERIFY(bar->isVisible());
}

void CameraFrameFirmwareTest::theChecksLogOnlyWhatAReaderNeeds()
{
    // A presigned package address and a long change log: neither goes into the log whole.
    const QString url = m_cloud->Url("storage", "/firmware/p.bin") + "?X-Amz-Credential=KEYID&X-Amz-Signature=SIGNED";
    release(QJsonObject{{"version", "2.0"}, {"url", url}, {"md5", "00112233445566778899aabbccddeeff"},
                        {"size", 10}, {"change_log", QString(5000, 'c')}, {"is_forced", false}});
    // Recording starts before the window is built, so the lines from its construction are searched
    // too.
    hxtest::QtMessageLog log;
    WindowRig rig;
    HXHomeWindow& window = rig.window();
    IdentifiedKit::SetIdentity("SN-LOG", "1.0");
    QVERIFY(cameraframe::OpenCameraFrameWithUpgradeView(window, DEVICE_5230));
    kittest::MessageBoxAnswerer answerer({"Cancel"});
    QVERIFY(LoadIdentity(window, "SN-LOG", "1.0"));
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.Texts().isEmpty(), kWaitMs);
    // The webcam page's own check reads the same reply.
    window.form()->page_update->startToCheckUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(queries(), 2, kWaitMs);
    // Two success lines are expected, one for the window's query and one for the page's own check.
    // Waiting for both keeps the loop below from running on an unfinished log.
    QTRY_COMPARE_WITH_TIMEOUT(log.Lines().filter("REQUEST success status").size(), 2, kWaitMs);
    QStringList replies;
    for (const QString& line : log.Lines()) {
        QVERIFY2(!line.contains("SIGNED") && !line.contains("KEYID"), qPrintable(line.left(200)));
        // Five letters in a row are enough to notice a change log that was shortened, not just one
        // written out in full.
        QVERIFY2(!line.contains("ccccc"), qPrintable(line.left(200)));
        if (line.contains("REQUEST success status"))
            replies << line;
    }
    QCOMPARE(replies.size(), 2);
    for (const QString& line : replies) {
        // The change log alone has 5000 characters, so this limit also catches a line that carries
        // a large part of the reply in some other form.
        QVERIFY2(line.size() < 400, qPrintable(line));
        // What a reader needs: the status, the fields used, the address without its query.
        QVERIFY2(line.contains("status 200") && line.contains("needUpdate true") && line.contains("version 2.0") &&
                     line.contains("size 10") && line.contains("url " + m_cloud->Url("storage", "/firmware/p.bin")),
                 qPrintable(line));
    }
}

HX_QTEST_MAIN(CameraFrameFirmwareTest)
#include "CameraFrameFirmwareTest.moc"
