/*
 * Tests the system audio input source, mostly without needing real hardware. The choice of input
 * is checked on plain name lists, and captured audio is imitated by writing into the device's own
 * stream and watching its signals. Starting and stopping depend on the machine, so one test runs
 * only where no input exists and another only where one does. A small message handler records Qt's
 * log output for the test that expects silence.
 */
#include <HXMultimedia/SystemAudioDevice.h>
#include <HXMultimedia/SystemAudioDeviceStream.h>

#include <gtest/gtest.h>

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QMetaType>
#include <QSignalSpy>

#include <chrono>
#include <mutex>

namespace {

// Qt's debug messages, the system device's log.
class MessageCapture {
public:
    // Qt takes a plain function as its handler, so the state is static. There is a single slot for
    // the previous handler, so two captures must not overlap: the second would save Handle itself
    // as the one to restore. Lines are not cleared between captures.
    MessageCapture() { s_previous = qInstallMessageHandler(&MessageCapture::Handle); }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }
    static QStringList Lines()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

private:
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        // Messages can come from any thread, hence the lock. Every severity is recorded, and
        // nothing is passed on to the previous handler.
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines << text;
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
};

bool MachineHasInput()
{
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty();
}

TEST(SystemAudioDeviceTest, ChoosesTheProductInputElseTheDefault)
{
    // The expected value is an index into names, kUseDefaultInput, or -1 when there is nothing to
    // use.
    struct Case {
        const char* what;
        QStringList names;
        QString defaultName;
        int chosen;
    };
    const QString a = "alsa_input.usb-Tolvar_Tonelink_A.mono", b = "Tolvar Tonelink Pro Mono";
    const Case cases[] = {
        {"the first product input", {"Built-in Mic", "Tolvar Tonelink A", "Tolvar Tonelink B"}, "Built-in Mic", 1},
        {"the product input that is the default", {"Tolvar Tonelink A", b, "Webcam"}, b, 1},
        {"other letter cases are not the product", {"tolvar tonelink", "TOLVAR TONELINK"}, "Built-in Mic",
         SystemAudioDevice::kUseDefaultInput},
        {"no product input: the default input", {"Built-in Mic", a}, "Built-in Mic", SystemAudioDevice::kUseDefaultInput},
        {"no product input and no default", {"Built-in Mic"}, QString(), -1},
        {"nothing listed", {}, QString(), -1},
        {"a product input without a default", {"Webcam", "Tolvar Tonelink"}, QString(), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemAudioDevice::ChooseInput(c.names, c.defaultName), c.chosen) << c.what;
}

TEST(SystemAudioDeviceTest, StreamPublishesEveryWriteAndReadsNothing)
{
    SystemAudioDeviceStream stream;
    QSignalSpy spy(&stream, &SystemAudioDeviceStream::AudioRcv);
    // Opened for reading as well, since QIODevice answers a read on a write-only device with -1,
    // and the test wants to see 0, meaning no data and no error.
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
    const QByteArray block("\x01\x02\x03\x04\x05", 5);
    EXPECT_EQ(stream.write(block), 5);
    EXPECT_EQ(stream.write(QByteArray(3200, '\x7f')), 3200);
    // No event loop runs between the writes and this check, so the signal must be emitted inside
    // write(), once per call and without merging or splitting blocks.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toByteArray(), block);
    EXPECT_EQ(spy[1][0].toByteArray().size(), 3200);
    char buffer[16];
    EXPECT_EQ(stream.read(buffer, sizeof buffer), 0);
}

TEST(SystemAudioDeviceTest, CapturedBlocksArePublishedOnChannel1)
{
    SystemAudioDevice device;
    // The stream is a child object of the device, so the test can write to it the way an audio
    // input would, with no hardware involved. It must be open first, or the writes are rejected.
    auto* stream = device.findChild<SystemAudioDeviceStream*>();
    ASSERT_NE(stream, nullptr);
    QSignalSpy spy(&device, &IHXAudioDevice::AudioDataReceived);
    ASSERT_TRUE(stream->open(QIODevice::WriteOnly));
    stream->write(QByteArray(640, '\x11'));
    stream->write(QByteArray(320, '\x22'));
    ASSERT_EQ(spy.count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(spy[i][0].value<AudioDataParam>().channel, 1);
    EXPECT_EQ(spy[1][0].value<AudioDataParam>().data, QByteArray(320, '\x22'));
}

TEST(SystemAudioDeviceTest, IdentityIsEmptyAndTheTypesAreRegistered)
{
    SystemAudioDevice device;
    EXPECT_TRUE(device.Name().isEmpty());
    EXPECT_TRUE(device.SN().isEmpty());
    EXPECT_TRUE(device.ProductCode().isEmpty());
    EXPECT_TRUE(device.MacAddress().isEmpty());
    EXPECT_FALSE(device.MicrophoneState());
    EXPECT_FALSE(device.MicrophoneAvailable());
    EXPECT_FALSE(device.IsUpdating());
    EXPECT_EQ(device.SupportedRecordingModes(),
              QList<AudioDeviceRecordingMode>{AudioDeviceRecordingMode::SystemInputRecording});
    // Qt can queue a signal to another thread only when its argument types are registered.
    for (const char* name : {"AudioDataParam", "ConnectStateParam", "AudioDeviceState", "AudioDeviceRecordingMode"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    // This format makes 16000 * 2 = 32000 bytes per second, so a block of 640 bytes lasts 20 ms.
    const QAudioFormat format = SystemAudioDevice::CaptureFormat();
    EXPECT_EQ(format.sampleRate(), 16000);
    EXPECT_EQ(format.channelCount(), 1);
    EXPECT_EQ(format.sampleSize(), 16);
    EXPECT_EQ(format.sampleType(), QAudioFormat::SignedInt);
    EXPECT_EQ(format.byteOrder(), QAudioFormat::LittleEndian);
    EXPECT_EQ(format.codec(), QString("audio/pcm"));
}

TEST(SystemAudioDeviceTest, StopWithoutStartSucceedsAndLogsNothing)
{
    SystemAudioDevice device;
    // Created after the device and destroyed before it, so only messages logged during Stop() and
    // Pause() are captured, not those of construction or destruction.
    MessageCapture capture;
    EXPECT_TRUE(device.Stop());
    EXPECT_TRUE(device.Pause());
    EXPECT_TRUE(MessageCapture::Lines().isEmpty()) << MessageCapture::Lines().join("\n").toStdString();
}

TEST(SystemAudioDeviceTest, DongleModeIsRefused)
{
    SystemAudioDevice device;
    EXPECT_EQ(device.Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartFailed);
}

TEST(SystemAudioDeviceTest, WithoutAnInputStartFailsCleanly)
{
    if (MachineHasInput())
        GTEST_SKIP() << "this machine has an audio input";
    SystemAudioDevice device;
    QSignalSpy states(&device, &IHXAudioDevice::StateChanged);
    EXPECT_FALSE(device.Connected());
    // The second attempt shows that a failed start leaves nothing behind that changes the next
    // one.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(device.Start(AudioDeviceRecordingMode::SystemInputRecording), StartRecordingErrorCode::StartFailed);
    EXPECT_TRUE(device.Stop());
    // Delivers any queued signals first, so that a late state change would still be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(states.count(), 0);
}

TEST(SystemAudioDeviceTest, WithAnInputCaptureStartsOnce)
{
    if (!MachineHasInput())
        GTEST_SKIP() << "this machine has no audio input";
    SystemAudioDevice device;
    EXPECT_TRUE(device.Connected());
    const StartRecordingErrorCode first = device.Start(AudioDeviceRecordingMode::SystemInputRecording);
    // An input may exist and still not support the capture format; that is a property of the
    // machine, so the test is skipped rather than failed.
    if (first != StartRecordingErrorCode::StartSucceeded)
        GTEST_SKIP() << "the input does not take 16 kHz mono PCM";
    // A second start during a running capture is refused, and the Stop() below still succeeds
    // afterwards.
    EXPECT_EQ(device.Start(AudioDeviceRecordingMode::SystemInputRecording), StartRecordingErrorCode::StartFailed);
    QSignalSpy audio(&device, &IHXAudioDevice::AudioDataReceived);
    // The result is ignored on purpose of the check: an input that delivers nothing within 2
    // seconds passes, and only blocks that did arrive are examined.
    audio.wait(2000);
    for (const auto& arguments : audio)
        EXPECT_EQ(arguments[0].value<AudioDataParam>().channel, 1);
    EXPECT_TRUE(device.Stop());
    // Starting again after Stop() must work, which shows that the refusal above came from the
    // running capture. The device then goes out of scope while still capturing.
    EXPECT_EQ(device.Start(AudioDeviceRecordingMode::SystemInputRecording), StartRecordingErrorCode::StartSucceeded);
}

} // namespace
