// The transcription job manager against the fake cloud: one job per recording, no start before
// sign-in, sign-out and resume, users kept apart, the start task's result and the exit stop.
// The manager is one object for the program, so the exit stop comes last.
#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrTranscribeTool.h"
#include "BackService/AsrBackService/AsrTranscribeToolManager.h"
#include "BackService/UserConfig.h"
#include "Common/CUtility.h"
#include "Common/Dispatcher.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"
#include "WebApi/WebTimeouts.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <memory>
#include <mutex>

using namespace AsrModels;
using hxtest::FakeCloud;

namespace {

// Keeps each tracked event as the text "eventId/operation/value", so a test can compare whole
// events as strings. The identity setters do nothing because no test looks at them.
class RecordingTracker : public IEventTrack {
public:
    void SetProductCode(QString) override {}
    void SetSn(QString) override {}
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int eventId, int operation, QVariant value) override
    {
        // Track may be called from a thread other than the one reading the events, so both sides
        // take the lock.
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.append(QString("%1/%2/%3").arg(eventId).arg(operation).arg(value.toString()));
    }
    // Returns a copy made under the lock; the caller can go through it while further events
    // arrive. The mutex is mutable so that this const method can lock it.
    QStringList Events() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events;
    }

private:
    mutable std::mutex m_lock;
    QStringList m_events;
};

// Everything derives from the name, so User("ada") can be built again later and still leads to the
// same stored file, while "bob" differs in every field.
LoginUserInfo User(const QString& name)
{
    LoginUserInfo user;
    user.UserId = name;
    user.Email = name + "@example.com";
    user.Token = "token-" + name;
    return user;
}

} // namespace

// The cloud, the file folder and the list of recordings live through all the tests, as does the
// manager. Each test therefore adds its own recording with a fresh id, and all but the last sign
// out at the end, so the next one starts without a user.
class AsrTranscribeToolManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void startsBeforeSignInAndDuplicatesAreRefused();
    void signOutStopsPollingAndTheSameUserResumes();
    void anotherUserRestoresNothingOfTheFirst();
    void theStartTaskReportsItsResult();
    void aResultForAGoneDialogIsDropped();
    void theExitStopJoinsEveryJobThread();

private:
    AsrAudioInfo AddRecording();
    void SignIn(const LoginUserInfo& user);
    void SignOut();
    AsrTranscribeInfo Stored(const LoginUserInfo& user, const QString& recordingId);
    void Statuses(const QString& asrId, const QJsonArray& statuses);
    AsrTranscribeToolManager& Manager() { return *AsrTranscribeToolManager::GetInstance(); }

    std::unique_ptr<FakeCloud> m_cloud;
    QTemporaryDir m_files;
    std::vector<AsrAudioInfo> m_recordings;
};

// Runs once before all tests. If a check fails here, QtTest skips the test functions, so none of
// them runs without a working cloud.
void AsrTranscribeToolManagerTest::initTestCase()
{
    // QSignalSpy can record an argument of this type, and a queued signal can carry it, only once
    // it is registered.
    qRegisterMetaType<AsrTranscribeResult>("AsrTranscribeResult");
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CUtility::setRegionAbbr("US");
    // Short waits let a job poll many times within a test. They are set before the first job
    // starts.
    AsrTranscribeTool::Waits waits;
    waits.pollMs = 30;
    waits.retryMs = 30;
    waits.prepareRetryMs = 10;
    waits.sliceMs = 10;
    AsrTranscribeTool::SetWaits(waits);
}

// Runs before each test. Clearing the cloud drops the logged requests, so the counts in a test
// cover its own traffic, and the tests rely on their first job being asr-0001 again.
void AsrTranscribeToolManagerTest::init()
{
    QVERIFY(m_cloud->Clear());
    WebTimeouts::Reset();
    AsrWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    // Waits until the threads of the previous test have ended, so none of them carries on into
    // this one.
    QTRY_COMPARE_WITH_TIMEOUT(Manager().LiveJobCount(), 0, 60000);
}

// The user, token and user id are set before InitTranscribeTools, because that call resumes the
// stored jobs of the current user and they send requests at once.
void AsrTranscribeToolManagerTest::SignIn(const LoginUserInfo& user)
{
    UserConfig::SetCurrentUser(user);
    AsrWebApi::GetInstance()->SetUserToken(user.Token);
    AsrWebApi::GetInstance()->SetUserId(user.UserId);
    Manager().InitTranscribeTools();
}

// The reverse order of SignIn: the jobs are stopped while their user and token are still set, and
// only then is the user cleared.
void AsrTranscribeToolManagerTest::SignOut()
{
    Manager().UninitTranscribeTools();
    UserConfig::SetCurrentUser(LoginUserInfo());
    AsrWebApi::GetInstance()->SetUserToken("");
}

AsrAudioInfo AsrTranscribeToolManagerTest::AddRecording()
{
    AsrAudioInfo recording;
    recording.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    recording.Name = "Meeting " + QString::number(m_recordings.size() + 1);
    recording.RecordingMode = 0;
    recording.DeviceProduct = "Parleo E33";
    recording.DeviceSNCode = "SN-1";
    recording.ZipPath = m_files.filePath(recording.Id);
    recording.MixPath = m_files.filePath(recording.Id + ".wav");
    recording.AudioDuration = 120000;
    // The 5000 bytes are filled with the recording's number, 1 for the first and 2 for the second,
    // so no two archives have the same content.
    QFile zip(recording.ZipPath);
    if (zip.open(QIODevice::WriteOnly))
        zip.write(QByteArray(5000, char(m_recordings.size() + 1)));
    // Newest first. The whole list is written each time, so recordings of earlier tests stay in
    // the file.
    m_recordings.insert(m_recordings.begin(), recording);
    ConfigManager<AsrAudioInfoConfig> list(DataPath::GetConfigsPath() + "/AsrAudioInfoConfig.json");
    list.GetConfig()->AsrAudioInfos = m_recordings;
    list.SaveConfig();
    return recording;
}

// Reads the user's file directly instead of asking the manager, so it shows what would survive a
// restart. Without a file or a match it returns a default record, which callers recognise by its
// empty AsrAudioInfoId. If an id occurred twice, the last entry would win.
AsrTranscribeInfo AsrTranscribeToolManagerTest::Stored(const LoginUserInfo& user, const QString& recordingId)
{
    QFile file(UserConfig::TranscribeInfoFilePath(user));
    AsrTranscribeInfo found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object()["AsrTranscribeInfos"].toArray()) {
        AsrTranscribeInfo info;
        info.FromJson(value.toObject());
        if (info.AsrAudioInfoId == recordingId)
            found = info;
    }
    return found;
}

// Sets the statuses the cloud answers when a job polls. The last one repeats: with {1} a job keeps
// polling until a later call sets {2}, which ends it as a success. A failed check returns from
// this helper only, not from the calling test.
void AsrTranscribeToolManagerTest::Statuses(const QString& asrId, const QJsonArray& statuses)
{
    QVERIFY(m_cloud->Control({{"op", "asr.statuses"}, {"asr_id", asrId}, {"statuses", statuses}})["ok"].toBool());
}

void AsrTranscribeToolManagerTest::startsBeforeSignInAndDuplicatesAreRefused()
{
    const AsrAudioInfo recording = AddRecording();
    // Nobody is signed in yet, so the start is refused with 0 and must not reach the cloud.
    QCOMPARE(int(Manager().StartTranscribe(recording, "en-US")), 0);
    QVERIFY(m_cloud->RequestsUnder("/v1/asr/").isEmpty());

    SignIn(User("ada"));
    QVERIFY(Manager().IsInitialised());
    // Set before the start, using the id the cloud will hand out first. Otherwise the job could
    // finish before the duplicate start is tried.
    Statuses("asr-0001", QJsonArray{1});
    QSignalSpy finished(&Manager(), &AsrTranscribeToolManager::TranscribeFinished);
    QSignalSpy progress(&Manager(), &AsrTranscribeToolManager::TranscribeProgress);
    QCOMPARE(int(Manager().StartTranscribe(recording, "en-US")), 1);
    QVERIFY(Manager().IsTranscribing(recording.Id));
    QCOMPARE(int(Manager().StartTranscribe(recording, "en-US")), 0);
    // A single presign request shows that the duplicate was turned down before any work was done
    // for it.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").size(), 1);

    // Once the job finished and left the list, a new start is taken.
    QTRY_VERIFY_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/asr/asr-0001").size() >= 2, 60000);
    Statuses("asr-0001", QJsonArray{2});
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished[0][0].toString(), recording.Id);
    QCOMPARE(finished[0][1].value<AsrTranscribeResult>(), AsrModels::Success);
    QCOMPARE(progress.last()[0].toString(), recording.Id);
    // Checked without waiting: the job must be off the list once its finish has been reported.
    QVERIFY(!Manager().IsTranscribing(recording.Id));
    // The second job has no scripted statuses and is expected to finish with the cloud's default
    // answers.
    QCOMPARE(int(Manager().StartTranscribe(recording, "en-US")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
    SignOut();
}

void AsrTranscribeToolManagerTest::signOutStopsPollingAndTheSameUserResumes()
{
    const AsrAudioInfo recording = AddRecording();
    const LoginUserInfo ada = User("ada");
    SignIn(ada);
    Statuses("asr-0001", QJsonArray{1});
    QSignalSpy progress(&Manager(), &AsrTranscribeToolManager::TranscribeProgress);
    QSignalSpy finished(&Manager(), &AsrTranscribeToolManager::TranscribeFinished);
    // The signal is counted right after SignOut with no event loop in between, so it must be
    // emitted during the call.
    QSignalSpy uninited(&Manager(), &AsrTranscribeToolManager::Uinited);
    QCOMPARE(int(Manager().StartTranscribe(recording, "zh-CN")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/asr/asr-0001").size() >= 1, 60000);

    SignOut();
    QCOMPARE(uninited.count(), 1);
    QVERIFY(!Manager().IsInitialised());
    QTRY_COMPARE_WITH_TIMEOUT(Manager().LiveJobCount(), 0, 60000);
    // Delivers signals still queued by the ended job thread. Without this, a wrongly sent finish
    // could go unnoticed by the zero check below.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    const AsrTranscribeInfo stored = Stored(ada, recording.Id);
    // The file keeps the job as started but unfinished, and this is the state the next sign-in
    // resumes from.
    QCOMPARE(stored.Status, 1);
    QCOMPARE(stored.StepT1_AsyncStatus, 1);
    QCOMPARE(int(Manager().StartTranscribe(recording, "zh-CN")), 0);

    // The same user signs in again: the job resumes at the polling.
    Statuses("asr-0001", QJsonArray{2});
    // Created before SignIn, because a resumed job may announce its start while that call is still
    // running.
    QSignalSpy started(&Manager(), &AsrTranscribeToolManager::TranscribeStart);
    SignIn(ada);
    QVERIFY(Manager().IsTranscribing(recording.Id));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started[0][0].toString(), recording.Id);
    QCOMPARE(finished[0][1].value<AsrTranscribeResult>(), AsrModels::Success);
    // The cloud was not cleared between the two sign-ins, so a count of 1 means the resumed job
    // neither uploaded nor ordered the transcription again.
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").size(), 1);
    QCOMPARE(m_cloud->RequestsUnder("/v1/asr/async").size(), 1);
    QCOMPARE(Stored(ada, recording.Id).Status, 2);
    SignOut();
}

// Both users see the same recording list, but job records are stored per user. Bob must get no job
// and no record, while Ada's unfinished one stays at status 1.
void AsrTranscribeToolManagerTest::anotherUserRestoresNothingOfTheFirst()
{
    const AsrAudioInfo recording = AddRecording();
    const LoginUserInfo ada = User("ada");
    const LoginUserInfo bob = User("bob");
    SignIn(ada);
    Statuses("asr-0001", QJsonArray{1});
    QCOMPARE(int(Manager().StartTranscribe(recording, "en-US")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/asr/asr-0001").size() >= 1, 60000);
    SignOut();
    QTRY_COMPARE_WITH_TIMEOUT(Manager().LiveJobCount(), 0, 60000);

    SignIn(bob);
    QVERIFY(!Manager().IsTranscribing(recording.Id));
    QCOMPARE(Stored(bob, recording.Id).AsrAudioInfoId, QString());
    QCOMPARE(Stored(ada, recording.Id).Status, 1);
    SignOut();
}

void AsrTranscribeToolManagerTest::theStartTaskReportsItsResult()
{
    // The recording stays in the list but its zip is removed, so the start fails on a missing
    // file.
    AsrAudioInfo missing = AddRecording();
    QVERIFY(QFile::remove(missing.ZipPath));
    const AsrAudioInfo present = AddRecording();
    SignIn(User("ada"));
    auto tracker = std::make_shared<RecordingTracker>();
    Dispatcher dispatcher;
    QList<int> results;
    QList<QThread*> threads;
    // Appends without a lock, which works because the handler is expected on the test's own
    // thread; the recorded thread is compared below.
    auto handler = [&results, &threads](AsrTranscribeResult result) {
        results.append(int(result));
        threads.append(QThread::currentThread());
    };
    Manager().StartTask(missing, "en-US", tracker, &dispatcher, handler);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 60000);
    QCOMPARE(results[0], -4);
    QCOMPARE(threads[0], QThread::currentThread());
    // The failure is tracked as one event carrying the result code as its value.
    QCOMPARE(tracker->Events(), QStringList{QString("%1/1/-4").arg(int(HXEventTrackType::RECORDING_TRANSLIT_FAIL))});

    Manager().StartTask(present, "en-US", tracker, &dispatcher, handler);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 60000);
    QCOMPARE(results[1], 1);
    // Still one event: a successful start adds no failure entry.
    QCOMPARE(tracker->Events().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Manager().LiveJobCount(), 0, 60000);
    SignOut();
}

void AsrTranscribeToolManagerTest::aResultForAGoneDialogIsDropped()
{
    const AsrAudioInfo recording = AddRecording();
    SignIn(User("ada"));
    // Holds back one answer by 1500 ms, leaving time to destroy the dispatcher while the start
    // task is still waiting for it.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/multipart_size"}, {"times", 1}, {"delay_ms", 1500},
                                        {"json", QJsonObject{{"res_code", 1}, {"part_size", 5}, {"size", 10}}}}));
    auto dispatcher = std::make_unique<Dispatcher>();
    bool called = false;
    Manager().StartTask(recording, "en-US", std::make_shared<RecordingTracker>(), dispatcher.get(),
                        [&called](AsrTranscribeResult) { called = true; });
    // The request must have arrived before the dispatcher goes, or the test would not cover a task
    // already under way.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/asr/multipart_size").isEmpty(), 60000);
    dispatcher.reset();
    // The job still starts; only the answer is dropped.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cloud->RequestsUnder("/v1/asr/async").isEmpty(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(Manager().LiveJobCount(), 0, 60000);
    // Lets any call still queued for this thread run, so that the check of called means something.
    QCoreApplication::processEvents();
    QVERIFY(!called);
    SignOut();
}

void AsrTranscribeToolManagerTest::theExitStopJoinsEveryJobThread()
{
    const AsrAudioInfo first = AddRecording();
    const AsrAudioInfo second = AddRecording();
    const AsrAudioInfo third = AddRecording();
    SignIn(User("ada"));
    // Status 1 keeps both jobs polling, so their threads are alive when the stop comes.
    Statuses("asr-0001", QJsonArray{1});
    Statuses("asr-0002", QJsonArray{1});
    QCOMPARE(int(Manager().StartTranscribe(first, "en-US")), 1);
    QCOMPARE(int(Manager().StartTranscribe(second, "en-US")), 1);
    // A third start hangs in its preparation when the exit comes.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1/asr/get_asr_presign_url"}, {"delay_ms", 3000}}));
    Dispatcher dispatcher;
    bool called = false;
    Manager().StartTask(third, "en-US", nullptr, &dispatcher, [&called](AsrTranscribeResult) { called = true; });
    QTRY_VERIFY_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/asr/asr-0002").size() >= 1, 60000);
    // The first two jobs made one presign request each, so the third request belongs to the
    // delayed start, which is now waiting for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1/asr/get_asr_presign_url").size() >= 3, 60000);

    AsrTranscribeToolManager::StopInstance();
    // No waiting here, unlike after a sign-out: StopInstance has to join the threads before it
    // returns.
    QCOMPARE(Manager().LiveJobCount(), 0);
    QVERIFY(!Manager().IsInitialised());
    QCOMPARE(int(Manager().StartTranscribe(first, "en-US")), 0);
    QCoreApplication::processEvents();
    // The stop leaves the unfinished job at status 1 in the file; it is not marked as failed.
    QCOMPARE(Stored(User("ada"), first.Id).Status, 1);
}

HX_QTEST_MAIN(AsrTranscribeToolManagerTest)
#include "AsrTranscribeToolManagerTest.moc"
