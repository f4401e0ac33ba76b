/*
 * Drives DongleFirmwareUpdater directly over a DongleCore and the emulator, without a dongle
 * object or an image file. A run enters update mode, sends the image in 63-byte packets, waits
 * while the dongle warns of load and ends with the dongle's verdict. The sleeper returns at once
 * and calls onSleep, so a test can change the emulator or withdraw permission to continue at an
 * exact point between packets. Each result is also translated by ToErrorCode into the public error
 * number.
 */
#include "EmulatedTransfer.h"

#include <HXDevice/DongleCore.h>
#include <HXDevice/DongleFirmwareUpdater.h>
#include <HXDevice/SyncErrorCode.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <functional>
#include <memory>

namespace {

// Values run from 1 to 251, so zero fill stands out from data. The period of 251 is no multiple of
// 63, which keeps neighbouring packets different.
std::vector<uint8_t> Image(size_t n)
{
    std::vector<uint8_t> image(n);
    for (size_t i = 0; i < n; ++i)
        image[i] = static_cast<uint8_t>(i % 251 + 1);
    return image;
}

class DongleFirmwareUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(core.Open()); }

    // Builds a new updater for each run. The progress list and the sleep counter are not reset
    // here, so a test with several runs has to clear what it compares.
    int Run(const std::vector<uint8_t>& image, unsigned int timeoutMs = 15000)
    {
        DongleFirmwareUpdater updater(
            core, nullptr, [this] { return mayContinue.load(); },
            [this](unsigned int ms) {
                ++sleeps;
                if (onSleep)
                    onSleep(ms);
            });
        return updater.Run(image, 0, 1, timeoutMs, [this](int p) { progress.push_back(p); });
    }

    hxemu::Dongle6160Emulator emulator;
    std::shared_ptr<EmulatedTransfer> transfer = std::make_shared<EmulatedTransfer>(emulator);
    DongleCore core{transfer, nullptr};
    std::atomic<bool> mayContinue{true};
    std::function<void(unsigned int)> onSleep;
    int sleeps = 0;
    std::vector<int> progress;
};

} // namespace

TEST_F(DongleFirmwareUpdaterTest, SendsTheImageInZeroFilledPacketsAndReportsProgress)
{
    struct Case {
        size_t length;
        std::vector<int> progress;
    };
    // 126 bytes fill two packets exactly. One byte more needs a third, and progress is cut to
    // whole percent: 33, 66, 100.
    const Case cases[] = {{126, {50, 100}}, {127, {33, 66, 100}}, {63, {100}}};
    for (const auto& c : cases) {
        progress.clear();
        emulator.ClearReceived();
        const auto image = Image(c.length);
        emulator.SetExpectedImage(image);
        EXPECT_EQ(Run(image), DongleFirmwareUpdater::kSucceeded) << c.length;
        EXPECT_EQ(progress, c.progress);
        size_t dataReports = 0;
        for (const auto& r : emulator.Received()) {
            // Data reports begin with 0x41 and carry 63 image bytes, which makes 64 in all. The
            // test on the first byte leaves out command reports, which begin with their id.
            if (r[0] == 0x41) {
                ++dataReports;
                ASSERT_EQ(r.size(), 64u);
            }
        }
        EXPECT_EQ(dataReports, c.progress.size());
        auto padded = image;
        padded.resize(c.progress.size() * 63, 0);
        EXPECT_EQ(emulator.ReceivedImage(), padded);
        EXPECT_EQ(emulator.UpgradeModeByte(), 0);
    }
}

// No packet means that the emulator has no last packet to judge, so a second thread supplies the
// verdict while Run blocks. It waits for update mode and then 50 ms more, so that Run has time to
// start waiting.
TEST_F(DongleFirmwareUpdaterTest, EmptyImageSendsNothingAndWaitsForTheVerdict)
{
    emulator.SetExpectedImage({});
    std::thread verdict([this] {
        while (!emulator.InUpgradeMode())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        emulator.SendUpgradeVerdict(true);
    });
    EXPECT_EQ(Run({}), DongleFirmwareUpdater::kSucceeded);
    verdict.join();
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(emulator.PacketCount(), 0);
}

TEST_F(DongleFirmwareUpdaterTest, RefusedUpdateModeEndsBeforeAnyPacket)
{
    emulator.SetRefuseUpgradeMode(true);
    EXPECT_EQ(Run(Image(100)), DongleFirmwareUpdater::kModeRefused);
    EXPECT_EQ(emulator.PacketCount(), 0);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(DongleFirmwareUpdater::kModeRefused), 2002);
}

// Keeps the emulator from sending its verdict after the one packet. The timeout is cut to 20 ms
// because this wait runs in real time.
TEST_F(DongleFirmwareUpdaterTest, MissingVerdictIsATimeout)
{
    emulator.SetSilentVerdict(true);
    const auto image = Image(10);
    emulator.SetExpectedImage(image);
    EXPECT_EQ(Run(image, 20), SyncTimeout);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncTimeout), 2001);
}

// The expected image is the same sequence without its last byte. The first 189 bytes fill three
// equal packets, and the fourth holds an eleventh data byte, 200, that is not expected.
TEST_F(DongleFirmwareUpdaterTest, DongleVerdictOfFailure)
{
    const auto image = Image(200);
    emulator.SetExpectedImage(Image(199)); // the dongle finds other bytes than it expects
    EXPECT_EQ(Run(image), DongleFirmwareUpdater::kDeviceReportedFailure);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(DongleFirmwareUpdater::kDeviceReportedFailure), 2004);
}

TEST_F(DongleFirmwareUpdaterTest, LoadWarningThatClearsLetsTheUpdateGoOn)
{
    const auto image = Image(63 * 4);
    emulator.SetExpectedImage(image);
    emulator.SetLoadWarningAfterPacket(2);
    // The core forgets a warning once it is read, so the hook sends a new one in each of the first
    // three polls. The next poll finds none and the remaining packets follow, with no gap in the
    // progress.
    int warningsLeft = 3; // the warning stays for three more polls
    onSleep = [&](unsigned int ms) {
        if (ms == DongleFirmwareUpdater::kLoadWarningPollMs && warningsLeft-- > 0)
            emulator.SendLoadWarning();
    };
    EXPECT_EQ(Run(image), DongleFirmwareUpdater::kSucceeded);
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100}));
}

// The warning is renewed at each poll and so does not clear. The timeout is counted in poll steps
// and not by the clock, so 15000 ms pass here in 3002 sleeps that take almost no time.
TEST_F(DongleFirmwareUpdaterTest, LoadWarningLongerThanTheTimeoutEndsTheUpdate)
{
    const auto image = Image(63 * 4);
    emulator.SetExpectedImage(image);
    emulator.SetLoadWarningAfterPacket(1);
    onSleep = [&](unsigned int ms) {
        if (ms == DongleFirmwareUpdater::kLoadWarningPollMs)
            emulator.SendLoadWarning();
    };
    EXPECT_EQ(Run(image, 15000), DongleFirmwareUpdater::kLoadWarningTimeout);
    EXPECT_EQ(emulator.PacketCount(), 1);
    // 15000 ms in 5 ms steps, then the step that finds the counter beyond the time-out.
    EXPECT_EQ(sleeps, 15000 / 5 + 2);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(DongleFirmwareUpdater::kLoadWarningTimeout), 2003);
}

// The 1 ms sleep is the pause that goes with a packet. Permission is withdrawn in the second one,
// and the updater asks again before the third packet, so two of five are sent.
TEST_F(DongleFirmwareUpdaterTest, ClosingDongleEndsTheUpdateAtTheNextPacket)
{
    const auto image = Image(63 * 5);
    emulator.SetExpectedImage(image);
    int packetsBeforeClose = 2;
    onSleep = [&](unsigned int ms) {
        if (ms == 1 && --packetsBeforeClose == 0)
            mayContinue = false;
    };
    EXPECT_EQ(Run(image), DongleFirmwareUpdater::kClosed);
    EXPECT_EQ(emulator.PacketCount(), 2);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(DongleFirmwareUpdater::kClosed), 1004);
}

// The fourth of five packets fails. Progress stops at 60 because a packet is reported only after
// it was written.
TEST_F(DongleFirmwareUpdaterTest, DongleUnpluggedDuringTheUpdateIsAWriteFailure)
{
    const auto image = Image(63 * 5);
    emulator.SetExpectedImage(image);
    emulator.UnplugAfterPackets(3);
    EXPECT_EQ(Run(image), SyncDeviceError);
    EXPECT_EQ(progress, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncDeviceError), 2000);
}

TEST(DongleFirmwareUpdaterCodes, EveryResultMapsToItsCode)
{
    // A result of 0 maps to -1, while 0 as a code is what unlisted results get. The two zeros must
    // not be confused.
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(0), -1);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncUninitialized), 1000);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncArgumentInvalid), 1000);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncSystemError), 1001);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(DongleFirmwareUpdater::kNoMemory), 1001);
    // Results the mapping does not list are a failed update, never success.
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncNotActive), 0);
    EXPECT_EQ(DongleFirmwareUpdater::ToErrorCode(SyncUnknown), 0);
}
