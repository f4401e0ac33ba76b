// The files of a recording: the WAV channel writer (its header byte for byte, a file that stays
// playable after every block and after the writer is killed, silence padding), the duration rule,
// unique names and ids, and the recording records with their files.

#include "BackService/AsrBackService/AsrAudioInfo.h"
#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrRecordingInfoConfig.h"
#include "BackService/AsrBackService/AsrResultConfig.h"
#include "BackService/AsrBackService/AsrTranscribeEvent.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/AsrBackService/WaveFile.h"

#include "ConfigManager/ConfigManager.h"

#include "hxtest/QtTestMain.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <thread>
#include <cstdio>

namespace {

constexpr int kBlockBytes = 640; // 20 ms of 16 kHz 16-bit mono

// A file that cannot be opened reads as an empty array, so the tests notice it through their size
// and content checks and not here.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a little-endian header field. Nothing checks the length, so the array must hold at least
// offset + 4 bytes. The tests use offset 4 for the RIFF size, 24 for the sample rate and 40 for
// the data length.
quint32 U32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Builds a sawtooth with a period of 32 samples, rising in steps of 1000 from -16000 to 15000. The
// same length gives the same bytes on each call, so a test can call it again for the expected data
// instead of keeping what it wrote.
QByteArray Tone(int bytes)
{
    QByteArray pcm(bytes, '\0');
    // The bound i + 1 < bytes keeps the two-byte store inside the array. With an odd length the
    // last byte stays zero.
    for (int i = 0; i + 1 < bytes; i += 2) {
        const qint16 sample = qint16((i / 2 % 32) * 1000 - 16000);
        qToLittleEndian(sample, pcm.data() + i);
    }
    return pcm;
}

// What soxi says of a file: "<sample rate> <channels> <bits> <samples>", or its error.
QString Soxi(const QString& path)
{
    QStringList answers;
    // One run of soxi per option, so each answer is a single value and the order of this list
    // fixes the order of the joined result.
    for (const char* option : {"-r", "-c", "-b", "-s"}) {
        QProcess soxi;
        soxi.start("soxi", {option, path});
        // A soxi that cannot be started also ends here, because waitForFinished then returns
        // false. The error text goes back as the answer, so the comparison in the test shows it.
        if (!soxi.waitForFinished(10000) || soxi.exitCode() != 0)
            return "soxi failed: " + QString::fromLocal8Bit(soxi.readAllStandardError());
        answers.append(QString::fromLatin1(soxi.readAllStandardOutput()).trimmed());
    }
    return answers.join(' ');
}

// The child: writes blocks, says how many after each, and waits to be killed.
int RunWriter(const QString& path, int blocks)
{
    WaveFile file(16, 1, 16000);
    // The exit codes 3 and 4 tell a failed Create from a failed append. In both cases no "written"
    // line is printed, so the parent stops at its wait for output.
    if (!file.Create(path))
        return 3;
    for (int i = 0; i < blocks; ++i) {
        if (!file.AppendPcm(Tone(kBlockBytes)))
            return 4;
    }
    // Printed once, after the loop, so its arrival tells the parent that all the appends have
    // returned.
    std::printf("written %d\n", blocks);
    // Standard output is a pipe here and therefore fully buffered. Without the flush the line
    // would stay in this process, which never exits by itself, and the parent would time out.
    std::fflush(stdout);
    // Never returning keeps the WaveFile alive: neither Finalise nor its destructor runs, and the
    // file is left as the last append made it.
    for (;;)
        QThread::msleep(100);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first to supply the rows of the test with the same name. Each test that touches files has
// a temporary folder of its own, so none depends on what another left behind.
class RecordingFilesTest : public QObject {
    Q_OBJECT
private slots:
    void headerOfAFinalisedChannel();
    void headerFollowsEveryBlock();
    void partSamplesWaitForTheNextBlock();
    void killedWriterLeavesAPlayableFile_data();
    void killedWriterLeavesAPlayableFile();
    void paddingWithSilence();
    void appendsFromTwoThreads();
    void openFailureIsReported();
    void durationRule_data();
    void durationRule();
    void uniqueNames();
    void upperUuids();
    void recordsReadBackEqual();
    void recordReadingRules();
    void recordFiles();
};

void RecordingFilesTest::headerOfAFinalisedChannel()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("U1");
    {
        WaveFile file(16, 1, 16000);
        QVERIFY(file.Create(path));
        // 32000 bytes are 16000 samples of two bytes, one second at 16 kHz, which is the count
        // soxi has to report below.
        QVERIFY(file.AppendPcm(Tone(32000)));
        QVERIFY(file.Finalise());
        QVERIFY(!file.isOpen());
    }
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.size(), 32044);
    // RIFF, 32036, WAVE, "fmt ", 16, PCM, 1 channel, 16000 Hz, 32000 B/s, align 2, 16 bits, data, 32000.
    const QByteArray expected = QByteArray::fromHex("52494646" "247d0000" "57415645" "666d7420" "10000000" "0100" "0100"
                                                    "803e0000" "007d0000" "0200" "1000" "64617461" "007d0000");
    // The RIFF size is 36 + 32000 = 32036, or 0x7D24, stored low byte first as 24 7d 00 00. The
    // byte rate and the data length are both 32000, so the same four bytes stand in the header
    // twice.
    QCOMPARE(bytes.left(44).toHex(), expected.toHex());
    QCOMPARE(bytes.mid(44), Tone(32000));
    QCOMPARE(Soxi(path), QString("16000 1 16 16000"));
}

// Reads the file through a second handle while the writer still has it open. That works only if
// each append hands both the samples and the new sizes to the system before it returns.
void RecordingFilesTest::headerFollowsEveryBlock()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("U1");
    WaveFile file(16, 1, 16000);
    QVERIFY(file.Create(path));
    // Right after opening: a complete header for no data.
    QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.size(), 44);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(U32At(bytes, 4), 36u);
    QCOMPARE(U32At(bytes, 24), 16000u);
    QCOMPARE(U32At(bytes, 40), 0u);
    for (int block = 1; block <= 3; ++block) {
        QVERIFY(file.AppendPcm(Tone(kBlockBytes)));
        bytes = ReadAll(path);
        // After the second block, for example, the file has 44 + 1280 = 1324 bytes, the data
        // length says 1280 and the RIFF size 1316.
        QCOMPARE(bytes.size(), 44 + block * kBlockBytes);
        QCOMPARE(U32At(bytes, 40), quint32(block * kBlockBytes));
        QCOMPARE(U32At(bytes, 4), quint32(36 + block * kBlockBytes));
    }
    QCOMPARE(file.DataBytes(), qint64(3 * kBlockBytes));
    // Three blocks are 1920 bytes, so 960 samples, and soxi accepts the file although Finalise has
    // not been called.
    QCOMPARE(Soxi(path), QString("16000 1 16 %1").arg(3 * kBlockBytes / 2));
}

// A block may end in the middle of a two-byte sample. The writer keeps the odd byte back and puts
// it before the next block, so the data on disk is whole samples at each step.
void RecordingFilesTest::partSamplesWaitForTheNextBlock()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("U1");
    WaveFile file(16, 1, 16000);
    QVERIFY(file.Create(path));
    // Three bytes are one sample and a half: 01 02 is written, 03 is held and the header says 2.
    QVERIFY(file.AppendPcm(QByteArray::fromHex("010203")));
    QCOMPARE(ReadAll(path).mid(44), QByteArray::fromHex("0102"));
    QCOMPARE(U32At(ReadAll(path), 40), 2u);
    // The single byte 04 completes the held 03, and both reach the file in their original order.
    QVERIFY(file.AppendPcm(QByteArray::fromHex("04")));
    QCOMPARE(ReadAll(path).mid(44), QByteArray::fromHex("01020304"));
    QVERIFY(file.AppendPcm(QByteArray::fromHex("05")));
    QVERIFY(file.Finalise());
    // The odd byte left at the end is no sample.
    QCOMPARE(ReadAll(path).mid(44), QByteArray::fromHex("01020304"));
    QCOMPARE(U32At(ReadAll(path), 40), 4u);
    // A finalised file refuses further data, so padding or a late block has to come before
    // Finalise.
    QVERIFY(!file.AppendPcm(Tone(2)));
}

void RecordingFilesTest::killedWriterLeavesAPlayableFile_data()
{
    QTest::addColumn<int>("blocks");
    // With no block the header written by Create is all there is, and it has to be complete by
    // itself.
    QTest::newRow("no block") << 0;
    QTest::newRow("one block") << 1;
    QTest::newRow("150 blocks, 3 s") << 150;
}

// Runs this same executable as a child process that writes the blocks and then hangs, kills it,
// and examines the file it left. SIGKILL cannot be caught, so the child gets no chance to tidy up,
// and only what it had already passed to the system is on disk.
void RecordingFilesTest::killedWriterLeavesAPlayableFile()
{
    QFETCH(int, blocks);
    QTemporaryDir folder;
    const QString path = folder.filePath("U1");
    QProcess child;
    // The flag, the count and the path make argc 4 in the child, which is the condition main()
    // tests before it starts the writer.
    child.start(QCoreApplication::applicationFilePath(), {"--write-blocks", QString::number(blocks), path});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(10000));
    // Waiting for this line before the kill makes the expected size exact, since all the blocks
    // have been appended by then.
    QCOMPARE(QString::fromLatin1(child.readLine()).trimmed(), QString("written %1").arg(blocks));
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    // CrashExit confirms that the signal ended the child. A child that returned 3 or 4 by itself
    // would report NormalExit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.size(), 44 + blocks * kBlockBytes);
    QCOMPARE(U32At(bytes, 40), quint32(blocks * kBlockBytes));
    // 150 blocks are 96000 bytes, which soxi has to count as 48000 samples.
    QCOMPARE(Soxi(path), QString("16000 1 16 %1").arg(blocks * kBlockBytes / 2));
}

void RecordingFilesTest::paddingWithSilence()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("U1");
    WaveFile file(16, 1, 16000);
    QVERIFY(file.Create(path));
    // The 44 bytes of the header are taken off, so the file is exactly 100000 bytes long and the
    // silence begins at that offset.
    QVERIFY(file.AppendPcm(Tone(100000 - 44)));
    // Up to a downlink of 3,000,000 bytes: 1 MiB + 1 MiB + 802,848 bytes of zeros.
    QVERIFY(file.AppendSilence(3000000 - 100000));
    QVERIFY(file.Finalise());
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.size(), 3000000);
    QCOMPARE(qint64(3000000 - 100000), qint64(2 * 1048576 + 802848));
    QCOMPARE(U32At(bytes, 40), quint32(3000000 - 44));
    QCOMPARE(bytes.mid(100000), QByteArray(2900000, '\0'));
    // The tone before the padding must be untouched, so the zeros were appended and did not
    // overwrite anything.
    QCOMPARE(bytes.mid(44, 100000 - 44), Tone(100000 - 44));
}

// Two threads append to one WaveFile while this thread reads the file from outside. At the end the
// size must account for every block of both threads, and in between the header must not promise
// data that is not there yet.
void RecordingFilesTest::appendsFromTwoThreads()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("U1");
    WaveFile file(16, 1, 16000);
    file.SetSyncIntervalMs(0);
    QVERIFY(file.Create(path));
    constexpr int kBlocksEach = 200;
    // The lambda ignores the result of AppendPcm. A block that failed to land still shows, because
    // the final size would then be short of 2 * 200 * 640 = 256000 data bytes.
    const auto writer = [&file] {
        for (int i = 0; i < kBlocksEach; ++i)
            file.AppendPcm(Tone(kBlockBytes));
    };
    std::thread first(writer);
    std::thread second(writer);
    // Meanwhile the sizes in the header never run ahead of the file.
    for (int i = 0; i < 50; ++i) {
        QFile reader(path);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        // The header has to be read before the size. The file only grows, so a size taken later
        // can only be larger; in the other order a block landing between the two reads would make
        // a correct header look too big.
        const QByteArray header = reader.read(44);
        QCOMPARE(header.size(), 44);
        // The size read after the header: at least what the header promised.
        QVERIFY(qint64(U32At(header, 40)) <= reader.size() - 44);
    }
    first.join();
    second.join();
    QVERIFY(file.Finalise());
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.size(), 44 + 2 * kBlocksEach * kBlockBytes);
    QCOMPARE(U32At(bytes, 40), quint32(2 * kBlocksEach * kBlockBytes));
}

// A Create that fails must leave the object in a state where each later call reports failure, with
// the reason in errorString().
void RecordingFilesTest::openFailureIsReported()
{
    QTemporaryDir folder;
    // A file where the folder must be.
    QFile blocker(folder.filePath("Cache"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WaveFile file(16, 1, 16000);
    QVERIFY(!file.Create(folder.filePath("Cache/U1")));
    QVERIFY(!file.errorString().isEmpty());
    QVERIFY(!file.isOpen());
    QVERIFY(!file.AppendPcm(Tone(kBlockBytes)));
    QVERIFY(!file.Finalise());
    QVERIFY(!file.WriteWaveHeaderPlaceholder());
}

void RecordingFilesTest::durationRule_data()
{
    // The column types are qint64 and int, and the values in each row must have exactly those
    // types, hence the casts.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("duration");
    QTest::newRow("header only") << qint64(44) << 16000 << qint64(0);
    // The subtraction of the header would give -34 here; the duration must be 0 and not negative.
    QTest::newRow("shorter than a header") << qint64(10) << 16000 << qint64(0);
    // 64043 - 44 = 63999 bytes at 32000 bytes per second is one full second and a rest. The rest
    // is dropped, so the result is 1000 ms and not 1999.
    QTest::newRow("a byte short of 2 s") << qint64(64043) << 16000 << qint64(1000);
    QTest::newRow("2 s") << qint64(64044) << 16000 << qint64(2000);
    QTest::newRow("60 minutes") << qint64(115200044) << 16000 << qint64(3600000);
    // A rate of 0 gives 0 bytes per second, which must not end in a division by zero.
    QTest::newRow("no bytes per second") << qint64(64044) << 0 << qint64(0);
}

void RecordingFilesTest::durationRule()
{
    QFETCH(qint64, size);
    QFETCH(int, rate);
    QFETCH(qint64, duration);
    QCOMPARE(GetWaveDuration(size, rate, 16, 1), duration);
}

void RecordingFilesTest::uniqueNames()
{
    QTemporaryDir folder;
    const QString meeting = folder.filePath("Meeting 2024-03-05.wav");
    // A free path comes back unchanged; a number is added only when the name is taken.
    QCOMPARE(MakeUniqueFilePath(meeting), meeting);
    // Opening for writing creates both files, so the plain name and number 1 are taken and the
    // next answer is number 2.
    for (const QString& taken : {meeting, folder.filePath("Meeting 2024-03-05 (1).wav")}) {
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(MakeUniqueFilePath(meeting), folder.filePath("Meeting 2024-03-05 (2).wav"));
    // With number 1 free again it is handed out again: the search takes the lowest free number,
    // not the one after the highest.
    QFile::remove(folder.filePath("Meeting 2024-03-05 (1).wav"));
    QCOMPARE(MakeUniqueFilePath(meeting), folder.filePath("Meeting 2024-03-05 (1).wav"));

    // The base name ends at the first dot; a name without a suffix gets no dot.
    QFile dotted(folder.filePath("a.b.wav"));
    QVERIFY(dotted.open(QIODevice::WriteOnly));
    QCOMPARE(MakeUniqueFilePath(dotted.fileName()), folder.filePath("a (1).b.wav"));
    // A folder takes a name just as a file does.
    QVERIFY(QDir(folder.path()).mkdir("plain"));
    QCOMPARE(MakeUniqueFilePath(folder.filePath("plain")), folder.filePath("plain (1)"));
}

void RecordingFilesTest::upperUuids()
{
    // The anchors also rule out the braces that QUuid::toString() adds by default, and the classes
    // allow no lower-case digits.
    const QRegularExpression form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    const QString first = CreateUpperUuid();
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != CreateUpperUuid());
}

void RecordingFilesTest::recordsReadBackEqual()
{
    AsrModels::AsrAudioInfo info;
    info.Id = CreateUpperUuid();
    info.Name = "Meeting 2024-03-05 (1)";
    info.RecordingMode = AsrModels::VoiceMemo;
    info.UpPath = "/r/Cache/A";
    info.CreateTime = "2024-03-05T08:09:10Z";
    info.DeviceProduct = "Helmix E33";
    info.DeviceMacAdress = "0A:1B:2C:3D:4E:5F";
    info.DeviceSNCode = "SN123";
    info.MixPath = "/r/Meeting 2024-03-05 (1).wav";
    info.ZipPath = "/r/Cache/B";
    // 2^53 is the end of the range in which a double holds every integer exactly. JSON numbers are
    // doubles in Qt, so a duration this large must still come back unchanged.
    info.AudioDuration = (qint64(1) << 53);
    QJsonObject object;
    info.ToJson(object);
    // ToJson writes all 15 keys, also for fields that were never set, such as DownPath here.
    QCOMPARE(object.size(), 15);
    // The key is part of the stored format in exactly this spelling; changing it would leave the
    // value in existing records unread.
    QVERIFY(object.contains("DeviceMacAdress"));
    QCOMPARE(object.value("DownPath").toString(), QString());
    AsrModels::AsrAudioInfo back;
    // The record goes through JSON text and not just through the object, so the way numbers are
    // written and parsed is tested too.
    back.FromJson(QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object());
    QJsonObject again;
    back.ToJson(again);
    // Comparing the two JSON objects covers each field that ToJson writes. A new field has to be
    // added to ToJson before this test can notice it.
    QCOMPARE(again, object);
    QCOMPARE(back.AudioDuration, qint64(1) << 53);

    AsrResultConfig result;
    result.audio_url = "https://storage.example.com/a.zip";
    result.audio_language = "de-DE";
    AsrModels::AsrUtterance utterance;
    utterance.text = "Hallo Welt";
    utterance.start_time = 1200;
    utterance.definite = true;
    AsrModels::AsrWord word;
    word.text = "Hallo";
    word.end_time = 1500;
    utterance.words.push_back(word);
    result.utterances.push_back(utterance);
    QJsonObject resultObject;
    result.ToJson(resultObject);
    AsrResultConfig resultBack;
    resultBack.FromJson(resultObject);
    QCOMPARE(resultBack.utterances.size(), std::size_t(1));
    QCOMPARE(resultBack.utterances.at(0).words.at(0).text, QString("Hallo"));
    QJsonObject resultAgain;
    resultBack.ToJson(resultAgain);
    QCOMPARE(resultAgain, resultObject);

    // The three meta-type names carry the record in queued signals.
    for (const char* name : {"AsrAudioInfo", "AsrAudioInfo&", "AsrModels::AsrAudioInfo"})
        QCOMPARE(QMetaType::type(name), qMetaTypeId<AsrModels::AsrAudioInfo>());
    // An unregistered name gives UnknownType.
    QVERIFY(QMetaType::type("AsrModels::AsrRecordingMode") != QMetaType::UnknownType);

    EventModels::AsrTranscribeEvent event;
    event.AudioInfo = back;
    QCOMPARE(event.AudioInfo.Id, info.Id);
}

// Values of the wrong JSON type are not errors: FromJson converts what it can and leaves the rest
// at its default.
void RecordingFilesTest::recordReadingRules()
{
    AsrModels::AsrAudioInfo fresh;
    // The text "65000" is accepted as a number, 1.5 is no valid mode and gives Meeting, and the
    // number 7 is no name.
    fresh.FromJson(QJsonDocument::fromJson(R"({"AudioDuration":"65000","RecordingMode":1.5,"Name":7})").object());
    QCOMPARE(fresh.AudioDuration, qint64(65000));
    QCOMPARE(fresh.RecordingMode, int(AsrModels::Meeting));
    QCOMPARE(fresh.Name, QString());
    fresh.FromJson(QJsonDocument::fromJson(R"({"AudioDuration":65000.6,"RecordingMode":1})").object());
    // Fractions are rounded, not cut off: 65000.6 becomes 65001.
    QCOMPARE(fresh.AudioDuration, qint64(65001));
    QCOMPARE(fresh.RecordingMode, int(AsrModels::VoiceMemo));

    AsrRecordingInfoConfig inProgress;
    // An array where the object is expected is ignored, even though its first element would be a
    // valid record.
    inProgress.FromJson(QJsonDocument::fromJson(R"({"AsrRecordingInfo":[{"Id":"X"}]})").object());
    QCOMPARE(inProgress.AsrRecordingInfo.Id, QString());
    inProgress.FromJson(QJsonDocument::fromJson(R"({"AsrRecordingInfo":{"Id":"X","UpPath":"/u"}})").object());
    QCOMPARE(inProgress.AsrRecordingInfo.Id, QString("X"));
    QCOMPARE(inProgress.AsrRecordingInfo.UpPath, QString("/u"));

    AsrAudioInfoConfig list;
    list.FromJson(QJsonDocument::fromJson(R"({"AsrAudioInfos":{"Id":"X"}})").object());
    QVERIFY(list.AsrAudioInfos.empty());
    QJsonObject empty;
    // An empty list is still written as a key with an empty array, not left out.
    list.ToJson(empty);
    QCOMPARE(QJsonDocument(empty).toJson(QJsonDocument::Compact), QByteArray(R"({"AsrAudioInfos":[]})"));
}

void RecordingFilesTest::recordFiles()
{
    QTemporaryDir folder;
    // The folder "Configs" does not exist yet, so saving has to create it.
    const QString path = folder.filePath("Configs/AsrRecordingInfoConfig.json");
    {
        ConfigManager<AsrRecordingInfoConfig> manager(path);
        // The change is made inside the callback, and the test calls no separate save.
        manager.UpdateConfig([](AsrRecordingInfoConfig& config) {
            config.AsrRecordingInfo.Id = "7F0C2A4E-1B2C-4D5E-8F90-0123456789AB";
            config.AsrRecordingInfo.CreateTime = "2024-03-05T08:09:10Z";
        });
    }
    const QJsonObject stored = QJsonDocument::fromJson(ReadAll(path)).object();
    QCOMPARE(stored.keys(), QStringList{"AsrRecordingInfo"});
    QCOMPARE(stored.value("AsrRecordingInfo").toObject().value("Id").toString(),
             QString("7F0C2A4E-1B2C-4D5E-8F90-0123456789AB"));
    // A second manager on the same path has nothing in memory from the first, so what it returns
    // comes from the file.
    ConfigManager<AsrRecordingInfoConfig> reader(path);
    QVERIFY(reader.LoadConfig());
    QCOMPARE(reader.GetConfig()->AsrRecordingInfo.CreateTime, QString("2024-03-05T08:09:10Z"));
}

int main(int argc, char** argv)
{
    // The child mode is decided before any Qt application object exists, so the child is a plain
    // writer without a GUI or a test run.
    if (argc == 4 && QByteArray(argv[1]) == "--write-blocks")
        return RunWriter(QString::fromLocal8Bit(argv[3]), QByteArray(argv[2]).toInt());
    hxtest::PrepareQtTestEnvironment(argv[0]);
    QApplication app(argc, argv);
    hxtest::SetUpQtTestApplication();
    RecordingFilesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "RecordingFilesTest.moc"
