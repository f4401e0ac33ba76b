// The recording bar over the dongle's real audio path: the emulated dongle 6160 sends mSBC
// frames that ffmpeg made from two tones, DongleAudioDeviceEx decodes them, and the bar writes
// them to the channel files, which sox reads back as the two tones. A dongle unplugged in the
// middle of a recording leaves both channel files final.

#include "DongleAudioRig.h"
#include "MsbcFixture.h"

#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/ASRViews/AsrRecording/AsrRecordingView.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/SignalWait.h"

#include <HXLogger/HXLogger.h>
#include <HXMultimedia/DongleAudioDevice.h>
#include <HXMultimedia/DongleAudioDeviceEx.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty, which IsFinal then rejects for being shorter than a
// header.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps this thread's Qt events running while it waits, so queued signals and timers go on being
// handled. The condition is tested before the time limit, so one that already holds succeeds at
// once.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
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

// sox's rough frequency of the file's audio; -1 when sox cannot read it.
double RoughFrequency(const QString& path)
{
    QProcess sox;
    // The null output -n discards the audio, and the stat effect prints its report to standard
    // error, which is why that stream is read below.
    sox.start("sox", {path, "-n", "stat"});
    if (!sox.waitForFinished(20000) || sox.exitCode() != 0)
        return -1;
    const QString report = QString::fromLatin1(sox.readAllStandardError());
    const QRegularExpressionMatch match = QRegularExpression("Rough\\s+frequency:\\s+(-?\\d+)").match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The header describes exactly the data behind it.
bool IsFinal(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    // In a 44-byte WAV header, offset 4 holds the file size less 8 and offset 40 the size of the
    // data. A file with one 240-byte block has 284 bytes and must say 276 and 240. The length test
    // comes first so that both reads stay inside the array.
    return bytes.size() >= 44 && qFromLittleEndian<quint32>(bytes.constData() + 40) == quint32(bytes.size() - 44) &&
           qFromLittleEndian<quint32>(bytes.constData() + 4) == quint32(bytes.size() - 8);
}

} // namespace

class AsrRecordingDongleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void channelFilesHoldTheTones();
    void unpluggedMidRecordingLeavesFinalFiles();

private:
    bool StartMeeting();
    void SendFrames(int from, int to);

    // Encoded once in initTestCase and shared by the tests, which only read them.
    std::vector<mmtest::Frame> m_uplinkTone;
    std::vector<mmtest::Frame> m_downlinkTone;
    std::unique_ptr<mmtest::DongleAudioRig> m_rig;
    std::shared_ptr<DongleAudioDeviceEx> m_device;
    std::unique_ptr<AsrRecordingView> m_view;
    // Kept after the recording ends, because the checks need its file paths.
    std::shared_ptr<AsrModels::AsrRecordingInfo> m_record;
};

void AsrRecordingDongleTest::initTestCase()
{
    // A skip in initTestCase skips the test functions as well.
    if (!mmtest::HaveFfmpeg())
        QSKIP("ffmpeg is not installed");
    m_uplinkTone = mmtest::MakeMsbcFrames(440, 2.0);
    m_downlinkTone = mmtest::MakeMsbcFrames(1000, 2.0);
    // A frame holds 7.5 ms of sound, so two seconds give about 266; SendFrames indexes these
    // vectors without a check of its own.
    QVERIFY(m_uplinkTone.size() >= 200);
    QVERIFY(m_downlinkTone.size() >= 200);
    AppConfig::Init();
    AppConfig::SetRecordingPath(hxtest::TestHome() + "/Recordings");
}

void AsrRecordingDongleTest::init()
{
    // Removes the files of the previous test, so that they cannot be taken for this one's.
    QDir(AppConfig::GetRecordingPath()).removeRecursively();
    m_rig = std::make_unique<mmtest::DongleAudioRig>();
    // The headset is connected before the recording begins, because the record takes its address
    // and serial number from it.
    QVERIFY(m_rig->ConnectHeadset());
    m_device = std::make_shared<DongleAudioDeviceEx>(m_rig->dongle);
    m_view = std::make_unique<AsrRecordingView>(HXLog::CreateLogger("AsrView"), nullptr);
    m_view->SetAudioDevice(m_device);
}

void AsrRecordingDongleTest::cleanup()
{
    // Releases in reverse order of creation: the view uses the device, and the device uses the
    // rig's dongle.
    m_view.reset();
    m_device.reset();
    m_rig.reset();
    m_record.reset();
}

bool AsrRecordingDongleTest::StartMeeting()
{
    m_record = m_view->BeginRecoder(AsrModels::Meeting);
    return m_record != nullptr;
}

// Channel 1 is the uplink and channel 0 the downlink. Alternating them makes the drop phase at the
// start take equally many frames from both, which keeps the two files the same length.
void AsrRecordingDongleTest::SendFrames(int from, int to)
{
    for (int i = from; i < to; ++i) {
        QVERIFY(m_rig->SendAudio(1, m_uplinkTone[size_t(i)]));
        QVERIFY(m_rig->SendAudio(0, m_downlinkTone[size_t(i)]));
    }
}

void AsrRecordingDongleTest::channelFilesHoldTheTones()
{
    QVERIFY(StartMeeting());
    QCOMPARE(m_record->DeviceMacAdress, QString("11:22:33:44:55:66"));
    QCOMPARE(m_record->DeviceSNCode, QString("HS-SN-7"));
    const int frames = int(m_uplinkTone.size());
    SendFrames(0, frames);
    // The first frames after the start are dropped by the source; the rest arrive in pairs.
    const qint64 blocks = frames - DongleAudioDevice::kFramesDroppedAtStart / 2;
    // The drop count covers both channels together, so each loses half. With 200 frames and 40
    // dropped, 180 blocks remain, and the wait is for 44 + 179 * 240 = 43004 bytes, one block
    // short of the full file.
    const qint64 expected = 44 + (blocks - 1) * 240;
    QVERIFY(WaitUntil([&] { return QFileInfo(m_record->UpPath).size() >= expected; }));
    // The spy must exist before EndRecording, or a signal sent during the call would be missed.
    QSignalSpy finished(m_view.get(), &AsrRecordingView::RecordingFinished);
    m_view->EndRecording();
    QVERIFY(hxtest::WaitForSignals(finished, 20000));
    QVERIFY(IsFinal(m_record->UpPath));
    QVERIFY(IsFinal(m_record->DownPath));
    QCOMPARE(QFileInfo(m_record->UpPath).size(), QFileInfo(m_record->DownPath).size());
    const double up = RoughFrequency(m_record->UpPath);
    const double down = RoughFrequency(m_record->DownPath);
    // The two ranges do not overlap, so swapped channels fail, as does the -1 of an unreadable
    // file.
    QVERIFY2(up > 400 && up < 480, qPrintable(QString::number(up)));
    QVERIFY2(down > 940 && down < 1060, qPrintable(QString::number(down)));
    QVERIFY(m_rig->ForwardingCommands(false) >= 1);
}

void AsrRecordingDongleTest::unpluggedMidRecordingLeavesFinalFiles()
{
    QVERIFY(StartMeeting());
    SendFrames(0, 100);
    // Of 100 frames per channel some are dropped at the start; waiting for more than 40 written
    // blocks puts the unplugging inside a recording with real data.
    QVERIFY(WaitUntil([&] { return QFileInfo(m_record->UpPath).size() > 44 + 240 * 40; }));
    QSignalSpy finished(m_view.get(), &AsrRecordingView::RecordingFinished);
    m_rig->Unplug();
    // The page hands the bar the device that follows, here none.
    m_view->SetAudioDevice(nullptr);
    // EndRecording is not called here: losing the device has to finish the recording by itself.
    QVERIFY(hxtest::WaitForSignals(finished, 20000));
    QVERIFY(!m_view->IsRecording());
    for (const QString& path : {m_record->UpPath, m_record->DownPath}) {
        QVERIFY(IsFinal(path));
        // Audio written before the unplugging must still be there, not just a valid empty header.
        QVERIFY(QFileInfo(path).size() > 44 + 240 * 40);
    }
}

HX_QTEST_MAIN(AsrRecordingDongleTest)
#include "AsrRecordingDongleTest.moc"
