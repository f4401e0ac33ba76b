/*
 * Tests the combined audio device, made by the factory for an emulated dongle, which offers system
 * input and dongle recording behind one interface. Frames and state changes start on the dongle's
 * threads and are relayed to the thread of the device, so these tests pump the event loop before
 * they look at the signal log. Start and Stop also set and clear the dongle's recording flag. The
 * system input is kept absent on purpose, so starts in that mode are expected to fail.
 */
#include "DongleAudioRig.h"

#include <HXMultimedia/DongleAudioDevice.h>
#include <HXMultimedia/DongleAudioDeviceEx.h>
#include <HXMultimedia/HXAudioDeviceFactory.h>
#include <HXMultimedia/SystemAudioDevice.h>

#include <gtest/gtest.h>

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <future>

namespace {

class DongleAudioDeviceExTest : public ::testing::Test {
protected:
    // The machine's sound cards stay out of this program: under umockdev, ALSA's probe of every
    // /dev/snd/controlC<n> overflows the preload's table of wrapped files and aborts. Without the
    // audio plugins the system input is absent on every machine alike.
    static void SetUpTestSuite() { QCoreApplication::setLibraryPaths(QStringList()); }
    void SetUp() override
    {
        rig = std::make_unique<mmtest::DongleAudioRig>();
        std::shared_ptr<IHXAudioDevice> made = HXAudioDeviceFactory().Create(rig->dongle);
        // The factory returns the general interface; the cast gives null, and stops the test, if
        // it made another kind of device.
        device = std::dynamic_pointer_cast<DongleAudioDeviceEx>(made);
        ASSERT_TRUE(device);
        log.Attach(device.get(), false);
    }
    void TearDown() override
    {
        // The device goes first: its destruction switches the forwarding off, which needs the
        // emulated dongle still in place.
        device.reset();
        rig.reset();
    }
    // Holds the dongle in its firmware update until the returned promise is set.
    std::future<int> HoldInUpdate(std::promise<void>& release)
    {
        // A shared future can be copied into the lambda, which goes on using it after this
        // function has returned.
        std::shared_future<void> released = release.get_future().share();
        std::promise<void> entered;
        std::future<void> inside = entered.get_future();
        auto update = std::async(std::launch::async, [this, released, &entered] {
            bool once = false;
            return rig->dongle->UpdateDongle(std::vector<uint8_t>(10, 0x5A), 1, 0, 50, [&](int) {
                // The flag limits the handshake to the first callback. Later ones must not touch
                // entered, a local that is gone by then, and a second set_value would throw.
                if (!once) {
                    once = true;
                    entered.set_value();
                    released.wait();
                }
            });
        });
        inside.wait();
        return update;
    }
    // Lets a test that counts on a missing input skip itself on a machine that still has one.
    static bool HasInput() { return !QAudioDeviceInfo::availableDevices(QAudio::AudioInput).isEmpty(); }

    mmtest::SignalLog log;
    std::unique_ptr<mmtest::DongleAudioRig> rig;
    std::shared_ptr<DongleAudioDeviceEx> device;
};

TEST_F(DongleAudioDeviceExTest, FactoryServesOnlyTheDongle)
{
    HXAudioDeviceFactory factory;
    EXPECT_EQ(factory.Create(nullptr), nullptr);
    std::shared_ptr<mmtest::FakeHeadset> headset = rig->ConnectHeadset();
    ASSERT_TRUE(headset);
    // The same factory gives nothing for a headset, even one connected through the dongle.
    EXPECT_EQ(factory.Create(headset), nullptr);
    EXPECT_EQ(device->SupportedRecordingModes(),
              (QList<AudioDeviceRecordingMode>{AudioDeviceRecordingMode::SystemInputRecording,
                                               AudioDeviceRecordingMode::DongleRecording}));
    EXPECT_EQ(device->SN(), QString("HS-SN-7"));
    EXPECT_EQ(device->Name(), QString("Parleo E33"));
    EXPECT_TRUE(device->Connected());
}

TEST_F(DongleAudioDeviceExTest, DongleRecordingSetsTheRecordingFlagAndRelaysOnItsOwnThread)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    EXPECT_TRUE(rig->dongle->IsRecording());
    EXPECT_TRUE(rig->Emulator().AudioForwarding());
    // Three frames beyond the drop phase give three blocks. 57 zero bytes lack the sync byte, and
    // with no good frame before them they come out as silence, hence the 240 zero bytes expected
    // below.
    for (int i = 0; i < DongleAudioDevice::kFramesDroppedAtStart + 3; ++i)
        ASSERT_TRUE(rig->SendAudio(0, std::vector<uint8_t>(57, 0x00)));
    // Frames from the dongle's threads reach the receiver on the combined device's thread.
    ASSERT_TRUE(log.audio.PumpForCount(3));
    // The thread ids are those the receiver ran on, so the relay is checked for every block
    // logged.
    for (std::thread::id id : log.audio.Threads())
        EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(log.audio.Values()[0].data, QByteArray(240, '\0'));
    ASSERT_TRUE(log.states.PumpForCount(1));
    EXPECT_EQ(log.states.Values()[0], AudioDeviceState::Active);

    EXPECT_TRUE(device->Stop());
    EXPECT_FALSE(rig->dongle->IsRecording());
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    ASSERT_TRUE(log.states.PumpForCount(2));
    EXPECT_EQ(log.states.Values()[1], AudioDeviceState::Stopped);
}

TEST_F(DongleAudioDeviceExTest, FailedStartLeavesTheRecordingFlag)
{
    // With a real input the start could succeed, and the failure could not be expected.
    if (HasInput())
        GTEST_SKIP() << "this machine has an audio input";
    EXPECT_EQ(device->Start(AudioDeviceRecordingMode::SystemInputRecording), StartRecordingErrorCode::StartFailed);
    EXPECT_FALSE(rig->dongle->IsRecording());
    // Three refusals use up the three attempts of one start; fewer would let it succeed.
    rig->RefuseForwarding(true, 3);
    EXPECT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartFailed);
    EXPECT_FALSE(rig->dongle->IsRecording());
}

TEST_F(DongleAudioDeviceExTest, UpdatingDongleRefusesBothModes)
{
    std::promise<void> release;
    std::future<int> update = HoldInUpdate(release);
    EXPECT_TRUE(device->IsUpdating());
    // Without an input, the system mode would otherwise report StartFailed, so this answer shows
    // that the update is checked first.
    for (AudioDeviceRecordingMode mode :
         {AudioDeviceRecordingMode::SystemInputRecording, AudioDeviceRecordingMode::DongleRecording})
        EXPECT_EQ(device->Start(mode), StartRecordingErrorCode::DongleUpdating);
    // The inner dongle source refuses by itself too, without the combined device in front of it.
    EXPECT_EQ(device->DongleSource()->Start(AudioDeviceRecordingMode::DongleRecording),
              StartRecordingErrorCode::DongleUpdating);
    // The refusal comes before a command is sent, so the update is not disturbed.
    EXPECT_EQ(rig->ForwardingCommands(true), 0);
    EXPECT_FALSE(rig->dongle->IsRecording());
    // The release has to come before get: the update thread is blocked until then, and get would
    // wait for it without end.
    release.set_value();
    update.get();
    EXPECT_FALSE(device->IsUpdating());
}

TEST_F(DongleAudioDeviceExTest, StopStopsBothSourcesAndPauseStopsTheDongle)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    EXPECT_TRUE(device->Pause());
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    // A pause switches the forwarding off at the dongle, so recording resumes with a full Start.
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    EXPECT_TRUE(device->Stop());
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    // Stopping a device that is already stopped still counts as success.
    EXPECT_TRUE(device->Stop());
}

TEST_F(DongleAudioDeviceExTest, DestructionSwitchesForwardingOff)
{
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    // The fixture holds the last reference, so this runs the destructor without a Stop before it.
    device.reset();
    EXPECT_FALSE(rig->Emulator().AudioForwarding());
    EXPECT_TRUE(rig->dongle->IsRecording()); // the flag belongs to the recording, which Stop ends
}

TEST_F(DongleAudioDeviceExTest, HeadsetDisconnectionDuringARecordingIsASuspension)
{
    std::shared_ptr<mmtest::FakeHeadset> headset = rig->ConnectHeadset();
    // Waiting for the connection first fixes the order in the log: entry 0 is this connection and
    // entry 1 the later disconnection.
    ASSERT_TRUE(log.connections.PumpForCount(1));
    ASSERT_EQ(device->Start(AudioDeviceRecordingMode::DongleRecording), StartRecordingErrorCode::StartSucceeded);
    headset->ReportMicrophone(false);
    ASSERT_TRUE(log.microphone.PumpForCount(1));
    EXPECT_FALSE(log.microphone.Values()[0]);
    rig->Emulator().DisconnectDevice(true);
    ASSERT_TRUE(log.connections.PumpForCount(2));
    ASSERT_TRUE(log.states.PumpForCount(2));
    EXPECT_EQ(log.connections.Values()[1].state, 1);
    // Entry 0 is the Active of the start. Losing the headset suspends the recording, where a stop
    // would report Stopped.
    EXPECT_EQ(log.states.Values()[1], AudioDeviceState::Suspended);
}

} // namespace
