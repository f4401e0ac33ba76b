// The FAQ worker against the fake cloud's help service: the request it sends, how it reads the
// reply into its cache, when it asks again, and the FAQ rows that show the result.
#include "UI/Help/FeedbackFAQItem.h"
#include "UI/Help/FeedbackfaqText.h"
#include "UI/Help/QNetWorkOpSyn.h"

#include "Common/DeploymentSettings.h"
#include "HXViews/MessageViews/MessagePictureCache.h"
#include "HelpTestSupport.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/WebTimeouts.h"
#include "hxtest/QtTestMain.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using hxtest::RecordedRequest;

namespace {

// Encodes a real PNG, so a refusal in the limit tests is due to the size and not to broken data.
QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; filling it makes the bytes the same on each run.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one category in the service's form, with the answer wrapped in an object under "text". A
// null iconUrl leaves the "icon_url" key out altogether, while an empty but non-null string would
// still write it.
QJsonObject Category(const QString& name, const QString& iconUrl, const QList<QPair<QString, QString>>& questions)
{
    QJsonArray items;
    for (const auto& q : questions)
        items.append(QJsonObject{{"question", q.first}, {"answer", QJsonObject{{"text", q.second}}}});
    QJsonObject category{{"category", name}, {"faq_item", items}};
    if (!iconUrl.isNull())
        category.insert("icon_url", iconUrl);
    return category;
}

} // namespace

// Exercises the FAQ worker from request to display. getFaq() returns at once with whatever is
// cached and queues the product if there is nothing, so the tests poll it and count the requests
// the fake cloud recorded. Parsing and icon decoding are static and are tested directly on bytes.
// The last two tests put content into the widgets and click them. The worker is a singleton, so
// init() empties its cache.
class FaqWorkerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestCarriesTheFiveHeadersInOrder();
    void replyBodiesAreReadAsTheServiceMeansThem_data();
    void replyBodiesAreReadAsTheServiceMeansThem();
    void categoriesAndIconsComeTogether();
    void failedQueriesStayUncachedAndAreAskedAgain();
    void onePendingCodeMakesOneRequest();
    void resetDuringAQueryFetchesThatProductAgain();
    void aStalledRequestEndsAtTheTimeLimit();
    void iconsDecodeOnlyWithinTheirLimits_data();
    void iconsDecodeOnlyWithinTheirLimits();
    void repliesAndIconsOverTheirLimitsAreRefused();
    void categoriesQuestionsAndAnswersAreBounded();
    void questionRowsShowPlainTrimmedTextAndReportClicks();
    void categoryTileReportsItsProductAndCategory();

private:
    hxtest::FakeCloud& cloud() { return *m_rig->cloud; }
    faqSt WaitLoaded(const QString& code);
    // The requests recorded for one product. Counting them shows whether the worker answered from
    // its cache or went out again.
    QList<RecordedRequest> FaqRequests(const QString& code)
    {
        return cloud().RequestsUnder("/v1/help/faq/bar/" + code);
    }

    std::unique_ptr<helptest::HelpRig> m_rig;
};

void FaqWorkerTest::initTestCase()
{
    m_rig = std::make_unique<helptest::HelpRig>();
    QVERIFY2(cloud().IsReady(), qPrintable(cloud().Error()));
}

void FaqWorkerTest::init()
{
    QVERIFY(cloud().Clear());
    // The cache would otherwise carry over from test to test, and a product loaded earlier would
    // send no request at all.
    QNetWorkOpSyn::GetInstance()->resetFaq();
}

void FaqWorkerTest::cleanup()
{
    // Done here rather than in the test that shortens the limit, because cleanup() also runs after
    // a failed check has left the test early.
    WebTimeouts::Reset();
}

// Tries up to 400 times with 25 ms in between, about ten seconds in all. On a timeout it returns
// the entry with loaded still false, so callers check that flag themselves.
faqSt FaqWorkerTest::WaitLoaded(const QString& code)
{
    faqSt faq;
    // The worker answers from its cache; asking again is how the page waits too.
    for (int i = 0; i < 400 && !faq.loaded; ++i) {
        faq = QNetWorkOpSyn::GetInstance()->getFaq(code);
        if (!faq.loaded)
            QTest::qWait(25);
    }
    return faq;
}

void FaqWorkerTest::requestCarriesTheFiveHeadersInOrder()
{
    // Taken before the request, so that its time stamp, in whole seconds, must lie between this
    // value and the time of the check.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(WaitLoaded("A5230").loaded);
    const auto sent = FaqRequests("A5230");
    // However often WaitLoaded() asked, one request went out.
    QCOMPARE(sent.size(), 1);
    const RecordedRequest& request = sent[0];
    QCOMPARE(request.method, QString("GET"));
    QCOMPARE(request.target, QString("/v1/help/faq/bar/A5230"));
    QStringList order;
    for (const QString& name : request.HeaderNames()) {
        // The HTTP stack adds headers of its own, so the order is compared for these five alone.
        // Names are lowered because HTTP header names ignore case.
        if (QStringList{"content-type", "token", "language", "timestamp", "user-agent"}.contains(name.toLower()))
            order << name.toLower();
    }
    QCOMPARE(order, (QStringList{"content-type", "token", "language", "timestamp", "user-agent"}));
    QCOMPARE(request.Header("Content-Type"), QString("application/json"));
    QCOMPARE(request.Header("language"), QString("en-US"));
    QCOMPARE(request.Header("user-agent"), QString("Helmix-WIN-2.5.9"));
    const qint64 stamp = request.Header("timestamp").toLongLong();
    QVERIFY(stamp >= before && stamp <= QDateTime::currentSecsSinceEpoch());
    // The signed token: MD5 of the time stamp and the salt, also with nobody signed in.
    const QByteArray salted = (request.Header("timestamp") + DeploymentSettings::Value("Security/TokenSalt")).toLatin1();
    QCOMPARE(request.Header("token"), QString::fromLatin1(QCryptographicHash::hash(salted, QCryptographicHash::Md5).toHex()));
}

void FaqWorkerTest::replyBodiesAreReadAsTheServiceMeansThem_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("questionsOfFirst");
    QTest::addColumn<QStringList>("iconUrls");

    // The list keeps both "Setup" entries in their order, but their questions are merged under one
    // key, which the map sorts to a?, b?, c?. The icon of the later entry wins, and "Video",
    // without the key, gets no icon entry.
    const QJsonObject twice{{"res_code", 1}, {"data", QJsonArray{
        Category("Setup", "https://x/a.png", {{"b?", "B"}, {"a?", "A"}}),
        Category("Video", QString(), {{"v?", "V"}}),
        Category("Setup", "https://x/c.png", {{"c?", "C"}, {"a?", "A2"}})}}};
    QTest::newRow("a category given twice, questions by text")
        << QJsonDocument(twice).toJson() << true << QStringList{"Setup", "Video", "Setup"}
        << QStringList{"a?", "b?", "c?"} << QStringList{"Setup=https://x/c.png"};
    // An empty but valid FAQ: accepted, with no categories. A product without questions is no
    // error.
    QTest::newRow("success without data") << QByteArray(R"({"res_code":1})") << true << QStringList()
                                          << QStringList() << QStringList();
    QTest::newRow("res_code 0") << QByteArray(R"({"res_code":0,"data":[]})") << false << QStringList()
                                << QStringList() << QStringList();
    // The number 1 is required. The text "1" is not converted, so such a reply counts as a
    // failure.
    QTest::newRow("res_code as text") << QByteArray(R"({"res_code":"1","data":[]})") << false << QStringList()
                                      << QStringList() << QStringList();
    QTest::newRow("no res_code") << QByteArray(R"({"data":[]})") << false << QStringList() << QStringList()
                                 << QStringList();
    QTest::newRow("an array") << QByteArray("[]") << false << QStringList() << QStringList() << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QStringList() << QStringList() << QStringList();
    // A category without a name is kept under the empty string, and a question without an answer
    // still appears.
    QTest::newRow("missing keys read as empty")
        << QByteArray(R"({"res_code":1,"data":[{"faq_item":[{"question":"q"}]}]})") << true << QStringList{""}
        << QStringList{"q"} << QStringList();
}

void FaqWorkerTest::replyBodiesAreReadAsTheServiceMeansThem()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    faqSt faq;
    // A marker to show that a refused reply leaves the caller's data as it was, instead of half
    // overwritten.
    faq.categories << "untouched";
    QMap<QString, QString> icons;
    QCOMPARE(QNetWorkOpSyn::ParseReply(body, faq, icons), accepted);
    if (!accepted) {
        QCOMPARE(faq.categories, QStringList{"untouched"});
        return;
    }
    QTEST(QStringList(faq.categories), "categories");
    if (!faq.categories.isEmpty()) {
        QTEST(QStringList(faq.items.value(faq.categories.first()).keys()), "questionsOfFirst");
        // One entry per distinct name: the row with "Setup", "Video", "Setup" has three categories
        // but two entries here.
        QCOMPARE(faq.items.size(), QSet<QString>(faq.categories.begin(), faq.categories.end()).size());
    }
    QStringList iconList;
    // A QMap is walked in key order, so the joined strings can be compared as a list.
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it)
        iconList << it.key() + "=" + it.value();
    QTEST(iconList, "iconUrls");
    if (faq.items.contains("Setup"))
        QCOMPARE(faq.items["Setup"]["a?"], QString("A2")); // an equal question: the later answer
}

void FaqWorkerTest::categoriesAndIconsComeTogether()
{
    const QString icon = cloud().Url("storage", "/help/icons/");
    QVERIFY(cloud().Control({{"op", "storage.put"}, {"path", "/help/icons/a.png"},
                             {"body_b64", QString::fromLatin1(Png(32, 32).toBase64())}}).value("ok").toBool());
    // Two entries share a name, one icon address leads to nothing, and the last category has
    // neither icon nor questions.
    const QJsonObject reply{{"res_code", 1}, {"data", QJsonArray{
        Category("Audio", icon + "a.png", {{"q1", "a1"}}),
        Category("Gone", icon + "missing.png", {{"q2", "a2"}}),
        Category("Audio", icon + "a.png", {{"q3", "a3"}}),
        Category("Plain", QString(), {})}}};
    QVERIFY(cloud().Control({{"op", "help.faq"}, {"code", "A5110"}, {"reply", reply}}).value("ok").toBool());
    const faqSt faq = WaitLoaded("A5110");
    QVERIFY(faq.loaded);
    QCOMPARE(faq.categories, (QList<QString>{"Audio", "Gone", "Audio", "Plain"}));
    QCOMPARE(faq.items.value("Audio").keys(), (QList<QString>{"q1", "q3"}));
    // A missing icon costs just the picture: "Gone" stays in the list and has no key here. The
    // icons are checked right after loaded turned true, with no further wait, so they must be in
    // place by then.
    QCOMPARE(faq.icons.keys(), QList<QString>{"Audio"});
    QCOMPARE(faq.icons.value("Audio").size(), QSize(32, 32));
    // Icons go out with the user agent alone.
    const auto iconRequests = cloud().RequestsUnder("/help/icons/a.png");
    QVERIFY(!iconRequests.isEmpty());
    QCOMPARE(iconRequests[0].Header("user-agent"), QString("Helmix-WIN-2.5.9"));
    QVERIFY(!iconRequests[0].HasHeader("token"));
}

void FaqWorkerTest::failedQueriesStayUncachedAndAreAskedAgain()
{
    // With times at 1 the scripted failure answers one request; later ones get the fake service's
    // default FAQ, "Setup" and "Video".
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5114"}, {"times", 1},
                                       {"json", QJsonObject{{"res_code", 0}, {"message", "later"}}}}));
    QVERIFY(!QNetWorkOpSyn::GetInstance()->getFaq("A5114").loaded);
    // Waits until the failing request has arrived, so that the next look is known to come after
    // it.
    QTRY_COMPARE(FaqRequests("A5114").size(), 1);
    // Not cached: the next look queues the product again and the default FAQ arrives.
    const faqSt faq = WaitLoaded("A5114");
    QVERIFY(faq.loaded);
    // Exactly two: the failure and one repeat. A third would mean that polling starts requests of
    // its own while one is pending.
    QCOMPARE(FaqRequests("A5114").size(), 2);
    QCOMPARE(faq.categories, (QList<QString>{"Setup", "Video"}));
    // Cached now: no further request.
    QVERIFY(QNetWorkOpSyn::GetInstance()->getFaq("A5114").loaded);
    QCOMPARE(FaqRequests("A5114").size(), 2);
}

void FaqWorkerTest::onePendingCodeMakesOneRequest()
{
    // The delay keeps the query pending over both calls below; with a quick reply the second might
    // find the entry cached and prove nothing. The empty data still counts as loaded.
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5116"}, {"times", 1}, {"delay_ms", 300},
                                       {"json", QJsonObject{{"res_code", 1}, {"data", QJsonArray()}}}}));
    QNetWorkOpSyn* worker = QNetWorkOpSyn::GetInstance();
    QVERIFY(!worker->getFaq("A5116").loaded);
    QVERIFY(!worker->getFaq("A5116").loaded);
    // This polls getFaq() many times more while the query runs, and still one request is counted.
    QTRY_VERIFY(worker->getFaq("A5116").loaded);
    QCOMPARE(FaqRequests("A5116").size(), 1);
}

void FaqWorkerTest::resetDuringAQueryFetchesThatProductAgain()
{
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5232"}, {"times", 1}, {"delay_ms", 500},
                                       {"json", QJsonObject{{"res_code", 1}, {"data", QJsonArray{
                                           Category("Old", QString(), {})}}}}}));
    QNetWorkOpSyn* worker = QNetWorkOpSyn::GetInstance();
    QVERIFY(!worker->getFaq("A5232").loaded);
    // The reset has to hit a running query, so the request must have reached the service first.
    // The 500 ms delay leaves time for it.
    QTRY_COMPARE(FaqRequests("A5232").size(), 1);
    worker->resetFaq();
    // The running query still lands, then the same product is fetched once more.
    QTRY_COMPARE(FaqRequests("A5232").size(), 2);
    // Waits for the content and not for the loaded flag, since an entry holding "Old" could be
    // flagged as loaded as well. The outdated reply must not stay in the cache.
    QTRY_VERIFY(worker->getFaq("A5232").categories == (QList<QString>{"Setup", "Video"}));
    QCOMPARE(FaqRequests("A5232").size(), 2);
}

void FaqWorkerTest::aStalledRequestEndsAtTheTimeLimit()
{
    // 300 ms against a reply that takes 3000, so the limit ends the request long before the answer
    // would come.
    WebTimeouts::Set(300, 0, 0);
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5244"}, {"times", 1}, {"delay_ms", 3000},
                                       {"json", QJsonObject{{"res_code", 1}, {"data", QJsonArray()}}}}));
    // The stalled query fails; the next look asks again and gets the default FAQ.
    const faqSt faq = WaitLoaded("A5244");
    QVERIFY(faq.loaded);
    QCOMPARE(faq.categories, (QList<QString>{"Setup", "Video"}));
    // The stalled request and its one repeat. The ten seconds of WaitLoaded() leave room for the
    // limit to pass and the second query to finish.
    QCOMPARE(FaqRequests("A5244").size(), 2);
}

void FaqWorkerTest::iconsDecodeOnlyWithinTheirLimits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("kept");
    QTest::newRow("small png") << Png(60, 60) << true;
    // Just one side is at the limit; a height of 8 keeps the picture small. This row and the next
    // fix the boundary: MaxSide() itself is allowed, one pixel more is not.
    QTest::newRow("at the side limit") << Png(MessagePictureCache::MaxSide(), 8) << true;
    QTest::newRow("wider than the limit") << Png(MessagePictureCache::MaxSide() + 1, 8) << false;
    QTest::newRow("not a picture") << QByteArray("not a picture") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Qt's icon reader allocates the 2 GiB this 30-byte file announces.
    QTest::newRow("icon file announcing 2 GiB")
        << QByteArray::fromHex("00000200020002000200800000000000ffffff2100ff89504e470d0a1a0a") << false;
    // A 2x2 frame on a 55551x216 logical screen, which Qt's reader makes the picture's size.
    QTest::newRow("GIF screen wider than the limit")
        << QByteArray::fromBase64("R0lGODlh/9jYAIAAAAAAAP///yHHBAAAAAAALAAAAAACAAIAAAICRNgAOw==") << false;
    // The PNG at the front is valid and the zeros follow its end, so nothing but the byte count
    // can refuse it. The total exceeds the limit by the length of that PNG.
    QTest::newRow("too many bytes") << Png(8, 8) + QByteArray(MessagePictureCache::MaxBytes(), '\0') << false;
}

void FaqWorkerTest::iconsDecodeOnlyWithinTheirLimits()
{
    QFETCH(QByteArray, body);
    // A refused icon is a null picture, so callers test isNull() and get no separate error.
    QTEST(!QNetWorkOpSyn::DecodeIcon(body).isNull(), "kept");
}

void FaqWorkerTest::repliesAndIconsOverTheirLimitsAreRefused()
{
    // Puts the limits back when the test ends, also when a failed check returns early. The
    // settings are not reset by init() or cleanup(), so without this the low values would spoil
    // the tests that follow.
    struct Restore {
        hxtest::FakeCloud& cloud;
        ~Restore()
        {
            cloud.SetSetting("Limits/JsonReplyMaxBytes", "4194304");
            cloud.SetSetting("Messages/PictureMaxBytes", "10485760");
        }
    } restore{cloud()};
    cloud().SetSetting("Limits/JsonReplyMaxBytes", "20000");
    cloud().SetSetting("Messages/PictureMaxBytes", "3000");
    const QString icons = cloud().Url("storage", "/help/limits/");
    // Both files hold the same valid PNG. The large one has 4000 zeros behind it, which takes it
    // over the 3000-byte limit while its picture stays tiny.
    for (const auto& icon : {qMakePair(QString("small.png"), Png(8, 8)),
                             qMakePair(QString("large.png"), Png(8, 8) + QByteArray(4000, '\0'))})
        QVERIFY(cloud().Control({{"op", "storage.put"}, {"path", "/help/limits/" + icon.first},
                                 {"body_b64", QString::fromLatin1(icon.second.toBase64())}}).value("ok").toBool());
    // An answer of 1000 characters keeps this reply well below the 20000 bytes allowed, so only
    // the icon limit comes into play.
    const QJsonObject small{{"res_code", 1}, {"data", QJsonArray{
        Category("Small", icons + "small.png", {{"q", QString(1000, 'a')}}),
        Category("Large", icons + "large.png", {{"q", "a"}})}}};
    QVERIFY(cloud().Control({{"op", "help.faq"}, {"code", "A5121"}, {"reply", small}}).value("ok").toBool());
    const faqSt faq = WaitLoaded("A5121");
    QVERIFY(faq.loaded);
    // The icon over the limit is left out, and the FAQ is loaded all the same.
    QCOMPARE(faq.icons.keys(), QList<QString>{"Small"});

    // A reply over the JSON limit is no FAQ.
    const QJsonObject large{{"res_code", 1}, {"data", QJsonArray{Category("Big", QString(), {{"q", QString(30000, 'a')}})}}};
    QVERIFY(cloud().Script(QJsonObject{{"path", "/v1/help/faq/bar/A5122"}, {"times", 1}, {"json", large}}));
    QVERIFY(!QNetWorkOpSyn::GetInstance()->getFaq("A5122").loaded);
    // The refused reply is not cached: the next look asks again and gets the default FAQ.
    const faqSt next = WaitLoaded("A5122");
    QVERIFY(next.loaded);
    QCOMPARE(FaqRequests("A5122").size(), 2);
    QCOMPARE(next.categories, (QList<QString>{"Setup", "Video"}));
}

void FaqWorkerTest::categoriesQuestionsAndAnswersAreBounded()
{
    // The same guard as in the test before: it restores the three limits on every way out of the
    // function.
    struct Restore {
        hxtest::FakeCloud& cloud;
        ~Restore()
        {
            cloud.SetSetting("Limits/FaqCategoriesMax", "200");
            cloud.SetSetting("Limits/FaqQuestionsMax", "200");
            cloud.SetSetting("Limits/FaqAnswerMaxChars", "5000");
        }
    } restore{cloud()};
    cloud().SetSetting("Limits/FaqCategoriesMax", "3");
    cloud().SetSetting("Limits/FaqQuestionsMax", "2");
    cloud().SetSetting("Limits/FaqAnswerMaxChars", "5");
    // Six categories against a limit of 3, each with three different questions against a limit of
    // 2. The fourth item repeats q1, to see what a full category does with a question it already
    // has.
    QJsonArray data;
    for (int i = 0; i < 6; ++i)
        data.append(Category(QString("C%1").arg(i), QString(), {{"q1", "short"}, {"q2", "longer answer"}, {"q3", "x"},
                                                                {"q1", "again"}}));
    faqSt faq;
    QMap<QString, QString> icons;
    // Called directly on the bytes, with no query, so the limits are seen to hold in the parser
    // itself.
    QVERIFY(QNetWorkOpSyn::ParseReply(QJsonDocument(QJsonObject{{"res_code", 1}, {"data", data}}).toJson(), faq, icons));
    QCOMPARE(faq.categories, (QList<QString>{"C0", "C1", "C2"}));
    QCOMPARE(faq.items.size(), 3);
    // The first questions stay (a repeated one still takes its later answer); answers are cut.
    QCOMPARE(faq.items.value("C0").keys(), (QList<QString>{"q1", "q2"}));
    QCOMPARE(faq.items.value("C0").value("q1"), QString("again"));
    // "longer answer" is cut to its first five characters, while "again" has exactly five and
    // stays whole.
    QCOMPARE(faq.items.value("C0").value("q2"), QString("longe"));
}

void FaqWorkerTest::questionRowsShowPlainTrimmedTextAndReportClicks()
{
    auto tracker = CreateEventTrack(QString(), QString(), QString(), QString());
    FeedbackfaqText row(tracker, "A5230");
    // Blanks and line breaks at both ends must go, and the tags have to stay visible as text.
    row.setContent("Setup", "  <b>Why?</b>\n", "\n Because.  ");
    auto* question = row.findChild<QLabel*>("label_text");
    auto* answer = row.findChild<QLabel*>("label_content");
    QCOMPARE(question->text(), QString("<b>Why?</b>"));
    // A QLabel left to detect the format could render the tags as markup; plain text shows what
    // the service sent, character by character.
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QCOMPARE(answer->text(), QString("Because."));
    QVERIFY(!row.isAnswerShown());
    // A copy of the icon while the row is closed. Taken by value, it stays the same when the label
    // changes its picture.
    const QPixmap closed = row.findChild<QLabel*>("label_icon")->pixmap(Qt::ReturnByValue);

    row.show();
    QWidget* up = row.findChild<QWidget*>("widget_up");
    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(row.isAnswerShown());
    // Compared as images because QPixmap has no comparison of its own.
    QVERIFY(row.findChild<QLabel*>("label_icon")->pixmap(Qt::ReturnByValue).toImage() != closed.toImage());
    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(!row.isAnswerShown());
    // 1803 on both clicks with the row's product and category; the older answer event once.
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_FAQ_UNFOLD_CLICK", "Setup"), 2);
    // Events reach the cloud some time after the click, hence the polling. Two clicks, one to open
    // and one to close, make two unfold events, while the answer event stays at one.
    QTRY_COMPARE(helptest::CountEvents(helptest::SentEvents(cloud()), "APP_HELP_CLICK_ANSWER"), 1);
    for (const auto& event : helptest::SentEvents(cloud())) {
        if (event.name == "APP_HELP_FAQ_UNFOLD_CLICK")
            QCOMPARE(event.sn, QString("A5230"));
    }
}

void FaqWorkerTest::categoryTileReportsItsProductAndCategory()
{
    FeedbackFAQItem tile;
    // Twice as wide as the label, so it is halved to 60 x 30. Scaling without the aspect would
    // give 60 x 60 and fail below.
    QPixmap icon(120, 60);
    icon.fill(Qt::blue);
    tile.setData("Setup", icon, "A5230");
    QCOMPARE(tile.getID(), QString("A5230"));
    QCOMPARE(tile.getText(), QString("Setup"));
    // Scaled into the 60 x 60 icon label, keeping its aspect.
    QCOMPARE(tile.findChild<QLabel*>("label_icon")->pixmap(Qt::ReturnByValue).size(), QSize(60, 30));
    QSignalSpy clicked(&tile, &FeedbackFAQItem::sigClicked);
    tile.show();
    QTest::mouseClick(tile.findChild<QWidget*>("pushButton"), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // The signal gives the product first and the category second, the reverse of their order in
    // setData(). Both are strings, so a mix-up would compile without a word.
    QCOMPARE(clicked[0], (QVariantList{"A5230", "Setup"}));
}

HX_QTEST_MAIN(FaqWorkerTest)
#include "FaqWorkerTest.moc"
