// The pop-up worker against the fake cloud: the requests as the service receives them, the
// answers of both pop-up kinds as the main window reads them, the button report, the feed
// version, and the wrappers' waits (their own answers, the time-out).

#include "PopUps/QInviteReviewSyn.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"
#include "ConfigManager/AppConfig.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/UserWebApi.h"
#include "WebApi/WebTimeouts.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/RoundSecondLimit.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using hxtest::FakeCloud;

namespace {

// The worker's paths start with a slash and the app base address already ends in "/v1/", so the
// service receives a doubled slash. The constant keeps it because the request test compares the
// received path exactly.
const char* const kQueryPath = "/v1//pop_up/is_need";
const char* const kReportPath = "/v1//pop_up/change_pop_state";
const char* const kFeedPath = "/appcast/helmix.xml";

// Builds a request record with fixed values that the request test can recognise. The token,
// timestamp and appUser given here are ones the worker has to replace: that test expects a
// computed token or the user's own, and a user id or terminal id instead of "MACHINE".
stInviteStateQue Query(int kind)
{
    stInviteStateQue query;
    query.kind = kind;
    query.token = "caller-token";
    query.timestamp = "1";
    query.userAgent = "Helmix-WIN-2.5.9";
    query.appVersion = "2.5.9";
    query.area = "DE";
    query.device = "SN5230-77";
    query.language = "de-DE";
    query.productCode = "A5230";
    query.appUser = "MACHINE";
    return query;
}

// Numbers the buttons from 1, so Buttons(2, "rate") gives the names "rate 1" and "rate 2" with the
// values "rate_1" and "rate_2". A count of 0 gives an empty array.
QJsonArray Buttons(int count, const QString& prefix)
{
    QJsonArray buttons;
    for (int i = 1; i <= count; ++i)
        buttons.append(QJsonObject{{"button_name", QString("%1 %2").arg(prefix).arg(i)},
                                   {"button_value", QString("%1_%2").arg(prefix).arg(i)}});
    return buttons;
}

// The invitation of the service: a current pop-up of state "2_rate" and a follow-up whose state
// is the current pop-up's first button value.
QJsonObject Invitation(int currentButtons, int followUpButtons)
{
    // The state equals the one in the enclosing content object, which is what marks this pop-up as
    // the current one.
    const QJsonObject current{{"state", "2_rate"}, {"content", "Gefällt Ihnen Helmix?"},
                              {"buttons", Buttons(currentButtons, "rate")}};
    const QJsonObject followUp{{"state", "rate_1"}, {"content", "Bewerten Sie uns"},
                               {"buttons", Buttons(followUpButtons, "star")}};
    // The follow-up is listed before the current pop-up, so code that took the first entry as
    // current would read the wrong content. The expected lines hold only if pop-ups are matched by
    // their state.
    return QJsonObject{{"res_code", 1}, {"message", "ok"}, {"is_need", true}, {"type", "app_invite"},
                       {"content", QJsonObject{{"state", "2_rate"}, {"delay", 30},
                                               {"pop_ups", QJsonArray{followUp, current}}}}};
}

// Everything the main window reads of an invitation answer, as one line.
QString Describe(const stInviteState& s)
{
    // Empty values are kept here, so three unfilled button slots print as ",,". That is how the
    // expected lines show that no current button was read.
    QStringList current;
    for (const stBtnInf& button : s.buttons)
        current.append(button.value);
    // Empty slots are skipped for the follow-up, so the list shows just the filled ones and an
    // untouched follow-up prints nothing.
    QStringList followUp;
    for (const stBtnInf& button : s.followUp.buttons) {
        if (!button.value.isEmpty())
            followUp.append(button.name + "=" + button.value);
    }
    // Each arg call fills the lowest-numbered marker left, so the order of the calls must follow
    // the numbers. The two-text overload fills two markers in one pass: message and content go to
    // %7 and %8, and the joined buttons and the follow-up content to %10 and %11. Flags print as 0
    // or 1.
    return QString("answered=%1 need=%2 type=%3 state=%4 delay=%5 code=%6 message=%7 content=%8 three=%9 "
                   "buttons=%10 follow=%11 has=%12 followButtons=%13")
        .arg(s.answered).arg(s.need).arg(s.invitationType).arg(s.stateNumber).arg(s.delay).arg(s.resultCode)
        .arg(s.message, s.content).arg(s.hasThreeButtons).arg(current.join(','), s.followUp.content)
        .arg(s.followUp.hasButtons).arg(followUp.join(','));
}

// The same one-line form for an image notice. The four-text arg call fills %3 to %6 in one pass,
// so a percent sign inside an image or web address is not taken for a marker.
QString Describe(const stRtnIvMsg& m)
{
    return QString("answered=%1 code=%2 message=%3 type=%4 image=%5 web=%6 id=%7")
        .arg(m.answered).arg(m.resultCode).arg(m.message, m.type, m.imageUrl, m.webUrl, m.id);
}

// Recomputes the token sent for a signed-out user: the MD5 of the timestamp followed by the
// configured salt, as lowercase hex. The timestamp is the one from the received header, so the
// check does not depend on the clock. The placeholder "caller-token" from Query cannot pass it.
bool IsSignedToken(const QString& token, const QString& timestamp)
{
    const QString salt = DeploymentSettings::Value(QStringLiteral("Security/TokenSalt"));
    return token == QCryptographicHash::hash((timestamp + salt).toLatin1(), QCryptographicHash::Md5).toHex();
}

} // namespace

// Runs the worker against one fake cloud shared by all tests, with a new worker for each test row.
// Most tests script an answer, call a waiting wrapper and compare the returned record, the stored
// record or the received request. Q_OBJECT in a .cpp file is why the moc output is included at the
// end.
class QInviteReviewSynTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs no test function when this one fails, so an unusable fake cloud or a wrong base
    // address stops the run here.
    void initTestCase()
    {
        m_cloud = std::make_unique<FakeCloud>();
        QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
        AppConfig::Init();
        CoreLinks::Links links;
        // Connects the link lookup to GetBaseUrl, so the addresses the code under test asks for
        // come from the service hosts.
        links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
        CoreLinks::Install(links);
        // Confirms that the app address leads to the fake cloud before any test sends a request.
        QCOMPARE(CUtility::getApiBaseUrl(), m_cloud->Url("app", "/v1/"));
    }

    // Runs before each data row as well as each plain test. Requests left from an earlier row
    // would break the checks that exactly one arrived, and the time-out and sign-in values that
    // some tests change would carry over.
    void init()
    {
        QVERIFY(m_cloud->Clear());
        WebTimeouts::Reset();
        UserWebApi::GetInstance()->SetUserToken(QString());
        UserWebApi::GetInstance()->SetUserId(QString());
        m_feed.clear();
        // The worker gets a function and not the address itself, because tests set m_feed after
        // this point. The lambda captures the fixture, so the worker must be gone before the
        // fixture is. A new worker also starts without stored answers from the previous test.
        m_worker = std::make_unique<QInviteReviewSyn>([this] { return m_feed; });
    }

    // Ends the worker after each row, while the fake cloud and m_feed that it uses still exist.
    void cleanup() { m_worker.reset(); }
    void cleanupTestCase() { CoreLinks::Install({}); }

    void queryGoesOutAsTheServiceExpects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("type"); // empty: none
        QTest::newRow("invitation, nobody signed in") << 1 << false << "app_invite";
        QTest::newRow("image notice, nobody signed in") << 2 << false << "img";
        QTest::newRow("invitation, signed in") << 1 << true << "app_invite";
        // A kind other than 1 and 2 is still sent, but without a "type" member in the body.
        QTest::newRow("another kind") << 7 << false << "";
    }

    void queryGoesOutAsTheServiceExpects()
    {
        QFETCH(int, kind);
        QFETCH(bool, signedIn);
        QFETCH(QString, type);
        if (signedIn) {
            UserWebApi::GetInstance()->SetUserToken("user-token");
            UserWebApi::GetInstance()->SetUserId("user-42");
        }
        // The spy must be connected before the call, since the signal is emitted before the
        // wrapper returns.
        QSignalSpy finished(m_worker.get(), &QInviteReviewSyn::s_FinqueryInviteState);
        // Image notices have their own wrapper, which also waits for its answer in spite of its
        // name. Both report the end through the same signal, so one count check after the branch
        // covers both.
        if (kind == 2)
            m_worker->queryInviteStateAsync(Query(kind));
        else
            m_worker->queryInviteState(Query(kind));
        QCOMPARE(finished.count(), 1);

        const auto sent = m_cloud->RequestsUnder(kQueryPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QStringLiteral("POST"));
        QCOMPARE(sent[0].Path(), QString(kQueryPath));
        QCOMPARE(sent[0].Header("Content-Type"), QStringLiteral("application/json"));
        QCOMPARE(sent[0].Header("user-agent"), QStringLiteral("Helmix-WIN-2.5.9"));
        // A signed-in user's token goes out unchanged; without one the header carries the hash
        // over the timestamp sent beside it.
        if (signedIn)
            QCOMPARE(sent[0].Header("token"), QStringLiteral("user-token"));
        else
            QVERIFY(IsSignedToken(sent[0].Header("token"), sent[0].Header("timestamp")));
        // Presence is checked separately because a signed-out request carries an empty uid, and
        // comparing with an empty text may not tell that from a missing header.
        QVERIFY(sent[0].HasHeader("uid"));
        QCOMPARE(sent[0].Header("uid"), signedIn ? QStringLiteral("user-42") : QString(""));
        QCOMPARE(sent[0].Header("terminal-id"), AppConfig::GetTerminalId());
        QCOMPARE(sent[0].Header("country"), AppConfig::GetCountry());
        QCOMPARE(sent[0].Header("language"), AppConfig::GetLanguage());

        // The whole body is compared, so an additional member fails the test too. The user is the
        // account id when signed in and the terminal id otherwise; the caller's appUser does not
        // appear.
        QJsonObject expected{{"app_version", "2.5.9"}, {"area", "DE"},           {"device", "SN5230-77"},
                             {"language", "de-DE"},    {"product_code", "A5230"},
                             {"user", signedIn ? "user-42" : AppConfig::GetTerminalId()}};
        if (!type.isEmpty())
            expected.insert("type", type);
        QCOMPARE(sent[0].JsonBody(), expected);
    }

    void invitationAnswers_data()
    {
        QTest::addColumn<QJsonValue>("reply"); // an object, or a text sent as it is
        QTest::addColumn<QString>("expected");
        QTest::newRow("three buttons and a follow-up of five")
            << QJsonValue(Invitation(3, 5))
            << "answered=1 need=1 type=1 state=2 delay=30 code=1 message=ok content=Gefällt Ihnen Helmix? three=1 "
               "buttons=rate_1,rate_2,rate_3 follow=Bewerten Sie uns has=1 "
               "followButtons=star 1=star_1,star 2=star_2,star 3=star_3,star 4=star_4,star 5=star_5";
        // With two buttons the state, delay and content are still read, but the button slots stay
        // empty and the follow-up is not taken over, although the reply contains one.
        QTest::newRow("two buttons: no follow-up")
            << QJsonValue(Invitation(2, 5))
            << "answered=1 need=1 type=1 state=2 delay=30 code=1 message=ok content=Gefällt Ihnen Helmix? three=0 "
               "buttons=,, follow= has=0 followButtons=";
        // Ten follow-up buttons are kept in their order; numbers 11 and 12 are dropped without
        // affecting the rest of the answer.
        QJsonObject twelve = Invitation(3, 12);
        QTest::newRow("follow-up of twelve keeps ten")
            << QJsonValue(twelve)
            << "answered=1 need=1 type=1 state=2 delay=30 code=1 message=ok content=Gefällt Ihnen Helmix? three=1 "
               "buttons=rate_1,rate_2,rate_3 follow=Bewerten Sie uns has=1 followButtons=star 1=star_1,star 2=star_2,"
               "star 3=star_3,star 4=star_4,star 5=star_5,star 6=star_6,star 7=star_7,star 8=star_8,star 9=star_9,"
               "star 10=star_10";
        // The reply still says that a pop-up is needed and has full content. With a result code
        // other than 1, just the code and message are taken from it.
        QJsonObject refused = Invitation(3, 5);
        refused["res_code"] = 1005;
        refused["message"] = "token expired";
        QTest::newRow("res_code other than 1")
            << QJsonValue(refused)
            << "answered=1 need=0 type=0 state=0 delay=0 code=1005 message=token expired content= three=0 "
               "buttons=,, follow= has=0 followButtons=";
        // The type is recognised as 2 and the need is kept, but the state, delay and pop-ups are
        // left at their defaults even though the reply holds them.
        QJsonObject amazon = Invitation(3, 5);
        amazon["type"] = "amazon_invite";
        QTest::newRow("amazon invitation: no state read")
            << QJsonValue(amazon)
            << "answered=1 need=1 type=2 state=0 delay=0 code=1 message=ok content= three=0 buttons=,, follow= has=0 "
               "followButtons=";
        QJsonObject unknown = Invitation(3, 5);
        unknown["type"] = "survey";
        QTest::newRow("unknown type")
            << QJsonValue(unknown)
            << "answered=1 need=1 type=0 state=0 delay=0 code=1 message=ok content= three=0 buttons=,, follow= has=0 "
               "followButtons=";
        // The state number is the part before the underscore, 2 in "2_rate". Plain "rate" gives 0
        // and matches neither pop-up, so content and buttons stay empty while the delay of 30 is
        // still read.
        QJsonObject noUnderscore = Invitation(3, 0);
        QJsonObject content = noUnderscore["content"].toObject();
        content["state"] = "rate";
        noUnderscore["content"] = content;
        QTest::newRow("state without an underscore")
            << QJsonValue(noUnderscore)
            << "answered=1 need=1 type=1 state=0 delay=30 code=1 message=ok content= three=0 buttons=,, follow= has=0 "
               "followButtons=";
        // The reply is a JSON object, so it counts as answered, but members of the wrong type read
        // as defaults: the text "1" gives code 0 and the number 5 gives an empty message.
        QTest::newRow("members of other types")
            << QJsonValue(QJsonObject{{"res_code", "1"}, {"message", 5}, {"content", QJsonArray{1}}})
            << "answered=1 need=0 type=0 state=0 delay=0 code=0 message= content= three=0 buttons=,, follow= has=0 "
               "followButtons=";
        // A number 1 is accepted for is_need, while the text "soon" gives a delay of 0. Array
        // entries that are not objects are passed over, and a "buttons" member that is not an
        // array gives no buttons.
        QTest::newRow("pop-ups of other types")
            << QJsonValue(QJsonObject{{"res_code", 1}, {"type", "app_invite"}, {"is_need", 1},
                                      {"content", QJsonObject{{"state", "3_x"}, {"delay", "soon"},
                                                              {"pop_ups", QJsonArray{"3_x", 4, QJsonObject{
                                                                  {"state", "3_x"}, {"buttons", "none"}}}}}}})
            << "answered=1 need=1 type=1 state=3 delay=0 code=1 message= content= three=0 buttons=,, follow= has=0 "
               "followButtons=";
        QTest::newRow("not JSON") << QJsonValue("<html>"
                                                "busy</html>")
                                  << "answered=0 need=0 type=0 state=0 delay=0 code=-1 message= content= three=0 "
                                     "buttons=,, follow= has=0 followButtons=";
        // Valid JSON is not enough: with an array at the top level the record keeps its defaults,
        // answered 0 and code -1, just as for a reply that is not JSON.
        QTest::newRow("JSON array") << QJsonValue("[1,2]")
                                    << "answered=0 need=0 type=0 state=0 delay=0 code=-1 message= content= three=0 "
                                       "buttons=,, follow= has=0 followButtons=";
    }

    void invitationAnswers()
    {
        QFETCH(QJsonValue, reply);
        QFETCH(QString, expected);
        // A text reply is sent as raw bytes, which lets the rows deliver bodies that are not JSON
        // objects. The "json" form is used for the others.
        QJsonObject rule{{"path", kQueryPath}};
        if (reply.isObject())
            rule.insert("json", reply);
        else
            rule.insert("text", reply.toString());
        QVERIFY(m_cloud->Script(rule));
        const stInviteState answer = m_worker->queryInviteState(Query(1));
        QCOMPARE(Describe(answer), expected);
        // The returned record and the stored one must agree, since the main window can read
        // either.
        QCOMPARE(Describe(m_worker->lastInviteState()), expected);
    }

    void anEarlierInvitationDoesNotLinger_data()
    {
        QTest::addColumn<QJsonObject>("failure");
        QTest::newRow("server error") << QJsonObject{{"status", 500}};
        QTest::newRow("not JSON") << QJsonObject{{"text", "oops"}};
        QTest::newRow("dropped") << QJsonObject{{"drop", "no_reply"}};
    }

    void anEarlierInvitationDoesNotLinger()
    {
        QFETCH(QJsonObject, failure);
        // Sets the standing answer for this type. The rule scripted later for the same path takes
        // precedence over it, so the second query meets the failure.
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "app_invite"}, {"reply", Invitation(3, 5)}})
                    .value("ok").toBool());
        QVERIFY(m_worker->queryInviteState(Query(1)).need);
        failure.insert("path", kQueryPath);
        QVERIFY(m_cloud->Script(failure));
        const stInviteState answer = m_worker->queryInviteState(Query(1));
        // After a failed query the record equals a newly constructed one, so an old invitation
        // cannot be shown again. Notices behave differently and keep the stored record.
        QCOMPARE(Describe(answer), Describe(stInviteState()));
    }

    // A valid answer longer than the reply limit reads as one that is not JSON.
    void anAnswerOverTheSizeLimitReadsAsMalformed()
    {
        // The failing forms of QVERIFY and QCOMPARE return from the function at once, so the limit
        // is restored in a destructor. Otherwise the small limit would stay in force for the tests
        // that follow.
        struct Limit {
            FakeCloud& cloud;
            ~Limit() { cloud.SetSetting("Limits/JsonReplyMaxBytes", "4194304"); }
        } limit{*m_cloud};
        m_cloud->SetSetting("Limits/JsonReplyMaxBytes", "2000");
        QJsonObject big = Invitation(3, 5);
        big["message"] = QString(3000, 'x');
        // The message alone has 3000 characters against a limit of 2000 bytes. "times" 1 uses the
        // rule up, so the next query gets the second rule, whose shorter reply fits and is read
        // normally.
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kQueryPath}, {"json", big}, {"times", 1}}));
        QCOMPARE(Describe(m_worker->queryInviteState(Query(1))), Describe(stInviteState()));
        big["message"] = "ok";
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kQueryPath}, {"json", big}}));
        QVERIFY(m_worker->queryInviteState(Query(1)).need);
    }

    void noticeAnswers_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("expected");
        // Builds a notice with one pop-up holding an image address and a web link. The id is a
        // QJsonValue so that rows can pass it as text or as a number.
        const auto notice = [](const QString& image, const QString& web, const QJsonValue& id) {
            return QJsonObject{{"res_code", 1}, {"message", "ok"}, {"type", "img"}, {"id", id},
                               {"content", QJsonObject{{"pop_ups", QJsonArray{QJsonObject{
                                               {"img", QJsonObject{{"url", image}}},
                                               {"url", QJsonObject{{"web", web}}}}}}}}};
        };
        QTest::newRow("image and link")
            << notice("https://cdn.example.com/n.png", "https://www.example.com/offer", "17")
            << "answered=1 code=1 message=ok type=img image=https://cdn.example.com/n.png "
               "web=https://www.example.com/offer id=17";
        // The number 18 and a text id both end up as text in the record.
        QTest::newRow("id as a number")
            << notice("https://cdn.example.com/n.png", "https://www.example.com/offer", 18)
            << "answered=1 code=1 message=ok type=img image=https://cdn.example.com/n.png "
               "web=https://www.example.com/offer id=18";
        // An image address without https is dropped on its own; the link, the id and the result
        // code of the same answer are kept.
        QTest::newRow("http image kept empty")
            << notice("http://cdn.example.com/n.png", "https://www.example.com/offer", "19")
            << "answered=1 code=1 message=ok type=img image= web=https://www.example.com/offer id=19";
        QTest::newRow("a host Qt cannot encode kept empty")
            << notice("https://xn--shp-xqea.example.com/n.png", "https://www.example.com/offer", "22")
            << "answered=1 code=1 message=ok type=img image= web=https://www.example.com/offer id=22";
        // The link is checked separately from the image: a javascript address leaves the web field
        // empty while the image stays.
        QTest::newRow("script link kept empty")
            << notice("https://cdn.example.com/n.png", "javascript:alert(1)", "20")
            << "answered=1 code=1 message=ok type=img image=https://cdn.example.com/n.png web= id=20";
        // For a type other than "img" neither address is read, though both are present and valid;
        // type and id still are.
        QJsonObject text = notice("https://cdn.example.com/n.png", "https://www.example.com/offer", "21");
        text["type"] = "text";
        QTest::newRow("not an image notice") << text << "answered=1 code=1 message=ok type=text image= web= id=21";
        QTest::newRow("no pop-ups")
            << QJsonObject{{"res_code", 1}, {"type", "img"}, {"content", QJsonObject{{"pop_ups", QJsonArray()}}}}
            << "answered=1 code=1 message= type=img image= web= id=";
    }

    void noticeAnswers()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, expected);
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "img"}, {"reply", reply}})
                    .value("ok").toBool());
        QCOMPARE(Describe(m_worker->queryInviteStateAsync(Query(2))), expected);
        QCOMPARE(Describe(m_worker->lastPopState()), expected);
    }

    // The second reply is not JSON, and the call then returns the notice with id 5 that the first
    // one stored. An invitation query in the same situation returns an empty record.
    void aNoticeThatFailsLeavesTheStoredOne()
    {
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "img"},
                                             {"reply", QJsonObject{{"res_code", 1}, {"type", "img"}, {"id", "5"}}}})
                    .value("ok").toBool());
        const QString first = Describe(m_worker->queryInviteStateAsync(Query(2)));
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kQueryPath}, {"text", "<html>"}}));
        QCOMPARE(Describe(m_worker->queryInviteStateAsync(Query(2))), first);
    }

    void buttonReportGoesOutAsPutWithAnIntegerId()
    {
        stInviteStateChg report;
        report.userAgent = "Helmix-WIN-2.5.9";
        report.appVersion = "2.5.9";
        report.buttonValue = "common_popup_image_close";
        report.device = "SN5230-77";
        report.popUpId = 31;
        report.productCode = "A5230";
        report.machineCode = "MACHINE";
        m_worker->chgPopState(report);
        // chgPopState does not hand back an answer to wait for, so the check polls, running
        // events, until the request has arrived.
        QTRY_COMPARE(m_cloud->RequestsUnder(kReportPath).size(), 1);
        const auto sent = m_cloud->RequestsUnder(kReportPath)[0];
        QCOMPARE(sent.method, QStringLiteral("PUT"));
        QCOMPARE(sent.Header("Content-Type"), QStringLiteral("application/json"));
        QCOMPARE(sent.Header("user-agent"), QStringLiteral("Helmix-WIN-2.5.9"));
        const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
        // The user is the terminal id and not the machineCode from the report. Comparing whole
        // objects also shows that the user agent stays out of the body.
        QCOMPARE(body, (QJsonObject{{"app_version", "2.5.9"}, {"button_value", "common_popup_image_close"},
                                    {"pop_up_id", 31}, {"device", "SN5230-77"}, {"product_code", "A5230"},
                                    {"user", AppConfig::GetTerminalId()}}));
        // The raw bytes are searched because parsed JSON numbers compare by value, so 31 and 31.0
        // would look the same in the comparison above.
        QVERIFY(sent.body.contains("\"pop_up_id\":31"));
        // The service's answer lands in the stored notice record (the next request waits for it).
        m_worker->querySrvVer();
        // Reports share the record that lastPopState returns with notice answers, so a report's
        // answer overwrites what a notice left there.
        QCOMPARE(m_worker->lastPopState().answered, 1);
        QCOMPARE(m_worker->lastPopState().message, QStringLiteral("success"));
        // The service's own list confirms that the report was accepted once, in addition to the
        // request having been received.
        const auto reports = m_cloud->Control(QJsonObject{{"op", "popup.reports"}}).value("reports").toArray();
        QCOMPARE(reports.size(), 1);
    }

    void feedVersion_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::addColumn<bool>("newer");
        const QString head = "<?xml version=\"1.0\"?><rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>";
        const auto item = [](const QString& version) {
            return QString("<item><title>v</title><enclosure url=\"https://x/p.deb\" sparkle:version=\"%1\"/></item>").arg(version);
        };
        // These two rows need a comparison by number: as text, "2.5.10" sorts below "2.5.9"
        // because "1" comes before "9".
        QTest::newRow("2.5.10") << head + item("2.5.10") + "</channel></rss>" << true;
        QTest::newRow("2.5.9") << head + item("2.5.9") + "</channel></rss>" << false;
        // Together with the next row this shows that the position in the feed does not matter. A
        // newer version counts whether an older item stands after it or before it.
        QTest::newRow("newest listed first") << head + item("2.5.10") + item("2.5.9") + "</channel></rss>" << true;
        QTest::newRow("newest listed last") << head + item("2.5.8") + item("2.6.0") + "</channel></rss>" << true;
        QTest::newRow("on the item itself")
            << head + "<item sparkle:version=\"3.0\" sparkle:version=\"2.5.9\"/></channel></rss>" << false;
        QTest::newRow("no version") << head + "<item><title>v</title></item></channel></rss>" << false;
        // The text contains a higher version number, but it cannot be parsed as XML, so the result
        // is false.
        QTest::newRow("not XML") << QString("{\"version\": \"9.9.9\"}") << false;
    }

    void feedVersion()
    {
        QFETCH(QString, feed);
        QFETCH(bool, newer);
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "appcast.feed"}, {"path", kFeedPath}, {"xml", feed}})
                    .value("ok").toBool());
        // The worker asks for the address when it is queried, so setting it after the worker was
        // built is early enough.
        m_feed = m_cloud->Url("storage", kFeedPath);
        QSignalSpy finished(m_worker.get(), &QInviteReviewSyn::s_FinquerySrvVer);
        QCOMPARE(m_worker->querySrvVer(), newer);
        QCOMPARE(finished.count(), 1);
        const auto sent = m_cloud->RequestsUnder(kFeedPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QStringLiteral("GET"));
        QCOMPARE(sent[0].Header("Content-Type"), QStringLiteral("application/json"));
    }

    void noFeedAddressIsFalseAfterTheFinishSignal_data()
    {
        QTest::addColumn<QString>("feed");
        QTest::newRow("none yet") << "";
        QTest::newRow("not https") << "http://127.0.0.1:1/appcast/helmix.xml";
    }

    // Without a usable address no request goes out, yet the finish signal is still emitted once,
    // so a listener waiting for it is not left hanging.
    void noFeedAddressIsFalseAfterTheFinishSignal()
    {
        QFETCH(QString, feed);
        m_feed = feed;
        QSignalSpy finished(m_worker.get(), &QInviteReviewSyn::s_FinquerySrvVer);
        QVERIFY(!m_worker->querySrvVer());
        QCOMPARE(finished.count(), 1);
        QVERIFY(m_cloud->Requests().isEmpty());
    }

    void aWrapperCalledWhileAnotherWaitsGetsItsOwnAnswer()
    {
        // The 300 ms delay keeps the first query waiting long enough for the second call to be
        // made. "times" 1 limits the rule to the first request; the second then gets the standing
        // image notice set below.
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kQueryPath}, {"times", 1}, {"delay_ms", 300},
                                            {"json", Invitation(3, 5)}}));
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "img"},
                                             {"reply", QJsonObject{{"res_code", 1}, {"type", "img"}, {"id", "9"}}}})
                    .value("ok").toBool());
        // Created before the first query, so that the lines for both requests and both answers are
        // collected.
        hxtest::QtMessageLog log;
        stRtnIvMsg inner;
        bool innerRan = false;
        // A zero timer fires as soon as events run, which can be inside the wait of the outer call
        // below.
        QTimer::singleShot(0, [&] {
            inner = m_worker->queryInviteStateAsync(Query(2));
            innerRan = true;
        });
        const stInviteState outer = m_worker->queryInviteState(Query(1));
        // Runs events until the inner call is done, which covers the case that the timer did not
        // fire during the outer call.
        QTRY_VERIFY(innerRan);
        QCOMPARE(outer.message, QStringLiteral("ok"));
        QCOMPARE(outer.followUp.content, QStringLiteral("Bewerten Sie uns"));
        QCOMPARE(inner.type, QStringLiteral("img"));
        QCOMPARE(inner.id, QStringLiteral("9"));
        QCOMPARE(m_cloud->RequestsUnder(kQueryPath).size(), 2);
        // One request at a time on the worker: the second goes out after the first's answer,
        // although the worker's thread ran events while it waited for that answer.
        QStringList steps;
        // Reduces the log to the order of sending and handling: a request line becomes "request",
        // and an answer line is cut to start at "handle". Overlapping requests would show two
        // "request" steps in a row.
        for (const QString& line : log.Lines()) {
            if (line.contains("request /pop_up/is_need") || line.contains("handle RevType_"))
                steps.append(line.contains("request") ? "request" : line.mid(line.indexOf("handle")));
        }
        QCOMPARE(steps, (QStringList{"request", "handle RevType_Need response", "request",
                                     "handle RevType_PopState response"}));
    }

    void waitsEndAtTheWebTimeoutWithTheStoredAnswer()
    {
        QVERIFY(m_cloud->Control(QJsonObject{{"op", "popup.answer"}, {"type", "img"},
                                             {"reply", QJsonObject{{"res_code", 1}, {"type", "img"}, {"id", "4"}}}})
                    .value("ok").toBool());
        const QString stored = Describe(m_worker->queryInviteStateAsync(Query(2)));
        // The first value is the limit of the wrappers' waits in milliseconds. The scripted answer
        // takes 3000 ms, so both calls below end at 300 ms without it.
        WebTimeouts::Set(300, 0, 0);
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kQueryPath}, {"delay_ms", 3000}, {"json", Invitation(3, 5)}}));
        // The notice wrapper falls back to the record with id 4. No invitation was received by
        // this worker, so the other wrapper returns an empty one.
        QCOMPARE(Describe(m_worker->queryInviteStateAsync(Query(2))), stored);
        QCOMPARE(Describe(m_worker->queryInviteState(Query(1))), Describe(stInviteState()));
    }

    void aWaitEndsNoSoonerThanTheWebTimeout()
    {
        // The answer is held back for 5000 ms so that it does not end the wait. A limit at or
        // above that would let the answer end the call, and the test would no longer measure the
        // time-out.
        QVERIFY(m_cloud->Script(QJsonObject{{"path", kQueryPath}, {"delay_ms", 5000}, {"json", Invitation(3, 5)}}));
        const int limitMs = hxtest::RoundSecondLimitMs(1000);
        WebTimeouts::Set(limitMs, 0, 0);
        // Started directly before the call, so the measured time includes the whole wait. Only the
        // lower bound is checked, since a busy machine can make the call take longer.
        QElapsedTimer elapsed;
        elapsed.start();
        m_worker->queryInviteState(Query(1));
        const qint64 tookMs = elapsed.elapsed();
        QVERIFY2(tookMs >= limitMs, qPrintable(QString("ended after %1 ms of %2").arg(tookMs).arg(limitMs)));
    }

private:
    // Members are destroyed in reverse order, so a worker still present would go before the cloud.
    // It would however outlive m_feed, which its lambda reads; cleanup() prevents that by
    // resetting the worker first.
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<QInviteReviewSyn> m_worker;
    QString m_feed;
};

HX_QTEST_MAIN(QInviteReviewSynTest)
#include "QInviteReviewSynTest.moc"
