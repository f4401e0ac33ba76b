// The application self-update against the fake cloud: the app-version request and its results,
// which answers reach the update framework and in what order of calls, the busy state, the
// framework's callbacks; and with the real update checker, that only a package signed with the
// update-signing key is handed to the desktop.

#include "Startup/AppQuit.h"
#include "AppUpdate/SparkDeal.h"

#include "ConfigManager/AppConfig.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/WebTimeouts.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "TestPki.h"
#include "hxtest/QtTestMain.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using hxtest::FakeCloud;

namespace {

const char* const kInfoPath = "/v1/app/helmix/info";
const char* const kFeedPath = "/appcast/helmix.xml";
// An upper limit and not a delay: the waits end as soon as their signal or condition arrives.
constexpr int kWaitMs = 15000;

// Records every framework call in order ("SetLang en-US", "CheckUpdateWithUi", ...) and keeps
// the callbacks for the test to fire.
class RecordingFramework : public AppUpdateFramework {
public:
    // Kept apart from the framework and shared with the test, so that it can still be read after
    // SparkDeal has destroyed the framework. That is how the final Cleanup call is seen.
    struct Record {
        QStringList calls;
        QByteArray pem;
        Callback didNotFind, cancelled, shutdown, error, skipped;
    };
    explicit RecordingFramework(std::shared_ptr<Record> record) : m_record(std::move(record)) {}

    void SetLang(const QString& code) override { Add("SetLang " + code); }
    void Init() override { Add("Init"); }
    void SetAppDetails(const QString& company, const QString& app, const QString& version) override
    {
        Add(QStringLiteral("SetAppDetails %1 %2 %3").arg(company, app, version));
    }
    // Answers true, like SetAppcastUrl below, so the tests run with a key and an address that the
    // framework accepts.
    bool SetDsaPubPem(const QByteArray& pem) override
    {
        m_record->pem = pem;
        Add("SetDsaPubPem");
        return true;
    }
    bool SetAppcastUrl(const QString& url) override
    {
        Add("SetAppcastUrl " + url);
        return true;
    }
    void CheckUpdateWithUi() override { Add("CheckUpdateWithUi"); }
    void Cleanup() override { Add("Cleanup"); }
    // Each of these setters stores its callback and also notes the call, so a test can check the
    // order of the set-up and later act as the framework by firing the callback.
    void SetDidNotFindUpdateCallback(Callback c) override { m_record->didNotFind = c; Add("SetDidNotFindUpdateCallback"); }
    void SetUpdateCancelledCallback(Callback c) override { m_record->cancelled = c; Add("SetUpdateCancelledCallback"); }
    void SetShutdownRequestCallback(Callback c) override { m_record->shutdown = c; Add("SetShutdownRequestCallback"); }
    void SetErrorCallback(Callback c) override { m_record->error = c; Add("SetErrorCallback"); }
    void SetUpdateSkippedCallback(Callback c) override { m_record->skipped = c; Add("SetUpdateSkippedCallback"); }

private:
    void Add(const QString& call) { m_record->calls.append(call); }
    std::shared_ptr<Record> m_record;
};

// Gives an empty array when the resource cannot be read, so a caller must check for emptiness
// before it compares.
QByteArray ResourceKey()
{
    QFile file(":/pem/dsa_pub.pem");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden windows are passed over, since a closed dialog can stay in the list until it is deleted.
// The null result for "not there yet" lets a test poll this.
QWidget* VisibleWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

// QtTest runs the private slots by name: initTestCase and cleanupTestCase once each, init and
// cleanup around each test and each data row, and a slot ending in _data to supply the rows of the
// test it is named after.
class SparkDealTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_cloud = std::make_unique<FakeCloud>();
        QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
        AppConfig::Init();
        // Quits are counted here, so a test can check that one was asked for and still go on.
        AppQuit::SetQuitFunction([this] { ++m_quits; });
        AppWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    }

    void init()
    {
        QVERIFY(m_cloud->Clear());
        WebTimeouts::Reset();
        m_quits = 0;
        m_record = std::make_shared<RecordingFramework::Record>();
        // The old instance goes before the new options are set, so no SparkDeal made for an
        // earlier test carries on with that test's framework.
        SparkDeal::DeleteInstance();
        SparkDeal::Options options;
        // The lambda holds its own share of the record, which ties each framework to the record of
        // the test that made it.
        options.makeFramework = [record = m_record] { return std::make_unique<RecordingFramework>(record); };
        SparkDeal::SetOptions(options);
    }

    // QtTest calls this after a failed test too, so neither an instance nor its options reach the
    // next one.
    void cleanup()
    {
        SparkDeal::DeleteInstance();
        SparkDeal::SetOptions({});
    }

    // The function set in initTestCase captures this object, so it is taken out before the object
    // goes away.
    void cleanupTestCase() { AppQuit::SetQuitFunction({}); }

    void twoAutoChecksMakeOneRequest()
    {
        Release("2.6.0");
        SparkDeal* deal = SparkDeal::GetInstance();
        QSignalSpy finished(deal, &SparkDeal::checkUpdateFinished);
        // Both calls are made before the event loop runs again, so the second one comes before the
        // first answer has been handled.
        deal->AutoCheckUpdate();
        deal->AutoCheckUpdate();
        deal->waitForRequests();
        // The answer is delivered through the event loop, hence the retry. The signal count alone
        // would not prove the point, so the requests that reached the cloud are counted as well.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), 0);
        QCOMPARE(m_cloud->RequestsUnder(kInfoPath).size(), 1);
    }

    void requestCarriesThisComputerAndTheLastDevice()
    {
        // Each stored value differs from the others, so a value sent under the wrong field name
        // shows up.
        AppConfig::SetLastDeviceSN("SN5230-77");
        AppConfig::SetLastProductCode("A5230");
        AppConfig::SetLastDeviceFirwareVersion("1.0.42");
        AppConfig::SetLastLoginUserId("user-9");
        SparkDeal::GetInstance()->CheckUpdate();
        SparkDeal::GetInstance()->waitForRequests();
        const auto sent = m_cloud->RequestsUnder(kInfoPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QStringLiteral("POST"));
        const QJsonObject body = sent[0].JsonBody();
        const QJsonObject expected{
            {"system_version", AppConfig::GetOsVersion()}, {"system_type", "win"},
            {"guid", AppConfig::GetTerminalId()},          {"software_version", "2.5.9"},
            {"device_sn", "SN5230-77"},                    {"product_code", "A5230"},
            {"firmware_version", "1.0.42"},                {"uid", "user-9"}};
        // Compares the whole object: a missing field fails the test, and so does an additional
        // one.
        QCOMPARE(body, expected);
    }

    void resultOfTheRequest_data()
    {
        // The result codes as the rows fix them: 0 for an offered update, 1 for none, 2 for a lost
        // connection, a server error or a res_code of -1, and 3 for another failing res_code such
        // as 1005 or for a body that is not JSON.
        QTest::addColumn<QJsonObject>("rule"); // empty: the app route, with a release of 2.6.0
        QTest::addColumn<int>("result");
        QTest::newRow("update offered") << QJsonObject() << 0;
        QTest::newRow("no update") << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"need_update", false}}}} << 1;
        QTest::newRow("dropped connection") << QJsonObject{{"drop", "no_reply"}} << 2;
        QTest::newRow("server error") << QJsonObject{{"status", 502}} << 2;
        QTest::newRow("res_code -1") << QJsonObject{{"json", QJsonObject{{"res_code", -1}}}} << 2;
        QTest::newRow("sign-in expired") << QJsonObject{{"json", QJsonObject{{"res_code", 1005}}}} << 3;
        QTest::newRow("not JSON") << QJsonObject{{"text", "<html>busy</html>"}} << 3;
    }

    void resultOfTheRequest()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(int, result);
        if (rule.isEmpty()) {
            Release("2.6.0");
        } else {
            // Binds the row's answer to the app-version path, so the cloud gives it in place of
            // its normal reply.
            rule.insert("path", kInfoPath);
            QVERIFY(m_cloud->Script(rule));
        }
        SparkDeal* deal = SparkDeal::GetInstance();
        QSignalSpy finished(deal, &SparkDeal::checkUpdateFinished);
        deal->CheckUpdate();
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), result);
        // Lets work that is still queued behind the signal run. Without it the check that the
        // framework was not called could pass too early.
        QCoreApplication::processEvents();
        // Only result 0 may start the framework and set the busy state; with the other results
        // both must stay untouched.
        QCOMPARE(m_record->calls.contains("CheckUpdateWithUi"), result == 0);
        QCOMPARE(SparkDeal::IsUpdating(), result == 0);
    }

    void offeredFeedReachesTheFrameworkAfterTheSetUp()
    {
        Release("2.6.0");
        SparkDeal* deal = SparkDeal::GetInstance();
        // Creating SparkDeal must not touch the framework; the set-up waits for an offer.
        QCOMPARE(m_record->calls, QStringList());
        deal->AutoCheckUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(m_record->calls.contains("CheckUpdateWithUi"), kWaitMs);
        const QString feed = m_cloud->Url("storage", kFeedPath);
        // The whole list is compared, so the order counts: language before Init, key and callbacks
        // before the feed address, and the check itself last.
        QCOMPARE(m_record->calls, (QStringList{
            "SetLang en-US", "Init", "SetAppDetails Helmix Helmix 2.5.9", "SetDsaPubPem",
            "SetDidNotFindUpdateCallback", "SetUpdateCancelledCallback", "SetShutdownRequestCallback",
            "SetErrorCallback", "SetUpdateSkippedCallback", "SetAppcastUrl " + feed, "CheckUpdateWithUi"}));
        // ResourceKey is empty when the file cannot be read, and two empty keys would compare
        // equal, so emptiness is ruled out first.
        QVERIFY(!m_record->pem.isEmpty());
        QCOMPARE(m_record->pem, ResourceKey());
        QVERIFY(SparkDeal::IsUpdating());
        QCOMPARE(SparkDeal::AppcastUrl(), feed);

        // The set-up is not repeated; the framework is cleaned up with the instance.
        m_record->cancelled();
        ActOnAnswer(deal, false);
        QCOMPARE(m_record->calls.count("Init"), 1);
        QCOMPARE(m_record->calls.count("CheckUpdateWithUi"), 2);
        // The record outlives the instance because the test holds a share of it.
        SparkDeal::DeleteInstance();
        QCOMPARE(m_record->calls.last(), QStringLiteral("Cleanup"));
    }

    void laterBackgroundAnswerIgnoredUserStartedOneActedOn()
    {
        Release("2.6.0");
        SparkDeal* deal = SparkDeal::GetInstance();
        ActOnAnswer(deal, true);
        QCOMPARE(m_record->calls.count("CheckUpdateWithUi"), 1);
        m_record->cancelled();
        QVERIFY(!SparkDeal::IsUpdating());

        // The busy state has ended by now, so what keeps this answer from the framework is that it
        // is a second background one.
        ActOnAnswer(deal, true);
        QCOMPARE(m_record->calls.count("CheckUpdateWithUi"), 1);
        QVERIFY(!SparkDeal::IsUpdating());

        // The same answer to a request started by the user goes through, which raises the count to
        // 2.
        ActOnAnswer(deal, false);
        QCOMPARE(m_record->calls.count("CheckUpdateWithUi"), 2);
        QVERIFY(SparkDeal::IsUpdating());
    }

    void answerWhileBusyOnlyLogs()
    {
        Release("2.6.0");
        SparkDeal* deal = SparkDeal::GetInstance();
        ActOnAnswer(deal, false);
        QVERIFY(SparkDeal::IsUpdating());
        // Created after the first answer, so that it holds only what the second one logs.
        hxtest::QtMessageLog log;
        ActOnAnswer(deal, false);
        QCOMPARE(m_record->calls.count("CheckUpdateWithUi"), 1);
        QVERIFY(log.Contains("sparkle is updating"));
        // The ignored answer must not end the busy state that belongs to the first one.
        QVERIFY(SparkDeal::IsUpdating());
    }

    void offerWithoutUsableFeedAddress_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("logged");
        // Neither address is meant to be reached: the tests expect the scheme alone to rule them
        // out.
        QTest::newRow("empty") << "" << "error info url:";
        QTest::newRow("http") << "http://127.0.0.1:1/appcast/helmix.xml" << "not an https address";
        QTest::newRow("local file") << "file:///tmp/helmix.xml" << "not an https address";
    }

    void offerWithoutUsableFeedAddress()
    {
        QFETCH(QString, feed);
        QFETCH(QString, logged);
        // The answer itself is a valid offer, so the request still finishes with 0. Only the
        // address is refused, which is why the log and the framework's calls are checked apart
        // from the result.
        QVERIFY(m_cloud->Script(QJsonObject{
            {"path", kInfoPath},
            {"json", QJsonObject{{"res_code", 1}, {"need_update", true}, {"xml_url", feed}}}}));
        hxtest::QtMessageLog log;
        SparkDeal* deal = SparkDeal::GetInstance();
        QSignalSpy finished(deal, &SparkDeal::checkUpdateFinished);
        ActOnAnswer(deal, false);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toInt(), 0);
        QVERIFY(log.Contains(logged));
        // An empty list means that not even the set-up was started, so a refused address leaves
        // the framework untouched.
        QCOMPARE(m_record->calls, QStringList());
        QVERIFY(!SparkDeal::IsUpdating());
        QCOMPARE(SparkDeal::AppcastUrl(), QString());
    }

    void eachCallbackEndsTheBusyState_data()
    {
        QTest::addColumn<QString>("callback");
        // Did not find, error and skipped pass on to the firmware check. Cancelled does not, and
        // shutdown asks the application to quit instead.
        QTest::addColumn<int>("firmwareChecks");
        QTest::addColumn<int>("quits");
        QTest::newRow("did not find") << "didNotFind" << 1 << 0;
        QTest::newRow("cancelled") << "cancelled" << 0 << 0;
        QTest::newRow("shutdown") << "shutdown" << 0 << 1;
        QTest::newRow("error") << "error" << 1 << 0;
        QTest::newRow("skipped") << "skipped" << 1 << 0;
    }

    void eachCallbackEndsTheBusyState()
    {
        QFETCH(QString, callback);
        QFETCH(int, firmwareChecks);
        QFETCH(int, quits);
        Release("2.6.0");
        SparkDeal* deal = SparkDeal::GetInstance();
        QSignalSpy firmware(deal, &SparkDeal::s_checkForFireWare);
        ActOnAnswer(deal, false);
        QVERIFY(SparkDeal::IsUpdating());
        // Built after the answer was acted on, because SparkDeal hands over its callbacks during
        // the set-up and the record has none before that.
        const QMap<QString, AppUpdateFramework::Callback> callbacks{
            {"didNotFind", m_record->didNotFind}, {"cancelled", m_record->cancelled},
            {"shutdown", m_record->shutdown},     {"error", m_record->error},
            {"skipped", m_record->skipped}};
        callbacks.value(callback)();
        QVERIFY(!SparkDeal::IsUpdating());
        QCOMPARE(firmware.count(), firmwareChecks);
        QCOMPARE(m_quits, quits);
    }

    void checkerInstallsOnlySignedPackagesAndReportsTheChoice_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("button");
        // The outcome names the callback expected from the checker; the test recognises it by its
        // effects on the quit count and the firmware signal.
        QTest::addColumn<QString>("outcome"); // "shutdown", "error", "skipped" or "cancelled"
        QTest::newRow("signed with the update key") << "valid" << "install" << "shutdown";
        QTest::newRow("a byte changed after signing") << "changed" << "install" << "error";
        QTest::newRow("signed with another key") << "otherKey" << "install" << "error";
        QTest::newRow("no signature") << "unsigned" << "install" << "error";
        QTest::newRow("signature not base64") << "malformed" << "install" << "error";
        QTest::newRow("download shorter than announced") << "short" << "install" << "error";
        QTest::newRow("skip this version") << "valid" << "skip" << "skipped";
        QTest::newRow("remind me later") << "valid" << "later" << "cancelled";
    }

    void checkerInstallsOnlySignedPackagesAndReportsTheChoice()
    {
        QFETCH(QString, package);
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        const bool installed = outcome == "shutdown";
        // Made for the first row and kept for the others, so all rows share one set of keys.
        if (!m_pki) {
            m_pki = std::make_unique<hxtest::TestPki>();
            QVERIFY2(m_pki->Make(), qPrintable(m_pki->Error()));
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<QUrl> opened;
        QByteArray openedContent;
        AppUpdate::AppUpdaterOptions checker;
        // Settings and downloads lie in a folder of this row's own, so a version skipped in one
        // row cannot hide the offer in another.
        checker.settingsFilePath = folder.filePath("config/AppUpdate.ini");
        checker.downloadParentPath = folder.filePath("downloads");
        // Stands in for the desktop. The file is read at the moment it is handed over, so the
        // later comparison does not depend on it still being there.
        checker.openWithDesktop = [&](const QUrl& url) {
            opened.append(url);
            QFile file(url.toLocalFile());
            openedContent = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return true;
        };
        SparkDeal::DeleteInstance();
        SparkDeal::Options options;
        options.makeFramework = [checker] { return AppUpdateFramework::MakeChecker(checker); };
        // Replaces the key from the resources with the public half of test key 0, whose private
        // half signs the packages below.
        options.publicKeyPem = m_pki->SigningPublicPem(0);
        SparkDeal::SetOptions(options);

        // 21 bytes repeated 4096 times make a package of 86016 bytes.
        const QByteArray body = QByteArray("Helmix 2.6.0 package ").repeated(4096);
        // For otherKey the signature is genuine but made with key 1, so it has the right form and
        // fails only against key 0.
        QByteArray signature = m_pki->Sign(body, package == "otherKey" ? 1 : 0);
        QVERIFY(!signature.isEmpty());
        // The signature belongs to the body above, while the cloud serves this copy. In the
        // "changed" row one bit of byte 1000 is flipped, so the length still matches and only the
        // signature can tell.
        QByteArray served = body;
        if (package == "changed")
            served[1000] = served[1000] ^ 0x01;
        QJsonObject item{{"version", "2.6.0"}, {"package", "/packages/helmix_2.6.0_amd64.deb"},
                         {"body_b64", QString::fromLatin1(served.toBase64())}};
        // Four cases: text that is not base64, no signature field at all for "unsigned", and
        // otherwise the one made above, with key 0 or key 1.
        if (package == "malformed")
            item.insert("signature", "%%not*base64%%");
        else if (package != "unsigned")
            item.insert("signature", QString::fromLatin1(signature));
        // Announces 86116 bytes for a package of 86016, so the download ends 100 bytes early. The
        // signature is good in this row, so the length is the only thing wrong.
        if (package == "short")
            item.insert("length", served.size() + 100);
        // The feed has to be in place before the check below, since the offer leads the checker to
        // this path.
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "appcast.publish"}, {"path", kFeedPath},
                                             {"items", QJsonArray{item}}}).value("ok").toBool());
        Release("2.6.0");

        SparkDeal* deal = SparkDeal::GetInstance();
        QSignalSpy firmware(deal, &SparkDeal::s_checkForFireWare);
        deal->CheckUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(VisibleWindow("AppUpdateOfferDialog"), kWaitMs);
        // The button column completes the object name, so "skip" finds pushButton_skip.
        auto* choice = VisibleWindow("AppUpdateOfferDialog")->findChild<QPushButton*>("pushButton_" + button);
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
        // Each outcome ends the busy state through its callback, which makes this the one point
        // that all rows can wait for, with the download and the signature check behind them.
        QTRY_VERIFY_WITH_TIMEOUT(!SparkDeal::IsUpdating(), kWaitMs);

        QCOMPARE(m_quits, installed ? 1 : 0);
        // Error and skipped lead on to the firmware check, while shutdown and cancelled do not, as
        // in the callback test above.
        QCOMPARE(firmware.count(), outcome == "error" || outcome == "skipped" ? 1 : 0);
        QCOMPARE(opened.size(), installed ? 1 : 0);
        if (installed) {
            // The desktop must get exactly the bytes that were signed.
            QCOMPARE(openedContent, body);
        } else {
            // When nothing was installed the download folder must be empty, hidden files and
            // subfolders included, so a refused package does not stay on disk. A folder that was
            // never created counts as empty.
            QDirIterator left(folder.filePath("downloads"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                              QDirIterator::Subdirectories);
            QVERIFY2(!left.hasNext(), qPrintable(left.hasNext() ? left.next() : QString()));
        }
        // The checker's options refer to local variables of this test, so the instance has to go
        // before they do; waiting for cleanup would be too late.
        SparkDeal::DeleteInstance();
    }

private:
    // Makes the cloud offer this version. A failed QVERIFY in a helper marks the test as failed
    // but returns only from the helper, so the calling test runs on.
    void Release(const QString& version)
    {
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "app.release"}, {"version", version}}).value("ok").toBool());
    }

    // Runs one request and lets its answer reach the GUI thread.
    void ActOnAnswer(SparkDeal* deal, bool background)
    {
        // The spy is in place before the request is sent, so the signal cannot be missed.
        QSignalSpy finished(deal, &SparkDeal::checkUpdateFinished);
        deal->RequestAppVersion(background);
        QVERIFY(finished.wait(kWaitMs));
        // Runs what the answer has queued for this thread, so the caller can check the framework's
        // calls straight away.
        QCoreApplication::processEvents();
    }

    // One cloud serves all tests; init clears its scripts and requests in between.
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<hxtest::TestPki> m_pki;
    // Replaced in init, so callbacks and calls from an earlier test are never seen by a later one.
    std::shared_ptr<RecordingFramework::Record> m_record;
    int m_quits = 0;
};

HX_QTEST_MAIN(SparkDealTest)
#include "SparkDealTest.moc"
