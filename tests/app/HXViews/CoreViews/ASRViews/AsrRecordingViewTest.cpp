// The recording bar over a scripted audio source: which starts are refused (each with its
// message, and nothing kept), what a started recording records and keeps, where each channel
// goes, pausing, renaming, ending (also by a device change), a failed write, and a recording
// process killed mid-recording, which leaves playable channel files and its record.

#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"

#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/ConfigManager.h"
#include "Controls/RecordingStateBox.h"
#include "Common/CUtility.h"
#include "FakeCloud.h"
#include "ScriptedAudioDevice.h"
#include "WebApi/HXEventTrackCommon.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/SignalWait.h"

#include <HXLogger/HXLogger.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrentRun>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using asrtest::ScriptedAudioDevice;

namespace {

// 120 samples of 16 bits, which is 7.5 ms at 16 kHz.
constexpr int kBlockBytes = 240;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Needs four bytes from the offset on, which is not checked here. The tests read offset 40, where
// a WAV file with a 44-byte header keeps the size of its audio data.
quint32 U32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Samples alternate between minus and plus the amplitude: Tone(4, 100) holds -100 and 100. Blocks
// of different amplitude can therefore be told apart in a file. The samples are little-endian, as
// WAV files store them.
QByteArray Tone(int bytes, qint16 amplitude)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i + 1 < bytes; i += 2)
        qToLittleEndian(qint16((i / 2) % 2 ? amplitude : -amplitude), pcm.data() + i);
    return pcm;
}

QString RecordingFolder()
{
    return AppConfig::GetRecordingPath();
}

// Gives an empty list also when Cache does not exist or is a plain file, which the refused starts
// rely on.
QStringList CacheFiles()
{
    return QDir(RecordingFolder() + "/Cache").entryList(QDir::Files);
}

// Processes events between the tests of the condition, because signals queued from other threads
// are delivered only there. The time is looked at just after a failed test, so a condition that
// already holds does not time out.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Asks the soxi tool in four runs for sample rate, channels, bits per sample and sample count, so
// one second of audio reads 16000 1 16 16000. A failure comes back as text in place of the answer,
// so the comparison in the test prints the reason.
QString Soxi(const QString& path)
{
    QStringList answers;
    for (const char* option : {"-r", "-c", "-b", "-s"}) {
        QProcess soxi;
        soxi.start("soxi", {option, path});
        if (!soxi.waitForFinished(10000) || soxi.exitCode() != 0)
            return "soxi failed: " + QString::fromLocal8Bit(soxi.readAllStandardError());
        answers.append(QString::fromLatin1(soxi.readAllStandardOutput()).trimmed());
    }
    return answers.join(' ');
}

// Reads the file anew on each call, so it shows what was saved and not what the bar holds in
// memory. A missing or broken file gives an empty object, whose values read as empty strings.
QJsonObject StoredRecord()
{
    return QJsonDocument::fromJson(ReadAll(AsrRecordingView::GetRecordingInfoConfigPath()))
        .object()
        .value("AsrRecordingInfo")
        .toObject();
}

void FreshFolders()
{
    QDir(RecordingFolder()).removeRecursively();
    QFile::remove(AsrRecordingView::GetRecordingInfoConfigPath());
}

// A bar with its source, shown.
struct Bar {
    explicit Bar(std::shared_ptr<IEventTrack> tracker = nullptr) : view(HXLog::CreateLogger("AsrView"), std::move(tracker))
    {
        view.resize(900, 600);
        view.SetAudioDevice(device);
        view.show();
    }
    // Takes the device away before the members go. The view is declared last and destroyed first,
    // so it would otherwise still be attached to the device in its destructor.
    ~Bar() { view.SetAudioDevice(nullptr); }
    QPushButton* Button(const char* name) { return view.findChild<QPushButton*>(name); }
    QLineEdit* NameEdit() { return view.findChild<QLineEdit*>("AsrFileNameEditMax"); }
    // Ends the recording and waits for its files to be final and the bar to take a new start
    // (the end is announced from inside the worker's last task, just before it is done).
    bool End()
    {
        // The spy must be there before the end is requested, or a quick finish would be missed.
        QSignalSpy finished(&view, &AsrRecordingView::RecordingFinished);
        view.EndRecording();
        return hxtest::WaitForSignals(finished, 10000) && WaitUntil([this] { return !view.IsFinishing(); });
    }
    bool WaitWritten(const QString& path, qint64 bytes)
    {
        // Writing happens away from the caller, so the size on disk is polled, with a fresh
        // QFileInfo each time because one object keeps its values. Bytes beyond the expected size
        // make it time out as well.
        return WaitUntil([&] { return QFileInfo(path).size() == bytes; });
    }

    std::shared_ptr<ScriptedAudioDevice> device = std::make_shared<ScriptedAudioDevice>();
    AsrRecordingView view;
};

// The child of the crash test: records a meeting of `blocks` blocks per channel, says so once
// they are on disk, and waits to be killed.
int RunRecorder(int blocks)
{
    // Exit code 3 means the start was refused, 4 that the blocks did not reach the disk in time.
    // The function does not return otherwise.
    Bar bar;
    const auto record = bar.view.BeginRecoder(AsrModels::Meeting);
    if (!record)
        return 3;
    for (int i = 0; i < blocks; ++i) {
        bar.device->Block(1, Tone(kBlockBytes, 3000));
        bar.device->Block(0, Tone(kBlockBytes, 9000));
    }
    const qint64 bytes = 44 + qint64(blocks) * kBlockBytes;
    if (!bar.WaitWritten(record->UpPath, bytes) || !bar.WaitWritten(record->DownPath, bytes))
        return 4;
    std::printf("recorded %d\n", blocks);
    // Standard output to a pipe is buffered, and a killed process does not flush it; without this
    // the parent would wait in vain.
    std::fflush(stdout);
    // The Bar is never destroyed, so nothing ends the recording in good order before the kill.
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

// Apart from the killed recording, which runs in a child process, a test builds a Bar, starts it
// through BeginRecoder and plays the headset by calling Block and State on the scripted device,
// where channel 1 is the uplink and channel 0 the downlink. Blocks are written in the background,
// so a test calls End, or waits for RecordingFinished or a file size, before it reads the files.
// Where a message box is expected, a MessageBoxAnswerer is set up beforehand to close it. The
// recording folder and the stored record are shared, and init clears them.
class AsrRecordingViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startRules_data();
    void startRules();
    void aStartedRecordingKeepsItsRecord();
    void eachChannelGoesToItsFile_data();
    void eachChannelGoesToItsFile();
    void pausedBlocksAreDropped();
    void namesOfTheSameDay();
    void renameRules_data();
    void renameRules();
    void endingTwiceFinishesOnce();
    void aDeviceChangeEndsTheRecording();
    void aFailedWriteEndsTheRecordingOnce();
    void aKilledRecordingLeavesPlayableFiles();
    void usageEventsReachTheEventRoute();
};

void AsrRecordingViewTest::initTestCase()
{
    AppConfig::Init();
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/Recordings");
}

void AsrRecordingViewTest::init()
{
    FreshFolders();
}

void AsrRecordingViewTest::startRules_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");
    // How often the device is asked to start: 0 for a refusal that comes before it, 1 once the
    // device itself has been reached.
    QTest::addColumn<int>("starts");
    const QString connect = "Sorry, recording is unavailable. Please connect a device.";
    const QString unknown = "Unknown error, please try again";
    QTest::newRow("no device") << "no device" << connect << 0;
    QTest::newRow("headset not connected") << "not connected" << connect << 0;
    QTest::newRow("address of 5 bytes") << "short mac" << unknown << 0;
    QTest::newRow("no serial number") << "no sn" << unknown << 0;
    QTest::newRow("thread pool full") << "pool full" << unknown << 0;
    QTest::newRow("start fails")
        << "code 1"
        << "Sorry, recording function is not available for hardware reason, please unplug and replug the bluetooth "
           "dongle and try it again."
        << 1;
    QTest::newRow("firmware update") << "code 2"
                                     << "Firmware update in progress. The recording function is unavailable at this time."
                                     << 1;
    QTest::newRow("cache folder is a file")
        << "no storage" << "Sorry, recording is unavailable. Please give \"Helmix\" access to your computer storage." << 1;
}

// Each row breaks one condition for a start and leaves the others as they are. The checks then pin
// what a refusal leaves behind: one message, no recording, no stored record and no channel file.
void AsrRecordingViewTest::startRules()
{
    QFETCH(QString, how);
    QFETCH(QString, message);
    QFETCH(int, starts);
    Bar bar;
    if (how == "no device")
        bar.view.SetAudioDevice(nullptr);
    else if (how == "not connected")
        bar.device->connected = false;
    else if (how == "short mac")
        bar.device->SetIdentity("Parleo E33", "HS-SN-7", QByteArray::fromHex("0A1B2C3D4E"));
    else if (how == "no sn")
        bar.device->SetIdentity("Parleo E33", "", QByteArray::fromHex("0A1B2C3D4E5F"));
    else if (how == "code 1")
        bar.device->startCode = 1;
    else if (how == "code 2")
        bar.device->startCode = 2;
    else if (how == "no storage") {
        // With a plain file at its path the cache folder cannot be made, so the start fails after
        // the device has already begun.
        QDir().mkpath(RecordingFolder());
        QFile cache(RecordingFolder() + "/Cache");
        QVERIFY(cache.open(QIODevice::WriteOnly));
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    const int maximum = pool->maxThreadCount();
    QSemaphore release;
    if (how == "pool full") {
        // One thread, held by a task that waits for release, leaves the pool no room. Waiting on
        // running makes sure that the task has really taken the thread before the bar tries to
        // start.
        pool->setMaxThreadCount(1);
        QSemaphore running;
        QtConcurrent::run(pool, [&] {
            running.release();
            release.acquire();
        });
        running.acquire();
    }
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    const auto record = bar.view.BeginRecoder(AsrModels::Meeting);
    // Undone before the first check: a failed check returns at once, and the task would go on
    // waiting on a semaphore that no longer exists, in a pool left at one thread.
    if (how == "pool full") {
        release.release();
        pool->waitForDone();
        pool->setMaxThreadCount(maximum);
    }
    QVERIFY(!record);
    QCOMPARE(answerer.Texts(), QStringList{message});
    QCOMPARE(bar.device->starts.load(), starts);
    QVERIFY(!bar.view.IsRecording());
    QVERIFY(!QFile::exists(AsrRecordingView::GetRecordingInfoConfigPath()));
    QVERIFY(CacheFiles().isEmpty());
    // A start that reached the device stops it again.
    QVERIFY(WaitUntil([&] { return !bar.view.IsFinishing(); }));
    // Only the missing storage comes after a start that succeeded; codes 1 and 2 leave no running
    // device to stop.
    QCOMPARE(bar.device->stops.load(), how == "no storage" ? 1 : 0);
    // A refusal leaves the bar able to start.
    if (how != "no storage" && how != "no device") {
        bar.device->connected = true;
        bar.device->startCode = 0;
        bar.device->SetIdentity("Parleo E33", "HS-SN-7", QByteArray::fromHex("0A1B2C3D4E5F"));
        QVERIFY(bar.view.BeginRecoder(AsrModels::Meeting));
        QVERIFY(bar.End());
    }
}

void AsrRecordingViewTest::aStartedRecordingKeepsItsRecord()
{
    Bar bar;
    QSignalSpy states(&bar.view, &AsrRecordingView::RecordingStatusChanged);
    const auto record = bar.view.BeginRecoder(AsrModels::Meeting);
    QVERIFY(record);
    QCOMPARE(bar.device->lastMode.load(), int(AudioDeviceRecordingMode::DongleRecording));
    QVERIFY(bar.view.IsRecording());
    // The same object, not a copy, so a later rename shows in the record held here.
    QCOMPARE(bar.view.CurrentRecord(), record);
    // A second start while recording is refused without a word.
    QVERIFY(!bar.view.BeginRecoder(AsrModels::VoiceMemo));
    QCOMPARE(bar.device->starts.load(), 1);

    QCOMPARE(record->Id.size(), 36);
    QCOMPARE(record->Id, record->Id.toUpper());
    QCOMPARE(record->CreateTime.size(), 20);
    QVERIFY(record->CreateTime.endsWith('Z'));
    QVERIFY(QDateTime::fromString(record->CreateTime, Qt::ISODate).isValid());
    QCOMPARE(record->DeviceMacAdress, QString("0A:1B:2C:3D:4E:5F"));
    QCOMPARE(record->DeviceSNCode, QString("HS-SN-7"));
    QCOMPARE(record->DeviceProduct, QString("Parleo E33"));
    QCOMPARE(record->Name, "Meeting " + QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(bar.NameEdit()->text(), record->Name);
    const QString cache = RecordingFolder() + "/Cache/";
    QVERIFY(record->UpPath.startsWith(cache));
    QVERIFY(record->DownPath.startsWith(cache));
    QCOMPARE(QFileInfo(record->UpPath).fileName().size(), 36);
    QVERIFY(record->UpPath != record->DownPath);
    // The headers are there before any audio has come, which is what a recording cut short depends
    // on.
    QCOMPARE(ReadAll(record->UpPath).size(), 44);
    QCOMPARE(ReadAll(record->DownPath).size(), 44);

    const QJsonObject stored = StoredRecord();
    QCOMPARE(stored.value("Id").toString(), record->Id);
    QCOMPARE(stored.value("DeviceMacAdress").toString(), QString("0A:1B:2C:3D:4E:5F"));
    QCOMPARE(stored.value("UpPath").toString(), record->UpPath);
    QCOMPARE(stored.value("RecordingMode").toInt(), 0);

    bar.device->Block(1, Tone(kBlockBytes, 100));
    QCOMPARE(bar.view.ShownState(), Recording);
    QCOMPARE(states.last().at(0).value<RecordingState>(), Recording);
    QVERIFY(bar.End());
    QVERIFY(!bar.view.IsRecording());
    QCOMPARE(bar.device->stops.load(), 1);
    // The record stays until the next start.
    QCOMPARE(bar.view.CurrentRecord(), record);
}

void AsrRecordingViewTest::eachChannelGoesToItsFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("meeting") << int(AsrModels::Meeting);
    QTest::newRow("voice memo") << int(AsrModels::VoiceMemo);
}

void AsrRecordingViewTest::eachChannelGoesToItsFile()
{
    QFETCH(int, mode);
    Bar bar;
    const auto record = bar.view.BeginRecoder(AsrModels::AsrRecordingMode(mode));
    QVERIFY(record);
    const bool meeting = mode == AsrModels::Meeting;
    QCOMPARE(bar.device->lastMode.load(), meeting ? 0 : 1);
    const QByteArray up = Tone(32000, 3000);
    const QByteArray down = Tone(16000, 9000);
    bar.device->Block(1, up);
    bar.device->Block(0, down);
    // Channel 3 belongs to neither file; were it written, the contents or sizes below would
    // differ.
    bar.device->Block(3, down);
    QVERIFY(bar.End());
    QCOMPARE(record->DownPath.isEmpty(), !meeting);
    QCOMPARE(CacheFiles().size(), meeting ? 2 : 1);
    const QByteArray upFile = ReadAll(record->UpPath);
    QCOMPARE(upFile.mid(44, up.size()), up);
    QCOMPARE(U32At(upFile, 40), quint32(up.size()));
    QCOMPARE(Soxi(record->UpPath), QString("16000 1 16 %1").arg(up.size() / 2));
    if (meeting) {
        // The shorter channel is evened with silence.
        const QByteArray downFile = ReadAll(record->DownPath);
        QCOMPARE(downFile.size(), upFile.size());
        QCOMPARE(downFile.mid(44, down.size()), down);
        QCOMPARE(downFile.mid(44 + down.size()), QByteArray(up.size() - down.size(), '\0'));
    }
    // 32000 bytes at 16 kHz and 16 bits are 1000 ms. The channels are not added up, which would
    // give 1500.
    QCOMPARE(bar.view.RecordingDuration(), qint64(1000));
}

void AsrRecordingViewTest::pausedBlocksAreDropped()
{
    Bar bar;
    const auto record = bar.view.BeginRecoder(AsrModels::VoiceMemo);
    QVERIFY(record);
    auto* box = bar.view.findChild<RecordingStateBox*>();
    QVERIFY(box);
    QPushButton* pause = bar.Button("AsrRecordingStopButton");
    bar.device->Block(1, Tone(kBlockBytes, 1000));
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(bar.view.ShownState(), Pause);
    box->Tick();
    box->ClearSpectrum();
    // Taken after the pause; the second of audio sent next must not move it.
    const QString shownTime = box->TimeLabel()->text();
    bar.device->Block(1, Tone(32000, 1000));
    box->Tick();
    QCOMPARE(box->TimeLabel()->text(), shownTime);
    // The headset's own resume and suspension drive the same toggle.
    bar.device->State(AudioDeviceState::Active);
    QVERIFY(!pause->isChecked());
    QCOMPARE(bar.view.ShownState(), Ready);
    bar.device->Block(1, Tone(kBlockBytes, 2000));
    bar.device->State(AudioDeviceState::Suspended);
    QVERIFY(pause->isChecked());
    bar.device->Block(1, Tone(kBlockBytes, 4000));
    QVERIFY(bar.End());
    const QByteArray file = ReadAll(record->UpPath);
    // The amplitudes 1000 and 2000 were sent while recording; the full second in the pause and the
    // 4000 after the suspension are missing. With one channel there is no silence to add.
    QCOMPARE(file.mid(44), Tone(kBlockBytes, 1000) + Tone(kBlockBytes, 2000));
}

void AsrRecordingViewTest::namesOfTheSameDay()
{
    const QString date = QDate::currentDate().toString("yyyy-MM-dd");
    QDir().mkpath(RecordingFolder());
    Bar bar;
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const auto record = bar.view.BeginRecoder(AsrModels::Meeting);
        QVERIFY(record);
        names << record->Name;
        QVERIFY(bar.End());
        // The list's mix is what makes a name taken, not the channel files.
        QFile mix(RecordingFolder() + "/" + record->Name + ".wav");
        QVERIFY(mix.open(QIODevice::WriteOnly));
    }
    QCOMPARE(names, (QStringList{"Meeting " + date, "Meeting " + date + " (1)", "Meeting " + date + " (2)"}));
}

void AsrRecordingViewTest::renameRules_data()
{
    // An equals sign stands for the name the recording already has, an empty shown for a name that
    // stays, and an empty message for no box at all.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString symbols = "Sorry, the name cannot contain any symbols such as(/\\:*?\"<>|)";
    QTest::newRow("a new name") << "  Weekly   sync " << "Weekly sync" << "";
    QTest::newRow("empty") << "   " << "" << "";
    QTest::newRow("the same name") << "=" << "" << "";
    QTest::newRow("slash") << "a/b" << "" << symbols;
    QTest::newRow("backslash") << "a\\b" << "" << symbols;
    QTest::newRow("colon") << "a:b" << "" << symbols;
    QTest::newRow("vertical bar") << "a|b" << "" << symbols;
    QTest::newRow("name of an existing recording")
        << "Taken" << "" << "Sorry, the file name has already existed, please change the file name.";
}

void AsrRecordingViewTest::renameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QDir().mkpath(RecordingFolder());
    QFile taken(RecordingFolder() + "/Taken.wav");
    QVERIFY(taken.open(QIODevice::WriteOnly));
    Bar bar;
    const auto record = bar.view.BeginRecoder(AsrModels::Meeting);
    QVERIFY(record);
    const QString original = record->Name;
    const QString upPath = record->UpPath;
    QSignalSpy renamed(&bar.view, &AsrRecordingView::NameChanged);
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn"});
    bar.NameEdit()->setText(typed == "=" ? original : typed);
    // Setting the text from code does not emit editingFinished, so the handler is called directly.
    bar.view.EditFileNameFinished();
    const QString expected = shown.isEmpty() ? original : shown;
    QCOMPARE(bar.NameEdit()->text(), expected);
    QCOMPARE(record->Name, expected);
    QCOMPARE(StoredRecord().value("Name").toString(), expected);
    QCOMPARE(answerer.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(renamed.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty())
        QCOMPARE(renamed.at(0).at(0).toString(), shown);
    // Only the name changes.
    QCOMPARE(record->UpPath, upPath);
    QVERIFY(bar.End());
    // Once ended, the name is the list's.
    bar.NameEdit()->setText("Later");
    bar.view.EditFileNameFinished();
    QCOMPARE(record->Name, expected);
}

void AsrRecordingViewTest::endingTwiceFinishesOnce()
{
    Bar bar;
    QSignalSpy finished(&bar.view, &AsrRecordingView::RecordingFinished);
    bar.view.EndRecording();
    QVERIFY(WaitUntil([&] { return !bar.view.IsFinishing(); }));
    QVERIFY(finished.isEmpty());
    QVERIFY(bar.view.BeginRecoder(AsrModels::Meeting));
    bar.view.EndRecording();
    bar.view.EndRecording();
    QVERIFY(WaitUntil([&] { return !bar.view.IsFinishing(); }));
    // Lets a second signal that is still queued arrive before counting.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 1);
}

void AsrRecordingViewTest::aDeviceChangeEndsTheRecording()
{
    Bar bar;
    const auto record = bar.view.BeginRecoder(AsrModels::Meeting);
    QVERIFY(record);
    bar.device->Block(1, Tone(kBlockBytes, 500));
    QSignalSpy finished(&bar.view, &AsrRecordingView::RecordingFinished);
    // Keeps the old device alive after the bar has let go of it, so its counter can be read and it
    // can still send a state.
    const auto old = bar.device;
    bar.device = std::make_shared<ScriptedAudioDevice>();
    bar.view.SetAudioDevice(bar.device);
    QVERIFY(hxtest::WaitForSignals(finished, 10000));
    QCOMPARE(old->stops.load(), 1);
    QVERIFY(!bar.view.IsRecording());
    // The old source is no longer heard.
    old->State(AudioDeviceState::Suspended);
    QVERIFY(!bar.Button("AsrRecordingStopButton")->isChecked());
    QCOMPARE(U32At(ReadAll(record->UpPath), 40), quint32(kBlockBytes));
    // The downlink got no block at all; its 240 bytes are silence that evens it with the uplink.
    QCOMPARE(U32At(ReadAll(record->DownPath), 40), quint32(kBlockBytes));
}

void AsrRecordingViewTest::aFailedWriteEndsTheRecordingOnce()
{
    Bar bar;
    const auto record = bar.view.BeginRecoder(AsrModels::VoiceMemo);
    QVERIFY(record);
    bar.device->Block(1, Tone(32000, 1000));
    // The first second has to be on disk before the limit is set, so that it is not part of the
    // failure.
    QVERIFY(bar.WaitWritten(record->UpPath, 44 + 32000));
    // Files of this process may grow no further than this: the next write fails.
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process; ignored, it leaves a
    // write that fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    // 32144 bytes: 100 more than the file has now, so the next block of 32000 cannot fit.
    limit.rlim_cur = 44 + 32000 + 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QSignalSpy finished(&bar.view, &AsrRecordingView::RecordingFinished);
    // Two answers although one box is expected, so a second box would be closed and counted
    // instead of stopping the test.
    kittest::MessageBoxAnswerer answerer({"msgBoxOkBtn", "msgBoxOkBtn"});
    for (int i = 0; i < 3; ++i)
        bar.device->Block(1, Tone(32000, 2000));
    const bool ended = hxtest::WaitForSignals(finished, 10000);
    QVERIFY(WaitUntil([&] { return answerer.Texts().size() == 1; }));
    // Gives a second message time to appear; the three blocks could each have failed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // Restored before the checks, since a failed one returns and the limit would hold for the
    // tests that follow.
    setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(ended);
    QCOMPARE(answerer.Texts(), QStringList{"Sorry, the recording could not be saved completely. It was ended, and what "
                                           "was recorded until then is kept."});
    QVERIFY(!bar.view.IsRecording());
    QCOMPARE(bar.device->stops.load(), 1);
    const QByteArray file = ReadAll(record->UpPath);
    // How much of the failing block was kept is left open; the header must match the file's actual
    // length.
    QCOMPARE(U32At(file, 40), quint32(file.size() - 44));
    QCOMPARE(file.mid(44, 32000), Tone(32000, 1000));
}

void AsrRecordingViewTest::aKilledRecordingLeavesPlayableFiles()
{
    const int blocks = 150;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same program again; main sees the option and runs RunRecorder instead of the
    // tests.
    child.start(QCoreApplication::applicationFilePath(), {"--record-blocks", QString::number(blocks)});
    QVERIFY(child.waitForStarted());
    // Log lines may come first.
    QString said;
    // Stops at the wanted line or when 20 seconds bring nothing; the comparison then shows what
    // was read last.
    while (!said.startsWith("recorded") && (child.canReadLine() || child.waitForReadyRead(20000)))
        said = QString::fromLatin1(child.readLine()).trimmed();
    QCOMPARE(said, QString("recorded %1").arg(blocks));
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    // A child that gave up with code 3 or 4 would have exited normally and fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    ConfigManager<AsrRecordingInfoConfig> config(AsrRecordingView::GetRecordingInfoConfigPath());
    QVERIFY(config.LoadConfig());
    const AsrModels::AsrRecordingInfo record = config.GetConfig()->AsrRecordingInfo;
    QCOMPARE(record.Id.size(), 36);
    QCOMPARE(record.CreateTime.size(), 20);
    QVERIFY(record.CreateTime.endsWith('Z'));
    QCOMPARE(record.DeviceMacAdress, QString("0A:1B:2C:3D:4E:5F"));
    for (const QString& path : {record.UpPath, record.DownPath}) {
        QCOMPARE(Soxi(path), QString("16000 1 16 %1").arg(blocks * kBlockBytes / 2));
        // The child was killed before it could finish these files, so the size in the header, 150
        // times 240 or 36000, must have been kept up to date during the recording.
        QCOMPARE(U32At(ReadAll(path), 40), quint32(blocks * kBlockBytes));
    }
}

void AsrRecordingViewTest::usageEventsReachTheEventRoute()
{
    hxtest::FakeCloud cloud;
    QVERIFY2(cloud.IsReady(), qPrintable(cloud.Error()));
    CUtility::setRegionAbbr("DE");
    Bar bar(CreateEventTrack(QString(), QString(), QString(), QString()));
    QVERIFY(bar.view.BeginRecoder(AsrModels::Meeting));
    bar.device->Block(1, Tone(32000, 1000));
    QVERIFY(bar.WaitWritten(bar.view.CurrentRecord()->UpPath, 44 + 32000));
    // The explanation closes with its own button.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == "RecordingTip")
                window->findChild<QPushButton*>("CloseButton")->click();
        }
    });
    // Between start and stop only the click runs, so the closer can act just from an event loop
    // inside the click's handling.
    closer.start(0);
    QTest::mouseClick(bar.view.findChild<QPushButton*>("IssueButtonMax"), Qt::LeftButton);
    closer.stop();
    QTest::mouseClick(bar.Button("EditButton"), Qt::LeftButton);
    QTest::mouseClick(bar.Button("AsrRecordingStopButton"), Qt::LeftButton);
    QSignalSpy finished(&bar.view, &AsrRecordingView::RecordingFinished);
    QTest::mouseClick(bar.Button("AsrRecordingEndButton"), Qt::LeftButton);
    QVERIFY(hxtest::WaitForSignals(finished, 10000));

    QMap<QString, QString> values;
    // The map is rebuilt on each poll and keyed by event name, so a repeated event counts once and
    // four different names are needed. Of each request only the first event is read.
    QVERIFY(WaitUntil([&] {
        values.clear();
        for (const hxtest::RecordedRequest& request : cloud.RequestsUnder("/push_log_hdfs")) {
            const QJsonObject event = request.JsonBody().value("events").toArray().at(0).toObject();
            values.insert(event.value("name").toString(), event.value("value_string").toString());
        }
        return values.size() >= 4;
    }));
    QCOMPARE(values, (QMap<QString, QString>{{"RECORDING_QUESTION_CLICK", ""},
                                             {"RECORDING_ALTER_CLICK", ""},
                                             {"RECORDING_STOP_CLICK", ""},
                                             {"RECORDING_FINISH_CLICK", "1"}}));
}

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--record-blocks") {
        // Set before QApplication is built, since the platform plugin is chosen in that
        // constructor; the child then needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        hxtest::SetUpQtTestApplication();
        AppConfig::Init();
        return RunRecorder(QByteArray(argv[2]).toInt());
    }
    hxtest::PrepareQtTestEnvironment(argv[0]);
    QApplication app(argc, argv);
    hxtest::SetUpQtTestApplication();
    AsrRecordingViewTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "AsrRecordingViewTest.moc"
