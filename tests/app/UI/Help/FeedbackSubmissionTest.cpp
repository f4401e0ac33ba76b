// The help page's feedback form: its rules (e-mail, comment length, whose serial number goes
// out), the exact upload a submission makes against the fake cloud's help service, how replies
// are read, the application log that goes with it, and what reaches the log.
#include "UI/Help/FeedBack.h"
#include "UI/Help/FeedbackRules.h"
#include "UI/Help/HelpUpload.h"
#include "UI/Help/TaskSubmitDMP.h"
#include "UI/Help/TaskSubmitLog.h"
#include "ui_FeedBack.h"

#include "Startup/AppLogFile.h"
#include "Camera/multiDevInf.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "HelpTestSupport.h"
#include "QtMessageLog.h"
#include "WebApi/WebTimeouts.h"
#include "hxtest/QtTestMain.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QThreadPool>
#include <QtTest>

#include <sstream>

using FeedbackRules::DevicePageIdentity;

namespace {

// Has upper case, a plus sign and several domain dots, so the submissions also run with an address
// that is valid but not plain.
const char* kEmail = "Jane.Doe+help@mail.example.co";
// The blanks at both ends tell the two uploads apart: the feedback carries the comment as typed,
// the application log's description carries it trimmed.
const char* kComment = "  The picture freezes after ten minutes.  ";

QJsonArray Feedback(hxtest::FakeCloud& cloud)
{
    return cloud.Control({{"op", "help.feedback"}}).value("feedback").toArray();
}

// Takes the text between the first two quotes of each part's disposition, so form-data;
// name="email" gives email. In the file part name stands before filename, which is why that one
// gives file.
QStringList PartNames(const hxtest::RecordedRequest& request)
{
    QStringList names;
    for (const auto& part : request.parts) {
        const QString disposition = part.Header("Content-Disposition");
        names << disposition.section('"', 1, 1);
    }
    return names;
}

} // namespace

class FeedbackSubmissionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emailAddresses_data();
    void emailAddresses();
    void commentsAreHeldToTheirLength_data();
    void commentsAreHeldToTheirLength();
    void serialNumberResolution_data();
    void serialNumberResolution();
    void uploadIsExactlyTheServicesForm();
    void uploadWithoutDeviceOrLog();
    void repliesAreReadStrictly_data();
    void repliesAreReadStrictly();
    void aStalledUploadFails();
    void aFeedbackGoesOutOnceWhenTheConnectionDropsBeforeTheAnswer();
    void aReplyOverTheReplyLimitIsAFailure();
    void refusedSubmissionsShowWhy_data();
    void refusedSubmissionsShowWhy();
    void acceptedSubmissionSendsFeedbackAndTheApplicationLog();
    void theLogCarriesNoSecretNorPersonalText();
    void aSecondResultIsDropped();
    void logOptionFollowsTheDeviceType_data();
    void logOptionFollowsTheDeviceType();
    void showingThePageResetsTheFormUnlessBusy();
    void dumpUploadSendsOnlyFilesOfItsFolders();

private:
    hxtest::FakeCloud& cloud() { return *m_rig->cloud; }
    // Valid from init() to the start of cleanup(), while a page exists.
    Ui_FeedBack& ui() { return *m_page->form(); }
    void fill(const QString& comment, int entry, const QString& email);

    std::unique_ptr<helptest::HelpRig> m_rig;
    std::unique_ptr<FeedBack> m_page;
    // The log sink writes into this stream by reference, so it is a member and not a local of
    // initTestCase().
    std::ostringstream m_spdlogText;
};

void FeedbackSubmissionTest::initTestCase()
{
    m_rig = std::make_unique<helptest::HelpRig>();
    QVERIFY2(cloud().IsReady(), qPrintable(cloud().Error()));
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(m_spdlogText);
    // Everything logged through spdlog's default logger from here on lands in m_spdlogText, where
    // theLogCarriesNoSecretNorPersonalText() searches it.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", sink));
    // The application log the page uploads with each feedback.
    QDir().mkpath(DataPath::GetLogsPath());
    QFile log(GetAppLogFilePath());
    QVERIFY(log.open(QIODevice::WriteOnly));
    // The text reaches the disk at the latest when the file object closes at the end of this
    // function, before the first test runs.
    log.write("started\n");
}

// Puts the shared singletons back before the page is built and shown, because showing the page
// sets up its form from the current device type.
void FeedbackSubmissionTest::init()
{
    QVERIFY(cloud().Clear());
    multiDevInf* catalogue = multiDevInf::GetInstance();
    catalogue->setDeviceType(0);
    for (int type = 1; type <= 15; ++type)
        catalogue->setOnline(static_cast<enum_deviceInf>(type), false);
    CUtility::GetInstance()->setDeviceSn(QString());
    CUtility::GetInstance()->setDeviceVersion(QString());
    m_rig->window->answerDeviceViews({});
    m_page = std::make_unique<FeedBack>();
    m_page->show();
}

void FeedbackSubmissionTest::cleanup()
{
    // The page goes first, then the wait lets pool tasks end, so that none of them runs on into
    // the next test.
    m_page.reset();
    // Takes back the short timeout of aStalledUploadFails(), even when that test returned early.
    WebTimeouts::Reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
}

void FeedbackSubmissionTest::fill(const QString& comment, int entry, const QString& email)
{
    ui().textEdit->setPlainText(comment);
    // An entry that is not in the box gives -1, and setting that index clears the selection; the
    // row "no device type" uses this.
    const int index = ui().comboBox->findData(entry);
    ui().comboBox->setCurrentIndex(index);
    ui().lineEdit->setText(email);
    ui().lineEdit->setFocus(); // any event of the fields rechecks Submit
    // Lets the posted events run, so the caller finds the button in its rechecked state.
    QCoreApplication::processEvents();
}

void FeedbackSubmissionTest::emailAddresses_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper case, dots, plus, several domain dots") << "Jane.Doe+x@mail.example.co" << true;
    QTest::newRow("percent and hyphen") << "a%b-c@d-e.org" << true;
    // This row and the next two mark the bounds of the last part: 14 letters pass, while 1 and 15
    // are refused. The first row shows that two letters are enough.
    QTest::newRow("last part of 14 letters") << "a@b.abcdefghijklmn" << true;
    QTest::newRow("last part of one letter") << "a@b.c" << false;
    QTest::newRow("last part of 15 letters") << "a@b.abcdefghijklmno" << false;
    QTest::newRow("two at-signs") << "a@b@c.de" << false;
    QTest::newRow("no at-sign") << "ab.cd" << false;
    QTest::newRow("a blank") << "a b@c.de" << false;
    QTest::newRow("text after a line break") << "a@b.de\nx" << false;
}

void FeedbackSubmissionTest::emailAddresses()
{
    QFETCH(QString, email);
    QTEST(FeedbackRules::IsEmailAccepted(email), "accepted");
}

void FeedbackSubmissionTest::commentsAreHeldToTheirLength_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    // 200 characters is the limit itself, so a single further one is already too many.
    const QString full(200, 'x');
    QTest::newRow("a 201st character at the end") << full << "y" << 200 << full << 200;
    // Two different letters show which part of the pasted text is cut. 180 and 50 make 230, which
    // is 30 too many, so the 30 q at the end of the insertion go and the text already there stays
    // whole: 10 + 20 + 170 = 200. The cursor ends behind what was kept, at 10 + 20 = 30.
    const QString pasted = QString(20, 'p') + QString(30, 'q');
    QTest::newRow("50 pasted at 10 into 180")
        << QString(180, 'x') << pasted << 10 << QString(10, 'x') + QString(20, 'p') + QString(170, 'x') << 30;
    // 10 and 2 characters stay below the limit, so nothing is cut and the cursor moves from 5 to
    // 7.
    QTest::newRow("within the limit") << QString(10, 'x') << "yy" << 5 << "xxxxxyyxxxxx" << 7;
}

void FeedbackSubmissionTest::commentsAreHeldToTheirLength()
{
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(int, at);
    ui().textEdit->setPlainText(before);
    QTextCursor cursor = ui().textEdit->textCursor();
    cursor.setPosition(at);
    // textCursor() returned a copy, so the new position counts only once it is set back.
    ui().textEdit->setTextCursor(cursor);
    ui().textEdit->insertPlainText(inserted); // as typed or pasted at the cursor
    QTEST(ui().textEdit->toPlainText(), "after");
    QTEST(ui().textEdit->textCursor().position(), "cursor");
}

void FeedbackSubmissionTest::serialNumberResolution_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("currentSn");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("firmware");
    // Without a product the fixed values are used, although a current serial number is at hand.
    QTest::newRow("no product") << "" << "CUR" << "888888" << "888";
    QTest::newRow("camera frame model with a current serial") << "A5230" << "CUR" << "CUR" << "9.9";
    // Both values come from the same record: the firmware is 2.0 of R2, not the current 9.9.
    QTest::newRow("camera frame model without: last connected record") << "A5110" << "" << "R2" << "2.0";
    // With neither a current serial number nor a record both values stay empty; the current
    // firmware is not put in on its own.
    QTest::newRow("camera frame model, no record") << "A5232" << "" << "" << "";
    // The page decides here, ahead of the current serial number CUR and of the connected record
    // H1.
    QTest::newRow("headset: its page") << "A6150" << "CUR" << "P1" << "p1.0";
    // The page gives its firmware but no serial number, and no record of A6152 exists, so the
    // serial number stays empty beside p2.0.
    QTest::newRow("headset page without serial: records, page firmware kept") << "A6152" << "" << "" << "p2.0";
    QTest::newRow("microphone without page: last record") << "A5126" << "CUR" << "M2" << "m2";
}

void FeedbackSubmissionTest::serialNumberResolution()
{
    QFETCH(QString, code);
    QFETCH(QString, currentSn);
    FeedbackRules::IdentitySources sources;
    sources.currentSn = currentSn;
    sources.currentFirmware = "9.9";
    // Models appear twice on purpose. Of two pages the first counts (P1, not P9), while of two
    // connected records the last one does (R2 and M2, not R1 and M1).
    sources.pages = {{"A6150", "P1", "p1.0"}, {"A6150", "P9", "p9"}, {"A6152", "", "p2.0"}};
    sources.connected = {{"A5110", "R1", "1.0"}, {"A5126", "M1", "m1"}, {"A5110", "R2", "2.0"},
                         {"A5126", "M2", "m2"}, {"A6150", "H1", "h1"}};
    const FeedbackRules::DeviceIdentity identity = FeedbackRules::ResolveIdentity(code, sources);
    QTEST(identity.sn, "sn");
    QTEST(identity.firmware, "firmware");
}

void FeedbackSubmissionTest::uploadIsExactlyTheServicesForm()
{
    TaskSubmitLog task;
    QSignalSpy finished(&task, &TaskSubmitLog::finished);
    // The explicit length of 7 + 7 + 1 bytes keeps the final zero, at which a length taken from
    // the text would stop.
    const QByteArray log("line 1\nline 2\n\0", 15);
    task.setLogBlock(log);
    task.submit("SN/1", "1.2.3", "A5230", kEmail, "Texte à été", "Parleo V31", "{}", log.constData(), log.size());
    // No wait is needed: submit() returns after the result was signalled. The other tests that
    // call a task directly rely on this too.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0], (QVariantList{true, "success"}));
    const auto sent = cloud().RequestsUnder("/v1//help/feedback/file/");
    QCOMPARE(sent.size(), 1);
    const hxtest::RecordedRequest& request = sent[0];
    // The API base ends in "/v1/" and the path starts with "/"; the serial stays one segment.
    QCOMPARE(request.target, QString("/v1//help/feedback/file/A5230/SN%2F1"));
    // Keeps just the four headers of interest, in the order they were sent and whatever their
    // case; headers added by the network library are passed over.
    QStringList order;
    for (const QString& name : request.HeaderNames()) {
        if (QStringList{"user-agent", "token", "uid", "timestamp"}.contains(name.toLower()))
            order << name.toLower();
    }
    QCOMPARE(order, (QStringList{"user-agent", "token", "uid", "timestamp"}));
    // The header list above has already shown that uid was sent, so this means an empty value and
    // not a missing header.
    QCOMPARE(request.Header("uid"), QString(""));
    QVERIFY(!request.Header("token").isEmpty());
    QCOMPARE(PartNames(request), (QStringList{"file", "email", "feedback", "os_version", "firmware_version", "ext"}));
    const hxtest::RecordedPart& file = request.parts[0];
    QCOMPARE(file.headers.size(), 2);
    QCOMPARE(file.headers[0].first.toLower(), QString("content-type"));
    QCOMPARE(file.headers[0].second, QString("application/octet-stream"));
    // The time in the file name changes with each run, so only its form is checked: 2024.01.31
    // 12:34:56.789 would match. The pattern also fixes that no blank stands between name and
    // filename.
    QVERIFY(QRegularExpression(R"(^form-data; name="file";filename="TolvarParleoigV31\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3}\.txt"$)")
                .match(file.Header("Content-Disposition")).hasMatch());
    // Compares all 15 bytes, the final zero included.
    QCOMPARE(file.body, log);
    // A text part has its disposition and nothing else; only the file part above states a content
    // type.
    QCOMPARE(request.parts[1].headers.size(), 1);
    QCOMPARE(request.parts[1].Header("Content-Disposition"), QString(R"(form-data; name="email")"));
    QCOMPARE(request.parts[1].body, QByteArray(kEmail));
    // Accented letters show that the text travels as UTF-8.
    QCOMPARE(QString::fromUtf8(request.parts[2].body), QString("Texte à été"));
    QCOMPARE(QString::fromUtf8(request.parts[3].body), QSysInfo::prettyProductName());
    QCOMPARE(request.parts[4].body, QByteArray("1.2.3"));
    QCOMPARE(request.parts[5].body, QByteArray("2.5.9"));
}

void FeedbackSubmissionTest::uploadWithoutDeviceOrLog()
{
    TaskSubmitLog task;
    QSignalSpy finished(&task, &TaskSubmitLog::finished);
    task.submit("", "", "", kEmail, "x", "", "{}", nullptr, 0);
    QCOMPARE(finished.size(), 1);
    const auto sent = cloud().RequestsUnder("/v1//help/feedback/file/");
    QCOMPARE(sent.size(), 1);
    // Empty values do not leave gaps in the path: the product becomes A0000 and the serial number
    // eight eights, not the six that ResolveIdentity() gives without a product.
    QCOMPARE(sent[0].target, QString("/v1//help/feedback/file/A0000/88888888"));
    // A null log of size 0 leaves the file part out altogether, while the firmware part is sent
    // even though its value is empty.
    QCOMPARE(PartNames(sent[0]), (QStringList{"email", "feedback", "os_version", "firmware_version", "ext"}));
}

// Only the number 1 in res_code means success; the text "1" does not. A message in the reply is
// passed on as it is, also when res_code is missing, and the built-in error texts stand in when
// there is none to pass on.
void FeedbackSubmissionTest::repliesAreReadStrictly_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::newRow("res_code 1") << QByteArray(R"({"res_code":1,"message":"thanks"})") << true << "thanks";
    QTest::newRow("res_code 1005") << QByteArray(R"({"res_code":1005,"message":"busy"})") << false << "busy";
    QTest::newRow("an array") << QByteArray("[]") << false << "error, should json object";
    QTest::newRow("no res_code") << QByteArray(R"({"message":"odd"})") << false << "odd";
    QTest::newRow("nothing at all") << QByteArray("{}") << false << "error, no res_code";
    QTest::newRow("res_code as text") << QByteArray(R"({"res_code":"1","message":"m"})") << false << "m";
}

void FeedbackSubmissionTest::repliesAreReadStrictly()
{
    QFETCH(QByteArray, body);
    const HelpUpload::Outcome outcome = HelpUpload::Check(body, "TaskSubmitLog");
    QTEST(outcome.ok, "ok");
    QTEST(outcome.message, "message");
}

void FeedbackSubmissionTest::aStalledUploadFails()
{
    // Three ways to get no usable answer: text that is not JSON, an HTTP error status, and an
    // answer that comes too late. The last one carries res_code 1, so nothing but its delay can
    // make it fail.
    const struct {
        QJsonObject rule;
        const char* messageStart;
    } cases[] = {
        {QJsonObject{{"text", "<html>busy</html>"}}, "error:"},
        {QJsonObject{{"status", 502}}, "error:"},
        {QJsonObject{{"delay_ms", 3000}, {"json", QJsonObject{{"res_code", 1}}}}, "error:"},
    };
    // The delayed answer takes 3000 ms and so falls well outside the 500 set here.
    WebTimeouts::Set(0, 0, 500);
    for (const auto& c : cases) {
        QVERIFY(cloud().Clear());
        QJsonObject rule = c.rule;
        rule.insert("prefix", "/v1//help/feedback/file/");
        QVERIFY(cloud().Script(rule));
        TaskSubmitLog task;
        QSignalSpy finished(&task, &TaskSubmitLog::finished);
        task.submit("S", "1", "A5230", kEmail, "x", "", "{}", nullptr, 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toBool(), false);
        QVERIFY2(finished[0][1].toString().startsWith(c.messageStart), qPrintable(finished[0][1].toString()));
    }
}

// The service may already have stored a feedback whose answer got lost, so sending it again could
// file it twice. The page has to report a failure instead.
void FeedbackSubmissionTest::aFeedbackGoesOutOnceWhenTheConnectionDropsBeforeTheAnswer()
{
    QVERIFY(cloud().Script(QJsonObject{{"prefix", "/v1//help/feedback/file/"}, {"drop", "no_reply"}}));
    TaskSubmitLog task;
    QSignalSpy finished(&task, &TaskSubmitLog::finished);
    task.submit("S", "1", "A5230", kEmail, "x", "", "{}", nullptr, 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toBool(), false);
    // Gives a repeated request time to arrive; without the pause the count could be taken too
    // early to see it.
    QTest::qWait(300);
    QCOMPARE(cloud().RequestsUnder("/v1//help/feedback/file/").size(), 1);
}

void FeedbackSubmissionTest::aReplyOverTheReplyLimitIsAFailure()
{
    // The destructor puts the limit back on every way out, also when a failed comparison returns
    // early; cleanup() does not do this.
    struct Restore {
        hxtest::FakeCloud& cloud;
        ~Restore() { cloud.SetSetting("Limits/JsonReplyMaxBytes", "4194304"); }
    } restore{cloud()};
    cloud().SetSetting("Limits/JsonReplyMaxBytes", "2000");
    // The answer reports success, so it would pass if it were read: only its size, with a message
    // of 5000 characters against a limit of 2000 bytes, makes it fail.
    QVERIFY(cloud().Script(QJsonObject{{"prefix", "/v1//help/feedback/file/"},
                                       {"json", QJsonObject{{"res_code", 1}, {"message", QString(5000, 'm')}}}}));
    TaskSubmitLog task;
    QSignalSpy finished(&task, &TaskSubmitLog::finished);
    task.submit("S", "1", "A5230", kEmail, "x", "", "{}", nullptr, 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished[0][0].toBool(), false);
}

// The first row leaves the e-mail empty as well and still shows the serial number error, so that
// check comes before those of the fields. A submission refused there sends only the first click
// event; reportsFields marks the rows that get further and send the other two.
void FeedbackSubmissionTest::refusedSubmissionsShowWhy_data()
{
    QTest::addColumn<int>("currentType");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("reportsFields");
    QTest::newRow("camera frame webcam without a published serial")
        << 1 << "c" << 1 << "" << "Device SN error!" << false;
    QTest::newRow("video bar without a published serial") << 6 << "c" << 6 << kEmail << "Device SN error!" << false;
    QTest::newRow("no comment") << 0 << "" << 1 << kEmail << "The data is incomplete!" << true;
    QTest::newRow("no device type") << 0 << "c" << -1 << kEmail << "The data is incomplete!" << true;
    QTest::newRow("an address of one last letter") << 0 << "c" << 9 << "a@b.c" << "Email data is not right!" << true;
}

void FeedbackSubmissionTest::refusedSubmissionsShowWhy()
{
    QFETCH(int, currentType);
    QFETCH(QString, comment);
    QFETCH(int, entry);
    QFETCH(QString, email);
    QFETCH(bool, reportsFields);
    // init() left the current serial number empty, so a type whose serial number has to be
    // published, such as 1 or 6, is refused here.
    multiDevInf::GetInstance()->setDeviceType(currentType);
    fill(comment, entry, email);
    // Submit stays disabled while a field is empty; the handler still runs when it is called.
    QMetaObject::invokeMethod(ui().pushButton_4, "clicked", Q_ARG(bool, false));
    QTEST(ui().labelState->text(), "state");
    QVERIFY(!m_page->isBusy());
    // Events reach the cloud in the background, so the count is polled.
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FEEDBACK_CLICK_SUBMIT", "0"), 1);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CALL_FEEDBACK_SUBMIT_CLICK"),
                 reportsFields ? 1 : 0);
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CALL_UP_LOG_CLICK", "0"),
                 reportsFields ? 1 : 0);
    // Whatever the reason for the refusal, no feedback may have gone out.
    QVERIFY(Feedback(cloud()).isEmpty());
}

// Follows one submission from the click to both of its uploads: first the state of the page while
// it is busy, then the feedback record, and last the application log, which goes to another
// service.
void FeedbackSubmissionTest::acceptedSubmissionSendsFeedbackAndTheApplicationLog()
{
    multiDevInf::GetInstance()->setDeviceType(1);
    const QString sn = "CAMSN1";
    const QString firmware = "3.1.4";
    m_page->setDeviceReferences(&sn, &firmware);
    // Differs from the values handed to the page above, so the record shows which source was used.
    CUtility::GetInstance()->setDeviceSn("CUR-SN");
    CUtility::GetInstance()->setDeviceVersion("7.7");
    fill(kComment, 1, kEmail);
    // A click on a disabled button would do nothing, and the test would fail later with a less
    // telling message.
    QVERIFY(ui().pushButton_4->isEnabled());
    ui().pushButton_4->click();
    // The click returns while the upload is still running, which gives the checks below a busy
    // page to work on.
    QVERIFY(m_page->isBusy());
    QCOMPARE(ui().labelState->text(), QString("Submit feedback ..."));
    // While busy, editing does not bring Submit back.
    ui().lineEdit->setText(QString(kEmail) + "m");
    ui().lineEdit->setFocus();
    QVERIFY(!ui().pushButton_4->isEnabled());
    // Refreshing the page during a submission must not empty its fields.
    m_page->refreashUI();
    QVERIFY(!ui().lineEdit->text().isEmpty());

    QTRY_COMPARE(ui().labelState->text(), QString("Submit feedback success."));
    QVERIFY(!m_page->isBusy());
    // After a success the comment is cleared, so the same text is not sent again by a second
    // click.
    QVERIFY(ui().textEdit->toPlainText().isEmpty());
    const QJsonArray feedback = Feedback(cloud());
    QCOMPARE(feedback.size(), 1);
    const QJsonObject record = feedback[0].toObject();
    QCOMPARE(record.value("code").toString(), QString("A5230"));
    // The page's own resolution: the current camera's values, the window's left alone.
    QCOMPARE(record.value("sn").toString(), QString("CUR-SN"));
    QCOMPARE(record.value("fields").toObject().value("firmware_version").toString(), QString("7.7"));
    QCOMPARE(record.value("fields").toObject().value("feedback").toString(), QString(kComment));
    // The log option was not ticked, so the upload starts with the e-mail and has no file part.
    QCOMPARE(record.value("part_names").toArray().first().toString(), QString("email"));
    QCOMPARE(sn, QString("CAMSN1"));

    // The application log went to the device-log service with the trimmed comment.
    QTRY_COMPARE(cloud().Control({{"op", "device.logs"}}).value("logs").toArray().size(), 1);
    const QJsonObject fields = cloud().Control({{"op", "device.logs"}}).value("logs").toArray()[0].toObject().value("fields").toObject();
    QCOMPARE(fields.value("log_ctg").toString(), QString("2"));
    QCOMPARE(fields.value("description").toString(), QString(kComment).trimmed());
    QCOMPARE(fields.value("product_code").toString(), QString("A5230"));
    QVERIFY(fields.value("ext").toString().contains(kEmail));
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FEEDBACK_SUBMIT_LOG", "0"), 1);
}

void FeedbackSubmissionTest::theLogCarriesNoSecretNorPersonalText()
{
    hxtest::QtMessageLog messages;
    // Drops what earlier tests logged, so that only this submission is searched.
    m_spdlogText.str(std::string());
    fill(kComment, 9, kEmail);
    ui().pushButton_4->click();
    QTRY_VERIFY(!m_page->isBusy());
    // Background tasks may still log when the page is no longer busy. Waiting for them catches
    // their lines too and keeps the stream from being read while they write to it.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    const auto sent = cloud().RequestsUnder("/v1//help/feedback/file/");
    QCOMPARE(sent.size(), 1);
    const QString everything = messages.Lines().join('\n') + QString::fromStdString(m_spdlogText.str());
    // Proves that the log was captured at all; with an empty text the checks below would pass
    // without showing anything.
    QVERIFY(everything.contains("TaskSubmitLog::submit --- url:"));
    // The token is taken from the recorded request, as the test does not know it beforehand. The
    // comment is searched in its trimmed form, which is also found inside the untrimmed one.
    for (const QString& secret : {QString(kEmail), QString(kComment).trimmed(), sent[0].Header("token")})
        QVERIFY2(!everything.contains(secret), qPrintable(secret));
}

void FeedbackSubmissionTest::aSecondResultIsDropped()
{
    fill("c", 9, kEmail);
    ui().pushButton_4->click();
    QTRY_COMPARE(ui().labelState->text(), QString("Submit feedback success."));
    // Plays a late result by calling the handler directly once the submission is over; the failure
    // must not replace the success already shown.
    m_page->submitFinished(false, "late");
    QCOMPARE(ui().labelState->text(), QString("Submit feedback success."));
}

// An online value of 0 means that no device is switched on. The camera types offer the log only
// while online; the last two rows are online and still do not offer it.
void FeedbackSubmissionTest::logOptionFollowsTheDeviceType_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("online");
    QTest::addColumn<bool>("offered");
    QTest::newRow("V31 online") << 1 << 1 << true;
    QTest::newRow("V31 offline") << 1 << 0 << false;
    QTest::newRow("V35 online") << 15 << 15 << true;
    QTest::newRow("L70 online") << 6 << 6 << true;
    QTest::newRow("speakerphone R14 never") << 5 << 5 << false;
    QTest::newRow("headset E77 never") << 9 << 9 << false;
}

void FeedbackSubmissionTest::logOptionFollowsTheDeviceType()
{
    QFETCH(int, entry);
    QFETCH(int, online);
    if (online)
        multiDevInf::GetInstance()->setOnline(static_cast<enum_deviceInf>(online), true);
    // Choosing the entry that is already current signals no change, so the selection is cleared
    // first to make the page decide anew.
    ui().comboBox->setCurrentIndex(-1);
    ui().comboBox->setCurrentIndex(ui().comboBox->findData(entry));
    QTEST(ui().checkBox->isVisible(), "offered");
    // The option is merely offered; adding the log is left to the user.
    QVERIFY(!ui().checkBox->isChecked());
}

void FeedbackSubmissionTest::showingThePageResetsTheFormUnlessBusy()
{
    // The rows run in this order on one page, and each starts from the selection the row before it
    // left: the first row with 11 changes the box, the next two find it already there.
    const struct {
        int type;
        bool visibleBefore;
        bool visibleAfter;
        int entry; // selected after showing
    } rows[] = {{0, true, false, 1}, {1, false, true, 1},
                // The box moves to the E33, whose entry offers no log; then it stays put and
                // the option keeps what it had.
                {11, true, false, 11}, {11, true, true, 11}, {11, false, false, 11}, {15, false, true, 15}};
    for (const auto& row : rows) {
        // The form is filled and the type set while the page is hidden, so the state checked
        // afterwards is the work of show().
        m_page->hide();
        // Under a hidden page this only stores the wish; isVisible() turns true once the page
        // itself is shown.
        ui().checkBox->setVisible(row.visibleBefore);
        ui().checkBox->setChecked(true);
        ui().textEdit->setPlainText("typed");
        multiDevInf::GetInstance()->setDeviceType(row.type);
        m_page->show();
        QVERIFY2(ui().checkBox->isVisible() == row.visibleAfter, qPrintable(QString::number(row.type)));
        QVERIFY(ui().textEdit->toPlainText().isEmpty());
        QVERIFY(!ui().checkBox->isChecked());
        QCOMPARE(ui().comboBox->currentData().toInt(), row.entry);
    }
    // A busy submission keeps what was typed.
    fill("keep", 9, kEmail);
    // The delay of 400 ms keeps the submission running while the page is hidden and shown again.
    QVERIFY(cloud().Script(QJsonObject{{"prefix", "/v1//help/feedback/file/"}, {"delay_ms", 400},
                                       {"json", QJsonObject{{"res_code", 1}}}}));
    ui().pushButton_4->click();
    m_page->hide();
    // Set once more while hidden, so the check below depends on show() alone.
    ui().textEdit->setPlainText("keep");
    m_page->show();
    QCOMPARE(ui().textEdit->toPlainText(), QString("keep"));
    // Lets the delayed answer arrive before cleanup() destroys the page.
    QTRY_VERIFY(!m_page->isBusy());
}

// The path of the dump comes from a shared setting, so the upload has to make sure that it lies in
// one of its own folders. A path elsewhere still produces a record, but without the file's name or
// content.
void FeedbackSubmissionTest::dumpUploadSendsOnlyFilesOfItsFolders()
{
    QDir().mkpath(DataPath::GetCrashDumpPath());
    const QString dump = DataPath::GetCrashDumpPath() + "/crash-1.dmp";
    QFile file(dump);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("MDMP....");
    file.close();
    QTemporaryDir outside;
    const QString stray = outside.filePath("secret.txt");
    QFile other(stray);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("not for upload");
    other.close();
    // The upload takes the product from this setting; submit() is not given one.
    CUtility::writeUserValue("user.ini", "productId", "A5230");

    // The first case pairs the stray file with an empty version and is recorded under 888888
    // instead of S1. The second path leaves the folder and comes back into it, so it has to be
    // judged by where it ends, not by the dots in it. Its size of 8 is the length of the bytes
    // written above.
    const struct {
        QString path;
        QString sn;
        QString version;
        QString expectSn;
        QString fileName;
        int fileSize;
    } cases[] = {
        {stray, "S1", "", "888888", "", 0},
        {DataPath::GetCrashDumpPath() + "/../CrashDump/crash-1.dmp", "S2", "1.0", "S2", "crash-1.dmp", 8},
    };
    for (const auto& c : cases) {
        QVERIFY(cloud().Clear());
        CUtility::GetInstance()->setDumpFilePath(c.path);
        TaskSubmitDMP task;
        QSignalSpy finished(&task, &TaskSubmitDMP::finished);
        task.submit(c.sn, c.version, true);
        QCOMPARE(finished.size(), 1);
        const QJsonArray dumps = cloud().Control({{"op", "device.dumps"}}).value("dumps").toArray();
        QCOMPARE(dumps.size(), 1);
        const QJsonObject record = dumps[0].toObject();
        QCOMPARE(record.value("product").toString(), QString("A5230"));
        QCOMPARE(record.value("sn").toString(), c.expectSn);
        QCOMPARE(record.value("file_name").toString(), c.fileName);
        QCOMPARE(record.value("file_size").toInt(), c.fileSize);
        // The list is the same in both cases: the file part is sent even when there is no file to
        // put in it.
        QCOMPARE(record.value("part_names").toArray().toVariantList(),
                 (QVariantList{"file", "firmware_version", "software_version", "os_version", "ext", "platform"}));
        QCOMPARE(record.value("fields").toObject().value("software_version").toString(), QString("V 2.5.9"));
        QVERIFY(record.value("fields").toObject().value("platform").toString().startsWith("win"));
        // The serial number also travels as a header, and the substitute has to be used there as
        // well.
        QCOMPARE(record.value("headers").toObject().value("device_sn").toString(), c.expectSn);
    }
    // Deleted only once the service had it; the stray file was never touched.
    QVERIFY(!QFile::exists(dump));
    QVERIFY(QFile::exists(stray));
    // A refused upload keeps its file.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("again");
    file.close();
    // The request gets through and is answered, but with a res_code other than 1; an answer alone
    // is not enough to delete the file.
    QVERIFY(cloud().Script(QJsonObject{{"prefix", "/v1//device/log/file/"}, {"json", QJsonObject{{"res_code", 500}}}}));
    CUtility::GetInstance()->setDumpFilePath(dump);
    TaskSubmitDMP task;
    task.submit("S3", "1", true);
    QVERIFY(QFile::exists(dump));
}

HX_QTEST_MAIN(FeedbackSubmissionTest)
#include "FeedbackSubmissionTest.moc"
