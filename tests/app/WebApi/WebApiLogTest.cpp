// A signed-in run of every call of the web APIs and both event trackers, answered and failed:
// no user token, token salt, signed token or presigned URL reaches the log.
#include "WebApi/AppWebApi.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/EventPostThread.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"
#include "WebApi/NetworkConfigWebApi.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/SolutionWebApi.h"
#include "WebApi/UserWebApi.h"

#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

// A distinctive value, so finding it in the log cannot be chance. At 27 characters it is shorter
// than the 32-character limit used below to pick out signed tokens.
const char* const kUserToken = "user-token-0123456789abcdef";

// The clients that get a user token and id during set-up. The firmware client is left out and
// receives only a base URL.
QList<WebBase*> SignedInApis()
{
    return {AppWebApi::GetInstance(), AsrWebApi::GetInstance(), DeviceWebApi::GetInstance(),
            UserWebApi::GetInstance()};
}

} // namespace

// The test makes the same round of calls three times while capturing the log, then searches the
// captured text for each secret it knows of.
class WebApiLogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noSecretReachesTheLog();
    // Target of the URL handler. QDesktopServices invokes it by name, so it has to remain a slot
    // taking a QUrl; the empty body swallows the address.
    void open(const QUrl&) {}

private:
    void RunEveryCall(QStringList& presignedUrls);
    std::unique_ptr<FakeCloud> m_cloud;
    QTemporaryDir m_files;
};

void WebApiLogTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("US");
    SetRegion("US");
    for (WebBase* api : SignedInApis()) {
        api->SetBaseUrl(m_cloud->Url("app", "/v1"));
        api->SetUserToken(kUserToken);
        api->SetUserId("u-1");
    }
    FirmwareWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    // Must come before any call that opens a shop page. The handler covers the https scheme only.
    QDesktopServices::setUrlHandler("https", this, "open"); // never a browser
}

// Results are not checked, because the same code also runs while replies fail. URLs are appended
// to the caller's list, which therefore grows from run to run.
void WebApiLogTest::RunEveryCall(QStringList& presignedUrls)
{
    AsrWebApi& asr = *AsrWebApi::GetInstance();
    asr.GetUploadConfig();
    AsrModels::AsrPresignRequest presign;
    presign.file_md5 = "0123456789abcdef0123456789abcdef";
    // Both upload forms are requested because they answer differently: a multi-part request fills
    // a list of URLs, a single one fills one field.
    presign.is_multi_upload = true;
    presign.number = 2;
    const AsrModels::AsrPresignResponse parts = asr.GetPresignUrl(presign);
    presign.is_multi_upload = false;
    const AsrModels::AsrPresignResponse single = asr.GetPresignUrl(presign);
    for (const AsrModels::PresignUrl& part : parts.presign_url_list)
        presignedUrls.append(part.presign_url);
    if (!single.presign_url.isEmpty())
        presignedUrls.append(single.presign_url);
    HttpClient uploader;
    // Goes through the accumulated list, so the failing run still has URLs from the first run to
    // upload to, even if it obtains none itself.
    for (const QString& url : presignedUrls)
        uploader.Upload("PUT", url, QByteArray(100, 'a'), {});
    AsrModels::CompleteUploadRequest complete;
    complete.asr_id = parts.asr_id;
    complete.upload_id = parts.upload_id;
    complete.operation = "asr";
    asr.CompleteUpload(complete);
    AsrModels::AsrAsyncRequest start;
    start.asr_id = single.asr_id;
    asr.Async(start);
    asr.GetAsrResult(single.asr_id);
    AsrModels::CancelOrderRequest cancel;
    cancel.AsrIdList = QStringList{parts.asr_id};
    asr.CancelOrder(cancel);

    DeviceWebApi& device = *DeviceWebApi::GetInstance();
    device.BindDevice(DeviceWebModels::DeviceInfoRequest());
    device.CheckSerialNumber("SN", "A6150");
    device.CloseSmartMute(SmartMuteRequest());
    // A real file for ReportLog to read; it lives in the temporary directory, which is deleted
    // with the test object.
    const QString logFile = m_files.filePath("helmix.log");
    QFile file(logFile);
    if (file.open(QIODevice::WriteOnly))
        file.write("log");
    file.close();
    DeviceWebModels::UploadLogRequest report;
    report.file = logFile;
    device.ReportLog(report);

    AppWebApi::GetInstance()->GetAppInfo(AppInfoModels::AppVersionRequest());
    AppWebApi::GetInstance()->GetWarranty();
    UserWebApi::GetInstance()->GetUserMenu();
    UserWebApi::GetInstance()->GetMessages(UserMessageRequest());
    FirmwareWebApi::GetInstance()->GetFirmwareVersionInfo("SN", "A5230", "1.0");

    SolutionWebApi shop;
    shop.GetVariants("A5230011");
    shop.GetCoupons("A5230011");
    shop.OpenCartUrl("[]");
    shop.OpenShopPage("/x");

    NetworkConfigWebApi business;
    BaseHttpResponse ignored;
    business.PostConfiguration({{"token", QString(64, 'b')}, {"trace-id", "Ab3dE6gH"}, {"region", "US"},
                                {"timestamp", CUtility::getTimestamp()}},
                               QJsonObject{{"product_code", "A5244"}, {"device_sn", "SN"}}, ignored, QString());

    TrackEvent(HXEventTrackType::APP_HELP_CLICK, 0, "x");
    CreateEventTrack("A6150", "SN", "", "")->Track(HXEventTrackType::EARPHONE_EQ_CLICK, 0, QVariant());
    HXEventTrackManager legacy;
    legacy.SendEvent(HXEventTrack_5230(91), "");
    // Events are posted in the background, so the run has to wait for them; otherwise their log
    // lines could arrive after the text is examined.
    webtest::WaitForRequests(*m_cloud, "/push_log_hdfs", 3);
    // Waits at most about five seconds (500 turns of 10 ms) for posts still in flight. qWait keeps
    // the event loop running, so replies can be handled meanwhile.
    for (int i = 0; i < 500 && EventPostThread::Instance().InFlight() > 0; ++i)
        QTest::qWait(10);
    QTest::qWait(50);
}

void WebApiLogTest::noSecretReachesTheLog()
{
    // Has to exist before the first call, since only messages written during its lifetime can be
    // captured.
    hxtest::QtMessageLog log;
    QStringList presignedUrls;
    RunEveryCall(presignedUrls);
    QVERIFY(m_cloud->Clear());
    // The same again with every reply failing.
    QVERIFY(m_cloud->Script(QJsonObject{{"status", 500}, {"reason", "Broken"}}));
    // The rule names no path, so it applies to whichever endpoint is called, and the error
    // branches get to write their log lines too.
    RunEveryCall(presignedUrls);

    // Removes the failing rule, so the last run is answered normally again.
    QVERIFY(m_cloud->Clear());
    RunEveryCall(presignedUrls);
    QStringList secrets{kUserToken, DeploymentSettings::Value(webtest::kTokenSaltKey)};
    // Without this check, an empty list would let the test pass with no presigned URL examined.
    QVERIFY(!presignedUrls.isEmpty());
    for (const QString& url : presignedUrls) {
        secrets.append(url);
        // The query is searched for on its own as well, so a log line that shows it without the
        // host and path is also caught.
        secrets.append(QUrl(url).query());
    }
    for (const RecordedRequest& request : m_cloud->Requests()) {
        // Signed tokens are known only once sent, so they are taken from the recorded requests.
        // The length limit leaves out the plain user token, which is already in the list.
        if (request.HasHeader("token") && request.Header("token").size() >= 32)
            secrets.append(request.Header("token"));
    }
    // A search for absent text would succeed on an empty log, so these two lines prove there is
    // something to search.
    QVERIFY(log.Contains("hdfs REQUEST")); // the log was captured
    QVERIFY(log.Contains("status code="));
    const QString text = log.Lines().join('\n');
    for (const QString& secret : secrets) {
        // An empty string is contained in any text, so a secret that could not be obtained is
        // reported here instead of as a false leak.
        QVERIFY(!secret.isEmpty());
        QVERIFY2(!text.contains(secret), qPrintable(secret));
    }
}

HX_QTEST_MAIN(WebApiLogTest)
#include "WebApiLogTest.moc"
