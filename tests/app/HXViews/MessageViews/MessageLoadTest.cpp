// The message centre's loads against the fake cloud: paging of both categories, failures that
// leave the store and the rows alone, the picture cache with its ETag test and its refusals, the
// store's entries, the rows' rebuild rules, and loads that overlap or outlive their page.

#include "MessageTestSupport.h"

#include "HXViews/MessageViews/HXMessageItemView.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "HXViews/MessageViews/MessageLoader.h"

#include "Controls/HXListPanel.h"
#include "WebApi/WebTimeouts.h"

#include "hxtest/LogCapture.h"
#include "hxtest/QtTestMain.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLabel>
#include <QThreadPool>
#include <QtTest>

using namespace messagetest;

namespace {

// Serves both as the filter for recorded requests and as the path of scripted replies.
const QString kMessagePath = "/v1/message/get_message";

// Builds messages whose time grows with the index, so the service sends them oldest first while
// the store lists them newest first. Numbered(3) has ids 1, 2, 3 and pop-up ids 1001, 1002, 1003,
// and is stored as 1003, 1002, 1001.
QList<Message> Numbered(int count, qint64 firstId = 1)
{
    QList<Message> messages;
    for (int i = 0; i < count; ++i) {
        Message message;
        message.id = firstId + i;
        // The pop-up id becomes the stored MessageId. The offset of 1000 keeps it apart from the
        // message id, so a check shows which of the two was used.
        message.popUpId = 1000 + firstId + i;
        message.createdAt = 1700000000 + i;
        message.text = QString("message %1").arg(firstId + i);
        messages << message;
    }
    return messages;
}

// The requests of one category, in arrival order.
QList<QJsonObject> MessageBodies(hxtest::FakeCloud& cloud, int msgCategory)
{
    QList<QJsonObject> bodies;
    for (const hxtest::RecordedRequest& request : cloud.RequestsUnder(kMessagePath))
        if (request.JsonBody().value("msg_category").toInt() == msgCategory)
            bodies << request.JsonBody();
    return bodies;
}

// Reads the list the store holds in memory, in stored order; ReadStoreFile looks at the disk
// instead.
QList<qint64> StoredIds(const std::shared_ptr<UserMessageStore>& store, MessageCategory category)
{
    QList<qint64> ids;
    for (const UserMessageItemEx& entry : store->GetConfig()->Items(category))
        ids << entry.MessageId;
    return ids;
}

// The store file as the next start would read it.
UserMessageConfig ReadStoreFile()
{
    // Text that is not valid JSON reaches FromJson as an empty object and raises no error, so
    // callers check the list sizes.
    UserMessageConfig config;
    config.FromJson(QJsonDocument::fromJson(ReadAll(UserMessageConfigPath())).object());
    return config;
}

// The total is passed apart from the messages, so a reply can announce more than it carries: 50
// messages with a total of 60 make the loader ask for a second page.
QJsonObject PageReply(const QList<Message>& messages, qint64 total)
{
    return QJsonObject{{"res_code", 1},
                       {"message", "success"},
                       {"data", QJsonObject{{"items", Items(messages)}, {"search_total_count", total}, {"top_count", 0}}}};
}

// Gives lower-case hex without quotes; the ETag test adds the quotes that belong to the header
// value.
QString Md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and each row of
// its _data slot. The tests share one fixture, so a test that changes a cloud setting sets it back
// itself, while init resets timeouts and the user token.
class MessageLoadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagingAsksForEveryPageOfBothCategories_data();
    void pagingAsksForEveryPageOfBothCategories();
    void aFailedPageLeavesTheStoreAndTheRows_data();
    void aFailedPageLeavesTheStoreAndTheRows();
    void storedEntriesAreOnePerMessageNewestFirst();
    void textsOverTheLimitAreCutBeforeTheyAreStored();
    void picturesAreDownloadedOnceThenRevalidated();
    void aLowerCaseEtagStillSavesTheDownload();
    void aPictureThatCannotBeCachedDropsItsMessage_data();
    void aPictureThatCannotBeCachedDropsItsMessage();
    void aFailedDownloadKeepsTheCachedPicture();
    void aTopListThatIsNotAnArrayStillReadsSystem();
    void rowsAreRebuiltOnlyWhenTheListChanged();
    void aRefreshDuringABuildRestartsIt();
    void bothPagesLoadAtOnce();
    void aPageOrTheDialogMayGoMidLoad();

private:
    Fixture m_fixture;
};

void MessageLoadTest::initTestCase()
{
    // The devices are saved after the fixture has started and stay for the whole run. The paging
    // test expects "A5120,A5236" as product_code, so A512 is saved to show that it is left out of
    // the request.
    QVERIFY(m_fixture.Start());
    for (const char* code : {"A5120", "A512", "A5236"}) {
        HXDeviceInfo device;
        device.Name = QString("Helmix %1").arg(code);
        device.ProductCode = code;
        device.SN = QString("SN-%1").arg(code);
        AppConfig::SaveConnectedDeviceInfo(device);
    }
    // This serial number belongs to none of the three saved devices, so the "device" field of a
    // request shows that it was taken from this setting and not from the device list.
    AppConfig::SetLastDeviceSN("SN-LAST");
}

// Undoes what single tests change: the failure test shortens the timeouts and the store entry test
// sets a user token. Without this, both would carry over into the tests that follow.
void MessageLoadTest::init()
{
    QVERIFY(m_fixture.Reset());
    WebTimeouts::Reset();
    UserWebApi::GetInstance()->SetUserToken(QString());
}

// Waits for work still in the thread pool, so that a load left over from one test cannot write
// files or send requests during the next.
void MessageLoadTest::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
}

// Each row gives the number of messages on the service and the offsets the loader must ask for, in
// order, with pages of 50.
void MessageLoadTest::pagingAsksForEveryPageOfBothCategories_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("offsets");
    // An empty category still costs one request, as the loader learns from the reply that there is
    // nothing.
    QTest::newRow("none") << 0 << QList<int>{0};
    // A full page is not taken for the last one: after 50 and 50 messages a third request goes out
    // at offset 100, where none are left. With 120 messages the same offsets are asked, and the
    // third page holds 20.
    QTest::newRow("two full pages") << 100 << QList<int>{0, 50, 100};
    QTest::newRow("120") << 120 << QList<int>{0, 50, 100};
    // Loading stops at 1000 messages however many the service has: 20 pages, with offsets 0 to
    // 950, and no request at 1000.
    QList<int> twenty;
    for (int offset = 0; offset < 1000; offset += 50)
        twenty << offset;
    QTest::newRow("5000") << 5000 << twenty;
}

// Puts the same messages in both categories and loads them one after the other through one store.
// The requests are told apart by msg_category, and the file is checked at the end, when both lists
// have been saved.
void MessageLoadTest::pagingAsksForEveryPageOfBothCategories()
{
    QFETCH(int, total);
    QFETCH(QList<int>, offsets);
    const QList<Message> messages = Numbered(total);
    QVERIFY(m_fixture.SetMessages(1, Items(messages)));
    QVERIFY(m_fixture.SetMessages(2, Items(messages)));
    auto store = NewStore();
    for (MessageCategory category : {MessageCategory::Top, MessageCategory::System}) {
        const int msgCategory = category == MessageCategory::Top ? 1 : 2;
        HXMessageContentView page(category, store, Logger());
        QVERIFY(Load(page));
        const QList<QJsonObject> bodies = MessageBodies(m_fixture.Cloud(), msgCategory);
        QCOMPARE(bodies.size(), offsets.size());
        for (int i = 0; i < bodies.size(); ++i) {
            // The body is compared as a whole, so a field that is missing, added or of another
            // JSON type fails the test as well as a wrong value.
            const QJsonObject expected{
                {"pagination", QJsonObject{{"offset", offsets[i]}, {"page_size", 50}}},
                {"top_count", 0},
                {"msg_category", msgCategory},
                {"form_type", "promotion"},
                {"content_type", category == MessageCategory::Top ? "top" : "system"},
                {"user", AppConfig::GetTerminalId()},
                {"area", AppConfig::GetCountry()},
                {"category", "helmix"},
                {"product_code", "A5120,A5236"},
                {"device", "SN-LAST"},
                {"app_version", AppConfig::GetAppVersion()},
                {"language", AppConfig::GetLanguage()},
            };
            QCOMPARE(bodies[i], expected);
        }
        const QList<qint64> ids = StoredIds(store, category);
        QCOMPARE(ids.size(), qMin(total, 1000));
        // Newest first: the service's order reversed.
        if (!ids.isEmpty()) {
            // With 120 messages the ids run from 1120 down to 1001. With 5000 the first 1000 in
            // the service's order are kept, so they run from 2000 down to 1001.
            QCOMPARE(ids.first(), qint64(1000 + qMin(total, 1000)));
            QCOMPARE(ids.last(), qint64(1001));
        }
        // Rows are built apart from the load, and there can be 1000 of them, hence the long limit.
        QVERIFY(WaitBuilt(page, 60000));
    }
    // Looks at the raw JSON because the key names and the array type matter here: both keys must
    // hold arrays even when the categories are empty.
    const QJsonObject file = QJsonDocument::fromJson(ReadAll(UserMessageConfigPath())).object();
    QVERIFY(file.value("TopMessageItems").isArray());
    QVERIFY(file.value("SystemMessageItems").isArray());
    QCOMPARE(file.value("SystemMessageItems").toArray().size(), qMin(total, 1000));
}

void MessageLoadTest::aFailedPageLeavesTheStoreAndTheRows_data()
{
    QTest::addColumn<QJsonObject>("failure");
    QTest::addColumn<bool>("secondPage");
    // The delayed reply is a valid success with an empty list. If the timeout did not end the
    // request first, the load would succeed and empty the store, and the test would notice.
    const QList<QPair<const char*, QJsonObject>> failures{
        {"500", QJsonObject{{"status", 500}}},
        {"timeout", QJsonObject{{"delay_ms", 1500}, {"json", PageReply({}, 0)}}},
        {"res_code 0", QJsonObject{{"json", QJsonObject{{"res_code", 0}, {"message", "no"}}}}},
        {"not JSON", QJsonObject{{"text", "<html>busy</html>"}}},
    };
    // Makes two rows of each failure, eight in all. On the first page nothing has arrived yet; on
    // the second, a good page is already in hand and has to be discarded.
    for (const auto& failure : failures) {
        QTest::newRow(qPrintable(QString("%1 on the first page").arg(failure.first))) << failure.second << false;
        QTest::newRow(qPrintable(QString("%1 on the second page").arg(failure.first))) << failure.second << true;
    }
}

// Loads three messages successfully, then makes a second load fail and checks that the file, the
// list in memory and the row widgets are what they were.
void MessageLoadTest::aFailedPageLeavesTheStoreAndTheRows()
{
    QFETCH(QJsonObject, failure);
    QFETCH(bool, secondPage);
    QVERIFY(m_fixture.SetMessages(1, Items(Numbered(3))));
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::Top, store, Logger());
    QVERIFY(Load(page));
    QVERIFY(WaitBuilt(page));
    const QByteArray before = ReadAll(UserMessageConfigPath());
    QVERIFY(!before.isEmpty());
    const QList<QWidget*> rows = page.List()->Items();
    // The list holds two more items than there are messages. They come after the message rows, so
    // the message at index i of the stored list is also at index i here.
    QCOMPARE(rows.size(), 3 + 2);

    const int sentBefore = MessageBodies(m_fixture.Cloud(), 1).size();
    // Shorter than the 1500 ms delay of the timeout row, so that request is given up before its
    // reply comes. init puts the normal values back.
    WebTimeouts::Set(500, 0, 0);
    QJsonArray rules;
    // This rule answers once, then the failure rule takes over, so their order matters. Its
    // messages would be stored as 1100 to 1149, which makes a half-finished load that was saved
    // easy to tell from the 1001 to 1003 already there.
    if (secondPage)
        rules.append(QJsonObject{{"path", kMessagePath}, {"times", 1}, {"json", PageReply(Numbered(50, 100), 60)}});
    failure.insert("path", kMessagePath);
    rules.append(failure);
    QVERIFY(m_fixture.Cloud().Script(rules));
    QVERIFY(!Load(page));
    // Counts the requests of the failed load alone. It also shows that a failed page is not asked
    // for again, as a retry would raise the count.
    QCOMPARE(MessageBodies(m_fixture.Cloud(), 1).size() - sentBefore, secondPage ? 2 : 1);
    QCOMPARE(ReadAll(UserMessageConfigPath()), before);
    QCOMPARE(StoredIds(store, MessageCategory::Top), (QList<qint64>{1003, 1002, 1001}));
    // Compares widget pointers, so rows rebuilt with the same content would fail here too.
    QCOMPARE(page.List()->Items(), rows);
    // isVisibleTo asks whether the row would show if the page did, so the check also works while
    // the page itself is not on screen.
    QVERIFY(!page.LoadingRow()->isVisibleTo(&page));
}

// Messages a and b share pop-up id 7 and become one entry, which carries the text and time of b,
// the newer one. c and d have no pop-up id and are stored under their own ids. By time, 300, 200
// and 50, the order is 7, 3, 4.
void MessageLoadTest::storedEntriesAreOnePerMessageNewestFirst()
{
    Message a;
    a.id = 1;
    a.popUpId = 7;
    a.createdAt = 100;
    a.text = "first of 7";
    Message b = a;
    b.id = 2;
    b.createdAt = 300;
    b.text = "second of 7";
    Message c;
    c.id = 3; // no pop-up id
    c.createdAt = 200;
    c.text = "three";
    Message d;
    d.id = 4; // no pop-up id either: stays apart from c
    d.createdAt = 50;
    d.text = "four";
    QVERIFY(m_fixture.SetMessages(2, Items({a, c, b, d})));
    // Entries loaded while a user token is set are marked as login messages, which is checked
    // below.
    UserWebApi::GetInstance()->SetUserToken("user-token");
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::System, store, Logger());
    QVERIFY(Load(page));

    const UserMessageConfig file = ReadStoreFile();
    // Only the system page was loaded, so the top list in the file stays empty.
    QCOMPARE(file.TopMessageItems.size(), std::size_t(0));
    const std::vector<UserMessageItemEx>& entries = file.SystemMessageItems;
    QList<qint64> ids;
    for (const UserMessageItemEx& entry : entries)
        ids << entry.MessageId;
    QCOMPARE(ids, (QList<qint64>{7, 3, 4}));
    QCOMPARE(entries[0].MessageItem.content.content, QString("second of 7"));
    QCOMPARE(entries[0].MessageItem.created_at, qint64(300));
    for (const UserMessageItemEx& entry : entries)
        QVERIFY(entry.IsLoginMessage);
    // Messages without pictures leave the cache alone.
    QCOMPARE(m_fixture.Cloud().Requests("storage").size(), 0);
    QVERIFY(!QFileInfo::exists(UserMessageImagesPath()));
}

// Lowers the limit to 1000 and loads one message that exceeds it in both text and title, and one
// whose text is exactly 1000 long and must stay whole.
void MessageLoadTest::textsOverTheLimitAreCutBeforeTheyAreStored()
{
    m_fixture.Cloud().SetSetting("Limits/MessageTextMaxChars", "1000");
    Message longText;
    longText.id = 1;
    longText.createdAt = 20;
    longText.msgType = "4";
    // A surrogate pair across the limit is not split.
    longText.text = QString(999, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(5000, 'b');
    longText.title = QString(3000, QLatin1Char('t'));
    Message shortText;
    shortText.id = 2;
    shortText.createdAt = 10;
    shortText.text = QString(1000, QLatin1Char('c'));
    QVERIFY(m_fixture.SetMessages(1, Items({longText, shortText})));
    auto store = NewStore();
    hxtest::LogCapture log;
    HXMessageContentView page(MessageCategory::Top, store, log.logger("HXMessageView"));
    QVERIFY(Load(page));
    // Set back before the checks, because a failed check leaves the test at once and the setting
    // would stay for later tests.
    m_fixture.Cloud().SetSetting("Limits/MessageTextMaxChars", "20000");

    const UserMessageConfig file = ReadStoreFile();
    QCOMPARE(file.TopMessageItems.size(), std::size_t(2));
    // The emoji takes two QChars, at positions 999 and 1000. A plain cut at 1000 would keep its
    // first half, so the text ends one earlier, at 999. The title has no pair at the limit and
    // keeps its full 1000.
    QCOMPARE(file.TopMessageItems[0].MessageItem.content.content, QString(999, QLatin1Char('a')));
    QCOMPARE(file.TopMessageItems[0].MessageItem.content.title, QString(1000, QLatin1Char('t')));
    QCOMPARE(file.TopMessageItems[1].MessageItem.content.content, shortText.text);
    // One line, for the message that was cut.
    QCOMPARE(int(log.lines().size()), 1);
    QVERIFY(log.contains("1000"));
}

// Loads the same message three times. The first load fetches both pictures, the second finds them
// unchanged, and the third finds the banner replaced on the server.
void MessageLoadTest::picturesAreDownloadedOnceThenRevalidated()
{
    const QByteArray red = PictureBytes(552, 200, Qt::red);
    const QByteArray blue = PictureBytes(552, 200, Qt::blue);
    const QByteArray icon = PictureBytes(40, 40, Qt::green);
    Message message;
    message.id = 1;
    message.popUpId = 41;
    message.createdAt = 10;
    message.msgType = "3";
    // The query must not get into the file name: the suffix comes from the path, which gives
    // "41.png".
    message.img = m_fixture.PutPicture("/msg/banner.png", red) + "?X-Signature=secret";
    message.thumbnail = m_fixture.PutPicture("/msg/icon.png", icon);
    QVERIFY(m_fixture.SetMessages(1, Items({message})));
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::Top, store, Logger());

    QVERIFY(Load(page));
    // Cached files are named after the pop-up id, with pictures and thumbnails in separate
    // folders, so both can be called 41.png. The stored entry points to these local files instead
    // of the server addresses.
    const QString picture = UserMessageImagesPath() + "41.png";
    const QString thumbnail = UserMessageThumbnailPath() + "41.png";
    const UserMessageConfig file = ReadStoreFile();
    QCOMPARE(file.TopMessageItems.size(), std::size_t(1));
    QCOMPARE(file.TopMessageItems[0].MessageItem.content.img.url, picture);
    QCOMPARE(file.TopMessageItems[0].MessageItem.content.thumbnail.url, thumbnail);
    QCOMPARE(ReadAll(picture), red);
    QCOMPARE(ReadAll(thumbnail), icon);
    QCOMPARE(m_fixture.Count("GET", "/msg/banner.png"), 1);
    QCOMPARE(m_fixture.Count("GET", "/msg/icon.png"), 1);

    // Unchanged: only the ETag is asked for.
    QVERIFY(Load(page));
    QCOMPARE(m_fixture.Count("HEAD", "/msg/banner.png"), 1);
    QCOMPARE(m_fixture.Count("GET", "/msg/banner.png"), 1);
    QCOMPARE(m_fixture.Count("GET", "/msg/icon.png"), 1);

    // Changed on the server: fetched again into the same name.
    m_fixture.PutPicture("/msg/banner.png", blue);
    QVERIFY(Load(page));
    QCOMPARE(m_fixture.Count("GET", "/msg/banner.png"), 2);
    QCOMPARE(ReadAll(picture), blue);
    // Replacing the picture leaves one file: no second name and no partial download beside it.
    QCOMPARE(QDir(UserMessageImagesPath()).entryList(QDir::Files), QStringList{"41.png"});
}

// The scripted HEAD reply names its header "etag" and gives the MD5 of the cached bytes in quotes.
// Were the header name matched by case, the ETag would not be found and the GET count would rise
// to 2.
void MessageLoadTest::aLowerCaseEtagStillSavesTheDownload()
{
    const QByteArray red = PictureBytes(100, 50, Qt::red);
    Message message;
    message.id = 5;
    message.popUpId = 5;
    message.msgType = "2";
    message.img = m_fixture.PutPicture("/msg/low.png", red);
    QVERIFY(m_fixture.SetMessages(1, Items({message})));
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::Top, store, Logger());
    QVERIFY(Load(page));
    QCOMPARE(m_fixture.Count("GET", "/msg/low.png"), 1);
    // As HTTP/2 servers send it.
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{
        {"method", "HEAD"}, {"path", "/msg/low.png"}, {"headers", QJsonArray{QJsonArray{"etag", "\"" + Md5(red) + "\""}}}}));
    QVERIFY(Load(page));
    QCOMPARE(m_fixture.Count("HEAD", "/msg/low.png"), 1);
    QCOMPARE(m_fixture.Count("GET", "/msg/low.png"), 1);
    QCOMPARE(StoredIds(store, MessageCategory::Top), QList<qint64>{5});
}

// Each row spoils the picture in one way. Where "requested" is false the stored bytes are a good
// PNG, so the address itself, by its scheme or suffix, has to be the reason for the refusal.
void MessageLoadTest::aPictureThatCannotBeCachedDropsItsMessage_data()
{
    QTest::addColumn<QString>("path");      // where the picture is put on the storage host; empty: nowhere
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("address");   // the message's address; "<storage>" stands for the host
    QTest::addColumn<bool>("requested");    // whether the address may reach the server
    QTest::addColumn<QString>("maxSide");
    const QByteArray png = PictureBytes(60, 30, Qt::yellow);
    QTest::newRow("404") << QString() << QByteArray() << "<storage>/msg/none.png" << true << QString();
    QTest::newRow("not a picture") << "/msg/text.png" << QByteArray("hello, not a picture") << "<storage>/msg/text.png"
                                   << true << QString();
    QTest::newRow("JPEG bytes named png") << "/msg/kind.png" << PictureBytes(60, 30, Qt::yellow, "JPEG")
                                          << "<storage>/msg/kind.png" << true << QString();
    // The picture is 60 wide against a limit of 40. The good picture of the test is 30x30 and
    // still passes under that limit.
    QTest::newRow("wider than the limit") << "/msg/wide.png" << png << "<storage>/msg/wide.png" << true << "40";
    // A 2x2 frame on a 55551x216 logical screen, which Qt's reader makes the picture's size.
    QTest::newRow("GIF screen wider than the limit")
        << "/msg/screen.gif" << QByteArray::fromBase64("R0lGODlh/9jYAIAAAAAAAP///yHHBAAAAAAALAAAAAACAAIAAAICRNgAOw==")
        << "<storage>/msg/screen.gif" << true << QString();
    QTest::newRow("http") << "/msg/plain.png" << png << "http://127.0.0.1:9/msg/plain.png" << false << QString();
    QTest::newRow("svg suffix") << "/msg/vector.svg" << png << "<storage>/msg/vector.svg" << false << QString();
    QTest::newRow("no suffix") << "/msg/picture" << png << "<storage>/msg/picture" << false << QString();
}

// Loads one good and one bad message together. The load must succeed and store the good one alone,
// and the bad one must leave neither an entry nor a file.
void MessageLoadTest::aPictureThatCannotBeCachedDropsItsMessage()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, address);
    QFETCH(bool, requested);
    QFETCH(QString, maxSide);
    if (!path.isEmpty())
        m_fixture.PutPicture(path, bytes);
    if (!maxSide.isEmpty())
        m_fixture.Cloud().SetSetting("Messages/PictureMaxSide", maxSide);
    address.replace("<storage>", m_fixture.Cloud().Url("storage"));
    Message good;
    good.id = 1;
    good.popUpId = 1;
    good.createdAt = 20;
    good.msgType = "2";
    good.img = m_fixture.PutPicture("/msg/good.png", PictureBytes(30, 30, Qt::green));
    // Copied from the good message, so the two differ in ids, time and address, and the address is
    // what gets it dropped.
    Message bad = good;
    bad.id = 2;
    bad.popUpId = 2;
    bad.createdAt = 30;
    bad.img = address + "?X-Signature=secret-token";
    QVERIFY(m_fixture.SetMessages(1, Items({good, bad})));
    auto store = NewStore();
    hxtest::LogCapture log;
    HXMessageContentView page(MessageCategory::Top, store, log.logger("HXMessageView"));
    QVERIFY(Load(page));
    // Said once, without the address's query (presigned addresses carry secrets there).
    QCOMPARE(int(log.lines().size()), 1);
    QVERIFY(!log.contains("secret-token"));
    // Set back for the rows and tests that follow, as in the text limit test.
    m_fixture.Cloud().SetSetting("Messages/PictureMaxSide", "4096");
    QCOMPARE(StoredIds(store, MessageCategory::Top), QList<qint64>{1});
    QCOMPARE(QDir(UserMessageImagesPath()).entryList(QDir::Files), QStringList{"1.png"});
    // Counts storage requests for anything but the good picture, HEAD or GET. A refused address
    // must leave this at 0, which shows that the refusal comes before any request.
    int others = 0;
    for (const hxtest::RecordedRequest& request : m_fixture.Cloud().Requests("storage"))
        others += request.Path() != "/msg/good.png" ? 1 : 0;
    QCOMPARE(others > 0, requested);
}

// When a newer version of a picture cannot be fetched, the message leaves the store but the cached
// file stays as it was, byte for byte.
void MessageLoadTest::aFailedDownloadKeepsTheCachedPicture()
{
    const QByteArray green = PictureBytes(80, 40, Qt::green);
    Message message;
    message.id = 9;
    message.popUpId = 9;
    message.msgType = "2";
    message.img = m_fixture.PutPicture("/msg/keep.png", green);
    QVERIFY(m_fixture.SetMessages(1, Items({message})));
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::Top, store, Logger());
    QVERIFY(Load(page));
    const QString cached = UserMessageImagesPath() + "9.png";
    QCOMPARE(ReadAll(cached), green);
    // A check that fails in here returns from the lambda and not from the test, which runs on and
    // is still reported as failed.
    const auto keptAsItWas = [&] {
        QCOMPARE(StoredIds(store, MessageCategory::Top), QList<qint64>{});
        QCOMPARE(ReadAll(cached), green);
        QCOMPARE(QDir(UserMessageImagesPath()).entryList(QDir::Files), QStringList{"9.png"});
    };

    // The server's object is no picture any more.
    m_fixture.PutPicture("/msg/keep.png", "oops");
    // The load itself succeeds: a picture that fails costs its message, not the whole load.
    QVERIFY(Load(page));
    keptAsItWas();

    // A new picture whose transfer breaks off in the middle.
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{
        {"method", "GET"}, {"path", "/msg/keep.png"},
        {"body_b64", QString::fromLatin1(PictureBytes(80, 40, Qt::blue).toBase64())}, {"drop", "mid_body"}}));
    // The script replaces GET alone. The object on the server is still "oops", which does not
    // match the cached picture, so the loader goes on to the download that breaks off.
    QVERIFY(Load(page));
    keptAsItWas();
}

// Writes a store file by hand in which the top list is an object. It must read as an empty list
// without costing the system list after it.
void MessageLoadTest::aTopListThatIsNotAnArrayStillReadsSystem()
{
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(QFileInfo(UserMessageConfigPath()).path());
    UserMessageItemEx entry;
    entry.MessageId = 12;
    entry.MessageItem.content.content = "kept";
    QJsonObject object;
    // Uses the entry's own ToJson, so the system list has the very form the store reads back.
    entry.ToJson(object);
    QFile file(UserMessageConfigPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"TopMessageItems", QJsonObject{{"a", 1}}},
                                         {"SystemMessageItems", QJsonArray{object}}})
                   .toJson());
    // Closing flushes the text to disk, which has to happen before the store is created and reads
    // it.
    file.close();
    auto store = NewStore();
    QCOMPARE(StoredIds(store, MessageCategory::Top), QList<qint64>{});
    QCOMPARE(StoredIds(store, MessageCategory::System), QList<qint64>{12});
    QCOMPARE(store->GetConfig()->SystemMessageItems[0].MessageItem.content.content, QString("kept"));
}

void MessageLoadTest::rowsAreRebuiltOnlyWhenTheListChanged()
{
    QList<Message> messages = Numbered(2);
    QVERIFY(m_fixture.SetMessages(1, Items(messages)));
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::Top, store, Logger());
    QVERIFY(Load(page));
    QVERIFY(WaitBuilt(page));
    const QList<QWidget*> rows = page.List()->Items();
    QCOMPARE(rows.size(), 2 + 2);

    // The same list comes back, so the same widgets must still be in place; the comparison is by
    // pointer.
    QVERIFY(Load(page));
    QCOMPARE(page.List()->Items(), rows);

    // The same ids with a changed text: rebuilt.
    messages[0].text = "changed by the service";
    QVERIFY(m_fixture.SetMessages(1, Items(messages)));
    QVERIFY(Load(page));
    QVERIFY(WaitBuilt(page));
    QVERIFY(page.List()->Items() != rows);
    // messages[0] has the earliest time, so it is shown second, at index 1, below message 2.
    auto* last = qobject_cast<HXMessageItemView*>(page.List()->Items().at(1));
    QVERIFY(last);
    QCOMPARE(last->TextLabel()->text(), QString("changed by the service"));
}

void MessageLoadTest::aRefreshDuringABuildRestartsIt()
{
    auto store = NewStore();
    HXMessageContentView page(MessageCategory::System, store, Logger());
    page.resize(600, 500);
    page.show();
    // Writes entries straight into the store, with no server involved. Times fall from 1000 as the
    // index grows, so entry 1 is the newest and comes first.
    const auto fill = [&](int count, const QString& text) {
        store->UpdateConfig([&](UserMessageConfig& config) {
            config.SystemMessageItems.clear();
            for (int i = 0; i < count; ++i) {
                UserMessageItemEx entry;
                entry.MessageId = i + 1;
                entry.MessageItem.created_at = 1000 - i;
                entry.MessageItem.content.msg_type = "1";
                entry.MessageItem.content.content = text.arg(i + 1);
                config.SystemMessageItems.push_back(entry);
            }
        });
    };
    // Far more rows than a few slices build on a fast machine, so the build still runs after them.
    fill(5000, "long list %1");
    // Created before the first refresh, so that a signal from either build would be counted.
    QSignalSpy built(&page, &HXMessageContentView::ListBuilt);
    page.RefreshList();
    // RefreshList returns with the build still under way; the event loop does the rest in slices.
    QVERIFY(page.IsBuilding());
    QCoreApplication::processEvents(); // a slice or two from the event loop
    QVERIFY(page.IsBuilding());
    fill(2, "short list %1");
    page.RefreshList();
    QVERIFY(WaitBuilt(page));
    // Gives anything left of the first build time to report itself. One signal in total means that
    // the abandoned build never announced a finished list.
    QTest::qWait(50);
    QCOMPARE(built.size(), 1);
    const QList<QWidget*> rows = page.List()->Items();
    // Two messages and the two fixed items: rows already built from the long list must be gone.
    QCOMPARE(rows.size(), 2 + 2);
    QCOMPARE(qobject_cast<HXMessageItemView*>(rows[0])->TextLabel()->text(), QString("short list 1"));
}

void MessageLoadTest::bothPagesLoadAtOnce()
{
    // Both first answers wait, so that the two loads run and save side by side.
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{{"path", kMessagePath}, {"delay_ms", 300},
                                                 {"json", PageReply(Numbered(3, 1), 3)}}));
    // The rule above names no category and no number of times, so it answers both pages in all
    // rounds. Each reply holds 3 of 3 messages and ends its load after one request, hence 6
    // requests for three rounds.
    auto store = NewStore();
    HXMessageContentView top(MessageCategory::Top, store, Logger());
    HXMessageContentView system(MessageCategory::System, store, Logger());
    QSignalSpy topDone(&top, &HXMessageContentView::LoadFinished);
    QSignalSpy systemDone(&system, &HXMessageContentView::LoadFinished);
    for (int round = 1; round <= 3; ++round) {
        top.StartLoad();
        system.StartLoad();
        QTRY_COMPARE_WITH_TIMEOUT(topDone.size(), round, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(systemDone.size(), round, 20000);
        QVERIFY(topDone.last().first().toBool());
        QVERIFY(systemDone.last().first().toBool());
        // Both pages save into the same file. A save that wrote back a copy taken before the other
        // page's save would lose that page's list, and its size here would not be 3.
        const UserMessageConfig file = ReadStoreFile();
        QCOMPARE(file.TopMessageItems.size(), std::size_t(3));
        QCOMPARE(file.SystemMessageItems.size(), std::size_t(3));
    }
    QCOMPARE(m_fixture.Cloud().RequestsUnder(kMessagePath).size(), 6);
}

// Stores two messages, then deletes first a page and then a whole dialog about 100 ms into loads
// whose replies take 400 ms. Nothing from those loads may reach the file or the store.
void MessageLoadTest::aPageOrTheDialogMayGoMidLoad()
{
    QVERIFY(m_fixture.SetMessages(1, Items(Numbered(2, 1))));
    auto store = NewStore();
    {
        HXMessageContentView page(MessageCategory::Top, store, Logger());
        QVERIFY(Load(page));
    }
    const QByteArray before = ReadAll(UserMessageConfigPath());
    QVERIFY(!before.isEmpty());
    // The service now has other messages, and the scripted reply would be stored as 1300 to 1304,
    // so anything saved by an abandoned load would differ from the 1002 and 1001 kept from before.
    QVERIFY(m_fixture.SetMessages(1, Items(Numbered(5, 100))));
    QVERIFY(m_fixture.SetMessages(2, Items(Numbered(5, 200))));
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{{"path", kMessagePath}, {"delay_ms", 400},
                                                 {"json", PageReply(Numbered(5, 300), 5)}}));

    auto* page = new HXMessageContentView(MessageCategory::Top, store, Logger());
    page->StartLoad();
    QTest::qWait(100);
    delete page;

    auto* dialog = new HXMessageView;
    dialog->show();
    // Showing the dialog is enough to start both loads; the test does not call StartLoad for them.
    QVERIFY(dialog->TopPage()->IsLoading());
    QVERIFY(dialog->SystemPage()->IsLoading());
    QTest::qWait(100);
    delete dialog;

    // Lets the abandoned loads run out in the pool, then delivers the events they queued. Without
    // both steps the comparison could run before a late save and miss it.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // The dialog was not handed this test's store, so the file is where a save by its pages would
    // show. The line after it checks the store that the deleted page shared.
    QCOMPARE(ReadAll(UserMessageConfigPath()), before);
    QCOMPARE(StoredIds(store, MessageCategory::Top), (QList<qint64>{1002, 1001}));
}

// The Q_OBJECT class is declared in a .cpp file, so the .moc file has to be included after it;
// otherwise the slots Qt Test looks up would have no meta-object to link.
HX_QTEST_MAIN(MessageLoadTest)
#include "MessageLoadTest.moc"
