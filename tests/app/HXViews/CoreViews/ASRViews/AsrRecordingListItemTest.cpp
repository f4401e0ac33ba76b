// The row of a finished recording: it builds the list entry, mixes and packs the channels (the
// archive holds exactly the channels, R/Cache keeps only the archive), rejects channels without
// audio, and after an injected failure asks to retry: OK then succeeds, Cancel keeps the channel
// files and the recording in progress and names the recording that failed.

#include "HXViews/CoreViews/ASRViews/AsrFileList/Items/AsrRecordingListItem.h"

#include "BackService/AsrBackService/WaveFile.h"
#include "ConfigManager/AppConfig.h"
#include "../../../Controls/MessageBoxAnswerer.h"
#include "hxtest/QtTestMain.h"

#include <quazip5/JlCompress.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The bytes follow from the seed alone: with seed 1 they run 1, 8, 15 and so on, and byte 9 is 64
// & 0x3F, which is 0. The two channels use seeds 1 and 2, so swapped channels would show in a
// comparison. No 16-bit sample exceeds 0x3F3F, or 16191, so the sum of two still fits into 16
// bits.
QByteArray Pattern(int bytes, int seed)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        pcm[i] = char((i * 7 + seed) & 0x3F);
    return pcm;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty audio skips the append, which leaves a finished file with just its header.
bool WriteWave(const QString& path, const QByteArray& pcm)
{
    WaveFile file(16, 1, 16000);
    return file.Create(path) && (pcm.isEmpty() || file.AppendPcm(pcm)) && file.Finalise();
}

QString Cache()
{
    return AppConfig::GetRecordingPath() + "/Cache";
}

// A recording whose channel files the bar has finished.
std::shared_ptr<AsrModels::AsrRecordingInfo> Finished(int mode, int upBytes, int downBytes)
{
    // The folder has to be made each time because init removes the whole recording folder before a
    // test.
    QDir().mkpath(Cache());
    auto record = std::make_shared<AsrModels::AsrRecordingInfo>();
    record->Id = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    record->Name = "Weekly sync";
    record->RecordingMode = mode;
    record->CreateTime = "2024-03-05T08:09:10Z";
    record->DeviceMacAdress = "0A:1B:2C:3D:4E:5F";
    record->UpPath = Cache() + "/UP-ID";
    WriteWave(record->UpPath, Pattern(upBytes, 1));
    // A voice memo keeps an empty DownPath, and downBytes is then ignored.
    if (mode == AsrModels::Meeting) {
        record->DownPath = Cache() + "/DOWN-ID";
        WriteWave(record->DownPath, Pattern(downBytes, 2));
    }
    return record;
}

// Holds one list row with a spy on its result. The member order matters: the item is built before
// the spy that watches it, and ids before the callback that reads it. That callback holds the
// address of this Row, so a Row must stay where it was built.
struct Row {
    Row(std::shared_ptr<AsrModels::AsrRecordingInfo> record)
    {
        // The first id is ZIP-ID; a further request would get SPARE-ID and show up as a wrong
        // archive name.
        item.SetIdSource([this] { return ids.isEmpty() ? QString("SPARE-ID") : ids.takeFirst(); });
        item.BeginRecording(std::move(record));
        item.SetRecodState(Recording);
    }
    bool Process()
    {
        item.EndRecording();
        // A result that came during EndRecording is already in the spy, and wait would sit out its
        // 20 seconds for another one.
        return !results.isEmpty() || results.wait(20000);
    }
    // Reads the first result, so Process must have returned true before; its first value is the
    // success, its second the audio info.
    bool Ok() const { return results.at(0).at(0).toBool(); }
    AsrModels::AsrAudioInfo Info() const { return results.at(0).at(1).value<AsrModels::AsrAudioInfo>(); }

    QStringList ids{"ZIP-ID"};
    AsrRecordingListItem item;
    QSignalSpy results{&item, &AsrRecordingListItem::ProcessAudioFinished};
};

} // namespace

// Each test lets Finished lay out the channel files, hands the record to a Row, runs Process and
// then compares the result and the files left on disk. The paths all hang on the recording folder
// set in initTestCase, which init removes before each data row.
class AsrRecordingListItemTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void processedRecording_data();
    void processedRecording();
    void aTakenNameGetsANumber();
    void channelsWithoutAudioAreRejected();
    void injectedFailures_data();
    void injectedFailures();
};

void AsrRecordingListItemTest::initTestCase()
{
    AppConfig::Init();
    // init deletes this folder with all it holds, so it has to point into the test's own home.
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/Recordings");
}

void AsrRecordingListItemTest::init()
{
    QDir(AppConfig::GetRecordingPath()).removeRecursively();
}

void AsrRecordingListItemTest::processedRecording_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("meeting") << int(AsrModels::Meeting);
    QTest::newRow("voice memo") << int(AsrModels::VoiceMemo);
}

void AsrRecordingListItemTest::processedRecording()
{
    QFETCH(int, mode);
    const bool meeting = mode == AsrModels::Meeting;
    const auto record = Finished(mode, 64000 + 44, 64000 + 44);
    // Read now, because a successful run removes the channel files.
    const QByteArray up = ReadAll(record->UpPath);
    const QByteArray down = meeting ? ReadAll(record->DownPath) : QByteArray();
    Row row(record);
    QCOMPARE(row.item.State(), Recording);
    QVERIFY(row.Process());
    QVERIFY(row.Ok());
    const AsrModels::AsrAudioInfo info = row.Info();
    QCOMPARE(info.Id, record->Id);
    QCOMPARE(info.Name, QString("Weekly sync"));
    QCOMPARE(info.MixPath, AppConfig::GetRecordingPath() + "/Weekly sync.wav");
    QCOMPARE(info.ZipPath, Cache() + "/ZIP-ID");
    QCOMPARE(info.AudioDuration, qint64(2000));
    QCOMPARE(info.DeviceMacAdress, record->DeviceMacAdress);
    QCOMPARE(row.item.Progress(), 100);
    QVERIFY(!row.item.IsProcessing());

    // Folders are listed too, so a temporary folder left behind would fail this.
    QCOMPARE(QDir(Cache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ZIP-ID"});
    QStringList entries = JlCompress::getFileList(info.ZipPath);
    entries.sort();
    QCOMPARE(entries, meeting ? (QStringList{"down.wav", "up.wav"}) : QStringList{"up.wav"});
    QTemporaryDir out;
    QVERIFY(!JlCompress::extractDir(info.ZipPath, out.path()).isEmpty());
    QCOMPARE(ReadAll(out.filePath("up.wav")), up);
    if (meeting) {
        QCOMPARE(ReadAll(out.filePath("down.wav")), down);
        // Channels of equal length mix to a file of that same length; the mixed samples are not
        // compared.
        QCOMPARE(ReadAll(info.MixPath).size(), up.size());
    } else {
        QCOMPARE(ReadAll(info.MixPath), up);
    }
}

void AsrRecordingListItemTest::aTakenNameGetsANumber()
{
    const auto record = Finished(AsrModels::VoiceMemo, 32044, 0);
    QFile taken(AppConfig::GetRecordingPath() + "/Weekly sync.wav");
    // An empty file is enough to take the name.
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    record->Name.clear();
    Row row(record);
    row.item.SetName("Weekly sync");
    QVERIFY(row.Process());
    QVERIFY(row.Ok());
    QCOMPARE(row.Info().Name, QString("Weekly sync"));
    // Only the path gets the number; the name shown stays as it was set.
    QCOMPARE(row.Info().MixPath, AppConfig::GetRecordingPath() + "/Weekly sync (1).wav");
}

void AsrRecordingListItemTest::channelsWithoutAudioAreRejected()
{
    // A downlink of only its header; the uplink holds audio and is kept.
    const auto record = Finished(AsrModels::Meeting, 32044, 0);
    Row row(record);
    QVERIFY(row.Process());
    QVERIFY(!row.Ok());
    QCOMPARE(row.Info().Id, record->Id);
    QVERIFY(!QFile::exists(record->DownPath));
    QVERIFY(QFile::exists(record->UpPath));
    QVERIFY(!QFile::exists(AppConfig::GetRecordingPath() + "/Weekly sync.wav"));
    QVERIFY(!row.item.IsProcessing());
}

void AsrRecordingListItemTest::injectedFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("answer");
    for (const char* failure : {"a file where the temporary folder goes", "no archive can be written"}) {
        QTest::newRow(qPrintable(QString("%1, OK").arg(failure))) << QString(failure) << "msgBoxOkBtn";
        QTest::newRow(qPrintable(QString("%1, Cancel").arg(failure))) << QString(failure) << "msgBoxCancelBtn";
    }
}

void AsrRecordingListItemTest::injectedFailures()
{
    QFETCH(QString, failure);
    QFETCH(QString, answer);
    const auto record = Finished(AsrModels::Meeting, 32044, 16044);
    const QByteArray up = ReadAll(record->UpPath);
    // In the way of the step; the answer takes it away, so that a retry can succeed.
    const QString obstacle = failure.startsWith("a file") ? Cache() + "/ZIP-ID.tmp" : Cache() + "/ZIP-ID.part";
    if (failure.startsWith("a file")) {
        QFile file(obstacle);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // A folder with something in it can neither be opened as a file nor removed by a plain
        // rmdir.
        QVERIFY(QDir().mkpath(obstacle + "/blocked"));
    }
    Row row(record);
    kittest::MessageBoxAnswerer answerer({answer});
    // The way is cleared before either answer, so with Cancel the archive is missing because
    // nothing was retried.
    answerer.SetBeforeAnswer([&] {
        QFile::remove(obstacle);
        QDir(obstacle).removeRecursively();
    });
    QVERIFY(row.Process());
    QCOMPARE(answerer.Texts(), QStringList{"Sorry, recording processing failed. Please try again."});
    const AsrModels::AsrAudioInfo info = row.Info();
    QCOMPARE(info.Id, record->Id);
    if (answer == "msgBoxOkBtn") {
        QVERIFY(row.Ok());
        QCOMPARE(QDir(Cache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ZIP-ID"});
        return;
    }
    QVERIFY(!row.Ok());
    QCOMPARE(ReadAll(record->UpPath), up);
    QVERIFY(QFile::exists(record->DownPath));
    QVERIFY(!QFile::exists(Cache() + "/ZIP-ID"));
    QVERIFY(!QFile::exists(info.MixPath));
    QVERIFY(!row.item.IsProcessing());
}

HX_QTEST_MAIN(AsrRecordingListItemTest)
#include "AsrRecordingListItemTest.moc"
