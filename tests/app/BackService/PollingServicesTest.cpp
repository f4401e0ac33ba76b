/*
 * Runs the message and warranty services against a scripted FakeCloud and checks how each treats
 * good and failed replies. The message service goes on polling after both and signals only the
 * good ones, while the warranty service repeats after a failure and ends at its first success.
 * Signals are read through QueuedSignalLog, so they show up only once the test thread processes
 * events.
 */
#include "BackService/MessageService.h"
#include "BackService/WarrantyService.h"

#include "WebApi/AppWebApi.h"
#include "WebApi/UserWebApi.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "QueuedSignalLog.h"
#include "hxtest/QtTestMain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using hxtest::FakeCloud;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

using Badges = std::tuple<bool, bool, bool>;

// Answers one request only ("times" is 1), so the next request reaches the next rule of the
// script. The flags stand in the order in which MessageRedDot is expected to pass them.
QJsonObject MenuReply(bool redDot, bool sysRedDot, bool topRedDot)
{
    return QJsonObject{{"path", "/v1/user/user_menu"},
                       {"times", 1},
                       {"json", QJsonObject{{"res_code", 1},
                                            {"message", "success"},
                                            {"data", QJsonObject{{"msg", QJsonObject{{"count", 3},
                                                                                    {"red_dot", redDot},
                                                                                    {"show", true},
                                                                                    {"sys_red_dot", sysRedDot},
                                                                                    {"top_red_dot", topRedDot}}}}}}}};
}

} // namespace

class PollingServicesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void badgesComeInOrderAndFailuresAreSkipped();
    void theWarrantyIsAskedForUntilTheFirstSuccess_data();
    void theWarrantyIsAskedForUntilTheFirstSuccess();

private:
    std::unique_ptr<FakeCloud> m_cloud;
};

void PollingServicesTest::initTestCase()
{
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    UserWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    AppWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
}

void PollingServicesTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
}

void PollingServicesTest::badgesComeInOrderAndFailuresAreSkipped()
{
    // The first five rules serve one request each; the last has no "times" and answers all later
    // ones. Requests 1 and 5 therefore bring badges, 2 to 4 fail in different ways, and from 6 on
    // the answer is 503.
    QVERIFY(m_cloud->Script(QJsonArray{
        MenuReply(true, false, true),
        QJsonObject{{"path", "/v1/user/user_menu"}, {"times", 1}, {"status", 500}},
        QJsonObject{{"path", "/v1/user/user_menu"}, {"times", 1}, {"json", QJsonObject{{"res_code", 1005}}}},
        QJsonObject{{"path", "/v1/user/user_menu"}, {"times", 1}, {"drop", "no_reply"}},
        MenuReply(false, true, false),
        QJsonObject{{"path", "/v1/user/user_menu"}, {"status", 503}},
    }));
    MessageService service;
    QCOMPARE(service.IntervalMs(), qint64(600000));
    service.SetInterval(0);
    QueuedSignalLog<bool, bool, bool> badges(&service, &MessageService::MessageRedDot);
    service.Start();
    // Steps run one after another, so a seventh request means the fifth reply has been dealt with
    // and both badges have been emitted. It also shows that polling outlasts the failures.
    QTRY_VERIFY(m_cloud->RequestsUnder("/v1/user/user_menu").size() >= 7);
    QVERIFY(!service.IsStopped());
    service.Stop();
    // The emissions are queued to this thread; any still waiting must be delivered before they are
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(badges.Count(), 2);
    QCOMPARE(badges.At(0), Badges(true, false, true));
    QCOMPARE(badges.At(1), Badges(false, true, false));
}

void PollingServicesTest::theWarrantyIsAskedForUntilTheFirstSuccess_data()
{
    QTest::addColumn<QJsonObject>("failure");
    QTest::newRow("HTTP 500") << QJsonObject{{"status", 500}};
    QTest::newRow("res_code 0") << QJsonObject{{"json", QJsonObject{{"res_code", 0}, {"message", "later"}}}};
    QTest::newRow("no reply") << QJsonObject{{"drop", "no_reply"}};
}

void PollingServicesTest::theWarrantyIsAskedForUntilTheFirstSuccess()
{
    QFETCH(QJsonObject, failure);
    failure.insert("path", "/v1/help/warranty/online");
    // Three failures, after which the cloud gives its own answer for this path: 3 + 1 = 4 requests
    // in all.
    failure.insert("times", 3);
    QVERIFY(m_cloud->Script(failure));
    WarrantyService service;
    // At the initial 10 s the three repeats would take about 30 s, longer than the 20 s wait
    // below, hence the interval of 0.
    QCOMPARE(service.IntervalMs(), qint64(10000));
    service.SetInterval(0);
    QueuedSignalLog<QString> urls(&service, &WarrantyService::warrantyInfoChanged);
    service.Start();
    // The service has to end without a Stop. This wait processes no events, so the queued signal
    // is delivered only in the QTRY_COMPARE that follows.
    QVERIFY(service.wait(20000));
    QVERIFY(service.IsStopped());
    QTRY_COMPARE(urls.Count(), 1);
    QCOMPARE(std::get<0>(urls.At(0)), m_cloud->Url("storage", "/help/warranty.html"));
    QCOMPARE(m_cloud->RequestsUnder("/v1/help/warranty/online").size(), 4);
}

HX_QTEST_MAIN(PollingServicesTest)
#include "PollingServicesTest.moc"
