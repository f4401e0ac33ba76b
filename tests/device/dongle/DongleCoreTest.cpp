/*
 * Checks how DongleCore sends requests, matches replies and cuts Bluetooth frames into reports,
 * with an emulator in place of the USB device. The transfer delivers replies on the writing
 * thread, so a reply is already stored when the write returns and no reader thread is needed.
 * SetUp opens the core, connects a device and switches the channel, because frames are
 * acknowledged with success only while the SPP link is up. Pauses are recorded instead of slept,
 * which lets the tests compare the pacing exactly.
 */
#include "EmulatedTransfer.h"

#include <HXDevice/DongleCore.h>
#include <HXDevice/SyncErrorCode.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

using Cmd = DongleTypes::Cmd6150Dongle;
using Event = DongleTypes::Event6150Dongle;

namespace {

class DongleCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.SetSleeper([this](unsigned int ms) {
            std::lock_guard<std::mutex> lock(pausesMutex);
            pauses.push_back(ms);
        });
        ASSERT_TRUE(core.Open());
        emulator.ConnectDevice({"Parleo E33", {1, 2, 3, 4, 5, 6}, {}, 1, 2}, nullptr, false);
        int channel = 0;
        // Switching the channel brings up the SPP link that the frame tests depend on. Without it
        // the dongle answers each frame with 0.
        ASSERT_EQ(core.Request(Cmd::SwBTChannel, {0x01, 0x02}, Event::SwBTChannel, channel, 500), SyncSuccess);
        ASSERT_EQ(channel, 2);
        ASSERT_TRUE(emulator.SppLinkUp());
    }

    std::vector<unsigned int> Pauses()
    {
        std::lock_guard<std::mutex> lock(pausesMutex);
        return pauses;
    }

    // The transfer refers to the emulator and clears its input sink on destruction, so the
    // emulator has to be declared before it and destroyed after it.
    hxemu::Dongle6160Emulator emulator;
    std::shared_ptr<EmulatedTransfer> transfer = std::make_shared<EmulatedTransfer>(emulator);
    DongleCore core{transfer, nullptr};
    std::mutex pausesMutex;
    std::vector<unsigned int> pauses;
};

// Stepping by 7 repeats a value only after 256 bytes, so the fragments of the frames below differ
// and a swapped or lost one shows.
std::vector<uint8_t> Frame(size_t n)
{
    std::vector<uint8_t> frame(n);
    for (size_t i = 0; i < n; ++i)
        frame[i] = static_cast<uint8_t>(i * 7 + 1);
    return frame;
}

} // namespace

TEST_F(DongleCoreTest, RequestConvertsTheReplyAndRefusesAnotherType)
{
    std::vector<uint8_t> mac;
    EXPECT_EQ(core.Request(Cmd::GetMacAddress, {}, Event::MacAddress, mac, 500), SyncSuccess);
    EXPECT_EQ(mac, emulator.MacAddress());
    // The reply does arrive here, but its value is a byte vector. The request then fails and
    // leaves the caller's int as it was.
    int wrongType = 42;
    EXPECT_EQ(core.Request(Cmd::GetMacAddress, {}, Event::MacAddress, wrongType, 500), SyncUnknown);
    EXPECT_EQ(wrongType, 42);
    // A reply arrives as another id than the command's.
    bool entered = false;
    EXPECT_EQ(core.EnterUpgradeMode(0, entered), SyncSuccess);
    EXPECT_TRUE(entered);
}

// A timed-out request leaves the output at 7 and is also kept as the last result. After the
// transport is closed, Send fails with a different code.
TEST_F(DongleCoreTest, MissingReplyTimesOutAndClosedTransportIsUninitialised)
{
    emulator.SetSilent(0x5559);
    int count = 7;
    EXPECT_EQ(core.Request(Cmd::ConnectBtDeviceCount, {}, Event::ConnectBtDeviceCount, count, 20), SyncTimeout);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(core.LastResult(), SyncTimeout);
    transfer->CloseTransfer();
    EXPECT_EQ(core.Send(Cmd::Reboot, {}), SyncUninitialized);
}

// A report has 64 bytes, two of them the id, so 62 payload bytes fit and 63 are one too many. The
// check comes before the write, so the emulator sees nothing.
TEST_F(DongleCoreTest, PayloadTooLongForOneReportIsRefusedWithoutWriting)
{
    emulator.ClearReceived();
    bool flag = false;
    EXPECT_EQ(core.Request(Cmd::SetPartMacAddress, std::vector<uint8_t>(63, 1), Event::SetPartMacAddress, flag, 500),
              SyncArgumentInvalid);
    EXPECT_EQ(core.Send(Cmd::Reboot, std::vector<uint8_t>(100, 1)), SyncArgumentInvalid);
    EXPECT_TRUE(emulator.Received().empty());
}

TEST_F(DongleCoreTest, FailedWriteIsADeviceError)
{
    emulator.Unplug();
    int count = 0;
    EXPECT_EQ(core.Request(Cmd::ConnectBtDeviceCount, {}, Event::ConnectBtDeviceCount, count, 500), SyncDeviceError);
    EXPECT_EQ(core.LastResult(), SyncDeviceError);
}

// Two id bytes, two header bytes and 60 data bytes fill a report exactly. The header says that 0
// fragments follow and 0x3C, or 60, bytes are valid.
TEST_F(DongleCoreTest, ShortFrameGoesOutAsOneReportWithoutPause)
{
    const auto frame = Frame(60);
    EXPECT_EQ(core.WriteBluetoothData(frame), SyncSuccess);
    const auto reports = emulator.ReceivedWithId(0x5561);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0][2], 0x00);
    EXPECT_EQ(reports[0][3], 0x3C);
    EXPECT_EQ(std::vector<uint8_t>(reports[0].begin() + 4, reports[0].end()), frame);
    EXPECT_TRUE(Pauses().empty());
    EXPECT_EQ(emulator.FramesFromHost().back(), frame);
}

// A frame of 125 bytes becomes 60, 60 and 5 bytes, with 2, 1 and 0 fragments remaining. One of 120
// bytes ends with a full fragment and no empty one behind it. The recorded pauses equal the number
// of fragments, so the last one is followed or preceded by a pause too.
TEST_F(DongleCoreTest, LongFramesAreFragmentedAndPaced)
{
    struct Case {
        size_t length;
        std::vector<std::pair<uint8_t, uint8_t>> headers; // remaining, valid bytes
    };
    const Case cases[] = {{61, {{1, 60}, {0, 1}}}, {120, {{1, 60}, {0, 60}}}, {125, {{2, 60}, {1, 60}, {0, 5}}}};
    for (const auto& c : cases) {
        emulator.ClearReceived();
        {
            std::lock_guard<std::mutex> lock(pausesMutex);
            pauses.clear();
        }
        const auto frame = Frame(c.length);
        EXPECT_EQ(core.WriteBluetoothData(frame), SyncSuccess) << c.length;
        const auto reports = emulator.ReceivedWithId(0x5561);
        ASSERT_EQ(reports.size(), c.headers.size()) << c.length;
        for (size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i][2], c.headers[i].first);
            EXPECT_EQ(reports[i][3], c.headers[i].second);
        }
        // The last fragment is zero-filled behind its data.
        const auto& last = reports.back();
        // Data starts at byte 4, behind the id and the header. With one valid byte in the last
        // fragment of 61, the zeros begin at byte 5.
        for (size_t i = 4 + c.headers.back().second; i < last.size(); ++i)
            ASSERT_EQ(last[i], 0) << c.length << " byte " << i;
        EXPECT_EQ(emulator.FramesFromHost().back(), frame);
        EXPECT_EQ(Pauses(), std::vector<unsigned int>(c.headers.size(), DongleCore::kFragmentIntervalMs));
    }
}

// An acknowledgement counts as success when its value is 1. The byte 0xFF and the 0 of a missing
// link both fail with the same code, unlike a missing answer, which is a timeout.
TEST_F(DongleCoreTest, UnacknowledgedFramesFail)
{
    emulator.SetBluetoothAckValue(0xFF);
    EXPECT_EQ(core.WriteBluetoothData(Frame(10)), SyncWriteBluetoothFailed);
    emulator.SetBluetoothAckValue(1);
    emulator.DisconnectDevice(false); // no SPP link: the dongle answers 0
    EXPECT_EQ(core.WriteBluetoothData(Frame(10)), SyncWriteBluetoothFailed);
}

TEST_F(DongleCoreTest, MissingAcknowledgementTimesOut)
{
    emulator.SetSilent(0x5561);
    EXPECT_EQ(core.WriteBluetoothData(Frame(10)), SyncTimeout);
}

// The emulator is kept from answering, so the early 1 is the one value that could make this write
// succeed. The timeout shows that it was discarded.
TEST_F(DongleCoreTest, StaleAcknowledgementIsNotTakenForTheNextFrame)
{
    emulator.SetSilent(0x5561);
    emulator.SendReport(0x5561, {0x01}); // late acknowledgement of an earlier frame
    EXPECT_EQ(core.WriteBluetoothData(Frame(10)), SyncTimeout);
}

// The number of fragments still to come travels in one byte, which limits the frame length. A
// longer frame is refused whole, before its first fragment goes out.
TEST_F(DongleCoreTest, FrameTooLongForTheFragmentCounterIsRefused)
{
    emulator.ClearReceived();
    EXPECT_EQ(core.WriteBluetoothData(Frame(DongleCore::kMaxBluetoothFrame + 1)), SyncArgumentInvalid);
    EXPECT_TRUE(emulator.Received().empty());
}

// Only the value 255 raises the warning here, 254 does not. Reading it clears it, so a lasting
// warning must be sent again before each poll.
TEST_F(DongleCoreTest, LoadWarningIsTakenOnce)
{
    EXPECT_FALSE(core.IsLoadWarning());
    emulator.SendLoadWarning(254);
    EXPECT_FALSE(core.IsLoadWarning());
    emulator.SendLoadWarning(255);
    EXPECT_TRUE(core.IsLoadWarning());
    EXPECT_FALSE(core.IsLoadWarning());
}
