/*
 * Drives the dongle's audio source with real mSBC frames and compares the decoded sound with
 * ffmpeg's decoding of the same frames. Frames usually travel through the emulator and the
 * dongle's threads to the device, which drops the first ones after a start and decodes the rest
 * per channel into blocks for the signal log. Because that path is asynchronous, a frame on a
 * third channel serves as a marker that everything sent earlier has been handled. Other tests call
 * the receiving slot directly, and the rest cover start and stop, retries, headset events and
 * destruction during traffic.
 */
#include "DongleAudioRig.h"
#include "MsbcFixture.h"

#include <HXMultimedia/DongleAudioDevice.h>
#include <HXMultimedia/MsbcDecoder.h>

#include <gtest/gtest.h>

#include <QMetaObject>

// umockdev's test bed works with glib threads, and Qt's event queue locks with futexes of an
// uninstrumented Qt Core: ThreadSanitizer sees into neither.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    // ThreadSanitizer looks this function up by its exact name, hence the C linkage and default
    // visibility. Each line of the string names one library whose race reports are suppressed.
    return "race:libumockdev.so.0\nrace:libglib-2.0.so.0\nrace:libQt5Core.so.5\n";
}

Q_DECLARE_METATYPE(DongleTypes::EVTAudioDataParam)

namespace {

using mmtest::Bytes;
using mmtest::Frame;

// Counted over the channels together, not for each one.
constexpr int kDropped = DongleAudioDevice::kFramesDroppedAtStart;

class DongleAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running and leaves device and rig null; the resets
        // in TearDown then do nothing.
        if (!mmtest::HaveFfmpeg())
            GTEST_SKIP() << "ffmpeg is not installed";
        tone0 = mmtest::MakeMsbcFrames(440, 1.0);
        tone1 = mmtest::MakeMsbcFrames(1000, 1.0);
        // One second is about 133 frames of 7.5 ms. The tests index and slice up to frame 100, so
        // fewer would run past the end.
        ASSERT_GE(tone0.size(), 100u);
        ASSERT_GE(tone1.size(), 100u);
        rig = std::make_unique<mmtest::DongleAudioRig>();
        device = std::make_unique<DongleAudioDevice>(rig->dongle);
        log.Attach(device.get(), true);
    }
    void TearDown() override
    {
        // The device goes first, because it still switches the forwarding off at the emulated
        // dongle while it is destroyed.
        device.reset();
        rig.reset();
    }

    void Send(int channel, const Frame& frame) { ASSERT_TRUE(rig->SendAudio(static_cast<uint8_t>(channel), frame)); }
    void Send(int channel, const std::vector<Frame>& frames)
    {
        for (const Frame& f : frames)
            Send(channel, f);
    }
    // Every frame sent before has been handled once the block of this channel-2 frame arrived.
    void Barrier()
    {
        // Counted before the send; otherwise a quick answer would be part of the old count and the
        // loop would wait for a second one.
        const size_t before = Blocks(2);
        Send(2, tone0[0]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Blocks(2) <= before) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the barrier frame never came back";
            // Wakes at the next block of any channel or after 50 ms, and the loop then looks again
            // for channel 2.
            log.audio.WaitForCount(log.audio.Count() + 1, 50);
        }
    }
    // The PCM of the blocks of one channel, after the skipped first blocks.
    Bytes Pcm(int channel)
    {
        Bytes pcm;
        for (const AudioDataParam& block : log.audio.Values())
            if (block.channel == channel)
                pcm.insert(pcm.end(), block.data.begin(), block.data.end());
        return pcm;
    }
    size_t Blocks(int channel)
    {
        size_t n = 0;
        for (const AudioDataParam& block : log.audio.Values())
            n += block.channel == channel;
        return n;
    }
    // Uses up the whole drop phase on channel 0, so the next frame on any channel is the first one
    // handled in full.
    void StartAndDrop()
    {
        ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
        Send(0, mmtest::Slice(tone0, 0, kDropped));
    }
    // Calls the receiving slot by name on this thread, past the emulator and the dongle. Its
    // effect is in the log on return, so no barrier is needed, and it can deliver frames while
    // forwarding is off. The assertion fails if the slot's name or argument type no longer
    // matches.
    void Invoke(const Frame& frame, int channel = 0)
    {
        DongleTypes::EVTAudioDataParam param;
        param.channel = channel;
        param.data = frame;
        ASSERT_TRUE(QMetaObject::invokeMethod(device.get(), "OnAudioRecv", Qt::DirectConnection,
                                              Q_ARG(DongleTypes::EVTAudioDataParam, param)));
    }
    static void ExpectClose(const Bytes& ours, const Bytes& reference)
    {
        // An empty reference means ffmpeg produced nothing; without this check two empty results
        // would pass as equal.
        ASSERT_FALSE(reference.empty());
        const int difference = mmtest::MaxSampleDifference(ours, reference);
        // A negative difference stands for buffers that cannot be compared sample by sample, such
        // as those of unequal size. One step per sample is allowed for rounding in the two
        // decoders.
        EXPECT_GE(difference, 0) << "sizes " << ours.size() << " and " << reference.size();
        EXPECT_LE(difference, 1);
    }

    std::vector<Frame> tone0, tone1;
    mmtest::SignalLog log;
    std::unique_ptr<mmtest::DongleAudioRig> rig;
    std::unique_ptr<DongleAudioDevice> device;
};

TEST_F(DongleAudioDeviceTest, DropsTheFirst40FramesThenDecodesLikeFfmpeg)
{
    StartAndDrop();
    Barrier();
    EXPECT_EQ(Blocks(0), 0u);
    Send(0, tone0[kDropped]);
    Barrier();
    ASSERT_EQ(Blocks(0), 1u);
    // Entry 0 is the empty block of the first barrier, so the first decoded block is entry 1. Its
    // 240 bytes are 120 samples of 16 bits.
    EXPECT_EQ(log.audio.Values()[1].data.size(), 240);
    Send(0, mmtest::Slice(tone0, kDropped + 1, tone0.size()));
    Barrier();
    // The reference also begins at frame kDropped. A decoder carries filter state from frame to
    // frame, so the match shows that dropped frames did not reach ours.
    ExpectClose(Pcm(0), mmtest::FfmpegDecode(mmtest::Slice(tone0, kDropped, tone0.size())));
}

TEST_F(DongleAudioDeviceTest, EachChannelHasItsOwnDecoder)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    // Interleaved: 20 frames of each channel fall into the drop phase.
    for (size_t i = 0; i < 100; ++i) {
        Send(0, tone0[i]);
        Send(1, tone1[i]);
    }
    Barrier();
    // With 40 dropped in total, each channel loses its first 20 and 80 remain, or 19200 bytes of
    // PCM. One decoder shared by both channels would mix their filter states and miss both
    // references.
    ExpectClose(Pcm(0), mmtest::FfmpegDecode(mmtest::Slice(tone0, kDropped / 2, 100)));
    ExpectClose(Pcm(1), mmtest::FfmpegDecode(mmtest::Slice(tone1, kDropped / 2, 100)));
}

TEST_F(DongleAudioDeviceTest, DamagedFrameRepeatsThePreviousGoodFrame)
{
    // Damage is done by giving the byte at this index another value.
    struct Case {
        const char* what;
        size_t byte;
        uint8_t value;
    };
    // The second case has its sync byte but fails the checksum.
    const Case cases[] = {{"no sync byte", 0, 0x00}, {"bad checksum", 3, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device for each case, because the last good frame outlives a stop. The old one is
        // destroyed before the log is cleared, so none of its blocks can slip in afterwards.
        device.reset();
        log.audio.Clear();
        device = std::make_unique<DongleAudioDevice>(rig->dongle);
        log.Attach(device.get(), true);
        StartAndDrop();
        const size_t damaged = kDropped + 10;
        Frame bad = tone0[damaged];
        // If the byte already has the damaging value it is inverted instead, 0x00 becoming 0xFF,
        // so the frame is changed in either case.
        bad[c.byte] = bad[c.byte] == c.value ? static_cast<uint8_t>(~c.value) : c.value;
        Send(0, mmtest::Slice(tone0, kDropped, damaged));
        Send(0, bad);
        // Frames 40 to 49 are good, 50 is damaged and 51 to 69 are good again, which makes 30
        // blocks.
        Send(0, mmtest::Slice(tone0, damaged + 1, kDropped + 30));
        Barrier();
        // The reference stream carries the previous frame in place of the damaged one.
        std::vector<Frame> expected = mmtest::Slice(tone0, kDropped, kDropped + 30);
        // Entry 10 becomes frame 49. Decoding this stream as a whole shows that the earlier frame
        // goes through the decoder again, moving its filter state on, and that its old samples are
        // not simply copied.
        expected[damaged - kDropped] = tone0[damaged - 1];
        ExpectClose(Pcm(0), mmtest::FfmpegDecode(expected));
        ASSERT_TRUE(device->Stop());
    }
}

TEST_F(DongleAudioDeviceTest, DamagedFrameBeforeAnyGoodFrameIsSilence)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    // Channel 0 uses up the drop phase, so the damaged frame is the first that channel 1 handles.
    Send(0, mmtest::Slice(tone0, 0, kDropped));
    Frame bad = tone1[0];
    bad[0] = 0x00;
    Send(1, bad);
    Send(1, mmtest::Slice(tone1, 1, 20));
    Barrier();
    Bytes expected(240, 0);
    // The reference decoder starts fresh at frame 1: the silent block stands in for the damaged
    // frame and leaves the decoder's state untouched.
    const Bytes rest = mmtest::FfmpegDecode(mmtest::Slice(tone1, 1, 20));
    expected.insert(expected.end(), rest.begin(), rest.end());
    ExpectClose(Pcm(1), expected);
    EXPECT_EQ(Blocks(0), 0u);
}

TEST_F(DongleAudioDeviceTest, LastGoodFrameSurvivesARestart)
{
    StartAndDrop();
    // Frames 40 to 44 are decoded, so 44 is the one to be remembered.
    Send(0, mmtest::Slice(tone0, kDropped, kDropped + 5));
    Barrier();
    ASSERT_TRUE(device->Stop());
    // Cleared after the stop, so that the PCM compared below comes from the second run alone.
    log.audio.Clear();
    // A new start begins a new drop phase. The frames dropped in it do not replace the remembered
    // one: frame 44 is expected below, not 39.
    StartAndDrop();
    Frame bad = tone0[90];
    bad[0] = 0x00;
    Send(0, bad);
    Barrier();
    // A fresh decoder given the remembered frame.
    ExpectClose(Pcm(0), mmtest::FfmpegDecode({tone0[kDropped + 4]}));
}

TEST_F(DongleAudioDeviceTest, FrameOfAnotherChannelGivesAnEmptyBlock)
{
    StartAndDrop();
    Send(2, tone0[kDropped]);
    ASSERT_TRUE(log.audio.WaitForCount(1));
    EXPECT_EQ(log.audio.Values()[0].channel, 2);
    // Barrier depends on this: a channel without a decoder still yields a block, though an empty
    // one.
    EXPECT_TRUE(log.audio.Values()[0].data.isEmpty());
}

TEST_F(DongleAudioDeviceTest, FramesOfAnotherLengthCountAsDroppedAndYieldNothing)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    // A frame has 57 bytes, so these have 56 and 58. Both go in through Invoke, directly to the
    // slot.
    Frame shortFrame(tone0[0].begin(), tone0[0].end() - 1);
    Frame longFrame = tone0[0];
    longFrame.push_back(0);
    for (int i = 0; i < kDropped; ++i)
        Invoke(i % 2 ? shortFrame : longFrame);
    // Past the drop phase a wrong length yields no block at all, unlike a damaged frame of the
    // right length, which is replaced by the last good one or by silence.
    Invoke(shortFrame);
    Invoke(longFrame);
    Invoke(Frame{});
    EXPECT_EQ(log.audio.Count(), 0u);
    // Had the odd frames not counted towards the drop phase, this one would be dropped and no
    // block would follow.
    Invoke(tone0[0]);
    ASSERT_EQ(log.audio.Count(), 1u);
    ExpectClose(Pcm(0), mmtest::FfmpegDecode({tone0[0]}));
}

TEST_F(DongleAudioDeviceTest, ForwardingFollowsStartAndStop)
{
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    EXPECT_TRUE(rig->Emulator().AudioForwarding());
    EXPECT_EQ(log.states.Values(), std::vector<AudioDeviceState>{AudioDeviceState::Active});

    // A second start and a second stop change nothing and say nothing.
    EXPECT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    EXPECT_EQ(rig->ForwardingCommands(true), 1);
    // The pause already reports Stopped, so the Stop after it adds no third state.
    EXPECT_TRUE(device->Pause());
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    EXPECT_TRUE(device->Stop());
    EXPECT_EQ(log.states.Values(), (std::vector<AudioDeviceState>{AudioDeviceState::Active, AudioDeviceState::Stopped}));

    // Stopped: frames that still arrive are ignored.
    Invoke(tone0[0]);
    EXPECT_EQ(log.audio.Count(), 0u);
}

TEST_F(DongleAudioDeviceTest, StartTriesThreeTimes)
{
    // Two refusals leave the third attempt to succeed; three make the start fail. Either way three
    // commands go out.
    struct Case {
        int refusals;
        StartRecordingErrorCode result;
        int commands;
    };
    const Case cases[] = {{2, StartRecordingErrorCode::StartSucceeded, 3}, {3, StartRecordingErrorCode::StartFailed, 3}};
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusals);
        rig->RefuseForwarding(true, c.refusals);
        EXPECT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), c.result);
        // The command count runs on over the whole test, so the expected totals are 3 and then 6.
        sent += c.commands;
        EXPECT_EQ(rig->ForwardingCommands(true), sent);
        // Stop succeeds after a failed start as well, without reporting a state.
        ASSERT_TRUE(device->Stop());
    }
    // Only the successful start reported a state, and its stop.
    EXPECT_EQ(log.states.Values(), (std::vector<AudioDeviceState>{AudioDeviceState::Active, AudioDeviceState::Stopped}));
}

TEST_F(DongleAudioDeviceTest, StopReportsStoppedEvenWhenTheDongleRefusesTwice)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    // Remembered so that only the commands of this stop are counted.
    const int offBefore = rig->ForwardingCommands(false);
    rig->RefuseForwarding(false, 2);
    EXPECT_TRUE(device->Stop());
    // Stop makes two attempts and then gives up, yet it still ends the capture on its own side.
    EXPECT_EQ(rig->ForwardingCommands(false) - offBefore, 2);
    EXPECT_EQ(log.states.Values().back(), AudioDeviceState::Stopped);
    Invoke(tone0[0]);
    EXPECT_EQ(log.audio.Count(), 0u);
}

TEST_F(DongleAudioDeviceTest, StartRefusals)
{
    // This source records from the dongle alone, so the system mode is refused before a command is
    // sent.
    EXPECT_EQ(device->Start(AudioDeviceRecordingMode::SystemInputRecording), StartRecordingErrorCode::StartFailed);
    DongleAudioDevice alone(nullptr);
    EXPECT_EQ(alone.Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartFailed);
    EXPECT_TRUE(alone.Stop());
    EXPECT_EQ(rig->ForwardingCommands(true), 0);
    EXPECT_EQ(log.states.Count(), 0u);
}

TEST_F(DongleAudioDeviceTest, IdentityWithoutDongleOrHeadset)
{
    DongleAudioDevice alone(nullptr);
    EXPECT_TRUE(alone.Name().isEmpty());
    EXPECT_TRUE(alone.SN().isEmpty());
    EXPECT_TRUE(alone.MacAddress().isEmpty());
    // With nothing to ask, the microphone counts as on, while its availability and the connection
    // read false.
    EXPECT_TRUE(alone.MicrophoneState());
    EXPECT_FALSE(alone.MicrophoneAvailable());
    EXPECT_FALSE(alone.Connected());
    EXPECT_FALSE(alone.IsUpdating());
    EXPECT_TRUE(device->ProductCode().isEmpty());
    EXPECT_TRUE(device->MicrophoneState());
    EXPECT_EQ(device->SupportedRecordingModes(), QList<AudioDeviceRecordingMode>{AudioDeviceRecordingMode::DongleRecording});
}

TEST_F(DongleAudioDeviceTest, HeadsetConnectionAndMicrophone)
{
    // The flag alone marks a recording here, with no Start, so the Active state seen below comes
    // from the headset's connection.
    device->SetRecordingState(true);
    EXPECT_TRUE(rig->dongle->IsRecording());
    std::shared_ptr<mmtest::FakeHeadset> headset = rig->ConnectHeadset();
    ASSERT_TRUE(headset);
    ASSERT_TRUE(log.connections.WaitForCount(1));
    ConnectStateParam connected = log.connections.Values()[0];
    // State 0 stands for connected and 1 for disconnected.
    EXPECT_EQ(connected.state, 0);
    EXPECT_EQ(connected.mac, QByteArray::fromHex("112233445566"));
    EXPECT_EQ(connected.name, QString("Parleo E33"));
    ASSERT_TRUE(log.states.WaitForCount(1));
    EXPECT_EQ(log.states.Values()[0], AudioDeviceState::Active);

    EXPECT_EQ(device->SN(), QString("HS-SN-7"));
    EXPECT_EQ(device->ProductCode(), QString("A6150"));
    EXPECT_EQ(device->Name(), QString("Parleo E33"));
    EXPECT_EQ(device->MacAddress(), QByteArray::fromHex("112233445566"));

    headset->ReportMicrophone(false);
    headset->ReportMicrophone(true);
    // Read without a wait: the reports must reach the log before ReportMicrophone returns.
    EXPECT_EQ(log.microphone.Values(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(device->MicrophoneState());

    // Subscribed after the device: it hears of the disconnection once the device has handled it.
    mmtest::Collector<int> handled;
    hxrx::subscription after = rig->dongle->ConnectDeviceChangedObservable().subscribe(
        [&](const BtDeviceChangedEvent& e) { handled.Add(static_cast<int>(e.type)); });
    rig->Emulator().DisconnectDevice(true);
    ASSERT_TRUE(handled.WaitForCount(1));
    // The subscription's callback refers to the local collector, so it ends as soon as its event
    // has come.
    after.unsubscribe();
    ASSERT_EQ(log.connections.Count(), 2u);
    ASSERT_EQ(log.states.Count(), 2u);
    EXPECT_EQ(log.connections.Values()[1].state, 1);
    EXPECT_EQ(log.states.Values()[1], AudioDeviceState::Suspended);
    // The headset that left is no longer followed.
    headset->ReportMicrophone(false);
    // Still two entries, so the device gave up its subscription to this headset on the
    // disconnection.
    EXPECT_EQ(log.microphone.Count(), 2u);

    device->SetRecordingState(false);
    EXPECT_FALSE(rig->dongle->IsRecording());
}

TEST_F(DongleAudioDeviceTest, ConnectionWhileIdleSaysNothingOfTheState)
{
    rig->ConnectHeadset();
    ASSERT_TRUE(log.connections.WaitForCount(1));
    rig->Emulator().DisconnectDevice(true);
    ASSERT_TRUE(log.connections.WaitForCount(2));
    // The connection events arrive, but without a recording they produce neither Active nor
    // Suspended.
    EXPECT_EQ(log.states.Count(), 0u);
}

TEST_F(DongleAudioDeviceTest, SwitchingDongleStopsCaptureOnThePreviousOne)
{
    StartAndDrop();
    // The capture must be stopped on the old dongle before the device lets go of it; later there
    // would be nothing to send the command to.
    device->SetDongle(nullptr);
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    EXPECT_EQ(log.states.Values().back(), AudioDeviceState::Stopped);
    // With forwarding off the emulator itself refuses the frame.
    EXPECT_FALSE(rig->Emulator().SendAudioData(0x01, 0, tone0[0]));
    device->SetDongle(rig->dongle);
    // The device can be given the same dongle again and starts from a stopped state.
    EXPECT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
}

TEST_F(DongleAudioDeviceTest, DestroyedWhileFramesArrive)
{
    StartAndDrop();
    std::atomic<bool> sending{true};
    std::thread sender([&] {
        // Sends on channels 0 and 1 in turn, going round the tone until told to stop.
        for (size_t i = 0; sending.load(); i = (i + 1) % tone0.size())
            rig->Emulator().SendAudioData(0x01, static_cast<uint8_t>(i % 2), tone0[i]);
    });
    ASSERT_TRUE(log.audio.WaitForCount(20));
    // Frames keep coming during the destruction, so the device has to end its subscription while
    // callbacks may be running on other threads.
    device.reset();
    // The flag is lowered before the join, which would otherwise wait for an endless loop.
    sending.store(false);
    sender.join();
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
}

} // namespace
