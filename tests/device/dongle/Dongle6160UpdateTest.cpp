/*
 * Runs whole firmware updates through a Dongle6160 that talks to an emulated dongle, from the
 * image file on disk to the reported code, the progress values and the state changes. WriteImage
 * stores the image and tells the emulator which bytes to expect, and Update then drives the
 * transfer and collects progress. The injected sleeper shortens the pauses and can keep the
 * emulated dongle under load warning, which holds an update open while a test calls the dongle
 * from another thread. The mock device bed must be active, or SetUp stops before creating the
 * dongle.
 */
#include "DongleTestSupport.h"

#include <hxemu/Dongle6160Rig.h>
#include <hxtest/TempDir.h>

#include <HXDevice/Dongle6160.h>
#include <HXDevice/SyncErrorCode.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace {

// The values run from 3 to 202, so no image byte is zero and the zero fill of a last packet cannot
// pass for data.
std::string ImageText(size_t n)
{
    std::string image(n, '\0');
    for (size_t i = 0; i < n; ++i)
        image[i] = static_cast<char>(i % 200 + 3);
    return image;
}

class Dongle6160UpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig = std::make_unique<hxemu::Dongle6160Rig>();
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        dongle = Dongle6160::Create(rig->OpenCommandCollection(), nullptr, nullptr);
        ASSERT_TRUE(dongle);
        dongle->SetSleeper([this](unsigned int ms) {
            // The 5 ms sleep is the poll during a load warning. Sending a new warning in each such
            // sleep keeps the update waiting for as long as holdWarning is set.
            if (ms == 5 && holdWarning)
                rig->Emulator().SendLoadWarning();
            // Short pauses really sleep for 1 ms, which gives other threads a turn. Longer ones
            // return at once.
            if (ms <= 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        states = dongle->DeviceStateChangedObservable().subscribe(
            [this](const IHXDevice::DeviceState& s) { stateChanges.Add(static_cast<int>(s)); });
        ASSERT_TRUE(dongle->Open());
    }
    void TearDown() override
    {
        // Unsubscribes first, so that nothing is recorded while the dongle is torn down. The
        // dongle then goes before the rig that supplied its command collection.
        states.unsubscribe();
        dongle.reset();
        rig.reset();
    }

    std::string WriteImage(size_t n)
    {
        const std::string image = ImageText(n);
        rig->Emulator().SetExpectedImage(std::vector<uint8_t>(image.begin(), image.end()));
        return dir.write("dongle.bin", image);
    }
    HXFirmwareUpdateErrorCode Update(const std::string& path)
    {
        return dongle->Update(path.c_str(), nullptr, [this](int p) { progress.Add(p); });
    }
    size_t Sent(uint16_t id) { return rig->Emulator().ReceivedWithId(id).size(); }

    hxtest::TempDir dir;
    std::unique_ptr<hxemu::Dongle6160Rig> rig;
    std::shared_ptr<Dongle6160> dongle;
    std::atomic<bool> holdWarning{false};
    Collector<int> progress;
    Collector<int> stateChanges;
    hxrx::subscription states;
};

} // namespace

// At 63 bytes a packet, 127 bytes make packets of 63, 63 and 1, hence progress 33, 66 and 100. The
// restart shows as one 0x5552 report, the id that Reboot sends.
TEST_F(Dongle6160UpdateTest, SuccessfulUpdateRestartsTheDongle)
{
    const auto path = WriteImage(127);
    rig->Emulator().ClearReceived();
    EXPECT_EQ(Update(path), HXFirmwareUpdateSuccess);
    EXPECT_EQ(progress.Values(), (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(Sent(0x5552), 1u);
    EXPECT_EQ(rig->Emulator().UpgradeModeByte(), 0);
    EXPECT_EQ(stateChanges.Values(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(dongle->IsUpdating());
}

// A null path gives the same code as an absent file. Both end before update mode is requested, so
// no state change is published.
TEST_F(Dongle6160UpdateTest, MissingFileSendsNothing)
{
    rig->Emulator().ClearReceived();
    EXPECT_EQ(Update(dir.file("absent.bin")), HXFirmwareUpdateFileOpenFailed);
    EXPECT_EQ(dongle->Update(static_cast<const char*>(nullptr), nullptr, nullptr), HXFirmwareUpdateFileOpenFailed);
    EXPECT_EQ(Sent(0x5555), 0u);
    EXPECT_EQ(rig->Emulator().PacketCount(), 0);
    EXPECT_EQ(stateChanges.Count(), 0u);
    EXPECT_FALSE(dongle->IsUpdating());
}

TEST_F(Dongle6160UpdateTest, FailedUpdateReturnsTheDongleToNormal)
{
    const auto path = WriteImage(300);
    rig->Emulator().SetUpgradeVerdict(false);
    EXPECT_EQ(Update(path), HXFirmwareUpdateDeviceReportedFailure);
    EXPECT_EQ(Sent(0x5552), 0u); // only success restarts the dongle
    EXPECT_EQ(dongle->GetDeviceState(), IHXDevice::Normal);
    EXPECT_EQ(stateChanges.Values(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(dongle->IsUpdating());
    EXPECT_EQ(static_cast<int>(dongle->DeviceStatus()), 0);
    EXPECT_TRUE(dongle->OnoffTransRec(false)); // requests work again
}

// Both failures run on one dongle object: the second update can start only if the refused one has
// cleared the updating state. The unplug comes after two of six packets.
TEST_F(Dongle6160UpdateTest, RefusedUpdateModeAndUnpluggedDongle)
{
    const auto path = WriteImage(63 * 6);
    rig->Emulator().SetRefuseUpgradeMode(true);
    EXPECT_EQ(Update(path), HXFirmwareUpdateModeRefused);
    EXPECT_EQ(rig->Emulator().PacketCount(), 0);
    rig->Emulator().SetRefuseUpgradeMode(false);
    rig->Emulator().UnplugAfterPackets(2);
    EXPECT_EQ(Update(path), HXFirmwareUpdateWriteFailed);
    EXPECT_EQ(dongle->GetDeviceState(), IHXDevice::Normal);
    EXPECT_FALSE(dongle->IsUpdating());
}

TEST_F(Dongle6160UpdateTest, RequestsAreRefusedWhileUpdatingAndCloseEndsTheUpdate)
{
    const auto path = WriteImage(63 * 50);
    hxemu::Dongle6160BtDevice headset;
    headset.name = "Parleo E33";
    rig->Emulator().ConnectDevice(headset, nullptr, false);
    // The name and the version are read before the update because requests are refused while it
    // runs, and the later checks need the cached values.
    ASSERT_EQ(dongle->ConnectBtName(), "Parleo E33");
    const std::string version = dongle->FirmwareVersion();
    ASSERT_FALSE(version.empty());
    rig->Emulator().SetLoadWarningAfterPacket(1);
    holdWarning = true;
    HXFirmwareUpdateErrorCode result = HXFirmwareUpdateSuccess;
    std::thread update([&] { result = Update(path); });
    // One progress value means the first packet is out. From then on the repeated warning holds
    // the update in place, so the checks below do not race with its end.
    ASSERT_TRUE(Eventually([&] { return dongle->IsUpdating() && progress.Count() >= 1; }));
    EXPECT_EQ(static_cast<int>(dongle->DeviceStatus()), 3);
    // Drops the running update's own 0x5555 request, so the later count of 0 shows that the second
    // update did not ask for update mode.
    rig->Emulator().ClearReceived();
    EXPECT_FALSE(dongle->OnoffTransRec(true));
    EXPECT_EQ(dongle->ConnectBtName(), "Parleo E33"); // from the cache
    EXPECT_EQ(dongle->FirmwareVersion(), version);
    EXPECT_TRUE(dongle->GetPartMacAddress().empty());
    EXPECT_TRUE(dongle->BtHistory().empty());
    EXPECT_FALSE(dongle->ConnectSPP());
    EXPECT_EQ(dongle->Write({1, 2, 3}), 0);
    EXPECT_EQ(Sent(0x5557) + Sent(0x555B) + Sent(0x555E) + Sent(0x5553) + Sent(0x5550) + Sent(0x5561), 0u);
    EXPECT_TRUE(dongle->Reboot()); // the one command not refused
    EXPECT_EQ(Sent(0x5552), 1u);
    // A second update while one runs is refused and leaves the first one's state alone.
    EXPECT_EQ(dongle->UpdateDongle({1, 2, 3}, 0, 1, 100, nullptr), SyncNotActive);
    EXPECT_TRUE(dongle->IsUpdating());
    EXPECT_EQ(Sent(0x5555), 0u);
    holdWarning = false;
    EXPECT_TRUE(dongle->Close());
    // The update thread writes result without a lock, so it may be read only after the join.
    update.join();
    EXPECT_EQ(result, HXFirmwareUpdateDeviceClosed);
    EXPECT_EQ(dongle->GetDeviceState(), IHXDevice::Normal);
    EXPECT_FALSE(dongle->IsUpdating());
}
