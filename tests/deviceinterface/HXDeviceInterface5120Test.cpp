// The 5120 speakerphone interface over a real serial transport: a pty pair with the emulated
// speakerphone on its master side.
#include "Speaker5120Emulator.h"

#include <HXDeviceInterface/HXDeviceInterface5120.h>
#include <hxtest/PtyPair.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using hxemu::Fault;
using hxemu::SubUnit;

// The interface opens the slave end of the pty by name while the emulator serves the master end.
// SetUp leaves the port closed, so each test chooses what the emulator will say before it calls
// open; ClosedPortFailsWithoutSending relies on that.
class Speaker5120Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        emulator = std::make_unique<hxemu::Speaker5120Emulator>(pty.masterFd());
        speaker = std::make_unique<HXDeviceInterface5120>(0x4B5D, 0x5120, "Speaker 5120", pty.slaveName(),
                                                          [this](std::string line) { log.push_back(line); });
    }
    void TearDown() override
    {
        // The interface must go first, while its peer and the log still exist. Left to member
        // destruction, log would go before the interface whose callback appends to it.
        speaker.reset();
        emulator.reset();
    }
    // Turns off the sub-unit frames that otherwise follow the identity reply, so a test sees only
    // the replies to its own requests. The state is changed as a whole: fetch, edit, put back.
    void openWithoutSubUnits()
    {
        auto state = emulator->state();
        state.sendSubUnitFrames = false;
        emulator->setState(state);
        ASSERT_TRUE(speaker->open());
    }

    hxtest::PtyPair pty;
    std::unique_ptr<hxemu::Speaker5120Emulator> emulator;
    std::unique_ptr<HXDeviceInterface5120> speaker;
    std::vector<std::string> log;
};

TEST_F(Speaker5120Test, OpenReadsIdentityAndCollectsSubUnits)
{
    ASSERT_TRUE(speaker->open());
    EXPECT_EQ(speaker->getSN(), "SP5120000042");
    EXPECT_EQ(speaker->getFirmwareVersion(), "2.0.7");
    EXPECT_EQ(speaker->getProductCode(), "A5120");
    EXPECT_EQ(speaker->getMac(), "0a1b2c3d4e5f");
    EXPECT_EQ(speaker->getDeviceName(), "Speaker 5120");

    // The return value is the number of sub-units collected, and matches the size of the list.
    EXPECT_EQ(speaker->readSubDeviceInfo(), 3);
    auto units = speaker->getSubDeviceList();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units.begin()->first, "SUB0001");
    const HXDeviceBaseInfo& first = units["SUB0001"];
    EXPECT_EQ(first.deviceType, 11);
    EXPECT_EQ(first.productCode, "A5121");
    EXPECT_EQ(first.firmwareVersion, "1.2.10");
    EXPECT_EQ(first.mac, "010203040506");
    EXPECT_EQ(units["SUB0003"].productCode, "A5122");
    EXPECT_EQ(units["SUB0003"].firmwareVersion, "3.0.1");
    // The speakerphone's own serial number must not turn up among its sub-units.
    EXPECT_EQ(units.count("SP5120000042"), 0u);
}

// The expected count applies twice: to the return value of readSubDeviceInfo and to the size of
// the map.
struct SubUnitCase {
    const char* name;
    std::vector<SubUnit> units;
    size_t entries;
};

TEST_F(Speaker5120Test, SubUnitMapRules)
{
    // Product code and MAC are the same for every unit, so whether two units share an entry can
    // only depend on the serial number.
    auto unit = [](const char* sn, const char* version, uint32_t type = 11) {
        return SubUnit{type, "A5121", version, sn, {1, 2, 3, 4, 5, 6}};
    };
    const SubUnitCase cases[] = {
        {"six sub-units give four", {unit("U1", "001000000"), unit("U2", "001000000"), unit("U3", "001000000"),
                                     unit("U4", "001000000"), unit("U5", "001000000"), unit("U6", "001000000")}, 4},
        {"same serial number twice keeps the later", {unit("U1", "001000000", 11), unit("U1", "002000000", 12)}, 1},
        {"short version is emptied", {unit("U1", "10203")}, 1},
        {"empty serial number is skipped", {unit("", "001000000"), unit("U2", "001000000")}, 1},
    };
    // The same interface is reopened for each case, and each open must start an empty collection.
    // If U1 to U4 of the first case were kept, the second could not end with one entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = emulator->state();
        state.subUnits = c.units;
        emulator->setState(state);
        ASSERT_TRUE(speaker->open());
        EXPECT_EQ(speaker->readSubDeviceInfo(), static_cast<int>(c.entries));
        EXPECT_EQ(speaker->getSubDeviceList().size(), c.entries);
    }
    // The last case's map; the duplicate case is checked through its own run below.
    auto state = emulator->state();
    // One run shows both rules by value. For U1 the later unit wins, giving type 12 and version
    // 2.0.0, since "002000000" is read as three groups of three digits. U9's five digits do not
    // fill the groups, so its version is empty but its entry stays.
    state.subUnits = {unit("U1", "001000000", 11), unit("U1", "002000000", 12), unit("U9", "10203")};
    emulator->setState(state);
    ASSERT_TRUE(speaker->open());
    ASSERT_EQ(speaker->readSubDeviceInfo(), 2);
    auto units = speaker->getSubDeviceList();
    EXPECT_EQ(units["U1"].deviceType, 12);
    EXPECT_EQ(units["U1"].firmwareVersion, "2.0.0");
    EXPECT_EQ(units["U9"].firmwareVersion, "");
    EXPECT_EQ(speaker->getFirmwareVersion(), "2.0.7");
}

TEST_F(Speaker5120Test, NothingArrivingGivesAnEmptyMap)
{
    openWithoutSubUnits();
    EXPECT_EQ(speaker->readSubDeviceInfo(), 0);
    EXPECT_TRUE(speaker->getSubDeviceList().empty());
}

TEST_F(Speaker5120Test, SplitRepliesAreJoinedAndTheNextRequestIsClean)
{
    // Cut the identity reply (and its sub-unit frames) at several places, 30 ms apart.
    const std::vector<std::vector<size_t>> cutsTable = {{1}, {2}, {5}, {9}, {20}, {3, 8, 30}, {52}};
    // Each inner list is one run; {3, 8, 30} delivers the data in four pieces.
    for (const auto& cuts : cutsTable) {
        SCOPED_TRACE(cuts.front());
        emulator->setSplit(cuts, 30);
        HXDeviceInterface5120::DeviceType type = 0;
        std::string pc, version, sn, mac;
        ASSERT_TRUE(speaker->open());
        EXPECT_EQ(speaker->getSN(), "SP5120000042");
        EXPECT_EQ(speaker->readSubDeviceInfo(), 3);
        // Splitting ends here, so the following replies arrive whole. If bytes of the split reply
        // were left over, the pulse or the second identity query would trip over them.
        emulator->setSplit({}, 0);
        EXPECT_TRUE(speaker->devPulse());
        EXPECT_TRUE(speaker->getDeviceInfo(type, pc, version, sn, mac));
        EXPECT_EQ(sn, "SP5120000042");
    }
}

TEST_F(Speaker5120Test, SubUnitsListedByOneRequest)
{
    // With the unrequested frames off, the three units below can only come from the explicit
    // request. Unlike the map, the vector is filled in the order the device lists them.
    openWithoutSubUnits();
    std::vector<HXDeviceBaseInfo> units;
    ASSERT_TRUE(speaker->getSubDeviceInfo(&units));
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].sn, "SUB0001");
    EXPECT_EQ(units[1].firmwareVersion, "1.2.11");
    EXPECT_EQ(units[2].mac, "212223242526");
}

TEST_F(Speaker5120Test, ClockKeepAliveAndLink)
{
    openWithoutSubUnits();
    EXPECT_EQ(speaker->connect(), 7);
    EXPECT_TRUE(speaker->synchTime(1700000000));
    EXPECT_TRUE(speaker->devPulse());
    EXPECT_TRUE(speaker->devPulse());
    // Read before disconnect, so the state shows just the clock and the two pulses.
    auto state = emulator->state();
    EXPECT_EQ(state.clock, 1700000000u);
    EXPECT_EQ(state.pulses, 2);
    EXPECT_TRUE(speaker->disconnect());
    auto requests = emulator->requests();
    // The last request is the disconnect. It carries the 7 that connect returned, so the id given
    // by the device is used on the link.
    EXPECT_EQ(requests.back().slaveId, 7);
}

TEST_F(Speaker5120Test, NetworkConfigurationRoundTrip)
{
    openWithoutSubUnits();
    // Starts at 42 so that the 0 of an unconfigured device must have been written by the call.
    unsigned value = 42;
    ASSERT_TRUE(speaker->getNetworkConfigInfo(value));
    EXPECT_EQ(value, 0u);

    // The configuration carries the host's time in seconds. The clock may tick during the call,
    // hence a lower bound and not equality.
    uint32_t before = static_cast<uint32_t>(time(nullptr));
    ASSERT_TRUE(speaker->configServer("mgmt.example.org", 8883, "admin", "pa55word"));
    auto state = emulator->state();
    EXPECT_EQ(state.host, "mgmt.example.org");
    EXPECT_EQ(state.port, 8883);
    EXPECT_EQ(state.user, "admin");
    EXPECT_EQ(state.password, "pa55word");
    EXPECT_GE(state.configTime, before);

    Bytes certificate(1200);
    // Neighbouring bytes differ and the pattern wraps at 256 (index 20 gives 260, stored as 4), so
    // a lost or doubled byte shifts the rest and breaks the comparison.
    for (size_t i = 0; i < certificate.size(); ++i)
        certificate[i] = static_cast<uint8_t>(i * 13);
    ASSERT_TRUE(speaker->configCertification(certificate.data(), static_cast<short>(certificate.size())));
    state = emulator->state();
    EXPECT_EQ(state.certificatePackages, 3);
    EXPECT_EQ(state.certificate, certificate);

    ASSERT_TRUE(speaker->getNetworkConfigInfo(value));
    // The value queried is the time of the last configuration: 0 before configServer, now the time
    // it sent.
    EXPECT_EQ(value, state.configTime);
    // The password goes to the device but must not appear in any log line.
    for (const auto& line : log)
        EXPECT_EQ(line.find("pa55word"), std::string::npos) << line;
}

TEST_F(Speaker5120Test, CertificateStopsAtTheFirstMissingReply)
{
    openWithoutSubUnits();
    emulator->setSilentFromPackage(0);
    Bytes certificate(1200, 0x30);
    EXPECT_FALSE(speaker->configCertification(certificate.data(), 1200));
    // The same 1200 bytes take three packages when answered; here sending stops after the first.
    EXPECT_EQ(emulator->state().certificatePackages, 1);
}

TEST_F(Speaker5120Test, WrongAnswersFailAndTheLinkRecovers)
{
    openWithoutSubUnits();
    const Fault faults[] = {Fault::OtherCommand, Fault::BadStatus, Fault::CutItems, Fault::BadChecksum, Fault::Silence};
    for (Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        emulator->setFault(fault);
        HXDeviceInterface5120::DeviceType type = 0;
        std::string pc = "x", version, sn, mac;
        EXPECT_FALSE(speaker->getDeviceInfo(type, pc, version, sn, mac));
        EXPECT_EQ(pc, "x");
        // A fault spoils one reply and is then used up, so it is set again for the second query,
        // and the pulse that follows is answered normally.
        emulator->setFault(fault);
        unsigned value = 5;
        EXPECT_FALSE(speaker->getNetworkConfigInfo(value));
        EXPECT_EQ(value, 5u);
        EXPECT_TRUE(speaker->devPulse());
    }
}

TEST_F(Speaker5120Test, RefreshKeepsTheVersionTheDeviceReportsNow)
{
    openWithoutSubUnits();
    auto state = emulator->state();
    state.version = "003005000";
    emulator->setState(state);
    // The getter returns what open read; only a refresh asks the device again.
    EXPECT_EQ(speaker->getFirmwareVersion(), "2.0.7");
    ASSERT_TRUE(speaker->refreshFirmwareVersion());
    EXPECT_EQ(speaker->getFirmwareVersion(), "3.5.0");
    // No answer: the version kept last stays.
    emulator->setFault(Fault::Silence);
    EXPECT_FALSE(speaker->refreshFirmwareVersion());
    EXPECT_EQ(speaker->getFirmwareVersion(), "3.5.0");
}

TEST_F(Speaker5120Test, LateReplyDoesNotSpoilTheNextRequest)
{
    openWithoutSubUnits();
    int before = emulator->repliesSent();
    // Longer than the interface waits, so the query below fails and its reply arrives when nobody
    // expects it.
    emulator->setNextReplyDelay(650);
    HXDeviceInterface5120::DeviceType type = 0;
    std::string pc, version, sn, mac;
    EXPECT_FALSE(speaker->getDeviceInfo(type, pc, version, sn, mac));
    // Let the late identity reply land in the port's input before the next request.
    for (int i = 0; i < 100 && emulator->repliesSent() == before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(emulator->repliesSent(), before + 1);
    // Makes sure the stale bytes really lie in the port's input; otherwise the next query could
    // pass without having met them.
    ASSERT_TRUE(pty.waitSlaveInput(1, 2000));
    unsigned value = 9;
    EXPECT_TRUE(speaker->getNetworkConfigInfo(value));
    EXPECT_EQ(value, 0u);
}

TEST_F(Speaker5120Test, ClosedPortFailsWithoutSending)
{
    EXPECT_FALSE(speaker->isOpened());
    // Port never opened in this test: each call must fail at once, and the emulator must have
    // received nothing.
    EXPECT_FALSE(speaker->synchTime(1));
    EXPECT_FALSE(speaker->devPulse());
    EXPECT_EQ(speaker->readSubDeviceInfo(), 0);
    EXPECT_TRUE(emulator->requests().empty());
}

} // namespace
