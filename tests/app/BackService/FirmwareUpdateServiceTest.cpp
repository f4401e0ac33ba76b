/*
 * Runs a FirmwareUpdateService against a scripted FakeCloud and checks when it queries, what it
 * signals and when its thread ends. One cloud serves the whole run and is cleared before each
 * test, so the request counts start from zero. A test releases a package or scripts a failure,
 * sets the device data, starts the service and then waits for it to end by itself or to repeat
 * often enough. The last two tests follow the signal for current firmware to the main window, once
 * with the window installed and once without.
 */
#include "BackService/FirmwareUpdateService.h"

#include "WebApi/FirmwareWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "QueuedSignalLog.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>

using hxtest::FakeCloud;

namespace {

// Used both to match the scripted failures and to count queries, so a test counts the same
// requests its rule answers.
const char* const kPathPrefix = "/v1/device/helmix/";

// Records on which thread the main window's slot runs.
class ThreadRecordingWindow : public hxtest::FakeMainWindowServices {
public:
    void checkInvReviewAndNotif() override
    {
        {
            // The lock covers only the append and is gone before the base class takes the call. It
            // is needed because a slot called directly would run on the service's thread, the very
            // case the test has to detect.
            std::lock_guard<std::mutex> lock(m_threadsLock);
            m_threads.append(QThread::currentThread());
        }
        FakeMainWindowServices::checkInvReviewAndNotif();
    }
    QList<QThread*> Threads() const
    {
        // The list is copied under the lock, so the caller can walk it without holding the lock.
        std::lock_guard<std::mutex> lock(m_threadsLock);
        return m_threads;
    }

private:
    mutable std::mutex m_threadsLock;
    QList<QThread*> m_threads;
};

} // namespace

class FirmwareUpdateServiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void missingDeviceDataEndsWithoutARequest_data();
    void missingDeviceDataEndsWithoutARequest();
    void failedQueriesAreRepeated_data();
    void failedQueriesAreRepeated();
    void aNewerPackageIsAnnouncedOnceAndEndsTheService();
    void currentFirmwareReachesTheMainWindowAtEveryStep();
    void withoutAMainWindowTheSignalReachesNoOne();

private:
    int Queries();
    std::unique_ptr<FakeCloud> m_cloud;
    // Replaced before each test; kept here so the test can read back what the service logged.
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_log;
};

void FirmwareUpdateServiceTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // The API object is a singleton, so setting the address once holds for every test. The "/v1"
    // given here is the start of kPathPrefix.
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void FirmwareUpdateServiceTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    // A new buffer for each test keeps the log lines of an earlier test from satisfying a search.
    // The level is lowered to trace because a new logger would otherwise drop everything below
    // info.
    m_log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
    auto logger = std::make_shared<spdlog::logger>("test", m_log);
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

int FirmwareUpdateServiceTest::Queries()
{
    return m_cloud->RequestsUnder(kPathPrefix).size();
}

void FirmwareUpdateServiceTest::missingDeviceDataEndsWithoutARequest_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("productCode");
    QTest::newRow("no version") << "" << "A5230";
    QTest::newRow("no product code") << "1.0.0" << "";
    QTest::newRow("neither") << "" << "";
}

void FirmwareUpdateServiceTest::missingDeviceDataEndsWithoutARequest()
{
    QFETCH(QString, version);
    QFETCH(QString, productCode);
    FirmwareUpdateService service;
    // A QSignalSpy records on the emitting thread, here the service's, so its count is read only
    // after the thread has ended.
    QSignalSpy newVersion(&service, &FirmwareUpdateService::NewVersion);
    QSignalSpy current(&service, &FirmwareUpdateService::checkInvReviewAndNotif);
    service.SetDeviceInfo(version, "SN-1", productCode);
    service.Start();
    // Stop is never called: the thread has to end by itself once the step finds the device data
    // incomplete.
    QVERIFY(service.wait(5000));
    QVERIFY(service.IsStopped());
    QCoreApplication::processEvents();
    QCOMPARE(newVersion.count(), 0);
    QCOMPARE(current.count(), 0);
    QCOMPARE(Queries(), 0);
    const std::vector<std::string> lines = m_log->last_formatted();
    // A missing value leaves its place blank. Without a version the text is "info error SN:SN-1
    // productCode:A5230 Version: ", without a product code it is "info error SN:SN-1 productCode:
    // Version: 1.0.0".
    const std::string expected =
        "info error SN:SN-1 productCode:" + productCode.toStdString() + " Version: " + version.toStdString();
    // Formatted lines carry a time and a level around the message, so the text is searched for
    // within each line.
    QVERIFY(std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& line) { return line.find(expected) != std::string::npos; }));
}

void FirmwareUpdateServiceTest::failedQueriesAreRepeated_data()
{
    QTest::addColumn<QJsonObject>("rule");
    // Three different failures: a readable answer that refuses, an HTTP error, and a body that
    // cannot be parsed. The rows hold only the answer; the test adds the path prefix.
    QTest::newRow("res_code 0") << QJsonObject{{"json", QJsonObject{{"res_code", 0}, {"message", "busy"}}}};
    QTest::newRow("HTTP 500") << QJsonObject{{"status", 500}};
    QTest::newRow("not JSON") << QJsonObject{{"text", "<html>"}};
}

void FirmwareUpdateServiceTest::failedQueriesAreRepeated()
{
    QFETCH(QJsonObject, rule);
    rule.insert("prefix", kPathPrefix);
    QVERIFY(m_cloud->Script(rule));
    FirmwareUpdateService service;
    // With interval 0 the repeats follow at the next ticks, so three queries fit into the time
    // QTRY_VERIFY allows.
    service.SetInterval(0);
    QSignalSpy newVersion(&service, &FirmwareUpdateService::NewVersion);
    QSignalSpy current(&service, &FirmwareUpdateService::checkInvReviewAndNotif);
    service.SetDeviceInfo("1.0.0", "SN-1", "A5230");
    service.Start();
    // The second and third queries show that a failure neither ends the service nor counts as an
    // answer.
    QTRY_VERIFY(Queries() >= 3);
    QVERIFY(!service.IsStopped());
    service.Stop();
    QCoreApplication::processEvents();
    QCOMPARE(newVersion.count(), 0);
    QCOMPARE(current.count(), 0);
}

void FirmwareUpdateServiceTest::aNewerPackageIsAnnouncedOnceAndEndsTheService()
{
    // 2147483648 + 12345 = 2147495993, more than a 32-bit signed integer can hold, so a size
    // narrowed to int on the way would fail the comparison. The JSON double carries it exactly, as
    // it does whole numbers up to 2^53.
    const qint64 size = (qint64(1) << 31) + 12345;
    const QJsonObject package{{"version", "2.0.1"},
                              {"url", "https://files.example.com/fw/A5230-2.0.1.bin"},
                              {"md5", "0123456789abcdef0123456789abcdef"},
                              {"size", double(size)},
                              {"change_log", "Fixes"},
                              {"is_forced", true}};
    QVERIFY(m_cloud->Control({{"op", "firmware.release"}, {"product_code", "A5230"}, {"package", package}})
                .value("ok")
                .toBool());
    FirmwareUpdateService service;
    service.SetInterval(0);
    QSignalSpy newVersion(&service, &FirmwareUpdateService::NewVersion);
    QSignalSpy current(&service, &FirmwareUpdateService::checkInvReviewAndNotif);
    service.SetDeviceInfo("1.0.0", "SN-1", "A5230");
    service.Start();
    // The announcement itself must end the loop. At interval 0 a service that kept running would
    // query again at the next tick, and both counts below could pass 1.
    QVERIFY(service.wait(5000));
    QVERIFY(service.IsStopped());
    QCOMPARE(newVersion.count(), 1);
    QCOMPARE(Queries(), 1);
    QCOMPARE(current.count(), 0);

    const auto info = newVersion[0][0].value<FirmwareUpdateService::VersionInfo>();
    QVERIFY(info.needUpdate);
    QCOMPARE(info.size, size);
    QCOMPARE(info.changeLog, QString("Fixes"));
    QCOMPARE(info.version, QString("2.0.1"));
    QCOMPARE(info.url, QString("https://files.example.com/fw/A5230-2.0.1.bin"));
    QCOMPARE(info.md5, QString("0123456789abcdef0123456789abcdef"));
    QVERIFY(info.isForced);
    QCOMPARE(service.LastVersionInfo().size, size);
    // Both spellings of the type name must lead to the same type id, since Qt looks up the
    // argument types of queued signals by name. An unknown name gives 0 and fails here.
    QCOMPARE(QMetaType::type("VersionInfo"), qMetaTypeId<FirmwareUpdateService::VersionInfo>());
    QCOMPARE(QMetaType::type("FirmwareUpdateService::VersionInfo"),
             qMetaTypeId<FirmwareUpdateService::VersionInfo>());
}

void FirmwareUpdateServiceTest::currentFirmwareReachesTheMainWindowAtEveryStep()
{
    // The released version equals the device's 1.0.0, so there is nothing to announce and the
    // service goes on polling.
    QVERIFY(m_cloud->Control({{"op", "firmware.release"},
                              {"product_code", "A5230"},
                              {"package", QJsonObject{{"version", "1.0.0"}, {"size", 10}}}})
                .value("ok")
                .toBool());
    ThreadRecordingWindow window;
    window.install();
    {
        // The inner scope destroys the service while the window still exists, and before the
        // recorded threads are examined.
        FirmwareUpdateService service;
        service.SetInterval(0);
        QSignalSpy newVersion(&service, &FirmwareUpdateService::NewVersion);
        service.SetDeviceInfo("1.0.0", "SN-1", "A5230");
        service.Start();
        // QTRY_VERIFY processes events while it waits, which lets calls queued for the main thread
        // arrive.
        QTRY_VERIFY(window.count("checkInvReviewAndNotif") >= 3);
        QVERIFY(!service.IsStopped());
        service.Stop();
        QCOMPARE(newVersion.count(), 0);
    }
    // The service emits on its own thread, yet each call must have arrived on the application's
    // thread, where window code has to run.
    for (QThread* thread : window.Threads())
        QCOMPARE(thread, QCoreApplication::instance()->thread());
}

void FirmwareUpdateServiceTest::withoutAMainWindowTheSignalReachesNoOne()
{
    QVERIFY(m_cloud->Control({{"op", "firmware.release"},
                              {"product_code", "A5230"},
                              {"package", QJsonObject{{"version", "1.0.0"}}}})
                .value("ok")
                .toBool());
    ThreadRecordingWindow window; // made but never installed
    FirmwareUpdateService service;
    service.SetInterval(0);
    // Proves that the signal was emitted at least twice, so the zero count at the end cannot come
    // from a service that stayed silent.
    QueuedSignalLog<> current(&service, &FirmwareUpdateService::checkInvReviewAndNotif);
    service.SetDeviceInfo("1.0.0", "SN-1", "A5230");
    service.Start();
    QTRY_VERIFY(current.Count() >= 2);
    service.Stop();
    // Delivers what is still queued, so a call on its way to the window would be counted.
    QCoreApplication::processEvents();
    QCOMPARE(window.count("checkInvReviewAndNotif"), 0);
}

HX_QTEST_MAIN(FirmwareUpdateServiceTest)
#include "FirmwareUpdateServiceTest.moc"
