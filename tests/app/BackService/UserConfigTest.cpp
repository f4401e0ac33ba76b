/*
 * Runs UserConfig against a fake account worker on a thread of its own. A test hands the worker a
 * user record; the worker stores it and emits its sign-in signal, and UserConfig passes the values
 * on to the web APIs and then, as a login event, to the event bus. A recorder on the bus collects
 * these events, and the sign-in helpers wait for them before the test goes on. The transcription
 * states are checked in memory and in the JSON file of each user, whose folder is named by a hash.
 * Before each test the user is signed out and the user folders are deleted.
 */
#include "BackService/UserConfig.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/HandOff.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/EventModels.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/UserWebApi.h"

#include "QtMessageLog.h"
#include "hxtest/QtTestMain.h"

#include <HXEventBus/EventBus.h>
#include <HXEventBus/EventHandler.h>

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QtTest>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <thread>

using AsrModels::AsrTranscribeInfo;

namespace {

// The account worker on a thread of its own, as the real one lives.
class FakeAccountWorker : public QObject {
    Q_OBJECT
public:
    // The lock is needed because the record is written on the worker's thread and may be read from
    // another one.
    LoginUserInfo SignedInUser() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_user;
    }
    // Emits the sign-in signal from the worker's thread with the record set first.
    void Announce(const LoginUserInfo& user, bool signedIn)
    {
        // The lambda runs later on the worker's thread, so it holds copies of user and signedIn;
        // references would outlive the caller's arguments.
        QMetaObject::invokeMethod(this, HandOff::Post([this, user, signedIn] {
            {
                // The inner block frees the lock before the signal is emitted. A receiver called
                // directly on this thread can then ask for SignedInUser(), which would deadlock
                // with the lock still held, as std::mutex is not recursive.
                std::lock_guard<std::mutex> lock(m_lock);
                m_user = user;
            }
            emit s_loginSuc(signedIn);
        }));
    }

signals:
    // Carries only the flag. The record has to be fetched through SignedInUser(), which is why
    // Announce sets it first.
    void s_loginSuc(bool signedIn);

private:
    mutable std::mutex m_lock;
    LoginUserInfo m_user;
};

// Records each login event together with the state of the program at the moment its handler runs,
// so a test can check the thread and the order of steps afterwards. It is registered on the bus
// for exactly as long as it exists.
class LoginRecorder : public EventHandler<EventModels::LoginEvent> {
public:
    struct Seen {
        // -1 is neither a sign-in (0) nor a sign-out (1), so a value that was never filled in
        // fails both comparisons.
        int isLogout = -1;
        LoginUserInfo user;
        QThread* thread = nullptr;
        const void* sender = nullptr;
        QString asrToken;
    };
    LoginRecorder() { EventBus::Global().AddHandler<EventModels::LoginEvent>(*this); }
    // The registration is removed in the destructor's body, while seen still exists, so no event
    // can reach a list that is already destroyed.
    ~LoginRecorder() override { RemoveRegistrations(); }
    void onEvent(EventModels::LoginEvent& event) override
    {
        // The APIs already carry the new values when handlers run.
        seen.append({event.IsLogout, event.UserInfo, QThread::currentThread(), event.Sender(),
                     AsrWebApi::GetInstance()->UserToken()});
    }
    QList<Seen> seen;
};

LoginUserInfo User(const QString& id, const QString& email, const QString& token)
{
    LoginUserInfo user;
    user.UserId = id;
    user.Email = email;
    user.NickName = "Nick " + id;
    user.Mobile = "+49 170 0000"; // the worker's fourth text is not copied
    user.Token = token;
    return user;
}

AsrTranscribeInfo Info(const QString& audioId, const QString& asrId, int status = 0)
{
    AsrTranscribeInfo info;
    info.AsrAudioInfoId = audioId;
    info.AsrID = asrId;
    info.Status = status;
    return info;
}

// Gives the lower-case hex digest that names a user's folder.
QString Md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

// Builds the path without asking UserConfig, so the tests also fix the layout on disk. A changed
// layout would leave existing users without their stored states.
QString FileOf(const QString& folder)
{
    return DataPath::GetConfigsPath() + "/Users/" + folder + "/AsrTranscribeInfoConfig.json";
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The AsrAudioInfoIds stored in a per-user file, in order.
QStringList StoredIds(const QString& path)
{
    // A file that is missing or is no valid JSON gives an empty list, not an error.
    QStringList ids;
    const QJsonArray infos =
        QJsonDocument::fromJson(ReadFile(path)).object().value("AsrTranscribeInfos").toArray();
    for (const QJsonValue& info : infos)
        ids << info.toObject().value("AsrAudioInfoId").toString();
    return ids;
}

// Joins recording id and status, for example "b/2", so that one comparison covers the order, the
// ids and the states.
QStringList Ids(const std::vector<AsrTranscribeInfo>& infos)
{
    QStringList ids;
    for (const AsrTranscribeInfo& info : infos)
        ids << info.AsrAudioInfoId + "/" + QString::number(info.Status);
    return ids;
}

// The APIs that must carry the user's token and id. FirmwareWebApi is left out on purpose: the
// sign-in test checks that it receives neither.
QList<WebBase*> UserApis()
{
    return {AsrWebApi::GetInstance(), DeviceWebApi::GetInstance(), UserWebApi::GetInstance(),
            AppWebApi::GetInstance()};
}

} // namespace

class UserConfigTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void signInReachesTheApisAndTheBusOnTheGuiThread();
    void signOutEmptiesEverything();
    void usersInTurnKeepSeparateFiles_data();
    void usersInTurnKeepSeparateFiles();
    void usersWithoutAnEmailKeepSeparateFilesToo();
    void updatesReplaceInPlaceOrAppend();
    void anUnreadableStatesFileIsKeptAside();
    void removalTakesTheFirstMatchAndAlwaysSaves();
    void removalByRecordingLeavesOtherRecordingsAlone();
    void updatesFromWorkersLandWholeInOneUsersFile();
    void theSolutionNotice_data();
    void theSolutionNotice();

private:
    void SignIn(const LoginUserInfo& user);
    void SignOut();

    QThread m_workerThread;
    // Owned by no smart pointer; the worker is deleted through deleteLater when its thread
    // finishes.
    FakeAccountWorker* m_worker = nullptr;
    std::unique_ptr<LoginRecorder> m_events;
};

void UserConfigTest::initTestCase()
{
    m_worker = new FakeAccountWorker;
    // An object can change threads only if it has no parent, so the worker is created without one.
    m_worker->moveToThread(&m_workerThread);
    connect(&m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerThread.start();
    // Starts from the links already in place and replaces just two of them, so the others keep
    // working.
    CoreLinks::Links links = CoreLinks::Get();
    FakeAccountWorker* worker = m_worker;
    links.accountWorker = [worker] { return static_cast<QObject*>(worker); };
    links.signedInUser = [worker] { return worker->SignedInUser(); };
    // The links are installed before Init runs, so whatever it looks up through them is already
    // the fake worker.
    CoreLinks::Install(links);
    UserConfig::Init();
}

void UserConfigTest::cleanupTestCase()
{
    // The thread has to be stopped and waited for, because destroying a QThread that is still
    // running aborts the program.
    m_workerThread.quit();
    m_workerThread.wait();
}

void UserConfigTest::init()
{
    // SignOut counts events through m_events, so a recorder has to exist before it is called. The
    // second one replaces it afterwards, and the test starts with an empty list that does not
    // contain this sign-out.
    m_events = std::make_unique<LoginRecorder>();
    SignOut();
    m_events = std::make_unique<LoginRecorder>();
    // The folders go after the sign-out, when no user is current whose states could be written
    // there again.
    QDir(DataPath::GetConfigsPath() + "/Users").removeRecursively();
}

void UserConfigTest::SignIn(const LoginUserInfo& user)
{
    const int before = m_events->seen.size();
    m_worker->Announce(user, true);
    // QTRY_COMPARE keeps the event loop running while it waits. A plain comparison would fail,
    // because the event is handled on this thread and could not arrive while the test blocks it.
    QTRY_COMPARE(m_events->seen.size(), before + 1);
}

void UserConfigTest::SignOut()
{
    const int before = m_events->seen.size();
    m_worker->Announce(LoginUserInfo(), false);
    QTRY_COMPARE(m_events->seen.size(), before + 1);
}

void UserConfigTest::signInReachesTheApisAndTheBusOnTheGuiThread()
{
    // Cleared first, so the check for empty values further down depends on this sign-in alone and
    // not on an earlier test.
    FirmwareWebApi::GetInstance()->SetUserToken("");
    FirmwareWebApi::GetInstance()->SetUserId("");
    // Keeps the last 512 log lines in memory. Together with the Qt message log it lets the test
    // search all that was logged during the sign-in for the token.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", sink));
    hxtest::QtMessageLog qtLog;

    const LoginUserInfo user = User("u-17", "ada@example.com", "tok-Secret-1234");
    SignIn(user);

    const LoginRecorder::Seen seen = m_events->seen.last();
    QCOMPARE(seen.isLogout, 0);
    QCOMPARE(seen.thread, QCoreApplication::instance()->thread());
    // The event is published without a sender, so handlers cannot tell its origin from Sender().
    QCOMPARE(seen.sender, static_cast<const void*>(nullptr));
    QCOMPARE(seen.asrToken, user.Token);
    LoginUserInfo expected = user;
    // UserConfig does not take over the mobile number, so the expected record is the worker's
    // without it.
    expected.Mobile.clear();
    QCOMPARE(seen.user, expected);
    QCOMPARE(UserConfig::GetUserInfo(), expected);
    QVERIFY(UserConfig::IsLoggedIn());
    for (WebBase* api : UserApis()) {
        QCOMPARE(api->UserToken(), user.Token);
        QCOMPARE(api->UserId(), user.UserId);
    }
    QCOMPARE(FirmwareWebApi::GetInstance()->UserToken(), QString());
    QCOMPARE(FirmwareWebApi::GetInstance()->UserId(), QString());

    UserConfig::UpdateAsrTranscribeInfo(Info("rec-1", "asr-1"));
    QCOMPARE(StoredIds(FileOf(Md5("ada@example.com"))), QStringList{"rec-1"});

    for (const std::string& line : sink->last_formatted())
        QVERIFY2(line.find("tok-Secret-1234") == std::string::npos, line.c_str());
    QVERIFY(!qtLog.Contains("tok-Secret-1234"));
    // The sink belongs to this test only, so the logger that was the default before is put back.
    spdlog::set_default_logger(previous);
}

void UserConfigTest::signOutEmptiesEverything()
{
    SignIn(User("u-1", "ada@example.com", "tok-1"));
    UserConfig::UpdateAsrTranscribeInfo(Info("rec-1", "asr-1"));
    const QString file = FileOf(Md5("ada@example.com"));
    // The content before the sign-out, to show later that calls made without a user change nothing
    // on disk.
    const QByteArray stored = ReadFile(file);

    SignOut();
    const LoginRecorder::Seen seen = m_events->seen.last();
    QCOMPARE(seen.isLogout, 1);
    QCOMPARE(seen.user, LoginUserInfo());
    QCOMPARE(seen.thread, QCoreApplication::instance()->thread());
    QVERIFY(!UserConfig::IsLoggedIn());
    QCOMPARE(UserConfig::GetUserInfo(), LoginUserInfo());
    for (WebBase* api : UserApis()) {
        QCOMPARE(api->UserToken(), QString());
        QCOMPARE(api->UserId(), QString());
    }
    QVERIFY(UserConfig::GetAsrTranscribeInfos().empty());
    // With nobody signed in, an update and a removal must both do nothing: ada's file keeps its
    // bytes and no second user folder appears.
    UserConfig::UpdateAsrTranscribeInfo(Info("rec-2", "asr-2"));
    UserConfig::RemoveAsrTranscribeInfo("asr-1");
    QCOMPARE(ReadFile(file), stored);
    QCOMPARE(QDir(DataPath::GetConfigsPath() + "/Users").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{Md5("ada@example.com")});
}

void UserConfigTest::usersInTurnKeepSeparateFiles_data()
{
    QTest::addColumn<bool>("signOutBetween");
    QTest::newRow("one after the other") << false;
    QTest::newRow("with a sign-out between") << true;
}

void UserConfigTest::usersInTurnKeepSeparateFiles()
{
    // Both rows must end alike: changing directly from one user to the next has to switch files
    // just as cleanly as a sign-out between them.
    QFETCH(bool, signOutBetween);
    const LoginUserInfo ada = User("u-1", "ada@example.com", "tok-1");
    const LoginUserInfo bob = User("u-2", "bob@example.com", "tok-2");

    SignIn(ada);
    UserConfig::UpdateAsrTranscribeInfo(Info("ada-1", "a1"));
    if (signOutBetween)
        SignOut();
    SignIn(bob);
    // The list in memory must not carry over from ada, or the next save would write her states
    // into bob's file.
    QVERIFY(UserConfig::GetAsrTranscribeInfos().empty());
    UserConfig::UpdateAsrTranscribeInfo(Info("bob-1", "b1"));
    UserConfig::UpdateAsrTranscribeInfo(Info("bob-2", "b2"));
    if (signOutBetween)
        SignOut();
    SignIn(ada);
    // Ada's state comes back from her file, and the update that follows is added to it instead of
    // replacing it.
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), QStringList{"ada-1/0"});
    UserConfig::UpdateAsrTranscribeInfo(Info("ada-2", "a2"));

    QCOMPARE(StoredIds(FileOf(Md5("ada@example.com"))), (QStringList{"ada-1", "ada-2"}));
    QCOMPARE(StoredIds(FileOf(Md5("bob@example.com"))), (QStringList{"bob-1", "bob-2"}));
}

void UserConfigTest::usersWithoutAnEmailKeepSeparateFilesToo()
{
    // Phone sign-ins: no e-mail, the folder is named by the user id.
    SignIn(User("1001", "", "tok-1"));
    QVERIFY(UserConfig::IsLoggedIn());
    UserConfig::UpdateAsrTranscribeInfo(Info("p1", "x1"));
    SignIn(User("1002", "", "tok-2"));
    QVERIFY(UserConfig::GetAsrTranscribeInfos().empty());
    UserConfig::UpdateAsrTranscribeInfo(Info("p2", "x2"));
    QCOMPARE(StoredIds(FileOf(Md5("1001"))), QStringList{"p1"});
    QCOMPARE(StoredIds(FileOf(Md5("1002"))), QStringList{"p2"});
    // The path depends on the e-mail and, only if that is empty, on the user id. The token plays
    // no part, so a new one does not change the folder.
    QCOMPARE(UserConfig::TranscribeInfoFilePath(User("1002", "", "")), FileOf(Md5("1002")));
    QCOMPARE(UserConfig::TranscribeInfoFilePath(User("1002", "ada@example.com", "")),
             FileOf(Md5("ada@example.com")));
}

void UserConfigTest::updatesReplaceInPlaceOrAppend()
{
    SignIn(User("u-1", "ada@example.com", "tok-1"));
    UserConfig::UpdateAsrTranscribeInfo(Info("a", "1"));
    UserConfig::UpdateAsrTranscribeInfo(Info("b", "2"));
    UserConfig::UpdateAsrTranscribeInfo(Info("c", "3"));
    // "b" is known already, so its entry changes where it stands and the result is a, b, c, d and
    // not a, c, d, b.
    UserConfig::UpdateAsrTranscribeInfo(Info("b", "2", 2));
    UserConfig::UpdateAsrTranscribeInfo(Info("d", "4", 1));
    const QStringList expected{"a/0", "b/2", "c/0", "d/1"};
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), expected);
    // What a later run reads back.
    SignIn(User("u-1", "ada@example.com", "tok-1"));
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), expected);
}

void UserConfigTest::anUnreadableStatesFileIsKeptAside()
{
    const LoginUserInfo ada = User("u-7", "ada7@example.com", "tok-7");
    const QString path = UserConfig::TranscribeInfoFilePath(ada);
    // init() has removed the user folders, so the one for the prepared file has to be made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path + ".unreadable");
    // JSON that breaks off in the middle, as an interrupted write would leave it.
    const QByteArray unreadable = "{\"AsrTranscribeInfos\":[{\"AsrAudioInfoId\":\"a\",";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unreadable);
    }
    SignIn(ada);
    // This update saves a new file under the normal name. Without the copy set aside, it would
    // overwrite the old content for good.
    UserConfig::UpdateAsrTranscribeInfo(Info("b", "2"));
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), QStringList{"b/0"});
    // The states that could not be read are still there for whoever repairs them.
    QFile kept(path + ".unreadable");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), unreadable);
}

void UserConfigTest::removalTakesTheFirstMatchAndAlwaysSaves()
{
    SignIn(User("u-1", "ada@example.com", "tok-1"));
    // "d" gets the AsrID that "b" already has and is still appended as a new entry, so AsrID alone
    // does not decide whether an update replaces.
    for (const char* id : {"a", "b", "c", "d"})
        UserConfig::UpdateAsrTranscribeInfo(Info(id, id == QString("d") ? "b" : id));
    UserConfig::RemoveAsrTranscribeInfo("b"); // "b" and "d" carry AsrID b: the first goes
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), (QStringList{"a/0", "c/0", "d/0"}));

    const QString file = FileOf(Md5("ada@example.com"));
    const QByteArray stored = ReadFile(file);
    {
        // Writes something else into the file behind UserConfig's back. The removal below matches
        // nothing, yet the file must be restored from the list in memory, which shows that it is
        // saved in any case.
        QFile tampered(file);
        QVERIFY(tampered.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tampered.write("not what the list holds");
    }
    UserConfig::RemoveAsrTranscribeInfo("absent");
    QCOMPARE(ReadFile(file), stored);
}

void UserConfigTest::removalByRecordingLeavesOtherRecordingsAlone()
{
    SignIn(User("u-1", "ada@example.com", "tok-1"));
    // Jobs not yet started carry no AsrID.
    UserConfig::UpdateAsrTranscribeInfo(Info("rec-a", ""));
    UserConfig::UpdateAsrTranscribeInfo(Info("rec-b", ""));
    UserConfig::UpdateAsrTranscribeInfo(Info("rec-c", "asr-c"));
    // Three entries exist, and "rec-a" and "rec-b" share the empty AsrID. Removal by AsrID would
    // take "rec-a", the first match; removal by recording id takes the right one.
    UserConfig::RemoveAsrTranscribeInfosOfRecording("rec-b");
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), (QStringList{"rec-a/0", "rec-c/0"}));
    UserConfig::RemoveAsrTranscribeInfosOfRecording("rec-c");
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), QStringList{"rec-a/0"});
    // An empty recording id names no recording.
    UserConfig::RemoveAsrTranscribeInfosOfRecording("");
    UserConfig::RemoveAsrTranscribeInfosOfRecording("absent");
    QCOMPARE(Ids(UserConfig::GetAsrTranscribeInfos()), QStringList{"rec-a/0"});
    const QString file = FileOf(Md5("ada@example.com"));
    QVERIFY(ReadFile(file).contains("rec-a"));
    QVERIFY(!ReadFile(file).contains("rec-c"));
}

void UserConfigTest::updatesFromWorkersLandWholeInOneUsersFile()
{
    const LoginUserInfo ada = User("u-1", "ada@example.com", "tok-1");
    const LoginUserInfo bob = User("u-2", "bob@example.com", "tok-2");
    // Sets the user directly and not through the worker, because this test calls UserConfig from
    // several plain threads and needs no login event.
    UserConfig::SetCurrentUser(ada);
    constexpr int kThreads = 4;
    constexpr int kUpdates = 40;
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, as the loop changes it while the threads run. Thread and update
        // number make 4 * 40 = 160 distinct ids.
        workers.emplace_back([t] {
            for (int n = 0; n < kUpdates; ++n)
                UserConfig::UpdateAsrTranscribeInfo(Info(QString("t%1-%2").arg(t).arg(n), "x"));
        });
    }
    // Changes the user all the time: even rounds select bob, odd ones ada. An update must take the
    // user and the list together, or it could land in the wrong file or be lost in a switch.
    std::thread switcher([&] {
        for (int round = 0; !done; ++round)
            UserConfig::SetCurrentUser(round % 2 ? ada : bob);
    });
    // The workers are joined before done is set, so the switching goes on until the last update
    // has returned.
    for (std::thread& worker : workers)
        worker.join();
    done = true;
    switcher.join();

    // Every update is in exactly one of the two files.
    const QStringList inAda = StoredIds(FileOf(Md5("ada@example.com")));
    const QStringList inBob = StoredIds(FileOf(Md5("bob@example.com")));
    QStringList all = inAda + inBob;
    // 160 entries mean that no update was lost. The same number after removing duplicates means
    // that none was stored in both files.
    QCOMPARE(all.size(), kThreads * kUpdates);
    all.removeDuplicates();
    QCOMPARE(all.size(), kThreads * kUpdates);
}

void UserConfigTest::theSolutionNotice_data()
{
    QTest::addColumn<QString>("stored"); // null: the key is absent
    QTest::addColumn<bool>("needed");
    // A null QString stands for the absent key; an empty but non-null one would be written as a
    // value, which is why the test asks isNull() and not isEmpty().
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << false;
    // Only the exact value "1" counts as shown. Another number or a text brings the notice up
    // again.
    QTest::newRow("2") << "2" << true;
    QTest::newRow("text") << "shown" << true;
}

void UserConfigTest::theSolutionNotice()
{
    QFETCH(QString, stored);
    QFETCH(bool, needed);
    // Deleting the file gives each row a fresh start; otherwise the "1" stored by the row before
    // would still be there.
    QFile::remove(DataPath::GetAppDataPath() + "/user.ini");
    if (!stored.isNull())
        QVERIFY(CUtility::writeUserValue("user.ini", "SolutionNotiy", stored));
    QCOMPARE(UserConfig::NeedSolutionNotify(), needed);
    UserConfig::SetSolutionNotify();
    QVERIFY(!UserConfig::NeedSolutionNotify());
    QString value;
    // Reads the value back under the literal key, so the spelling in the file is fixed as well.
    // Another spelling would show the notice again to users who have already seen it.
    QVERIFY(CUtility::readUserValue("user.ini", "SolutionNotiy", value));
    QCOMPARE(value, QString("1"));
}

HX_QTEST_MAIN(UserConfigTest)
#include "UserConfigTest.moc"
