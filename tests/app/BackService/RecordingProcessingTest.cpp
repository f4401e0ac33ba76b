// Turning a recording's channel files into its mix and its archive: the mix clamps and runs as
// long as the longer channel, padding evens the channels, the archive holds exactly the channels
// and the channel files go only once it is complete; failures keep every channel file.

#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/AsrBackService/RecordingProcessing.h"
#include "BackService/AsrBackService/WaveFile.h"

#include "hxtest/QtTestMain.h"

#include <quazip5/JlCompress.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Writes the values as little-endian 16-bit samples. A repeatToBytes above zero repeats them up to
// that many bytes, which needs at least one value to start from; zero leaves them as they are.
QByteArray Samples(std::initializer_list<qint16> values, int repeatToBytes = 0)
{
    QByteArray pcm;
    for (qint16 value : values) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        pcm.append(bytes, 2);
    }
    // The data doubles in each round until the last one is cut to fit: 8 bytes on the way to 20
    // become 16 and then 20.
    while (pcm.size() < repeatToBytes)
        pcm.append(pcm.left(qMin(pcm.size(), repeatToBytes - pcm.size())));
    return pcm;
}

// Byte i is i * 13 + seed, cut to 8 bits. Two different small seeds give a different byte at each
// position, so swapped channels or data from a wrong offset do not compare equal.
QByteArray Pattern(int bytes, int seed)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        pcm[i] = char((i * 13 + seed) & 0xFF);
    return pcm;
}

// Each step runs only if the one before it succeeded, so true means that the file is complete and
// finalised.
bool WriteWave(const QString& path, const QByteArray& pcm)
{
    WaveFile file(16, 1, 16000);
    return file.Create(path) && file.AppendPcm(pcm) && file.Finalise();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Skips the 44 header bytes and then two bytes per sample: index 3 is read from offset 50.
qint16 SampleAt(const QByteArray& wave, int index)
{
    return qFromLittleEndian<qint16>(wave.constData() + 44 + 2 * index);
}

// A recording's channel files in R/Cache, as the controller leaves them.
struct Recording {
    // The folder is removed together with this object, so the paths in info are valid only as long
    // as the Recording lives.
    QTemporaryDir root;
    AsrModels::AsrAudioInfo info;
    // Copies of the whole channel files, header included, taken before packing. The tests need
    // them because a successful PackChannels deletes the originals.
    QByteArray up;
    QByteArray down;

    explicit Recording(AsrModels::AsrRecordingMode mode)
    {
        QDir(root.path()).mkpath("Cache");
        info.Id = CreateUpperUuid();
        info.RecordingMode = mode;
        info.UpPath = Cache(CreateUpperUuid());
        WriteWave(info.UpPath, Pattern(6400, 1));
        up = ReadAll(info.UpPath);
        // Only a meeting has a second channel. For a voice memo DownPath stays empty, which is how
        // PackChannels finds it.
        if (mode == AsrModels::Meeting) {
            info.DownPath = Cache(CreateUpperUuid());
            WriteWave(info.DownPath, Pattern(6400, 2));
            down = ReadAll(info.DownPath);
        }
        // Only a name is chosen here; the archive itself does not exist until PackChannels has
        // succeeded.
        info.ZipPath = Cache(CreateUpperUuid());
    }
    QString Cache(const QString& name) const { return root.path() + "/Cache/" + name; }
    QStringList CacheEntries() const
    {
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would be seen.
        return QDir(root.path() + "/Cache").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

} // namespace

class RecordingProcessingTest : public QObject {
    Q_OBJECT
private slots:
    void mixClampsAndRunsAsLongAsTheLongerChannel();
    void mixFailureIsReported();
    void paddingEvensTheChannels();
    void archiveHoldsExactlyTheChannels_data();
    void archiveHoldsExactlyTheChannels();
    void failuresKeepTheChannelFiles_data();
    void failuresKeepTheChannelFiles();
};

void RecordingProcessingTest::mixClampsAndRunsAsLongAsTheLongerChannel()
{
    QTemporaryDir folder;
    // 40,000 and 41,024 data bytes; the first samples overflow both ways.
    const QByteArray down = Samples({30000, -30000, 100, -7}) + Pattern(40000 - 8, 3);
    const QByteArray up = Samples({10000, -10000, 23, 7}) + Pattern(41024 - 8, 5);
    QVERIFY(WriteWave(folder.filePath("down"), down));
    QVERIFY(WriteWave(folder.filePath("up"), up));
    QFile downFile(folder.filePath("down"));
    QFile upFile(folder.filePath("up"));
    QVERIFY(downFile.open(QIODevice::ReadOnly) && upFile.open(QIODevice::ReadOnly));
    // Both inputs must already be open for reading; a return value of 0 means success.
    QCOMPARE(MixWaveFiles(folder.filePath("mix.wav"), downFile, upFile), 0);

    const QByteArray mix = ReadAll(folder.filePath("mix.wav"));
    QCOMPARE(mix.size(), 44 + 41024);
    QCOMPARE(qFromLittleEndian<quint32>(mix.constData() + 40), 41024u);
    // 30000 + 10000 = 40000 is more than 16 bits can hold and is limited to 32767 instead of
    // wrapping round to a negative value.
    QCOMPARE(SampleAt(mix, 0), qint16(32767));
    // The lower limit is -32767 and not -32768, so the range is symmetrical.
    QCOMPARE(SampleAt(mix, 1), qint16(-32767));
    QCOMPARE(SampleAt(mix, 2), qint16(123));
    QCOMPARE(SampleAt(mix, 3), qint16(0));
    // Where the shorter channel has ended, the longer one alone.
    QCOMPARE(mix.right(1024), up.right(1024));
}

void RecordingProcessingTest::mixFailureIsReported()
{
    QTemporaryDir folder;
    QVERIFY(WriteWave(folder.filePath("up"), Pattern(2000, 1)));
    QFile blocker(folder.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Two handles on the same file, because each channel needs a read position of its own.
    QFile a(folder.filePath("up"));
    QFile b(folder.filePath("up"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // "blocker" is a file, so nothing can be created below it, and the mix has to report that with
    // a result other than 0.
    QVERIFY(MixWaveFiles(folder.filePath("blocker/mix.wav"), a, b) != 0);
    QVERIFY(!QFile::exists(folder.filePath("blocker/mix.wav")));
}

void RecordingProcessingTest::paddingEvensTheChannels()
{
    QTemporaryDir folder;
    WaveFile up(16, 1, 16000);
    WaveFile down(16, 1, 16000);
    QVERIFY(up.Create(folder.filePath("up")) && down.Create(folder.filePath("down")));
    // However far apart: 100,000 against 3,000,000 bytes of file.
    QVERIFY(up.AppendPcm(Pattern(100000 - 44, 1)));
    QVERIFY(down.AppendPcm(Pattern(3000000 - 44, 2)));
    // Padding has to come before Finalise, since a finalised WaveFile takes no more data. The
    // shorter channel gets the difference as silence, here 2900000 bytes.
    QVERIFY(PadChannels(up, down));
    QCOMPARE(up.DataBytes(), down.DataBytes());
    QVERIFY(up.Finalise() && down.Finalise());
    QCOMPARE(QFileInfo(folder.filePath("up")).size(), qint64(3000000));
    QCOMPARE(ReadAll(folder.filePath("up")).mid(100000), QByteArray(2900000, '\0'));

    // The other way round.
    WaveFile shortDown(16, 1, 16000);
    WaveFile longUp(16, 1, 16000);
    QVERIFY(shortDown.Create(folder.filePath("d2")) && longUp.Create(folder.filePath("u2")));
    QVERIFY(longUp.AppendPcm(Pattern(640, 1)));
    // Now the second argument is the short one. It has received no data at all, so its whole 640
    // bytes are padding.
    QVERIFY(PadChannels(longUp, shortDown));
    QCOMPARE(shortDown.DataBytes(), qint64(640));
}

void RecordingProcessingTest::archiveHoldsExactlyTheChannels_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("meeting") << int(AsrModels::Meeting);
    QTest::newRow("voice memo") << int(AsrModels::VoiceMemo);
}

void RecordingProcessingTest::archiveHoldsExactlyTheChannels()
{
    QFETCH(int, mode);
    Recording recording(static_cast<AsrModels::AsrRecordingMode>(mode));
    QString error;
    // The second argument names a temporary folder that does not exist yet; PackChannels creates
    // it and removes it again.
    QVERIFY2(PackChannels(recording.info, recording.Cache(CreateUpperUuid()), &error), qPrintable(error));

    QStringList expected{"up.wav"};
    if (mode == AsrModels::Meeting)
        expected.append("down.wav");
    // Both lists are sorted before the comparison, so the order of entries in the archive does not
    // matter, while a missing or additional entry does.
    QStringList entries = JlCompress::getFileList(recording.info.ZipPath);
    entries.sort();
    expected.sort();
    QCOMPARE(entries, expected);
    QTemporaryDir out;
    QVERIFY(!JlCompress::extractDir(recording.info.ZipPath, out.path()).isEmpty());
    // The archive must hold the channel files byte for byte, header included, under these fixed
    // names and not under their ids.
    QCOMPARE(ReadAll(out.filePath("up.wav")), recording.up);
    if (mode == AsrModels::Meeting)
        QCOMPARE(ReadAll(out.filePath("down.wav")), recording.down);
    // The cache keeps only the archive.
    QCOMPARE(recording.CacheEntries(), QStringList{QFileInfo(recording.info.ZipPath).fileName()});
}

void RecordingProcessingTest::failuresKeepTheChannelFiles_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("a file where the temporary folder must be") << "folder";
    QTest::newRow("the archive cannot be written") << "zip";
    QTest::newRow("a channel file is gone") << "channel";
}

// Causes one failure per row and checks that nothing is lost and nothing is left lying about. Then
// it retries with the same channel files, which works only if the failed attempt left them whole.
void RecordingProcessingTest::failuresKeepTheChannelFiles()
{
    QFETCH(QString, failure);
    Recording recording(AsrModels::Meeting);
    QString temporary = recording.Cache(CreateUpperUuid());
    if (failure == "folder") {
        QFile blocker(temporary);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (failure == "zip") {
        // The archive's folder is a file.
        QFile blocker(recording.Cache("NotAFolder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        recording.info.ZipPath = recording.Cache("NotAFolder/archive");
    } else {
        QVERIFY(QFile::remove(recording.info.DownPath));
    }
    QString error;
    // The failure must be reported both by the result and by a text in error.
    QVERIFY(!PackChannels(recording.info, temporary, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadAll(recording.info.UpPath), recording.up);
    // In the "channel" row the test itself has deleted this file, so there is nothing to compare.
    if (failure != "channel")
        QCOMPARE(ReadAll(recording.info.DownPath), recording.down);
    QVERIFY(!QFile::exists(recording.info.ZipPath));
    // A half-written archive under the ".part" name must be gone as well.
    QVERIFY(!QFile::exists(recording.info.ZipPath + ".part"));
    // In the "folder" row this path is the test's own blocking file, which rightly stays.
    if (failure != "folder")
        QVERIFY(!QFileInfo::exists(temporary));

    // Once the cause is gone, the next attempt succeeds.
    if (failure == "channel")
        return;
    // The retry gets a fresh path and the blocking file stays where it is. In the "zip" row the
    // same temporary folder name is used again, which is possible because the first attempt
    // removed it.
    if (failure == "folder")
        temporary = recording.Cache(CreateUpperUuid());
    else
        recording.info.ZipPath = recording.Cache(CreateUpperUuid());
    QVERIFY2(PackChannels(recording.info, temporary, &error), qPrintable(error));
    QVERIFY(!QFile::exists(recording.info.UpPath));
    // Two entries, since this recording is a meeting with both channels.
    QCOMPARE(JlCompress::getFileList(recording.info.ZipPath).size(), 2);
}

HX_QTEST_MAIN(RecordingProcessingTest)
#include "RecordingProcessingTest.moc"
