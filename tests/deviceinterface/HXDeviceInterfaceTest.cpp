// The command exchange, item lookup, identity and network-configuration commands of the base
// interface, against a scripted device behind a report transport.
#include "ScriptedDevice.h"

#include <HXDeviceInterface/HXDeviceInterface.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using hxemu::HostFrame;
using hxtest::ScriptedDevice;
using hxtest::ScriptedReply;
using hxtest::TestInterface;

// Each test gets a fresh interface wired to a scripted device through an emulated transport.
// Requests end up in the device's frame list, the bytes written are kept by the transport, and log
// lines are collected in log, so a test can check a command from three sides.
class InterfaceTest : public ::testing::Test {
protected:
    // The transport is opened directly instead of through iface->open(), because open() would also
    // request the identity. Tests therefore start with no frames recorded and with the identity
    // getters still at their defaults.
    void SetUp() override
    {
        transfer = device.makeTransfer();
        iface = std::make_unique<TestInterface>(transfer, 3, [this](std::string line) { log.push_back(line); });
        ASSERT_TRUE(transfer->open());
    }
    // Every request gets this payload as its reply.
    void replyWith(Bytes payload)
    {
        // The payload is captured by value because the script runs later, during the command. With
        // the second member left empty the reply passes the command check; a test that needs a
        // particular reply command fills it in.
        device.setScript([payload](const HostFrame&) { return ScriptedReply{payload, {}, {}}; });
    }
    // Matches a substring in any line collected since SetUp. Nothing here clears the log, so a
    // text logged by an earlier step of the same test also counts.
    bool logged(const std::string& text) const
    {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Declared before transfer and iface, so it is destroyed after both: the transport made from
    // it must not outlive it.
    ScriptedDevice device;
    std::shared_ptr<hxemu::EmuReportTransfer> transfer;
    std::unique_ptr<TestInterface> iface;
    std::vector<std::string> log;
};

// ---- Item lookup and text rules ----

struct LookupCase {
    const char* name;
    Bytes data;
    uint8_t tag;
    // The value bytes read as a little-endian number, at most the first 8 of them. An item that is
    // absent or cut short also gives 0, so a caller cannot tell that from a stored zero.
    uint64_t number;
    std::string text;
};

TEST(ItemLookupTest, ScansByteByByteAndChecksEveryLength)
{
    // The scan begins at byte 0, the status byte. In the third case 0xA1 sits there, so the item
    // is read as length 1, value 7, and the later item holding 9 is never reached. In the last
    // case the number uses all four bytes, 53 4E 00 78, giving 0x78004E53, while the text ends at
    // the zero byte as "SN".
    const LookupCase cases[] = {
        {"plain item", {0x00, 0xA1, 0x02, 0x34, 0x12}, 0xA1, 0x1234, "\x34\x12"},
        {"absent", {0x00, 0xA1, 0x01, 0x05}, 0xA2, 0, ""},
        {"status byte equal to the tag is read as an item", {0xA1, 0x01, 0x07, 0xA1, 0x01, 0x09}, 0xA1, 0x07, "\x07"},
        {"value of 12 bytes gives its first 8", {0x00, 0xA1, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0xA1,
         0x0807060504030201ull, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c"},
        {"length running past the end", {0x00, 0xA2, 0x05, 'a', 'b'}, 0xA2, 0, ""},
        {"tag as the last byte", {0x00, 0x01, 0xA2}, 0xA2, 0, ""},
        {"text stops at a zero byte", {0x00, 0xA4, 0x04, 'S', 'N', 0, 'x'}, 0xA4, 0x78004E53, "SN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int n = static_cast<int>(c.data.size());
        EXPECT_EQ(HXDeviceInterface::parseDataDect(c.data.data(), n, c.tag), c.number);
        EXPECT_EQ(HXDeviceInterface::parseDataDectStr(c.data.data(), n, c.tag), c.text);
    }
    uint8_t out[16] = {};
    Bytes item = {0x00, 0xA5, 0x03, 7, 8, 9};
    EXPECT_EQ(HXDeviceInterface::parseDataDectBytes(item.data(), 6, 0xA5, out), 3);
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{7, 8, 9}));
    // The item is present in the array, but a length of 0 means not one byte may be examined, so
    // the result is the not-found value.
    EXPECT_EQ(HXDeviceInterface::parseDataDect(item.data(), 0, 0xA5), 0u);
}

TEST(ItemLookupTest, VersionRuleAndMacText)
{
    // Nine digits are taken as three groups of three and leading zeros are dropped: 010 203 004
    // becomes 10.203.4. Digits after the ninth are ignored. "1.2.3.4.5" is nine characters long
    // but is refused for its dots, and a refusal leaves the output string untouched.
    struct { const char* text; bool converts; const char* version; } cases[] = {
        {"010203004", true, "10.203.4"},
        {"001002010", true, "1.2.10"},
        {"001002010777", true, "1.2.10"},
        {"10203", false, "keep"},
        {"1.2.3.4.5", false, "keep"},
        {"", false, "keep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string version = "keep";
        EXPECT_EQ(HXDeviceInterface::convertVersion(c.text, version), c.converts);
        EXPECT_EQ(version, c.version);
    }
    const uint8_t mac[] = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    EXPECT_EQ(HXDeviceInterface::macText(mac, 6), "0a1b2c3d4e5f");
}

// ---- The exchange ----

TEST_F(InterfaceTest, ClosedInterfaceSendsNothing)
{
    transfer->close();
    uint8_t reply[64];
    // A closed interface returns 0, unlike the -1 that a failed write, a timeout or a wrong reply
    // gives, so callers must treat both as no reply.
    EXPECT_EQ(iface->executeCmd(0x29, 1, reply, 64), 0);
    EXPECT_EQ(transfer->writes(), 0);
    EXPECT_FALSE(iface->devPulse());
    EXPECT_FALSE(iface->synchTime(1700000000));
    EXPECT_FALSE(iface->configServer("h", 1, "u", "p"));
    EXPECT_EQ(transfer->writes(), 0);
}

TEST_F(InterfaceTest, ReplyMustCarryTheRequestCommandWithBit0x800)
{
    // The expected reply command is 0x29 | 0x800 = 0x0829. 0x0826 would answer command 0x26, and
    // 0x0029 is the request's own number without the reply bit. The good result, 4, is the payload
    // length with the status byte counted in.
    struct { uint16_t replyCmd; int result; } cases[] = {{0x0829, 4}, {0x0826, -1}, {0x0029, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replyCmd);
        uint16_t cmd = c.replyCmd;
        device.setScript([cmd](const HostFrame&) { return ScriptedReply{{0x00, 0xA1, 0x01, 0x02}, cmd, {}}; });
        uint8_t reply[64] = {};
        EXPECT_EQ(iface->executeCmd(0x29, 1, reply, 64), c.result);
    }
}

TEST_F(InterfaceTest, RequestFrameCarriesCommandFunctionTypeAndPayload)
{
    replyWith({0x00});
    uint8_t payload[] = {0xA3, 0x01, 0x07};
    uint8_t reply[64];
    EXPECT_EQ(iface->executeCmd(0x22, 4, payload, 3, reply, 64, false), 1);
    ASSERT_EQ(device.frames().size(), 1u);
    EXPECT_EQ(device.frames()[0].cmd, 0x22);
    EXPECT_EQ(device.frames()[0].functionType, 4);
    EXPECT_EQ(device.frames()[0].payload, (Bytes{0xA3, 0x01, 0x07}));
    auto written = transfer->written();
    ASSERT_EQ(written.size(), 1u);
    // One byte of report id, nine of header, three of payload and one of checksum make 14.
    EXPECT_EQ(written[0].size(), 3u + 11u); // report id, header, payload, checksum
    EXPECT_EQ(written[0][0], 3);
}

TEST_F(InterfaceTest, SilenceFailsAfterTheReplyTimeout)
{
    // Returning nullopt makes the device receive the request but send nothing back, so the command
    // can end only through its timeout.
    device.setScript([](const HostFrame&) { return std::nullopt; });
    uint8_t reply[64];
    EXPECT_EQ(iface->executeCmd(0x26, 1, reply, 64), -1);
    EXPECT_TRUE(logged("read failed"));
}

TEST_F(InterfaceTest, FailedWriteIsReportedAndNoReplyIsAwaited)
{
    // A valid reply is prepared on purpose: the -1 below can then come only from the failed write,
    // not from a silent device.
    replyWith({0x00});
    transfer->setWriteFails(true);
    uint8_t reply[64];
    EXPECT_EQ(iface->executeCmd(0x26, 1, reply, 64), -1);
    EXPECT_TRUE(logged("write failed"));
}

TEST_F(InterfaceTest, IdentityGettersHaveDefaultsUntilTheDeviceAnswers)
{
    EXPECT_EQ(iface->getFirmwareVersion(), "0.0.0");
    EXPECT_EQ(iface->getSN(), "123456789");
    // SetUp left the transport open; closing it makes open() go through the whole sequence of
    // opening the transport and then asking for the identity.
    transfer->close();
    // The version item holds the digits 002 000 007, which the version rule turns into 2.0.7. The
    // MAC item has only two bytes and gives "abcd", so the text length follows the item length and
    // is not fixed at six bytes.
    replyWith({0x00, 0xA1, 0x04, 0x0A, 0, 0, 0, 0xA2, 0x05, 'A', '5', '1', '2', '0', 0xA3, 0x09, '0', '0', '2', '0',
               '0', '0', '0', '0', '7', 0xA4, 0x03, 'S', 'N', '1', 0xA5, 0x02, 0xAB, 0xCD});
    EXPECT_TRUE(iface->open());
    EXPECT_TRUE(logged("open hid success"));
    EXPECT_TRUE(logged("getDeviceInfo success"));
    EXPECT_EQ(iface->getFirmwareVersion(), "2.0.7");
    EXPECT_EQ(iface->getSN(), "SN1");
    EXPECT_EQ(iface->getProductCode(), "A5120");
    EXPECT_EQ(iface->getMac(), "abcd");
}

TEST_F(InterfaceTest, OpenFailsWhenTheTransportDoesNotOpen)
{
    transfer->close();
    transfer->setOpenFails(true);
    EXPECT_FALSE(iface->open());
    EXPECT_TRUE(logged("open hid failed"));
}

TEST_F(InterfaceTest, OpenKeepsTheTransportOpenWhenIdentityFails)
{
    transfer->close();
    // A status byte other than 0 makes the identity request fail after the transport has already
    // opened. A false result from open() therefore does not mean the transport is closed;
    // isOpened() has to be asked separately.
    replyWith({0x01});
    EXPECT_FALSE(iface->open());
    EXPECT_TRUE(logged("getDeviceInfo failed"));
    EXPECT_TRUE(iface->isOpened());
}

TEST(InterfaceWithoutDevice, AbsentHidDeviceOpensNothingAndLogsNothing)
{
    std::vector<std::string> log;
    HXDeviceInterface iface(std::string("/dev/no-such-hidraw-node"), 3, [&](std::string l) { log.push_back(l); }, 0);
    EXPECT_FALSE(iface.open());
    EXPECT_FALSE(iface.isOpened());
    EXPECT_TRUE(log.empty());
    // Here the device is chosen by vendor and product id instead of by path. The ids and the name
    // given to the constructor stay readable although nothing was opened, and reads and writes
    // return 0.
    HXDeviceInterface none(0x4B5D, 0x5248, "camera", [&](std::string l) { log.push_back(l); }, 0);
    EXPECT_FALSE(none.open());
    EXPECT_EQ(none.writeData(nullptr, 0), 0);
    EXPECT_EQ(none.readData(nullptr, 0, 0), 0);
    EXPECT_EQ(none.getDeviceName(), "camera");
    EXPECT_EQ(none.getVid(), 0x4B5D);
}

TEST_F(InterfaceTest, LongLogLineReachesTheCallbackWhole)
{
    // With 700 characters plus "-42" the formatted line is 703 long, enough to expose a formatter
    // that cuts its output at a small fixed buffer.
    std::string word(700, 'x');
    iface->printMsg("%s-%d", word.c_str(), 42);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), word + "-42");
}

// ---- Link and network configuration ----

TEST_F(InterfaceTest, ConnectReturnsTheSlaveIdAndFramesCarryIt)
{
    // The cases share one interface and their order matters. The first sets slave id 5; the
    // second, with an empty id item, must then put it back to 0xFF and not leave the 5 of the
    // earlier connection in place. A non-zero status has the same effect even when an id item
    // follows.
    struct { Bytes reply; int result; uint8_t slave; } cases[] = {
        {{0x00, 0xA1, 0x01, 0x05}, 5, 5},
        {{0x00, 0xA1, 0x00}, -1, 0xFF},
        {{0x01, 0xA1, 0x01, 0x05}, -1, 0xFF},
    };
    for (const auto& c : cases) {
        replyWith(c.reply);
        EXPECT_EQ(iface->connect(), c.result);
        replyWith({0x00});
        // Drops the connect request, so that the single frame checked below is the pulse.
        device.clear();
        EXPECT_TRUE(iface->devPulse());
        ASSERT_EQ(device.frames().size(), 1u);
        EXPECT_EQ(device.frames()[0].slaveId, c.slave);
        EXPECT_EQ(device.frames()[0].cmd, 0x26);
        EXPECT_EQ(device.frames()[0].functionType, 1);
    }
}

TEST_F(InterfaceTest, SynchTimeSendsTheSecondsLittleEndian)
{
    replyWith({0x00});
    EXPECT_TRUE(iface->synchTime(1700000000));
    ASSERT_EQ(device.frames().size(), 1u);
    EXPECT_EQ(device.frames()[0].cmd, 0x25);
    EXPECT_EQ(device.frames()[0].functionType, 4);
    // 1700000000 is 0x6553F100, sent lowest byte first as 00 F1 53 65 behind tag 0xA3 and length
    // 4.
    EXPECT_EQ(device.frames()[0].payload, (Bytes{0xA3, 0x04, 0x00, 0xF1, 0x53, 0x65}));
    EXPECT_TRUE(logged("TimeStamp:"));
}

TEST_F(InterfaceTest, SynchTimeZeroSendsLocalWallClock)
{
    // UTC+1 with daylight-saving time in effect all year: the wall clock is UTC + 2 h.
    const char* old = std::getenv("TZ");
    // Copied because the setenv call below may overwrite or release the storage that getenv
    // returned.
    std::string saved = old ? old : "";
    // POSIX offsets count westward, so XST-1 is one hour ahead of UTC, and XDT adds the default
    // hour on top. Daylight time runs from day 1 at 00:00 to day 365 at 25:00, which leaves no gap
    // of standard time at the turn of the year.
    setenv("TZ", "XST-1XDT,J1/0,J365/25", 1);
    tzset();
    replyWith({0x00});
    // 7200 seconds are the two hours of offset. Taking the clock before and after the call gives a
    // window that the sent value must fall into, even if a second passes in between.
    uint32_t before = static_cast<uint32_t>(time(nullptr)) + 7200;
    EXPECT_TRUE(iface->synchTime(0));
    uint32_t after = static_cast<uint32_t>(time(nullptr)) + 7200;
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // The zone is restored before the first ASSERT, since a failing ASSERT returns at once and
    // would leave the changed zone to later tests.
    tzset();
    ASSERT_EQ(device.frames().size(), 1u);
    const Bytes& p = device.frames()[0].payload;
    ASSERT_EQ(p.size(), 6u);
    // The top byte is cast before the shift because a uint8_t promotes to int, and a value of 0x80
    // or more shifted by 24 would not fit in a signed 32-bit int.
    uint32_t sent = p[2] | (p[3] << 8) | (p[4] << 16) | (static_cast<uint32_t>(p[5]) << 24);
    EXPECT_GE(sent, before);
    EXPECT_LE(sent, after);
}

TEST_F(InterfaceTest, ConfigServerSendsItemsInOrder)
{
    replyWith({0x00});
    uint32_t before = static_cast<uint32_t>(time(nullptr));
    EXPECT_TRUE(iface->configServer("ems.example", 8443, "", "pw"));
    ASSERT_EQ(device.frames().size(), 1u);
    const Bytes& p = device.frames()[0].payload;
    // The 16 fixed bytes are 6 for the time item, 4 for the port item and 2 each for the tags and
    // lengths of host, user and password. The host adds 11, the empty user 0 and the password 2.
    ASSERT_EQ(p.size(), 16u + 11 + 0 + 2);
    EXPECT_EQ(p[0], 0xA1);
    EXPECT_EQ(p[1], 4);
    uint32_t t = p[2] | (p[3] << 8) | (p[4] << 16) | (static_cast<uint32_t>(p[5]) << 24);
    EXPECT_GE(t, before);
    // The time item varies from run to run, so only the bytes after it are compared exactly. Port
    // 8443 is 0x20FB and goes out as FB 20. The empty user is still sent, as 0xA5 with length 0.
    Bytes rest(p.begin() + 6, p.end());
    Bytes expected = {0xA3, 11, 'e', 'm', 's', '.', 'e', 'x', 'a', 'm', 'p', 'l', 'e', 0xA4, 2, 0xFB, 0x20, 0xA5, 0,
                      0xA6, 2, 'p', 'w'};
    EXPECT_EQ(rest, expected);
    EXPECT_EQ(device.frames()[0].cmd, 0x40);
    EXPECT_EQ(device.frames()[0].functionType, 4);
}

TEST_F(InterfaceTest, ConfigServerRefusesTextsThatDoNotFitOneLengthByte)
{
    replyWith({0x00});
    // A length of 256 would wrap to 0 in the single length byte. Each of the three texts is tried
    // alone, and the refusal has to come before anything is written. 255 is the longest that
    // passes.
    std::string big(256, 'a');
    EXPECT_FALSE(iface->configServer(big, 1, "u", "p"));
    EXPECT_FALSE(iface->configServer("h", 1, big, "p"));
    EXPECT_FALSE(iface->configServer("h", 1, "u", big));
    EXPECT_EQ(transfer->writes(), 0);
    EXPECT_TRUE(iface->configServer(std::string(255, 'a'), 1, "u", "p"));
}

TEST_F(InterfaceTest, PasswordNeverReachesALogLine)
{
    // Tracing is switched on because it is the path that prints frame bytes. The command is then
    // run once with a reply and once with silence, so the lines logged on failure are searched as
    // well.
    iface->setDebugInfoEnable(true);
    replyWith({0x00});
    EXPECT_TRUE(iface->configServer("host", 1, "user", "S3cr3tPw"));
    device.setScript([](const HostFrame&) { return std::nullopt; });
    EXPECT_FALSE(iface->configServer("host", 1, "user", "S3cr3tPw"));
    ASSERT_FALSE(log.empty());
    // "S3cr3tPw" in hex as the trace would print it.
    for (const auto& line : log) {
        EXPECT_EQ(line.find("S3cr3tPw"), std::string::npos) << line;
        // These are the codes of the first four characters, "S3cr", in the spaced form of the
        // trace, so even a partly printed password is found.
        EXPECT_EQ(line.find("53 33 63 72"), std::string::npos) << line;
    }
    // Other commands are traced.
    EXPECT_TRUE(iface->devPulse() || true);
    // The script is still silent, so the pulse itself fails and its result is ignored; what counts
    // is that its request was traced.
    EXPECT_TRUE(logged("cmd 0x0026"));
}

TEST_F(InterfaceTest, CertificateGoesOutInPackagesEachAwaitingItsReply)
{
    Bytes certificate(1200);
    // The values count up and wrap every 256 bytes, so a lost, repeated or swapped package shows
    // when the payloads are joined.
    for (size_t i = 0; i < certificate.size(); ++i)
        certificate[i] = static_cast<uint8_t>(i);
    replyWith({0x00});
    EXPECT_TRUE(iface->configCertification(certificate.data(), 1200));
    ASSERT_EQ(device.frames().size(), 3u);
    Bytes joined;
    for (const auto& f : device.frames()) {
        EXPECT_EQ(f.cmd, 0x41);
        joined.insert(joined.end(), f.payload.begin(), f.payload.end());
    }
    EXPECT_EQ(joined, certificate);

    // The first package's reply does not come: the other two are never sent.
    device.clear();
    device.setScript([](const HostFrame&) { return std::nullopt; });
    EXPECT_FALSE(iface->configCertification(certificate.data(), 1200));
    EXPECT_EQ(device.frames().size(), 1u);

    // The last reply decides.
    device.clear();
    int n = 0;
    // n counts requests: the first two are answered with status 0 and the third with 1. All three
    // packages go out, yet the call fails on the final status.
    device.setScript([&n](const HostFrame&) { return ScriptedReply{{static_cast<uint8_t>(++n == 3 ? 1 : 0)}, {}, {}}; });
    EXPECT_FALSE(iface->configCertification(certificate.data(), 1200));
    EXPECT_EQ(device.frames().size(), 3u);
    // By now the script answers with status 0 again, so these failures come from the argument
    // checks, not from the device.
    EXPECT_FALSE(iface->configCertification(certificate.data(), -5));
    EXPECT_FALSE(iface->configCertification(nullptr, 10));
}

TEST_F(InterfaceTest, NetworkConfigInfoReadsTheLastConfiguredTime)
{
    // A reply with status 0 but no time item is a success with value 0. A failed status, or an
    // item claiming 4 bytes with 1 present, returns false and leaves the caller's 99 untouched.
    struct { Bytes reply; bool ok; unsigned value; } cases[] = {
        {{0x00, 0xA1, 0x04, 0x00, 0xF1, 0x53, 0x65}, true, 1700000000u},
        {{0x00}, true, 0u},
        {{0x02}, false, 99u},
        {{0x00, 0xA1, 0x04, 0x01}, false, 99u},
    };
    for (const auto& c : cases) {
        replyWith(c.reply);
        unsigned value = 99;
        EXPECT_EQ(iface->getNetworkConfigInfo(value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(InterfaceTest, RestoreDeviceIsRefusedByTheBase)
{
    // The device would accept the command, so the refusal must come from the base interface
    // itself, before any write.
    replyWith({0x00});
    EXPECT_FALSE(iface->restoreDevice());
    EXPECT_EQ(transfer->writes(), 0);
}

// ---- Identity ----

struct IdentityCase {
    const char* name;
    Bytes reply;
    bool ok;
    int type;
    std::string version;
    std::string mac;
};

TEST_F(InterfaceTest, DeviceInfoDecodesItemsAndVersionRule)
{
    auto identity = [](Bytes version) {
        Bytes r = {0x00, 0xA1, 0x01, 0x08, 0xA2, 0x05, 'A', '5', '1', '2', '6', 0xA3, static_cast<uint8_t>(version.size())};
        r.insert(r.end(), version.begin(), version.end());
        Bytes tail = {0xA4, 0x02, 'S', '1', 0xA5, 0x06, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
        r.insert(r.end(), tail.begin(), tail.end());
        return r;
    };
    auto digits = [](const char* s) { return Bytes(s, s + std::strlen(s)); };
    // A version item of fewer than nine digits clears the caller's string, while nine characters
    // that are not all digits leave it as it was; both still count as success. In the last case
    // the type item is intact but the next one claims 9 bytes with 1 present, so the whole reply
    // is refused and not even the type is written.
    const IdentityCase cases[] = {
        {"full", identity(digits("010203004")), true, 8, "10.203.4", "0a1b2c3d4e5f"},
        {"short version empties it", identity(digits("10203")), true, 8, "", "0a1b2c3d4e5f"},
        {"non-digit version keeps the old one", identity(digits("1.2.3.4.5")), true, 8, "old", "0a1b2c3d4e5f"},
        {"status not 0", {0x03}, false, 77, "old", "old"},
        {"item cut short", {0x00, 0xA1, 0x01, 0x08, 0xA2, 0x09, 'A'}, false, 77, "old", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyWith(c.reply);
        HXDeviceInterface::DeviceType type = 77;
        std::string pc = "old", version = "old", sn = "old", mac = "old";
        EXPECT_EQ(iface->getDeviceInfo(type, pc, version, sn, mac), c.ok);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(mac, c.mac);
        EXPECT_EQ(pc, c.ok ? "A5126" : "old");
    }
}

// Wraps a unit's items as one outer item. The length is a single byte, so the inner bytes must not
// exceed 255.
Bytes record(uint8_t tag, Bytes inner)
{
    Bytes r = {tag, static_cast<uint8_t>(inner.size())};
    r.insert(r.end(), inner.begin(), inner.end());
    return r;
}

TEST_F(InterfaceTest, SubDeviceInfoListsEveryRecordFound)
{
    Bytes unit1 = {0x81, 0x01, 0x0B, 0x82, 0x02, 'P', '1', 0x83, 0x09, '0', '0', '1', '0', '0', '2', '0', '0', '3',
                   0x84, 0x02, 'S', '1', 0x85, 0x02, 0xAA, 0xBB};
    Bytes unit2 = {0x81, 0x01, 0x0C, 0x82, 0x02, 'P', '2', 0x84, 0x02, 'S', '2'};
    // A value byte equal to a record tag (0xA3) must not be taken for the record.
    Bytes unit0 = {0x81, 0x01, 0xA3, 0x84, 0x02, 'S', '0'};
    // A count of 3 means records are expected under 0xA2, 0xA3 and 0xA4. A byte-by-byte search for
    // 0xA3 would stop inside the first record, at its type value, and read the following 0x84 as a
    // length of 132.
    Bytes reply = {0x00, 0xA1, 0x01, 0x03};
    for (const Bytes& r : {record(0xA2, unit0), record(0xA3, unit1), record(0xA4, unit2)})
        reply.insert(reply.end(), r.begin(), r.end());
    replyWith(reply);
    // The vector starts with one element to show that units are appended: three records make four
    // entries, and the caller's own stays at index 0.
    std::vector<HXDeviceBaseInfo> out(1);
    EXPECT_TRUE(iface->getSubDeviceInfo(&out));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].sn, "S0");
    EXPECT_EQ(out[1].deviceType, 0xA3);
    EXPECT_EQ(out[2].sn, "S1");
    EXPECT_EQ(out[2].firmwareVersion, "1.2.3");
    EXPECT_EQ(out[2].mac, "aabb");
    EXPECT_EQ(out[3].sn, "S2");
    EXPECT_EQ(out[3].firmwareVersion, "");
    EXPECT_EQ(device.frames().back().cmd, 0x42);
    EXPECT_EQ(device.frames().back().functionType, 4);
    // Reading the units must not overwrite the interface's own identity, which is still at its
    // default here.
    EXPECT_EQ(iface->getFirmwareVersion(), "0.0.0");
}

TEST_F(InterfaceTest, SubDeviceInfoSkipsAMissingRecordAndRefusesBadReplies)
{
    // Two units are announced but only the record 0xA3 is present. The missing 0xA2 is passed
    // over, and the call succeeds with one entry.
    Bytes reply = {0x00, 0xA1, 0x01, 0x02};
    Bytes r1 = record(0xA3, {0x84, 0x02, 'S', '1'});
    reply.insert(reply.end(), r1.begin(), r1.end());
    replyWith(reply);
    std::vector<HXDeviceBaseInfo> out;
    EXPECT_TRUE(iface->getSubDeviceInfo(&out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].sn, "S1");

    // Refused are a count of 0, a status of 1, and a record claiming 32 bytes where one follows.
    // In each case the output vector stays empty.
    for (const Bytes& bad : {Bytes{0x00, 0xA1, 0x01, 0x00}, Bytes{0x01}, Bytes{0x00, 0xA1, 0x01, 0x01, 0xA2, 0x20, 0x84}}) {
        replyWith(bad);
        std::vector<HXDeviceBaseInfo> none;
        EXPECT_FALSE(iface->getSubDeviceInfo(&none));
        EXPECT_TRUE(none.empty());
    }
    EXPECT_FALSE(iface->getSubDeviceInfo(nullptr));
}

} // namespace
