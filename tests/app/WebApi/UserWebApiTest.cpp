/*
 * Drives the user API client against an in-process fake cloud and checks both directions: the
 * requests that go out, and how replies are turned into response structs. Qt Test runs the set-up
 * once to start the fake server, then clears it and signs in again before each test and each data
 * row. The tests seed or script the server first, call through the shared accessor, and compare
 * the parsed result. Table-driven cases feed malformed or partial replies to pin down the fallback
 * values.
 */
#include "WebApi/UserWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "WebApiTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// Leaves msg_category and top_count at their defaults, which the body comparison below shows to be
// 1 and 0. A test that wants another category has to set it on the returned request.
UserMessageRequest TopMessages(int offset, int pageSize)
{
    UserMessageRequest request;
    request.pagination.offset = offset;
    request.pagination.page_size = pageSize;
    request.content_type = "top";
    request.form_type = "promotion";
    request.user = "TERMINAL";
    request.area = "JP";
    request.category = "helmix";
    request.product_code = "A5230,A6150";
    request.device = "SN-1";
    request.app_version = "2.5.9";
    request.language = "ja-JP";
    return request;
}

// The pop-up id is derived from the message id, so Message(1, ...) carries 1001. Keeping the two
// apart lets a test notice if the parser reads one in place of the other.
QJsonObject Message(int id, qint64 createdAt)
{
    return QJsonObject{
        {"id", id}, {"type", 1}, {"created_at", createdAt}, {"end_time", 0},
        {"content", QJsonObject{{"pop_up_id", 1000 + id}, {"msg_type", "4"}, {"title", "T"},
                                {"content", "Text"},
                                {"img", QJsonObject{{"url", "https://img/a.png"}, {"width", 300}}},
                                {"thumbnail", QJsonObject{{"url", "https://img/t.jpg"}}},
                                {"link", QJsonObject{{"copy_writer", "more"},
                                                     {"url", QJsonObject{{"web", "https://w"}}}}}}}};
}

} // namespace

class UserWebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void callsGoOutAsTheirPathBodyAndHeaders();
    void messagesArePagedByTheFakeCloud();
    void menuReplies_data();
    void menuReplies();
    void messageReplies_data();
    void messageReplies();

private:
    // Fetches the client through this accessor so that it points at the fake server; it needs
    // m_cloud to exist already.
    UserWebApi& Api();
    std::unique_ptr<FakeCloud> m_cloud;
};

// Runs once before the tests. A failed QVERIFY2 here makes Qt Test skip the rest, so no test runs
// without a ready server.
void UserWebApiTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("JP");
}

// Qt Test calls this before every test function and again before every data row, so a reply
// scripted for one row does not answer the next. The client is a singleton that outlives each
// test, which is why the token and user id are set afresh.
void UserWebApiTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    Api().SetUserToken("user-token-user");
    Api().SetUserId("u-3");
}

UserWebApi& UserWebApiTest::Api()
{
    UserWebApi* api = UserWebApi::GetInstance();
    // Set on each access because the instance is shared by the whole process; the "/v1" prefix is
    // what makes the recorded targets start with "/v1/".
    api->SetBaseUrl(m_cloud->Url("app", "/v1"));
    return *api;
}

void UserWebApiTest::callsGoOutAsTheirPathBodyAndHeaders()
{
    // Nothing is scripted here, so the code 1 comes from the fake cloud's standard replies.
    QCOMPARE(Api().GetUserMenu().res_code, qint64(1));
    QCOMPARE(Api().GetMessages(UserMessageRequest()).res_code, qint64(1));
    QCOMPARE(Api().GetMessages(TopMessages(50, 50)).res_code, qint64(1));
    const QList<RecordedRequest> sent = m_cloud->Requests("app");
    // An exact count, so a retry or an extra request from the client would fail the test. It also
    // guards the indexing that follows.
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent[0].method, QString("GET"));
    QCOMPARE(sent[0].target, QString("/v1/user/user_menu"));
    QCOMPARE(sent[1].method, QString("POST"));
    QCOMPARE(sent[1].target, QString("/v1/message/get_message"));
    // Compared byte for byte, which works because QJsonObject keeps its keys sorted. A default
    // request still sends each field, with empty strings and zeros, except msg_category, which is
    // 1.
    QCOMPARE(sent[1].body,
             QByteArray(R"({"app_version":"","area":"","category":"","content_type":"","device":"",)"
                        R"("form_type":"","language":"","msg_category":1,)"
                        R"("pagination":{"offset":0,"page_size":0},"product_code":"","top_count":0,"user":""})"));
    QCOMPARE(sent[2].body,
             QByteArray(R"({"app_version":"2.5.9","area":"JP","category":"helmix","content_type":"top",)"
                        R"("device":"SN-1","form_type":"promotion","language":"ja-JP","msg_category":1,)"
                        R"("pagination":{"offset":50,"page_size":50},"product_code":"A5230,A6150",)"
                        R"("top_count":0,"user":"TERMINAL"})"));
    // The GET is checked along with the two POSTs, so the common headers, token and uid must not
    // depend on the request having a body.
    for (const RecordedRequest& request : sent) {
        for (const QString& name : webtest::DefaultHeaderNames())
            QVERIFY2(request.HasHeader(name), qPrintable(name));
        QCOMPARE(request.Header("token"), QString("user-token-user"));
        QCOMPARE(request.Header("uid"), QString("u-3"));
    }
}

void UserWebApiTest::messagesArePagedByTheFakeCloud()
{
    // Seeds three messages under category 1, the category TopMessages asks for by default. The
    // control reply must say "ok", otherwise later mismatches would be misleading.
    QVERIFY(m_cloud->Control({{"op", "user.messages"}, {"msg_category", 1},
                              {"items", QJsonArray{Message(1, 1700000003), Message(2, 1700000002),
                                                   Message(3, 1700000001)}}})
                .value("ok").toBool());
    QVERIFY(m_cloud->Control({{"op", "user.menu"}, {"msg", QJsonObject{{"red_dot", true}, {"top_red_dot", true}}}})
                .value("ok").toBool());
    const UserMessageDotResponse menu = Api().GetUserMenu();
    QVERIFY(menu.data.msg.red_dot);
    QVERIFY(menu.data.msg.top_red_dot);
    // Only two flags were set above, so this one must stay false; a parser that mixed up the three
    // dots would be caught here.
    QVERIFY(!menu.data.msg.sys_red_dot);
    QVERIFY(menu.data.msg.show);

    UserMessageResponse page = Api().GetMessages(TopMessages(0, 2));
    QCOMPARE(page.res_code, qint64(1));
    // The total counts the whole list, not the page: three messages are seeded, but a page size of
    // 2 returns two.
    QCOMPARE(page.data.search_total_count, qint64(3));
    QCOMPARE(page.data.items.size(), std::size_t(2));
    // This reference points into page, so it must not be used after page is assigned again below.
    const UserMessageItem& first = page.data.items[0];
    QCOMPARE(first.id, qint64(1));
    QCOMPARE(first.created_at, qint64(1700000003));
    QCOMPARE(first.content.pop_up_id, qint64(1001));
    QCOMPARE(first.content.msg_type, QString("4"));
    QCOMPARE(first.content.img.url, QString("https://img/a.png"));
    QCOMPARE(first.content.img.width, qint64(300));
    QCOMPARE(first.content.thumbnail.url, QString("https://img/t.jpg"));
    QCOMPARE(first.content.link.url.web, QString("https://w"));
    // The offset counts messages, not pages: skipping 2 of 3 leaves just the message with id 3,
    // although the page size allows two.
    page = Api().GetMessages(TopMessages(2, 2));
    QCOMPARE(page.data.items.size(), std::size_t(1));
    QCOMPARE(page.data.items[0].id, qint64(3));
    // No messages were seeded for category 2, so an empty page shows that the category reaches the
    // server and filters the list.
    UserMessageRequest system = TopMessages(0, 50);
    system.msg_category = 2;
    QCOMPARE(Api().GetMessages(system).data.items.size(), std::size_t(0));
}

// Each row gives a whole reply body and the values expected after parsing. Missing or wrongly
// typed parts must fall back to false and 0 while res_code is still read.
void UserWebApiTest::menuReplies_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<bool>("dot");
    QTest::addColumn<qint64>("count");

    QTest::newRow("no data") << QJsonObject{{"res_code", 1005}} << qint64(1005) << false << qint64(0);
    QTest::newRow("data without msg")
        << QJsonObject{{"res_code", 1}, {"data", QJsonObject{{"other", 1}}}} << qint64(1) << false << qint64(0);
    QTest::newRow("msg not an object")
        << QJsonObject{{"res_code", 1}, {"data", QJsonObject{{"msg", true}}}} << qint64(1) << false << qint64(0);
    // Numbers are accepted as text: "4" becomes 4.
    QTest::newRow("dots and a count as text")
        << QJsonObject{{"res_code", 1},
                       {"data", QJsonObject{{"msg", QJsonObject{{"sys_red_dot", true}, {"count", "4"}}}}}}
        << qint64(1) << true << qint64(4);
    // Flags are stricter than numbers: the string "true" is not converted and reads as false.
    QTest::newRow("a dot as text is false")
        << QJsonObject{{"res_code", 1}, {"data", QJsonObject{{"msg", QJsonObject{{"sys_red_dot", "true"}}}}}}
        << qint64(1) << false << qint64(0);
}

void UserWebApiTest::menuReplies()
{
    QFETCH(QJsonObject, reply);
    QFETCH(qint64, code);
    QFETCH(bool, dot);
    QFETCH(qint64, count);
    // The rule is tied to the menu path and replaces the body the server would otherwise send, so
    // it must be in place before the call.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/user/user_menu"}, {"json", reply}}));
    const UserMessageDotResponse menu = Api().GetUserMenu();
    QCOMPARE(menu.res_code, code);
    QCOMPARE(menu.data.msg.sys_red_dot, dot);
    QVERIFY(!menu.data.msg.red_dot);
    QVERIFY(!menu.data.msg.top_red_dot);
    QCOMPARE(menu.data.msg.count, count);
}

void UserWebApiTest::messageReplies_data()
{
    // Holds a server rule rather than just a body, so a row can give either a JSON reply or a bare
    // HTTP status.
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<qint64>("code");
    QTest::addColumn<int>("items");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("topCount");

    // A single object where an array belongs gives no items, yet the counts beside it, 9 and 2,
    // are still read.
    QTest::newRow("items an object: none, counts read")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1},
                                            {"data", QJsonObject{{"items", Message(1, 1)}, {"search_total_count", 9},
                                                                 {"top_count", 2}}}}}}
        << qint64(1) << 0 << qint64(9) << qint64(2);
    QTest::newRow("total as text")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"data", QJsonObject{{"search_total_count", "120"}}}}}}
        << qint64(1) << 0 << qint64(120) << qint64(0);
    // The string "x" is not dropped: it keeps its place as a default item, so the size is 2. The
    // total stays 0 because it is read from its own field, not from the number of items.
    QTest::newRow("a non-object item is an empty message")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1},
                                            {"data", QJsonObject{{"items", QJsonArray{Message(1, 1), "x"}}}}}}}
        << qint64(1) << 2 << qint64(0) << qint64(0);
    QTest::newRow("data an array")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"data", QJsonArray{1}}}}} << qint64(1) << 0
        << qint64(0) << qint64(0);
    // With no JSON body to take a code from, an HTTP 401 surfaces as the client's own code -204.
    QTest::newRow("lost sign-in") << QJsonObject{{"status", 401}} << qint64(-204) << 0 << qint64(0) << qint64(0);
}

void UserWebApiTest::messageReplies()
{
    QFETCH(QJsonObject, rule);
    QFETCH(qint64, code);
    QFETCH(int, items);
    QFETCH(qint64, total);
    QFETCH(qint64, topCount);
    // Added here so the rows need not repeat it; QFETCH makes a local copy, so the table is not
    // changed.
    rule.insert("path", "/v1/message/get_message");
    QVERIFY(m_cloud->Script(rule));
    const UserMessageResponse reply = Api().GetMessages(TopMessages(0, 50));
    QCOMPARE(reply.res_code, code);
    QCOMPARE(int(reply.data.items.size()), items);
    QCOMPARE(reply.data.search_total_count, total);
    QCOMPARE(reply.data.top_count, topCount);
    // Only the row with the non-object item expects two. It checks that the good message before it
    // is intact and that the bad one has zero ids.
    if (items == 2) {
        QCOMPARE(reply.data.items[0].content.pop_up_id, qint64(1001));
        QCOMPARE(reply.data.items[1].id, qint64(0));
        QCOMPARE(reply.data.items[1].content.pop_up_id, qint64(0));
    }
}

HX_QTEST_MAIN(UserWebApiTest)
#include "UserWebApiTest.moc"
