/*
 * Runs the HidDfu library's C-style calls against an emulated headset instead of a real HID
 * device. The fixture installs an opener that hands the library a forwarding transport, so
 * connect, upgrade, progress, result and disconnect go through the library while the test reads
 * the emulator's side directly. An upgrade runs in the background: the tests start it, poll the
 * progress until 100 and then ask for the result. The opener is process-wide and refers to the
 * fixture, so it is removed after every test.
 */
#include <hxemu/Headset6154DfuEmulator.h>
#include <hxtest/TempDir.h>

#include <HidDfu/HidDfu.h>
#include <HidDfu/IDfuTransport.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using hxemu::Headset6154DfuEmulator;

// The emulator stays owned by the test; the library gets a handle that forwards to it.
class Forwarder : public HidDfu::IDfuTransport {
public:
    explicit Forwarder(std::shared_ptr<Headset6154DfuEmulator> device) : m_device(std::move(device)) {}
    int Write(const uint8_t* data, std::size_t length) override { return m_device->Write(data, length); }
    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override { return m_device->Read(buffer, length, timeoutMs); }

private:
    // Shared, because the library destroys its transport on its own schedule while the test still
    // reads Blocks, Image and Finished afterwards.
    std::shared_ptr<Headset6154DfuEmulator> m_device;
};

class HidDfuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener reads device and present when a connection is made, so a test can swap either
        // one before it connects.
        HidDfu::SetTransportOpener([this](uint16_t vid, uint16_t pid, uint16_t page, int usage, int& count) {
            opened = std::to_string(vid) + ":" + std::to_string(pid) + ":" + std::to_string(page) + ":" + std::to_string(usage);
            count = present ? 1 : 0;
            return present ? std::unique_ptr<HidDfu::IDfuTransport>(new Forwarder(device)) : nullptr;
        });
        std::string image(1000, '\0');
        // The pattern repeats after 256 bytes, and no two of the image's 56-byte blocks are alike,
        // so a swapped or repeated block changes the received image.
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<char>(i * 7 + 3);
        firmware = dir.write("fw.bin", image);
    }
    void TearDown() override
    {
        // Disconnecting comes first, to end an upgrade a test left running; then the opener goes,
        // because it captured this fixture. A test that has disconnected already makes this a
        // second call, whose result is ignored.
        hidDfuDisconnect();
        HidDfu::SetTransportOpener(nullptr);
    }
    // Polls until the progress reads 100; the readings seen, in order without repeats.
    std::vector<int> WaitForEnd()
    {
        std::vector<int> seen;
        // The deadline keeps a stuck upgrade from hanging the test; the last reading is then below
        // 100 and the caller's check fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            const int p = hidDfuGetProgress();
            // Only changes are stored, but a reading that falls back is stored too, which lets the
            // caller check that progress never went down.
            if (seen.empty() || seen.back() != p)
                seen.push_back(p);
            if (p == 100)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }

    hxtest::TempDir dir;
    std::string firmware;
    std::shared_ptr<Headset6154DfuEmulator> device = std::make_shared<Headset6154DfuEmulator>();
    bool present = true;
    std::string opened;
};

} // namespace

TEST_F(HidDfuTest, ImageArrivesWholeAndTheHeadsetAcceptsIt)
{
    int count = -1;
    ASSERT_EQ(hidDfuConnect(0x4B5D, 0x6154, 0, 0xFF00, &count), 0);
    EXPECT_EQ(count, 1);
    // The arguments in decimal: 0x4B5D is 19293, 0x6154 is 24916 and 0xFF00 is 65280.
    // hidDfuConnect takes the usage before the page, while the opener receives the page first.
    EXPECT_EQ(opened, "19293:24916:65280:0");
    EXPECT_EQ(hidDfuGetResult(), HidDfu::kResultNone);
    ASSERT_EQ(hidDfuUpgradeBin(firmware.c_str()), 0);
    const auto seen = WaitForEnd();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(hidDfuGetResult(), 0);
    // 17 full blocks carry 952 bytes and the eighteenth carries the last 48.
    EXPECT_EQ(device->Blocks(), 18); // 1000 bytes in blocks of 56
    const std::vector<uint8_t> received = device->Image();
    EXPECT_EQ(hxtest::TempDir::read(firmware), std::string(received.begin(), received.end()));
    EXPECT_TRUE(device->Finished());
    EXPECT_EQ(hidDfuDisconnect(), 0);
    EXPECT_EQ(hidDfuGetProgress(), 0);
}

// One way for an upgrade to fail: set arms the emulator, and errorPart must occur in the last
// error text.
struct Fault {
    const char* name;
    std::function<void(Headset6154DfuEmulator&)> set;
    const char* errorPart;
};

TEST_F(HidDfuTest, FailuresEndWithProgress100AndAFailedResult)
{
    const Fault cases[] = {
        {"start refused", [](Headset6154DfuEmulator& d) { d.refuseStart = true; }, "refused"},
        {"headset leaves", [](Headset6154DfuEmulator& d) { d.disconnectAfterBlocks = 5; }, "disconnected"},
        {"wrong offset", [](Headset6154DfuEmulator& d) { d.offsetDelta = 56; }, "another offset"},
        {"image rejected", [](Headset6154DfuEmulator& d) { d.rejectImage = true; }, "refused"},
        {"headset silent", [](Headset6154DfuEmulator& d) { d.silentAfterBlocks = 3; }, "no answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new emulator per case, since faults and block counts stay with the object; it must be
        // armed before the connection hands it to the library.
        device = std::make_shared<Headset6154DfuEmulator>();
        c.set(*device);
        int count = 0;
        ASSERT_EQ(hidDfuConnect(0x4B5D, 0x6154, 0, 0xFF00, &count), 0);
        ASSERT_EQ(hidDfuUpgradeBin(firmware.c_str()), 0);
        // Progress 100 means the run has ended, not that it succeeded; the negative result tells
        // the two apart.
        EXPECT_EQ(WaitForEnd().back(), 100);
        EXPECT_LT(hidDfuGetResult(), 0);
        EXPECT_NE(std::string(hidDfuGetLastError()).find(c.errorPart), std::string::npos) << hidDfuGetLastError();
        EXPECT_EQ(hidDfuDisconnect(), 0);
    }
}

TEST_F(HidDfuTest, BadFilesAndMissingDevices)
{
    // A start value other than 0 shows that a failed connect writes the count.
    int count = 5;
    present = false;
    EXPECT_NE(hidDfuConnect(0x4B5D, 0x6154, 0, 0xFF00, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_NE(std::string(hidDfuGetLastError()), "");
    EXPECT_NE(hidDfuUpgradeBin(firmware.c_str()), 0); // not connected
    EXPECT_NE(hidDfuDisconnect(), 0);
    present = true;
    ASSERT_EQ(hidDfuConnect(0x4B5D, 0x6154, 0, 0xFF00, &count), 0);
    EXPECT_NE(hidDfuConnect(0x4B5D, 0x6154, 0, 0xFF00, &count), 0); // one at a time
    EXPECT_NE(hidDfuUpgradeBin(dir.file("missing.bin").c_str()), 0);
    EXPECT_NE(std::string(hidDfuGetLastError()).find("missing.bin"), std::string::npos);
    EXPECT_NE(hidDfuUpgradeBin(dir.write("empty.bin", "").c_str()), 0);
    EXPECT_NE(hidDfuUpgradeBin(nullptr), 0);
    // The refused files are turned away before a block is sent, and the result stays as it was
    // before an upgrade.
    EXPECT_EQ(device->Blocks(), 0);
    EXPECT_EQ(hidDfuGetResult(), HidDfu::kResultNone);
}

TEST_F(HidDfuTest, DisconnectStopsARunningUpgrade)
{
    device->silentAfterBlocks = 2; // the run would wait for an answer
    int count = 0;
    ASSERT_EQ(hidDfuConnect(0x4B5D, 0x6154, 0, 0xFF00, &count), 0);
    ASSERT_EQ(hidDfuUpgradeBin(firmware.c_str()), 0);
    // Waiting for two blocks makes sure the disconnect meets an upgrade that is under way.
    while (device->Blocks() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(hidDfuDisconnect(), 0);
    // The disconnect has to cut short the wait for the silent headset.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_FALSE(device->Finished());
}
