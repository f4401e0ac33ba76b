// The OTA-flow firmware page over a scripted device whose callbacks the test plays from threads
// of its own: the unit names, the final results and their dialogs, the target version handed to
// the device, an install that never hears back, callbacks after the page is gone.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"

#include "ConfigManager/DataPath.h"
#include "Controls/HXButton.h"
#include "Controls/HXToastControl.h"
#include "FirmwareTestSupport.h"
#include "ScriptedFirmwareUpdate.h"
#include "WebApi/HXEventTrackCommon.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <thread>

using firmwaretest::ModalAnswerer;
using firmwaretest::PostedEvents;
using firmwaretest::ScriptedFirmwareUpdate;
using hxtest::FakeCloud;

namespace {

const char* const kGenericFailure = "Upgrade failed, please unplug the device and upgrade again.";

// The unit leads the sentence: "TX1" gives "TX1 update failed, please do not take the device out
// of the box ...".
QString PerUnitFailure(const QString& unit)
{
    return unit + " update failed, please do not take the device out of the box and do not disconnect the box "
                  "from the PC during the update process.";
}

// A spy keeps one argument list per emission; this takes the first argument of each, in order of
// emission.
QList<int> Values(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

// Calls the function on a thread of its own, as the device library does, and waits for it.
void OnDeviceThread(const std::function<void()>& call)
{
    std::thread thread(call);
    thread.join();
}

QString ProgressText(const QWidget* page)
{
    return page->findChild<QLabel*>("ProgressIconLabel")->text();
}

// Toasts are top-level widgets, not children of the page, so the whole application is searched.
// Empty when no toast exists.
QString LastToastText()
{
    QString text;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* toast = qobject_cast<HXToastControl*>(widget))
            text = toast->TextLabel()->text();
    return text;
}

} // namespace

class OTAFlowFirmwareInfoViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitsAreShownInTurnThenTheResult();
    void finalResultsAndTheirDialogs_data();
    void finalResultsAndTheirDialogs();
    void anInstallThatNeverHearsBackEndsAsFailed();
    void everyCallbackRestartsTheSilenceLimit();
    void aMissingPackageEndsTheInstallAtOnce();
    void callbacksAfterThePageIsGoneChangeNothing();

private:
    // The page shares m_device with the test, so the script and the recorded calls stay reachable
    // after the page is destroyed.
    std::unique_ptr<OTAFlowFirmwareInfoView> MakePage(const QString& sn = "RX-SN");
    // Offers the package and presses Update: the package is verified and handed to the device.
    void Begin(OTAFlowFirmwareInfoView& page);
    std::unique_ptr<OTAFlowFirmwareInfoView> StartInstall(const QString& sn = "RX-SN");

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::FakeMainWindowServices> m_window;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::shared_ptr<ScriptedFirmwareUpdate> m_device;
    QByteArray m_bytes;
    QString m_url;
};

void OTAFlowFirmwareInfoViewTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // 65536 equal bytes. The same array is uploaded, hashed and measured, so the offered MD5 and
    // size match what the page downloads.
    m_bytes = QByteArray(64 * 1024, '\x5A');
    m_url = m_cloud->Url("storage", "/fw/a5126.zip");
}

void OTAFlowFirmwareInfoViewTest::init()
{
    // The cloud lives for the whole run while the other helpers are made anew per test, so it is
    // cleared here and the package stored again.
    QVERIFY(m_cloud->Clear());
    m_cloud->Control(QJsonObject{{"op", "storage.put"}, {"path", "/fw/a5126.zip"},
                                 {"body_b64", QString::fromLatin1(m_bytes.toBase64())}});
    m_window = std::make_unique<hxtest::FakeMainWindowServices>();
    m_window->install();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_device = std::make_shared<ScriptedFirmwareUpdate>();
}

void OTAFlowFirmwareInfoViewTest::cleanup()
{
    m_answerer.reset();
    // Joins the threads that play scripted callbacks, so none of them runs on into the next test.
    m_device->WaitForPlayback();
    m_device.reset();
    m_window.reset();
    // LastToastText looks through all top-level widgets; a toast left open here would be read by
    // the next test.
    firmwaretest::CloseToasts();
}

std::unique_ptr<OTAFlowFirmwareInfoView> OTAFlowFirmwareInfoViewTest::MakePage(const QString& sn)
{
    // Device, tracker and logger are all a page needs.
    return std::make_unique<OTAFlowFirmwareInfoView>(m_device, CreateEventTrack("A5126", sn, "", ""),
                                                     HXLog::CreateLogger("WirelessMicUpdate"));
}

void OTAFlowFirmwareInfoViewTest::Begin(OTAFlowFirmwareInfoView& page)
{
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(m_bytes, QCryptographicHash::Md5).toHex());
    page.SetNewVersionInfo("1.5.0", md5, "Fixes.", m_url, m_bytes.size(), false);
    QTest::mouseClick(page.findChild<HXButton*>("UpgradeButton"), Qt::LeftButton);
    // The download needs the event loop, so the wait runs it in 5 ms steps instead of sleeping. It
    // ends when the device's Update has been called, or after 20 seconds.
    QDeadlineTimer deadline(20000);
    while (m_device->UpdateCalls().empty() && !deadline.hasExpired())
        QTest::qWait(5);
}

// Returns with the install under way: with callbackResults empty the device stays silent and the
// test plays the callbacks itself.
std::unique_ptr<OTAFlowFirmwareInfoView> OTAFlowFirmwareInfoViewTest::StartInstall(const QString& sn)
{
    auto page = MakePage(sn);
    Begin(*page);
    return page;
}

void OTAFlowFirmwareInfoViewTest::unitsAreShownInTurnThenTheResult()
{
    auto page = StartInstall();
    // The spy is attached after the install began, so it sees only the closing 1 and not the 0
    // emitted at the start.
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    QCOMPARE(int(m_device->UpdateCalls().size()), 1);
    const auto call = m_device->UpdateCalls().front();
    // The version travels through Update's untyped context pointer, which the scripted device
    // reads as a std::string.
    QCOMPARE(QString::fromStdString(call.targetVersion), QString("1.5.0"));
    QCOMPARE(int(call.packageBytes.size()), m_bytes.size());
    // In these tests the state reads 5 while the install runs, 0 after success and 2 after
    // failure.
    QCOMPARE(page->UpdateState(), 5);
    const auto [result, progress] = m_device->Callbacks();
    for (const char* unit : {"RX", "TX1", "TX2"}) {
        // Result 4 with a unit name is not final: the page names that unit and stays in state 5,
        // so several may follow each other.
        OnDeviceThread([&, unit] { result(static_cast<HXFirmwareUpdateErrorCode>(4), unit); });
        // The callback came from another thread and the page may take it up later on its own, so
        // the text is polled.
        QTRY_COMPARE(ProgressText(page.get()), QString("Updating %1 ...").arg(unit));
        QCOMPARE(page->UpdateState(), 5);
    }
    OnDeviceThread([&] { progress(70); });
    QTRY_COMPARE(page->findChild<QLabel*>("ProgressStatusLabel")->text(), QString("70%"));
    OnDeviceThread([&] { result(HXFirmwareUpdateSuccess, "TX2"); });
    QTRY_COMPARE(page->UpdateState(), 0);
    QCOMPARE(Values(status), QList<int>{1});
    QCOMPARE(LastToastText(), QString("Upgrade successfully."));
    QVERIFY(m_answerer->Boxes().isEmpty());
    // The page removes the downloaded package once the install is over; the path comes from the
    // copied call record.
    QVERIFY(!QFile::exists(QString::fromStdString(call.path)));
    // A successful install does not call the device's Finish; the failing ones below do.
    QCOMPARE(m_device->FinishCalls(), 0);
}

void OTAFlowFirmwareInfoViewTest::finalResultsAndTheirDialogs_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("dialog");
    // Only code 5 together with a unit name gives the per-unit text. The next two rows take away
    // one of the two conditions each, and both fall back to the generic text.
    QTest::newRow("5 with a unit") << 5 << "TX1" << PerUnitFailure("TX1");
    QTest::newRow("5 without a unit") << 5 << "" << kGenericFailure;
    QTest::newRow("3 with a unit") << 3 << "TX1" << kGenericFailure;
    QTest::newRow("0") << 0 << "" << kGenericFailure;
}

void OTAFlowFirmwareInfoViewTest::finalResultsAndTheirDialogs()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, dialog);
    // Each row has its own serial number, for example "SN-3 with a unit", so the event filter
    // below cannot count a failure posted by another row.
    const QString sn = QStringLiteral("SN-") + QTest::currentDataTag();
    // Must be set before Begin, as Update copies the script when called. Two results play as
    // progress 50, unit TX1, progress 100, then the final code.
    m_device->callbackResults = {{4, "TX1"}, {code, message.toStdString()}};
    auto page = MakePage(sn);
    // Attached before Begin, so unlike in the other tests the starting 0 is seen as well as the
    // closing 1.
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    Begin(*page);
    QTRY_COMPARE(page->UpdateState(), 2);
    QCOMPARE(Values(status), (QList<int>{0, 1}));
    QCOMPARE(m_answerer->Boxes().size(), 1);
    QVERIFY2(m_answerer->Boxes().first().texts.contains(dialog), qPrintable(m_answerer->Boxes().first().texts.join("|")));
    QCOMPARE(m_device->FinishCalls(), 1);
    QVERIFY(!page->IsAwaitingInstallResult());
    // Asks the cloud again on each call, because the event is posted over the network and may
    // arrive after the dialog.
    const auto failures = [&] {
        QList<QJsonObject> events;
        for (const QJsonObject& event : PostedEvents(*m_cloud, "OTA_FAIL"))
            if (event.value("sn").toString() == sn)
                events.append(event);
        return events;
    };
    QTRY_COMPARE_WITH_TIMEOUT(failures().size(), 1, 10000);
    // The event's value is itself a JSON text and has to be parsed a second time to reach
    // error_code.
    const QJsonObject values = QJsonDocument::fromJson(failures().first().value("value_string").toString().toUtf8()).object();
    QCOMPARE(values.value("error_code").toString(), QString::number(code));
}

void OTAFlowFirmwareInfoViewTest::anInstallThatNeverHearsBackEndsAsFailed()
{
    QVERIFY(OTAFlowFirmwareInfoView::kInstallSilenceLimitSeconds == 600);
    // A page that was never started, made only to read the default limit: 600 seconds are 600000
    // ms.
    auto page = std::make_unique<OTAFlowFirmwareInfoView>(m_device, nullptr, nullptr);
    QCOMPARE(page->InstallSilenceLimitMs(), 600000);
    page.reset();
    page = StartInstall();
    QSignalSpy status(page.get(), &IUpgradeView::UpdateStstusChanged);
    QVERIFY(page->IsAwaitingInstallResult());
    page->SetInstallSilenceLimitMs(50);
    // start() restarts a running timer, so the shortened limit of 50 ms counts from here.
    page->SilenceTimer()->start();
    QTRY_COMPARE(page->UpdateState(), 2);
    QCOMPARE(Values(status), QList<int>{1});
    QCOMPARE(m_answerer->Boxes().size(), 1);
    QVERIFY(m_answerer->Boxes().first().texts.contains(kGenericFailure));
    QVERIFY(m_device->FinishCalls() >= 1);
    QVERIFY(!page->IsAwaitingInstallResult());
    // A device that speaks up late changes nothing.
    const auto [result, progress] = m_device->Callbacks();
    OnDeviceThread([&] { result(static_cast<HXFirmwareUpdateErrorCode>(4), "TX1"); });
    OnDeviceThread([&] { progress(90); });
    OnDeviceThread([&] { result(HXFirmwareUpdateSuccess, ""); });
    // Nothing is expected to change, so there is no condition to poll for; the wait gives queued
    // calls time to run before the checks.
    QTest::qWait(50);
    QCOMPARE(page->UpdateState(), 2);
    QCOMPARE(Values(status), QList<int>{1});
    QCOMPARE(LastToastText(), QString());
}

void OTAFlowFirmwareInfoViewTest::everyCallbackRestartsTheSilenceLimit()
{
    auto page = StartInstall();
    QTimer* silence = page->SilenceTimer();
    QVERIFY(silence->isActive());
    const auto [result, progress] = m_device->Callbacks();
    // Stopped by hand, so that finding it active again can only be the callback's doing. The same
    // is done before the unit result.
    silence->stop();
    OnDeviceThread([&] { progress(10); });
    QTRY_VERIFY(silence->isActive());
    silence->stop();
    OnDeviceThread([&] { result(static_cast<HXFirmwareUpdateErrorCode>(4), "TX2"); });
    QTRY_VERIFY(silence->isActive());
    OnDeviceThread([&] { result(HXFirmwareUpdateSuccess, ""); });
    QTRY_COMPARE(page->UpdateState(), 0);
    // A final result must leave the timer stopped, or it would later report a finished install as
    // silent.
    QVERIFY(!silence->isActive());
}

// Calls StartInstall directly, with no download before it. The checks are plain compares without
// retry, so the failure has to be complete when the call returns.
void OTAFlowFirmwareInfoViewTest::aMissingPackageEndsTheInstallAtOnce()
{
    auto page = std::make_unique<OTAFlowFirmwareInfoView>(m_device, nullptr, nullptr);
    QSignalSpy begin(page.get(), &IUpgradeView::BeginUpgrade);
    page->SetNewVersionInfo("1.5.0", "00", "", m_cloud->Url("storage", "/fw/never-downloaded.zip"), 1, false);
    page->StartInstall();
    QCOMPARE(begin.count(), 1);
    QCOMPARE(page->UpdateState(), 2);
    // The install fails before the device is involved: Update was never called, yet Finish is
    // called once, as after other failures.
    QVERIFY(m_device->UpdateCalls().empty());
    QCOMPARE(m_answerer->Boxes().size(), 1);
    QVERIFY(m_answerer->Boxes().first().texts.contains(kGenericFailure));
    QCOMPARE(m_device->FinishCalls(), 1);
}

void OTAFlowFirmwareInfoViewTest::callbacksAfterThePageIsGoneChangeNothing()
{
    auto page = StartInstall();
    const QString path = QString::fromStdString(m_device->UpdateCalls().front().path);
    QVERIFY(QFile::exists(path));
    // Copies of the callbacks outlive the page, as they would in a device library that is still
    // running.
    const auto [result, progress] = m_device->Callbacks();
    page.reset();
    // The page's destructor stopped the device's flow.
    QCOMPARE(m_device->FinishCalls(), 1);
    OnDeviceThread([&] { progress(50); });
    OnDeviceThread([&] { result(static_cast<HXFirmwareUpdateErrorCode>(4), "TX1"); });
    OnDeviceThread([&] { result(HXFirmwareUpdateSuccess, ""); });
    QTest::qWait(20);
    QVERIFY(m_answerer->Boxes().isEmpty());
    QCOMPARE(LastToastText(), QString());
    // The file existed before the page was destroyed, so destroying the page in mid-install
    // removes the package too.
    QVERIFY(!QFile::exists(path));
}

HX_QTEST_MAIN(OTAFlowFirmwareInfoViewTest)
#include "OTAFlowFirmwareInfoViewTest.moc"
