// The headset's update through the HID DFU library itself, with the headset in upgrade mode
// emulated behind the library's transport.

#include <hxemu/Headset6154DfuEmulator.h>
#include <hxtest/TempDir.h>

#include <HXDevice/HidDevice6154.h>
#include <HidDfu/HidDfu.h>
#include <HidDfu/IDfuTransport.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The library takes ownership of the transport it opens, while the test still needs the emulator
// afterwards to inspect it. This wrapper can be destroyed with the connection because it only
// shares the emulator.
class Forwarder : public HidDfu::IDfuTransport {
public:
    explicit Forwarder(std::shared_ptr<hxemu::Headset6154DfuEmulator> device) : m_device(std::move(device)) {}
    int Write(const uint8_t* data, std::size_t length) override { return m_device->Write(data, length); }
    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override { return m_device->Read(buffer, length, timeoutMs); }

private:
    std::shared_ptr<hxemu::Headset6154DfuEmulator> m_device;
};

class HidDevice6154DfuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener reads the emulator member at each opening, not once here, so a test can put
        // in a new emulator between two updates.
        HidDfu::SetTransportOpener([this](uint16_t, uint16_t, uint16_t, int, int& count) {
            count = 1;
            return std::unique_ptr<HidDfu::IDfuTransport>(new Forwarder(emulator));
        });
        device->SetHidDfu(IHidDfu::Library());
        // Sleeps 1 ms whatever pause was asked for: polling stays quick but still yields to other
        // threads.
        device->SetSleeper([](unsigned int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        firmware = dir.write("fw.bin", std::string(3000, 'F'));
    }
    // The opener is global to the library and captures this fixture, so it must not outlive it.
    void TearDown() override { HidDfu::SetTransportOpener(nullptr); }

    hxtest::TempDir dir;
    std::string firmware;
    std::shared_ptr<hxemu::Headset6154DfuEmulator> emulator = std::make_shared<hxemu::Headset6154DfuEmulator>();
    std::shared_ptr<HidDevice6154> device = std::make_shared<HidDevice6154>(nullptr, nullptr);
};

} // namespace

TEST_F(HidDevice6154DfuTest, UpdateSucceedsWithRisingProgress)
{
    std::vector<int> progress;
    EXPECT_EQ(device->Update(firmware.c_str(), nullptr, [&](int p) { progress.push_back(p); }), HXFirmwareUpdateSuccess);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // Equal neighbours would pass as well; only a falling value fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(emulator->Finished());
    EXPECT_EQ(device->GetDeviceState(), IHXDevice::Normal);
}

// After the headset drops out at block 10, the failed run must leave neither the upgrading state
// nor a held connection behind. The second run with a fresh emulator proves it.
TEST_F(HidDevice6154DfuTest, HeadsetLeavingMidwayEndsTheUpdate)
{
    emulator->disconnectAfterBlocks = 10;
    EXPECT_EQ(device->Update(firmware.c_str(), nullptr, nullptr), HXFirmwareUpdateFailed);
    EXPECT_EQ(device->GetDeviceState(), IHXDevice::Normal);
    EXPECT_FALSE(device->IsUpdating());
    // The library is free again for the next run.
    emulator = std::make_shared<hxemu::Headset6154DfuEmulator>();
    EXPECT_EQ(device->Update(firmware.c_str(), nullptr, nullptr), HXFirmwareUpdateSuccess);
}

// Both an image the headset turns down and a file that does not exist end in the same error, with
// the device back in its normal state.
TEST_F(HidDevice6154DfuTest, RejectedImageFails)
{
    emulator->rejectImage = true;
    EXPECT_EQ(device->Update(firmware.c_str(), nullptr, nullptr), HXFirmwareUpdateFailed);
    EXPECT_EQ(device->Update(dir.file("missing.bin").c_str(), nullptr, nullptr), HXFirmwareUpdateFailed);
    EXPECT_EQ(device->GetDeviceState(), IHXDevice::Normal);
}
