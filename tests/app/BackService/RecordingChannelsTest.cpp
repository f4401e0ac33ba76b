// The channel files of a running recording: where each channel goes, what ending does to them
// (padding, final headers, removal of a recording without audio), a failed open that leaves no
// file behind, and appends racing the end from other threads.

#include "BackService/AsrBackService/RecordingChannels.h"
#include "BackService/AsrBackService/RecordingWorker.h"

#include "hxtest/QtTestMain.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A file that cannot be opened reads as empty, which IsFinalWave rejects by its size.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Does no bounds check: four bytes must exist from offset on.
quint32 U32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The file is a WAV whose header describes exactly the data behind it.
bool IsFinalWave(const QByteArray& bytes, quint32 dataBytes)
{
    // The size is compared first, so a file that is too short ends the check before U32At reads
    // past it. The RIFF length leaves out the first 8 of the 44 header bytes, hence 36: with 640
    // data bytes the file has 684 bytes, offset 4 holds 676 and offset 40 holds 640.
    return bytes.size() == int(44 + dataBytes) && bytes.startsWith("RIFF") && U32At(bytes, 4) == dataBytes + 36 &&
           bytes.mid(36, 4) == "data" && U32At(bytes, 40) == dataBytes;
}

} // namespace

class RecordingChannelsTest : public QObject {
    Q_OBJECT
private slots:
    void channelsGoToTheirFiles_data();
    void channelsGoToTheirFiles();
    void endingEvensAndFinalises_data();
    void endingEvensAndFinalises();
    void aFailedOpenLeavesNoFile();
    void appendsRacingTheEnd();
    void workerRunsInOrderAndFinishesBeforeItGoes();
};

void RecordingChannelsTest::channelsGoToTheirFiles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("upBytes");
    QTest::addColumn<int>("downBytes");
    // upBytes is the total of two equal blocks. A downBytes of -1 means that no downlink file may
    // appear.
    QTest::newRow("meeting: channel 1 up, channel 0 down") << int(AsrModels::Meeting) << 640 << 320;
    QTest::newRow("voice memo: channel 0 dropped") << int(AsrModels::VoiceMemo) << 640 << -1;
}

void RecordingChannelsTest::channelsGoToTheirFiles()
{
    QFETCH(int, mode);
    QFETCH(int, upBytes);
    QFETCH(int, downBytes);
    QTemporaryDir dir;
    const QString up = dir.filePath("U1");
    const QString down = mode == AsrModels::Meeting ? dir.filePath("U2") : QString();
    RecordingChannels channels;
    // Before Open a block is ignored and not reported as an error.
    QVERIFY(channels.AppendBlock(1, QByteArray(2, 'x')) == RecordingChannels::Append::Ignored);
    QString error;
    QVERIFY2(channels.Open(AsrModels::AsrRecordingMode(mode), up, down, &error), qPrintable(error));
    QVERIFY(channels.IsRecording());
    // A second Open during a recording is refused and must leave the running one untouched, as the
    // appends after it show.
    QVERIFY(!channels.Open(AsrModels::AsrRecordingMode(mode), up, down, &error));
    // Two blocks of 320 bytes make up the 640, so the header has to follow the sum and not the
    // last block.
    QVERIFY(channels.AppendBlock(1, QByteArray(upBytes / 2, '\1')) == RecordingChannels::Append::Written);
    QVERIFY(channels.AppendBlock(1, QByteArray(upBytes / 2, '\2')) == RecordingChannels::Append::Written);
    const auto downResult = channels.AppendBlock(0, QByteArray(320, '\3'));
    QVERIFY(downResult == (downBytes < 0 ? RecordingChannels::Append::Ignored : RecordingChannels::Append::Written));
    // Channel 2 belongs to neither mode and must not end up in one of the files.
    QVERIFY(channels.AppendBlock(2, QByteArray(320, '\4')) == RecordingChannels::Append::Ignored);
    // The count includes the header: 44 + 640 = 684.
    QCOMPARE(channels.UpFileBytes(), qint64(44 + upBytes));
    // Playable while recording.
    QVERIFY(IsFinalWave(ReadAll(up), quint32(upBytes)));
    if (downBytes >= 0)
        QVERIFY(IsFinalWave(ReadAll(down), quint32(downBytes)));
    else
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"U1"});
}

void RecordingChannelsTest::endingEvensAndFinalises_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("upBytes");
    QTest::addColumn<int>("downBytes");
    QTest::addColumn<bool>("kept");
    // The shorter channel is filled up to the longer: here the uplink gets 300000 - 100000 =
    // 200000 zero bytes. One silent channel does not cost a meeting its files; only a recording
    // with no audio at all is discarded.
    QTest::newRow("meeting, down longer") << int(AsrModels::Meeting) << 100000 << 300000 << true;
    QTest::newRow("meeting, up longer") << int(AsrModels::Meeting) << 64000 << 32000 << true;
    QTest::newRow("meeting, far end silent") << int(AsrModels::Meeting) << 32000 << 0 << true;
    QTest::newRow("meeting, own voice silent") << int(AsrModels::Meeting) << 0 << 32000 << true;
    QTest::newRow("meeting without audio") << int(AsrModels::Meeting) << 0 << 0 << false;
    QTest::newRow("voice memo") << int(AsrModels::VoiceMemo) << 32000 << 0 << true;
    QTest::newRow("voice memo without audio") << int(AsrModels::VoiceMemo) << 0 << 0 << false;
}

void RecordingChannelsTest::endingEvensAndFinalises()
{
    QFETCH(int, mode);
    QFETCH(int, upBytes);
    QFETCH(int, downBytes);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const bool meeting = mode == AsrModels::Meeting;
    const QString up = dir.filePath("U1");
    const QString down = meeting ? dir.filePath("U2") : QString();
    RecordingChannels channels;
    QVERIFY(channels.Open(AsrModels::AsrRecordingMode(mode), up, down, nullptr));
    // A silent channel gets no append at all, not an empty block, so ending has to cope with a
    // file that was never written to after Open.
    if (upBytes > 0)
        channels.AppendBlock(1, QByteArray(upBytes, '\5'));
    if (downBytes > 0)
        channels.AppendBlock(0, QByteArray(downBytes, '\6'));
    const RecordingChannels::Finish finish = channels.End();
    QVERIFY(finish.wasRecording);
    QVERIFY(finish.complete);
    QCOMPARE(finish.discarded, !kept);
    QVERIFY(!channels.IsRecording());
    // Blocks that arrive late are ignored, and a second End only reports that nothing was
    // recording, so ending twice does no harm to the files checked below.
    QVERIFY(channels.AppendBlock(1, QByteArray(2, 'x')) == RecordingChannels::Append::Ignored);
    QVERIFY(!channels.End().wasRecording);
    if (!kept) {
        // Discarding removes both files of a meeting, not just the uplink.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        return;
    }
    // A voice memo has no second channel to be evened with, so its length is that of the uplink
    // alone.
    const int longer = meeting ? qMax(upBytes, downBytes) : upBytes;
    const QByteArray upFile = ReadAll(up);
    QVERIFY(IsFinalWave(upFile, quint32(longer)));
    QCOMPARE(upFile.mid(44, upBytes), QByteArray(upBytes, '\5'));
    // The padding follows the audio and is all zeros. Where the uplink is the longer one, both
    // sides are empty.
    QCOMPARE(upFile.mid(44 + upBytes), QByteArray(longer - upBytes, '\0'));
    if (meeting) {
        const QByteArray downFile = ReadAll(down);
        QVERIFY(IsFinalWave(downFile, quint32(longer)));
        QCOMPARE(downFile.mid(44 + downBytes), QByteArray(longer - downBytes, '\0'));
    }
}

void RecordingChannelsTest::aFailedOpenLeavesNoFile()
{
    QTemporaryDir dir;
    RecordingChannels channels;
    QString error;
    // The downlink opens, the uplink's folder does not exist.
    const QString up = dir.filePath("missing/U1");
    // The downlink path is valid, so this Open fails with one file possibly created already, and
    // that file must be gone afterwards.
    QVERIFY(!channels.Open(AsrModels::Meeting, up, dir.filePath("U2"), &error));
    // The message starts with the path that failed, which tells the uplink's failure from the
    // downlink's.
    QVERIFY(error.startsWith(up + ": "));
    QVERIFY(!channels.IsRecording());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Nothing stays open: the next recording starts normally.
    QVERIFY(channels.Open(AsrModels::Meeting, dir.filePath("U3"), dir.filePath("U4"), &error));
    QVERIFY(channels.End().wasRecording);
}

void RecordingChannelsTest::appendsRacingTheEnd()
{
    QTemporaryDir dir;
    RecordingChannels channels;
    QVERIFY(channels.Open(AsrModels::Meeting, dir.filePath("U1"), dir.filePath("U2"), nullptr));
    // With audio before the race, the recording is kept however early the end comes.
    channels.AppendBlock(1, QByteArray(240, '\7'));
    // The threads spin on this flag so that their calls begin close to the End below, not one
    // after another as the threads are created.
    std::atomic<bool> go{false};
    std::vector<std::thread> writers;
    // One writer for each channel, so both files are contested while End evens them.
    for (int channel : {0, 1}) {
        writers.emplace_back([&, channel] {
            while (!go.load()) {
            }
            for (int i = 0; i < 400; ++i)
                channels.AppendBlock(channel, QByteArray(240, char(channel + 1)));
        });
    }
    // Asks for the size while End may be closing the file. The values depend on timing and are not
    // checked.
    std::thread reader([&] {
        while (!go.load()) {
        }
        for (int i = 0; i < 400; ++i)
            channels.UpFileBytes();
    });
    go = true;
    // Runs while the writers may still be appending. How many of their 400 blocks get in varies
    // from run to run, so the checks below compare the files only with each other and with their
    // own headers.
    const RecordingChannels::Finish finish = channels.End();
    // All threads are joined before the files are read, so that a block written after End could
    // still show up as unequal lengths or a wrong header.
    for (auto& writer : writers)
        writer.join();
    reader.join();
    QVERIFY(finish.wasRecording);
    // Whatever got in before the end is in both files, evened; nothing came after.
    const QByteArray up = ReadAll(dir.filePath("U1"));
    const QByteArray down = ReadAll(dir.filePath("U2"));
    QCOMPARE(up.size(), down.size());
    // The expected data length is taken from the file itself. For the uplink it lies between the
    // first 240 bytes and 240 + 400 * 240 = 96240.
    QVERIFY(IsFinalWave(up, quint32(up.size() - 44)));
    QVERIFY(IsFinalWave(down, quint32(down.size() - 44)));
}

void RecordingChannelsTest::workerRunsInOrderAndFinishesBeforeItGoes()
{
    // Declared outside the block because the tasks write to them by reference and they must
    // outlive the worker. They need no lock: the tasks run one at a time, and the test reads them
    // only after the worker is destroyed.
    std::vector<int> order;
    std::thread::id workerThread;
    {
        // The closing brace destroys the worker with tasks probably still waiting. Its destructor
        // must run them all before it returns, or fewer than 50 entries would be found.
        RecordingWorker worker;
        for (int i = 0; i < 50; ++i)
            worker.Post([&order, &workerThread, i] {
                order.push_back(i);
                workerThread = std::this_thread::get_id();
            });
    }
    QCOMPARE(int(order.size()), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(order[size_t(i)], i);
    // Shows that Post hands the task to another thread and does not run it in the caller's.
    QVERIFY(workerThread != std::this_thread::get_id());
}

HX_QTEST_MAIN(RecordingChannelsTest)
#include "RecordingChannelsTest.moc"
