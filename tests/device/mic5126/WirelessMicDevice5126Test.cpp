// One unit of the microphone set: the receiver plugged in behind the fake HID device, and units
// without hardware for the set-wide battery, restore and storage operations.
#include "FakeMicUnit.h"
#include "Mic5126Rig.h"

#include <hxtest/LogCapture.h>
#include <hxtest/TempDir.h>
#include <hxtest/UMockdevBed.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using hxtest::FakeMicUnit;
using Mic = HXDeviceInterface5126;

// Polls every 5 ms for about ten seconds and looks once more after the last sleep. A condition
// that holds returns at once, so the full time is spent only on a failure.
bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// Counts the recorded frames of one command; tests call clearRequests() first when only later
// traffic matters.
int requestsOf(hxemu::Mic5126Emulator& emulator, uint16_t cmd)
{
    auto requests = emulator.requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [cmd](const hxemu::HostFrame& f) { return f.cmd == cmd; }));
}

// Units are handed out unopened, so a test can change the emulator's state before Open reads it.
// As locals of the test body they are gone before rig and logs are destroyed.
class PluggedUnitTest : public ::testing::Test {
protected:
    std::unique_ptr<WirelessMicDevice5126> unit(int type = 8)
    {
        auto mic = std::make_unique<WirelessMicDevice5126>("hidraw7", 3, type, "Wireless Mic", logs.logger(), "");
        mic->setTimeUnit(std::chrono::milliseconds(1));
        return mic;
    }
    hxtest::LogCapture logs;
    hxemu::Mic5126Rig rig;
};

TEST_F(PluggedUnitTest, OpenReadsTheRoleAndForwardsSettings)
{
    auto mic = unit();
    EXPECT_EQ(mic->GetRoleName(), "TX1"); // not opened yet
    EXPECT_EQ(static_cast<int>(mic->DeviceStatus()), 1);
    ASSERT_TRUE(mic->Open());
    EXPECT_EQ(mic->GetSubDeviceType(), 0);
    // The role is appended to the name given at construction: "Wireless Mic" becomes "Wireless Mic
    // RX" for sub-type 0.
    EXPECT_EQ(mic->Name(), "Wireless Mic RX");
    EXPECT_EQ(mic->GetRoleVersionText(), "RX 1.4.12");
    EXPECT_EQ(mic->DeviceType(), 8);
    EXPECT_EQ(mic->TransferType(), 2);
    EXPECT_EQ(mic->SN(), "RX5126000123");
    EXPECT_EQ(static_cast<int>(mic->DeviceStatus()), 0);
    // Zero differs from the expected -10, so a read that left the variable alone would be noticed.
    short gain = 0;
    EXPECT_TRUE(mic->GetMicGain(gain));
    EXPECT_EQ(gain, -10);
    EXPECT_TRUE(mic->SetLanguage(Mic::Japanese));
    // Starts on another language than the one just set, for the same reason.
    Mic::DeviceLanguage language = Mic::English;
    EXPECT_TRUE(mic->GetLanguage(language));
    EXPECT_EQ(language, Mic::Japanese);
    EXPECT_FALSE(mic->synchTime(5));
    EXPECT_TRUE(mic->Close());
    EXPECT_EQ(requestsOf(rig.Emulator(), 0x02), 1); // the receiver ends the command link
}

TEST_F(PluggedUnitTest, ATransmitterIsNamedByItsRoleAndSendsNoDisconnect)
{
    auto state = rig.Emulator().state();
    // Sub-type 2 is what turns into TX2 in the name and the version text. It has to be in place
    // before Open.
    state.subDeviceType = 2;
    state.deviceType = 9;
    rig.Emulator().setState(state);
    auto mic = unit(9);
    ASSERT_TRUE(mic->Open());
    EXPECT_EQ(mic->Name(), "Wireless Mic TX2");
    EXPECT_EQ(mic->GetRoleVersionText(), "TX2 1.4.12");
    // Open has sent frames of its own; from here on those of Close are what counts.
    rig.Emulator().clearRequests();
    EXPECT_TRUE(mic->Close());
    EXPECT_EQ(requestsOf(rig.Emulator(), 0x02), 0);
}

// Follows the pulse through running, paused, resumed and closed by counting the frames of command
// 0x26.
TEST_F(PluggedUnitTest, PulseRepeatsPausesWhileUpdatingAndEndsWithClose)
{
    auto mic = unit();
    ASSERT_TRUE(mic->Open());
    rig.Emulator().clearRequests();
    mic->StartPulse();
    mic->StartPulse();
    ASSERT_TRUE(eventually([&] { return requestsOf(rig.Emulator(), 0x26) >= 3; }));

    mic->SetDeviceState(IHXDevice::Upgrading);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // a pulse in flight may finish
    // Baseline once the pause has settled; 200 ms without growth then show that the task holds
    // back during an update.
    int held = requestsOf(rig.Emulator(), 0x26);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(requestsOf(rig.Emulator(), 0x26), held);
    mic->SetDeviceState(IHXDevice::Normal);
    // Growth past the baseline shows that the pause ends with the state, without another
    // StartPulse.
    ASSERT_TRUE(eventually([&] { return requestsOf(rig.Emulator(), 0x26) > held; }));

    EXPECT_TRUE(mic->Close());
    // Taken directly after Close, so the task has to be finished by the time Close returns.
    int afterClose = requestsOf(rig.Emulator(), 0x26);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(requestsOf(rig.Emulator(), 0x26), afterClose);
    EXPECT_TRUE(logs.contains("wait done"));

    // A later StartPulse starts a new task; destruction stops it while the unit is updating.
    ASSERT_TRUE(mic->Open());
    mic->StartPulse();
    mic->SetDeviceState(IHXDevice::Upgrading);
    // No check follows; what matters is that the destructor returns although the task is paused.
    mic.reset();
}

TEST_F(PluggedUnitTest, FailingPulseIsLoggedAndKeepsGoing)
{
    auto mic = unit();
    ASSERT_TRUE(mic->Open());
    // Set after Open, so that opening still succeeds and the pulses meet the fault.
    rig.Emulator().setFault(hxemu::Fault::BadStatus, true);
    mic->StartPulse();
    // A second request proves that the task outlived the first failed answer.
    ASSERT_TRUE(eventually([&] { return requestsOf(rig.Emulator(), 0x26) >= 2; }));
    EXPECT_TRUE(logs.contains("DevPulse error"));
    mic->Close();
}

// One receiver and two transmitters without hardware. Set-wide calls go to rx; SetUp leaves the
// units unconnected, so each test links the peers it needs.
class SetOperationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rx = std::make_shared<FakeMicUnit>(8, "RX", "1.4.12", logs.logger());
        tx1 = std::make_shared<FakeMicUnit>(9, "TX1", "1.4.12", logs.logger());
        tx2 = std::make_shared<FakeMicUnit>(9, "TX2", "1.4.12", logs.logger());
    }
    hxtest::LogCapture logs;
    std::shared_ptr<FakeMicUnit> rx, tx1, tx2;
};

TEST_F(SetOperationsTest, BatteryListNamesLowAndUnreadableUnits)
{
    rx->AddPeerDevice("a", tx1);
    // The status is 1 with a single transmitter linked and 0 once the second has joined.
    EXPECT_EQ(static_cast<int>(rx->GetPreUpgradeStatus()), 1);
    rx->AddPeerDevice("b", tx2);
    EXPECT_EQ(static_cast<int>(rx->GetPreUpgradeStatus()), 0);
    rx->batteryLevel = 1;
    tx1->batteryLevel = 3;
    // Despite its name the call returns the units that are too low: with RX at 1 and both
    // transmitters at 3 it lists RX alone. Level 2 passes further down, so the limit lies between
    // 1 and 2.
    EXPECT_EQ(rx->BatteryOver20Pct(), std::vector<std::string>{"RX"});
    tx2->batteryLevel = -1;
    // An unreadable battery is listed just like a low one, and logged as well.
    EXPECT_EQ(rx->BatteryOver20Pct(), (std::vector<std::string>{"RX", "TX2"}));
    EXPECT_TRUE(logs.contains("get battery info fail!"));
    rx->batteryLevel = 2;
    tx2->batteryLevel = 2;
    EXPECT_TRUE(rx->BatteryOver20Pct().empty());
}

// One failing unit makes the whole call return false, yet the remaining units are still asked.
TEST_F(SetOperationsTest, RestoreAsksEveryUnitAndReturnsToStateZero)
{
    rx->AddPeerDevice("a", tx1);
    rx->AddPeerDevice("b", tx2);
    tx1->restoreOk = false;
    std::vector<int> states;
    // The lock is needed because the reset to state 0 comes delayed and may append while the test
    // is polling.
    std::mutex mutex;
    auto sub = rx->DeviceStateChangedObservable().subscribe([&](IHXDevice::DeviceState s) {
        std::lock_guard<std::mutex> lock(mutex);
        states.push_back(s);
    });
    EXPECT_FALSE(rx->RestoreDevice());
    EXPECT_EQ(rx->restores.load(), 1);
    EXPECT_EQ(tx1->restores.load(), 1);
    EXPECT_EQ(tx2->restores.load(), 1); // asked after the failure too
    // The state may go back only after RestoreDevice has returned, so the second entry has to be
    // waited for.
    EXPECT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return states.size() >= 2;
    }));
    sub.unsubscribe();
    // 1 is published for the restore and 0 when it is over. The list is read without the lock only
    // after unsubscribing.
    EXPECT_EQ(states, (std::vector<int>{1, 0}));
    EXPECT_EQ(rx->GetDeviceState(), IHXDevice::Normal);

    tx1->restoreOk = true;
    EXPECT_TRUE(rx->RestoreDevice());
    rx.reset(); // the delayed state reset finds the object gone
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The transmitter's storage: a USB mass-storage device at port 4.2 in a umockdev tree, the
// mount table from a fixture file.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper()) << "run under umockdev-wrapper";
        // The records lead from partition sdb1, device 8:17, up to the USB device with devpath
        // 4.2, so a unit with the identity 4.2 can be matched to that partition.
        const std::string u = "/devices/pci0000:00/0000:00:14.0/usb1";
        const std::string disk = u + "/1-4/1-4.2/1-4.2:1.0/host3/target3:0:0/3:0:0:0/block/sdb";
        ASSERT_TRUE(bed.addFromString(
            "P: " + disk + "/sdb1\nE: SUBSYSTEM=block\nE: DEVTYPE=partition\nA: dev=8:17\nA: partition=1\n\n"
            "P: " + disk + "\nE: SUBSYSTEM=block\nE: DEVTYPE=disk\nA: dev=8:16\n\n"
            "P: " + u + "/1-4/1-4.2/1-4.2:1.0/host3/target3:0:0/3:0:0:0\nE: SUBSYSTEM=scsi\n\n"
            "P: " + u + "/1-4/1-4.2/1-4.2:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n"
            "P: " + u + "/1-4/1-4.2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=4.2\n\n"
            "P: " + u + "/1-4\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=4\n\n"
            "P: " + u + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: devpath=0\n\n"));
        // The table starts with just the root file system on 8:1, so the partition counts as not
        // mounted. Tests rewrite the same file, and the path kept here stays valid.
        mountInfo = dir.write("mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    }
    hxtest::UMockdevBed bed;
    hxtest::TempDir dir;
    std::string mountInfo;
    hxtest::LogCapture logs;
};

TEST_F(StorageTest, MountPointIsFoundOnceMountedAndThenCached)
{
    FakeMicUnit tx(9, "TX1", "1.4.12", logs.logger(), "4.2");
    tx.setStorageLookup("/sys", mountInfo);
    EXPECT_EQ(tx.GetStoragePath(), ""); // not mounted yet: looked up again next time
    // The mount table writes a space as \040 in octal, so TX\0401 in the file means "TX 1". The
    // number 8:17 ties the new line to the partition sdb1 below port 4.2.
    dir.write("mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                           "30 22 8:17 / /media/user/TX\\0401 rw,nosuid - vfat /dev/sdb1 rw\n");
    EXPECT_EQ(tx.GetStoragePath(), "/media/user/TX 1");
    // With the table emptied, only a remembered answer can still give the path.
    dir.write("mountinfo", "");
    EXPECT_EQ(tx.GetStoragePath(), "/media/user/TX 1");

    // The tree has no device at port 4.3, so nothing is found for this unit.
    FakeMicUnit other(9, "TX2", "1.4.12", logs.logger(), "4.3");
    other.setStorageLookup("/sys", mountInfo);
    EXPECT_EQ(other.GetStoragePath(), "");
}

} // namespace
