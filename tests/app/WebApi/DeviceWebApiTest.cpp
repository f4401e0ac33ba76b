/*
 * Runs the device web API singleton against a local fake cloud and checks both directions: the
 * exact requests that go out, and how replies become response structs. One FakeCloud serves the
 * whole program; init empties it and signs the singleton in again before each test. Calls go
 * through Api(), which points the singleton at that cloud, and the requests it recorded or the
 * records it stored are then read back. The singleton, the cloud and the final abort are shared
 * state, so the order of the slots matters.
 */
#include "WebApi/DeviceWebApi.h"
#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "FakeCloud.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

using hxtest::FakeCloud;
using hxtest::RecordedPart;
using hxtest::RecordedRequest;

using DeviceCall = std::function<void(DeviceWebApi&)>;
// Lets a test table hold a callable: addColumn and QFETCH move their values through Qt's meta-type
// system. The macro specialises a global template, so it has to stay outside the anonymous
// namespace.
Q_DECLARE_METATYPE(DeviceCall)
Q_DECLARE_METATYPE(QJsonObject)

namespace {

// Derives the device fields from the index, so that an expected body can be written by hand:
// device 1 gets SN-1, firmware 1.0.1 and link time 1700000001. Zero devices leaves the list empty
// with the terminal id still set. The index is appended to the MAC as plain decimal, so the last
// group keeps two digits only up to ten devices.
DeviceWebModels::DeviceInfoRequest BindingOf(int devices)
{
    DeviceWebModels::DeviceInfoRequest request;
    request.terminal_id = "TERMINAL-1";
    for (int i = 0; i < devices; ++i) {
        // active_time and is_active stay at their defaults; the "binding" row expects them in the
        // body as 0 and false.
        DeviceWebModels::DeviceInfo device;
        device.device_mac = "AA:BB:CC:00:00:0" + QString::number(i);
        device.device_sn = "SN-" + QString::number(i);
        device.firmware_version = "1.0." + QString::number(i);
        device.link_time = 1700000000 + i;
        device.product_code = "A6150";
        request.devices.push_back(device);
    }
    return request;
}

// Input of the log report tests. device_mac is empty and ext.email is not set, and the form test
// expects both to go out as empty values instead of being left out. The user id is no part of the
// request: the form takes it from the one set on the singleton.
DeviceWebModels::UploadLogRequest LogRequest(const QString& file)
{
    DeviceWebModels::UploadLogRequest request;
    request.guid = "GUID-1";
    request.channel = 3;
    request.log_ctg = 2;
    request.file = file;
    request.software_version = "2.5.9";
    // The dash and the Chinese characters lie outside Latin-1, so this value shows whether text
    // parts keep such characters.
    request.description = "Kein Ton – 声音";
    request.platform = "win";
    request.ext.os_version = "12";
    request.product_code = "A5230";
    request.device_sn = "SN-5230";
    request.device_mac = "";
    request.firmware_version = "3.1";
    return request;
}

QString Disposition(const RecordedPart& part)
{
    return part.Header("Content-Disposition");
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, which the last one relies on.
// A slot ending in _data fills the table for the slot it is named after, and that slot then runs
// once per row.
class DeviceWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void callsGoOutAsTheirVerbPathAndBody_data();
    void callsGoOutAsTheirVerbPathAndBody();
    void theFakeCloudAnswersLookupAndSmartMute();
    void replies_data();
    void replies();
    void aLogReportIsTheFormInItsOrder();
    void aLogReportWithoutItsFileSendsTheTextFields();
    void aLogReportSignedOutSendsAnEmptyUserId();
    void theCoresBindingLinkBindsThroughTheInstance();
    // Aborts every web API client of this program: keep it last.
    void bindingsOnDetachedThreadsEndAtExitWithTheInstanceAlive();

private:
    DeviceWebApi& Api();
    // Made in initTestCase and not with the object, so that a cloud that fails to start is
    // reported as a test failure with its error text.
    std::unique_ptr<FakeCloud> m_cloud;
    // Holds the log files that the report tests write; the folder is removed with the test object.
    QTemporaryDir m_files;
};

// A failed check here stops Qt Test from running the test functions, so none of them meets a
// missing cloud. The region set here is the source of the country header DE that the call test
// compares.
void DeviceWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("DE");
    QVERIFY(m_files.isValid());
}

// Runs before each test function and each data row. Token and user id live in the singleton and
// outlast a test, so without setting them again the empty values of the signed-out test would
// carry over into the next one.
void DeviceWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    Api().SetUserToken("user-token-device");
    Api().SetUserId("u-42");
}

// Sets the base URL on each access, so a test cannot reach the singleton through here without its
// calls going to the fake cloud. The base ends in /v1, which is why the expected targets start
// with it. Needs m_cloud, hence initTestCase first.
DeviceWebApi& DeviceWebApiTest::Api()
{
    DeviceWebApi* api = DeviceWebApi::GetInstance();
    api->SetBaseUrl(m_cloud->Url("app", "/v1"));
    return *api;
}

// Pairs a call with the request it has to produce. Bodies are compared byte for byte, as compact
// JSON with the keys in alphabetical order, so a new field in a request changes the rows that send
// it.
void DeviceWebApiTest::callsGoOutAsTheirVerbPathAndBody_data()
{
    QTest::addColumn<DeviceCall>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("binding")
        << DeviceCall([](DeviceWebApi& api) { api.BindDevice(BindingOf(1)); }) << "PUT"
        << "/v1/device/bind"
        << QByteArray(R"({"device":[{"active_time":0,"device_mac":"AA:BB:CC:00:00:00",)"
                      R"("device_sn":"SN-0","firmware_version":"1.0.0","is_active":false,)"
                      R"("link_time":1700000000,"product_code":"A6150"}],"terminal_id":"TERMINAL-1"})");
    // With no device the key still goes out, holding an empty array.
    QTest::newRow("binding of no device")
        << DeviceCall([](DeviceWebApi& api) { api.BindDevice(BindingOf(0)); }) << "PUT"
        << "/v1/device/bind" << QByteArray(R"({"device":[],"terminal_id":"TERMINAL-1"})");
    QTest::newRow("lookup")
        << DeviceCall([](DeviceWebApi& api) { api.CheckSerialNumber("SN-6150", "A6150"); })
        << "POST" << "/v1/device/get_device_mac"
        << QByteArray(R"({"device_sn":"SN-6150","product_code":"A6150"})");
    // A null product code is sent as an empty string; the key is not dropped.
    QTest::newRow("lookup without product code")
        << DeviceCall([](DeviceWebApi& api) { api.CheckSerialNumber("SN-6150", QString()); })
        << "POST" << "/v1/device/get_device_mac"
        << QByteArray(R"({"device_sn":"SN-6150","product_code":""})");
    QTest::newRow("smart mute")
        << DeviceCall([](DeviceWebApi& api) {
               SmartMuteRequest request;
               request.device_mac = "12:34:56:78:9A:BC";
               request.product_code = "A6150B";
               api.CloseSmartMute(request);
           })
        << "POST" << "/v1/smart_mute/close"
        << QByteArray(R"({"device_mac":"12:34:56:78:9A:BC","product_code":"A6150B"})");
}

// Expects exactly one recorded request, so a call that sends something extra fails as well. The
// reply is ignored here; replies() covers that side.
void DeviceWebApiTest::callsGoOutAsTheirVerbPathAndBody()
{
    QFETCH(DeviceCall, call);
    QFETCH(QString, method);
    QFETCH(QString, target);
    QFETCH(QByteArray, body);
    call(Api());
    const QList<RecordedRequest> sent = m_cloud->Requests("app");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, method);
    QCOMPARE(sent[0].target, target);
    QCOMPARE(sent[0].body, body);
    // Asks for presence only, which an empty header passes too; the values this test fixes are
    // compared below.
    for (const QString& name : webtest::DefaultHeaderNames())
        QVERIFY2(sent[0].HasHeader(name), qPrintable(name));
    QCOMPARE(sent[0].Header("Content-Type"), QString("application/json"));
    // Signed in, the header carries the user token unchanged. The signed-out test expects a token
    // checked against the timestamp instead.
    QCOMPARE(sent[0].Header("token"), QString("user-token-device"));
    QCOMPARE(sent[0].Header("uid"), QString("u-42"));
    QCOMPARE(sent[0].Header("country"), QString("DE"));
}

// Uses the cloud's own records instead of scripted replies. For the lookup and smart mute, Control
// stores a record that the API call then finds; for the binding it is the other way round, and
// Control reads back what the API call stored.
void DeviceWebApiTest::theFakeCloudAnswersLookupAndSmartMute()
{
    QVERIFY(m_cloud->Control({{"op", "device.serial"}, {"device_sn", "SN-1"}, {"device_mac", "AA:01"}})
                .value("ok").toBool());
    DeviceWebModels::SerialNumberCheckRespone known = Api().CheckSerialNumber("SN-1", "A6150");
    QCOMPARE(known.res_code, qint64(1));
    QVERIFY(known.is_existed);
    QCOMPARE(known.device_mac, QString("AA:01"));
    // An unknown serial number is no error: res_code stays 1, and is_existed has to be read to
    // tell the two cases apart.
    const DeviceWebModels::SerialNumberCheckRespone unknown = Api().CheckSerialNumber("SN-2", "A6150");
    QCOMPARE(unknown.res_code, qint64(1));
    QVERIFY(!unknown.is_existed);
    QCOMPARE(unknown.device_mac, QString());

    QVERIFY(m_cloud->Control({{"op", "device.smart_mute"}, {"device_mac", "AA:01"}, {"is_close", false}})
                .value("ok").toBool());
    SmartMuteRequest request;
    request.device_mac = "AA:01";
    request.product_code = "A6150";
    SmartMuteResponse listed = Api().CloseSmartMute(request);
    QCOMPARE(listed.res_code, qint64(1));
    QVERIFY(listed.is_exist);
    QVERIFY(!listed.is_close);
    request.device_mac = "AA:02";
    const SmartMuteResponse other = Api().CloseSmartMute(request);
    QVERIFY(!other.is_exist);

    QCOMPARE(Api().BindDevice(BindingOf(2)).res_code, qint64(1));
    // The cloud keeps one entry per bind call, not per device: one call with two devices gives one
    // entry whose device array has two elements.
    const QJsonArray bound = m_cloud->Control({{"op", "device.bound"}}).value("bound").toArray();
    QCOMPARE(bound.size(), 1);
    QCOMPARE(bound[0].toObject().value("device").toArray().size(), 2);
}

// Gives the same reply to the lookup and to smart mute. They read res_code differently, hence a
// code column for each. Transport failures appear as negated client codes, such as -203 for a 404
// and -2 for a closed connection.
void DeviceWebApiTest::replies_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<qint64>("lookupCode");
    QTest::addColumn<bool>("existed");
    QTest::addColumn<qint64>("smartMuteCode");
    QTest::addColumn<bool>("exist");
    QTest::addColumn<bool>("closed");

    // The lookup takes res_code only as a JSON number and falls back to 0, while smart mute
    // converts the text "1" to 1. The flags are read in both cases.
    QTest::newRow("res_code as text: 0 for the lookup, its value for smart mute")
        << QJsonObject{{"json", QJsonObject{{"res_code", "1"}, {"is_existed", true}, {"is_exist", true}}}}
        << qint64(0) << true << qint64(1) << true << false;
    QTest::newRow("flags as numbers are false")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"is_existed", 1}, {"is_exist", 1}, {"is_close", 1}}}}
        << qint64(1) << false << qint64(1) << false << false;
    // 1.5 shows the same difference: the lookup gives 0, smart mute rounds to 2.
    QTest::newRow("res_code not whole")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1.5}, {"is_close", true}}}} << qint64(0) << false
        << qint64(2) << false << true;
    // A body that does not parse gives 0, not a negative code, since the transfer itself
    // succeeded.
    QTest::newRow("not JSON") << QJsonObject{{"text", "busy"}} << qint64(0) << false << qint64(0)
                              << false << false;
    QTest::newRow("404") << QJsonObject{{"status", 404}, {"json", QJsonObject{{"res_code", 1}}}}
                         << qint64(-203) << false << qint64(-203) << false << false;
    // Only status 200 lets the body through: here it says res_code 1 and is_exist true, yet both
    // are ignored.
    QTest::newRow("201 is no success")
        << QJsonObject{{"status", 201}, {"json", QJsonObject{{"res_code", 1}, {"is_exist", true}}}}
        << qint64(-201) << false << qint64(-201) << false << false;
    QTest::newRow("dropped") << QJsonObject{{"drop", "no_reply"}} << qint64(-2) << false << qint64(-2)
                             << false << false;
}

void DeviceWebApiTest::replies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(qint64, lookupCode);
    QFETCH(bool, existed);
    QFETCH(qint64, smartMuteCode);
    QFETCH(bool, exist);
    QFETCH(bool, closed);
    for (const char* path : {"/v1/device/get_device_mac", "/v1/smart_mute/close"}) {
        // Copied for each path, because a rule names one path and both calls below must meet the
        // same reply.
        QJsonObject pathRule = rule;
        pathRule.insert("path", path);
        QVERIFY(m_cloud->Script(pathRule));
    }
    const DeviceWebModels::SerialNumberCheckRespone lookup = Api().CheckSerialNumber("SN", "A6150");
    QCOMPARE(lookup.res_code, lookupCode);
    QCOMPARE(lookup.is_existed, existed);
    const SmartMuteResponse smartMute = Api().CloseSmartMute(SmartMuteRequest());
    QCOMPARE(smartMute.res_code, smartMuteCode);
    QCOMPARE(smartMute.is_exist, exist);
    QCOMPARE(smartMute.is_close, closed);
}

// Parts are compared by index, so their order is part of what is checked: twelve text parts sorted
// by name, then the file.
void DeviceWebApiTest::aLogReportIsTheFormInItsOrder()
{
    const QString path = m_files.filePath("helmix.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray content = QByteArray("line one\nline two\n").repeated(500);
    file.write(content);
    // Closing flushes the 9000 bytes, so that ReportLog, which opens the file by its path, finds
    // them all.
    file.close();

    const BaseHttpResponse reply = Api().ReportLog(LogRequest(path));
    QCOMPARE(reply.res_code, qint64(1));
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/device/log/report");
    QCOMPARE(sent.size(), 1);
    const RecordedRequest& report = sent[0];
    QCOMPARE(report.method, QString("POST"));
    QVERIFY2(report.Header("Content-Type").startsWith("multipart/form-data; boundary="),
             qPrintable(report.Header("Content-Type")));
    for (const QString& name : webtest::DefaultHeaderNames()) {
        if (name != "Content-Type")
            QVERIFY2(report.HasHeader(name), qPrintable(name));
    }
    QCOMPARE(report.Header("token"), QString("user-token-device"));

    const QStringList names{"channel", "description", "device_mac", "device_sn", "ext",
                            "firmware_version", "guid", "log_ctg", "platform", "product_code",
                            "software_version", "user_id"};
    // Numbers travel as decimal text, and ext as one part holding compact JSON.
    const QList<QByteArray> values{"3", "Kein Ton – 声音", "", "SN-5230",
                                   R"({"email":"","os_version":"12"})", "3.1", "GUID-1", "2",
                                   "win", "A5230", "2.5.9", "u-42"};
    // Checked before the parts are indexed: QCOMPARE leaves the function on a mismatch, so
    // parts[12] is not touched when there are fewer.
    QCOMPARE(report.parts.size(), 13);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(Disposition(report.parts[i]), QString("form-data; name=\"%1\"").arg(names[i]));
        QCOMPARE(report.parts[i].body, values[i]);
        QCOMPARE(report.parts[i].Header("Content-Type"), QString());
    }
    const RecordedPart& filePart = report.parts[12];
    // Only the file name is sent, without its folder. The match is exact, including the missing
    // space before filename.
    QCOMPARE(Disposition(filePart), QString("form-data; name=\"file\";filename=\"helmix.log\""));
    QCOMPARE(filePart.Header("Content-Type"), QString("application/octet-stream"));
    QCOMPARE(filePart.body, content);
}

// A file that cannot be opened costs the report its file part, not the sending. The 400 is
// positive, so it is a res_code from the reply body and no transport failure.
void DeviceWebApiTest::aLogReportWithoutItsFileSendsTheTextFields()
{
    const BaseHttpResponse reply = Api().ReportLog(LogRequest(m_files.filePath("missing.log")));
    QCOMPARE(reply.res_code, qint64(400)); // the service wants the file
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/device/log/report");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].parts.size(), 12);
    QCOMPARE(Disposition(sent[0].parts.last()), QString("form-data; name=\"user_id\""));
}

void DeviceWebApiTest::aLogReportSignedOutSendsAnEmptyUserId()
{
    Api().SetUserToken(QString());
    Api().SetUserId(QString());
    const QString path = m_files.filePath("device.log");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    QCOMPARE(Api().ReportLog(LogRequest(path)).res_code, qint64(1));
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/device/log/report");
    QCOMPARE(sent.size(), 1);
    // Index 11 is the last text part; signed out, it is still sent, with an empty body.
    QCOMPARE(Disposition(sent[0].parts[11]), QString("form-data; name=\"user_id\""));
    QCOMPARE(sent[0].parts[11].body, QByteArray());
    QCOMPARE(sent[0].Header("uid"), QString(""));
    QVERIFY(webtest::IsSignedToken(sent[0].Header("token"), sent[0].Header("timestamp")));
    // The stored log shows that the cloud accepted the form, not merely that it arrived.
    const QJsonArray logs = m_cloud->Control({{"op", "device.logs"}}).value("logs").toArray();
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].toObject().value("file_name").toString(), QString("device.log"));
}

// Tries the link twice, first called directly and then through AppConfig. Both requests are
// recorded, the direct one first, so the core's binding is sent[1].
void DeviceWebApiTest::theCoresBindingLinkBindsThroughTheInstance()
{
    const auto link = DeviceWebApi::BindDeviceLink();
    const auto [code, message] = link(BindingOf(1));
    QCOMPARE(code, 1);
    QCOMPARE(message, QString("success"));

    // Installed as main installs it, a newly recorded device is bound on the core's own thread.
    CoreLinks::Links links;
    links.bindDevice = DeviceWebApi::BindDeviceLink();
    CoreLinks::Install(links);
    AppConfig::Init();
    HXDeviceInfo info;
    info.Name = "Parleo E33";
    info.ProductCode = "A6150";
    info.SN = "SN-NEW";
    info.Mac = "AA:BB";
    info.FWVersion = "1.2";
    AppConfig::SaveConnectedDeviceInfo(info);
    // The binding runs on another thread. Without this wait the link could be taken out, and the
    // requests read, before it was sent.
    AppConfig::WaitForBindings();
    // Installing empty links takes the binding link out again, so that tests that follow do not
    // bind through it.
    CoreLinks::Install(CoreLinks::Links());
    const QList<RecordedRequest> sent = m_cloud->RequestsUnder("/v1/device/bind");
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[1].method, QString("PUT"));
    const QJsonArray devices = sent[1].JsonBody().value("device").toArray();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].toObject().value("device_sn").toString(), QString("SN-NEW"));
    QCOMPARE(sent[1].JsonBody().value("terminal_id").toString(), AppConfig::GetTerminalId());
    AppConfig::Release();
}

// Holds six bindings in flight with a reply delay of 60 seconds and ends them with one abort.
// Detached threads cannot be joined, so the finished counter is the sign that they are through.
void DeviceWebApiTest::bindingsOnDetachedThreadsEndAtExitWithTheInstanceAlive()
{
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/device/bind"}, {"delay_ms", 60000}}));
    constexpr int kBindings = 6;
    std::atomic<int> finished{0};
    std::atomic<int> abortedCodes{0};
    for (int i = 0; i < kBindings; ++i) {
        std::thread([&finished, &abortedCodes] {
            const BaseHttpResponse reply = DeviceWebApi::GetInstance()->BindDevice(BindingOf(1));
            // Counted before finished goes up, so once finished reaches six this count is complete
            // too.
            if (reply.res_code == -16776961)
                ++abortedCodes;
            ++finished;
        }).detach();
    }
    // All six must have reached the cloud before the abort, or a late one would be refused at the
    // start instead of being ended while it waits.
    QCOMPARE(webtest::WaitForRequests(*m_cloud, "/v1/device/bind", kBindings).size(), kBindings);
    WebApiInstances::AbortAll();
    // At most 500 waits of 10 ms, about five seconds, far less than the 60 seconds of the scripted
    // delay.
    for (int i = 0; i < 500 && finished.load() < kBindings; ++i)
        QTest::qWait(10);
    QCOMPARE(finished.load(), kBindings);
    QCOMPARE(abortedCodes.load(), kBindings);
    // The instance is still there for a binding that starts after the exit began.
    const BaseHttpResponse late = Api().BindDevice(BindingOf(1));
    // The code equals that of the aborted calls; the message is what marks a call refused before
    // it was sent.
    QCOMPARE(late.res_code, qint64(-16776961));
    QCOMPARE(late.message, QString("Exit processed"));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
HX_QTEST_MAIN(DeviceWebApiTest)
#include "DeviceWebApiTest.moc"
