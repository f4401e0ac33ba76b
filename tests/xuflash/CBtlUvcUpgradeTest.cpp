/*
 * Drives the module upgrade client against an emulated camera module: opening and reading its
 * attribute records, sending and receiving files, writing the serial number, flashing an image and
 * rebooting. The fixture joins the emulator, a fake clock and a capture of printed text, so a test
 * sets faults in the module, runs one operation and compares the result code, the printed messages
 * and the states or files the module recorded. Nearly every operation needs a successful open
 * first, and sleeps are recorded in the fake clock, where limits on waiting can be checked.
 */
#include "CBtlUvcUpgrade.h"
#include "FakePace.h"
#include "PrintCapture.h"

#include <hxemu/EmulatedCameraSystem.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace xuflash;
using hxemu::CameraModuleEmulator;

namespace {

// Bytes depend on their position, so lost or swapped packets change the contents. The shifted term
// keeps blocks of 256 from repeating: with seed 7, index 0 gives 7 and index 256 gives 8.
std::vector<uint8_t> pattern(size_t size, uint8_t seed = 7)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 31 + seed + (i >> 8));
    return bytes;
}

std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class CBtlUvcUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The captured text is shared between tests and would otherwise still hold the output of
        // the previous one.
        xftest::clearPrinted();
        module = system.addCamera("1-4");
    }

    // Can be called again on the same device; several tests do so after changing the faults.
    HResult open()
    {
        const auto facts = system.listNodes().front();
        int error = 0;
        return device.Open(system, facts, system.open(facts.devNode, error));
    }

    void openOrFail()
    {
        // A failed assertion leaves only this helper, not the calling test. The text is cleared
        // afterwards so that later checks do not see messages from the open.
        ASSERT_EQ(open(), kOk) << xftest::printedText();
        xftest::clearPrinted();
    }

    void setFaults(const std::function<void(CameraModuleEmulator::Faults&)>& change)
    {
        // Starts from default faults each time, so a call replaces the earlier faults instead of
        // adding to them.
        CameraModuleEmulator::Faults faults;
        change(faults);
        module->setFaults(faults);
    }

    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        return dir.write(name, asText(bytes));
    }

    bool printed(const std::string& fragment) const { return xftest::wasPrinted(fragment); }

    hxemu::EmulatedCameraSystem system;
    std::shared_ptr<CameraModuleEmulator> module;
    xftest::FakePace pace;
    // Built from pace, so pace has to be declared before it.
    CBtlUvcUpgrade device{Printer(&xftest::capturePrint), pace};
    hxtest::TempDir dir;
};

TEST_F(CBtlUvcUpgradeTest, OpenReadsEveryAttributeRecordWithTheStateHandshake)
{
    ASSERT_EQ(open(), kOk) << xftest::printedText();
    EXPECT_TRUE(device.connected());
    EXPECT_EQ(device.payloadBytes(), 3072u);
    const DeviceAttributes& a = device.attributes();
    EXPECT_EQ(a.model(), "L50");
    EXPECT_EQ(a.serialNumber(), "SN52480001");
    EXPECT_EQ(a.productText(), "Helmix L50");
    EXPECT_EQ(a.chipId(), 0x3516u);
    EXPECT_EQ(a.vendorId(), 0x4b5du);
    EXPECT_EQ(a.socVersion(2), 12u);
    EXPECT_EQ(a.application[0], 0x11);
    EXPECT_EQ(a.video[0], 0x2E);
    EXPECT_EQ(a.audio[5], 0x2F);
    EXPECT_EQ(a.statusFlags(), 0x14u);
    EXPECT_TRUE(printed("device upgrade version:1.03\n"));
    // Each of the six records is requested by writing state 0 and then the record's own code, 0x2A
    // to 0x2F.
    EXPECT_EQ(module->statesWritten(),
              (std::vector<uint8_t>{0, 0x2A, 0, 0x2B, 0, 0x2C, 0, 0x2D, 0, 0x2E, 0, 0x2F}));
}

TEST_F(CBtlUvcUpgradeTest, OpenSkipsVideoAndAudioRecordsTheModuleDoesNotHave)
{
    auto identity = module->identity();
    // Without video and audio the codes 0x2E and 0x2F are not requested at all, and the open still
    // succeeds.
    identity.video = identity.audio = false;
    module->setIdentity(identity);
    ASSERT_EQ(open(), kOk);
    EXPECT_EQ(module->statesWritten(), (std::vector<uint8_t>{0, 0x2A, 0, 0x2B, 0, 0x2C, 0, 0x2D}));
}

TEST_F(CBtlUvcUpgradeTest, DataChannelLengthMustLeaveRoomForPayloadUpTo3072)
{
    // 13 bytes of each packet are not payload: 3085 leaves exactly 3072 and 21 leaves 8. 3086
    // would leave one byte too many, 13 leaves nothing, and 2 is smaller than the overhead itself.
    const struct {
        uint16_t length;
        bool accepted;
    } cases[] = {{3085, true}, {3086, false}, {21, true}, {13, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        xftest::clearPrinted();
        setFaults([&](auto& f) { f.channelLength = c.length; });
        EXPECT_EQ(open() == kOk, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(device.payloadBytes(), c.length - 13u);
        } else {
            EXPECT_TRUE(printed("usb data package size error!,support max:3072\n"));
            EXPECT_TRUE(printed("GetUpgradeVersion error \n"));
            // The same device was connected after the accepted lengths, so a refused open must
            // also drop the earlier connection.
            EXPECT_FALSE(device.connected());
        }
    }
}

TEST_F(CBtlUvcUpgradeTest, RecordWithWrongCrcFailsTheOpen)
{
    setFaults([](auto& f) { f.corruptRecordCrc = true; });
    EXPECT_EQ(open(), kFail);
    // One failure is reported at three levels, from the checksum up to the update of the
    // attributes.
    EXPECT_TRUE(printed("crc error\n"));
    EXPECT_TRUE(printed("GetHwInfo error \n"));
    EXPECT_TRUE(printed("UpdateDeviceAttributes error\n"));
    EXPECT_FALSE(device.connected());
}

TEST_F(CBtlUvcUpgradeTest, RecordLongerThanItsDestinationOrCutShortFailsTheOpen)
{
    // One byte too many would overrun the fixed destination and one too few would leave it partly
    // filled, so the length must match exactly.
    for (const int change : {1, -1}) {
        SCOPED_TRACE(change);
        xftest::clearPrinted();
        setFaults([&](auto& f) { f.recordLengthChange = change; });
        EXPECT_EQ(open(), kFail);
        EXPECT_TRUE(printed("GetUsbData error\n"));
        EXPECT_TRUE(printed("GetHwInfo error \n"));
    }
}

TEST_F(CBtlUvcUpgradeTest, NotReadyAnswersAreReadAgainUpToALimit)
{
    // Three not-ready answers before each packet are within the default limit, so the open only
    // takes more reads.
    setFaults([](auto& f) { f.notReadyBeforeEachPacket = 3; });
    ASSERT_EQ(open(), kOk);

    CBtlUvcUpgrade::Limits limits;
    // Set after the open. The module now never becomes ready, so only this limit ends the read;
    // the bound of 100 below leaves room for the other queries around the 40 reads.
    limits.notReadyReads = 40;
    device.setLimits(limits);
    setFaults([](auto& f) { f.alwaysNotReady = true; });
    module->addFile("dump.bin", pattern(10));
    const unsigned before = module->queries();
    EXPECT_EQ(device.ReceiveFile(dir.path() + "/", "dump.bin"), kFail);
    EXPECT_TRUE(printed("GetUsbData error\n"));
    EXPECT_LT(module->queries() - before, 100u);
}

TEST_F(CBtlUvcUpgradeTest, SendFileSplitsByPayloadAndReportsTenths)
{
    openOrFail();
    const auto contents = pattern(10000);
    const std::string path = writeFile("blob.bin", contents);
    ASSERT_EQ(device.SendFileToDevice(0x23, path), kOk) << xftest::printedText();
    EXPECT_EQ(module->receivedFile(0x23, "blob.bin"), contents);
    // 10000 bytes are three full payloads of 3072 and a rest of 784.
    EXPECT_EQ(module->dataPacketLengths(), (std::vector<uint32_t>{3072, 3072, 3072, 784}));
    std::vector<std::string> progress;
    // rfind at position 0 tests whether the text starts with this prefix.
    for (const auto& f : xftest::printed())
        if (f.rfind("\rsend file:", 0) == 0)
            progress.push_back(f);
    // Progress is cut down to whole tens: 3072 of 10000 is 30.72 percent and prints 30, 6144
    // prints 60, 9216 prints 90.
    EXPECT_EQ(progress, (std::vector<std::string>{"\rsend file:30%", "\rsend file:60%",
                                                  "\rsend file:90%", "\rsend file:100%"}));
    EXPECT_TRUE(printed("send file:" + path + "\n"));
    Md5Digest digest{};
    Checksum::md5(contents.data(), contents.size(), digest);
    EXPECT_TRUE(printed("file size:10000, MD5:" + Checksum::hex(digest) + "\n"));
    // Opening and sending together sleep once, for 1000 ms.
    EXPECT_EQ(pace.sleeps, (std::vector<unsigned>{1000}));
}

TEST_F(CBtlUvcUpgradeTest, SendFileOverASmallChannelAndAnEmptyFile)
{
    // Leaves 100 payload bytes per packet, so 1234 bytes need 13 packets, the last with 34 bytes.
    setFaults([](auto& f) { f.channelLength = 13 + 100; });
    openOrFail();
    const auto contents = pattern(1234, 3);
    ASSERT_EQ(device.SendFileToDevice(0x23, writeFile("small.bin", contents)), kOk);
    EXPECT_EQ(module->receivedFile(0x23, "small.bin"), contents);

    ASSERT_EQ(device.SendFileToDevice(0x23, writeFile("empty.bin", {})), kOk);
    // Asks whether the file arrived at all, since empty contents alone would not tell an empty
    // file from a missing one.
    EXPECT_TRUE(module->hasReceived(0x23, "empty.bin"));
}

TEST_F(CBtlUvcUpgradeTest, SendFileFailures)
{
    openOrFail();
    EXPECT_EQ(device.SendFileToDevice(0x23, dir.file("missing.bin")), kFail);
    EXPECT_TRUE(printed("fopen_s error,path:" + dir.file("missing.bin") + "\n"));

    // A name of 128 characters is too long and is refused by its own check.
    EXPECT_EQ(device.SendFileToDevice(0x23, writeFile(std::string(128, 'n'), pattern(4))), kFail);
    EXPECT_TRUE(printed("file name len error\n"));

    // The module answers a packet with error 7, which the client prints by name; the file must not
    // count as received.
    setFaults([](auto& f) { f.errorOnRecordPacket = 7; });
    xftest::clearPrinted();
    EXPECT_EQ(device.SendFileToDevice(0x23, writeFile("blob.bin", pattern(100))), kFail);
    EXPECT_TRUE(printed("error_status :ERROR_STATUS_VERIFY\n"));
    EXPECT_FALSE(module->hasReceived(0x23, "blob.bin"));
}

TEST_F(CBtlUvcUpgradeTest, ModuleThatStopsAnsweringEndsTheTransferWithAnError)
{
    openOrFail();
    // Counted from the queries made so far, so the transfer starts normally and breaks off midway.
    // 100000 bytes need 33 packets, more than the 20 queries still answered.
    setFaults([&](auto& f) { f.silentAfterQueries = long(module->queries()) + 20; });
    EXPECT_EQ(device.SendFileToDevice(0x23, writeFile("big.bin", pattern(100000))), kFail);
    EXPECT_TRUE(printed("put_Property fail\n"));
    EXPECT_TRUE(printed("SetUsbData error\n"));
}

TEST_F(CBtlUvcUpgradeTest, SerialNumberIsWrittenWithItsCrc)
{
    openOrFail();
    ASSERT_EQ(device.SetUsbSn("NEWSN-42"), kOk) << xftest::printedText();
    EXPECT_EQ(module->identity().serialNumber, "NEWSN-42");
    EXPECT_EQ(module->statesWritten().back(), 0x28);

    // 63 characters is the longest serial number accepted; the next test shows 64 being refused.
    EXPECT_EQ(device.SetUsbSn(std::string(63, 'x').c_str()), kOk);
    EXPECT_EQ(module->identity().serialNumber, std::string(63, 'x'));
}

TEST_F(CBtlUvcUpgradeTest, SerialNumberArgumentsAreChecked)
{
    openOrFail();
    // A null pointer has its own result code, apart from the invalid argument used for an empty or
    // overlong text.
    EXPECT_EQ(device.SetUsbSn(nullptr), kPointer);
    EXPECT_EQ(device.SetUsbSn(""), kInvalidArg);
    EXPECT_TRUE(printed("SN strings error!\n"));
    EXPECT_EQ(device.SetUsbSn(std::string(64, 'x').c_str()), kInvalidArg);
    EXPECT_TRUE(printed("strlen error!\n"));
    // None of the refused calls may have changed the number in the module.
    EXPECT_EQ(module->identity().serialNumber, "SN52480001");
}

TEST_F(CBtlUvcUpgradeTest, ReceiveFileChecksTheDigestAndWritesTheFile)
{
    openOrFail();
    const auto contents = pattern(7000);
    module->addFile("dump.bin", contents);
    // The directory is passed with its trailing slash because the file name is appended directly
    // to it.
    const std::string target = dir.path() + "/";
    ASSERT_EQ(device.ReceiveFile(target, "dump.bin"), kOk) << xftest::printedText();
    EXPECT_EQ(hxtest::TempDir::read(dir.file("dump.bin")), asText(contents));
    EXPECT_TRUE(printed("receive file:" + target + "dump.bin\n"));
    EXPECT_TRUE(printed("\rreceive file:100.0%"));
}

TEST_F(CBtlUvcUpgradeTest, ReceivedFileWithWrongDigestIsDroppedAndTheOldFileKept)
{
    openOrFail();
    module->addFile("dump.bin", pattern(5000));
    setFaults([](auto& f) { f.corruptSentFile = true; });
    // Stands for an earlier download: a failed one must neither overwrite it nor leave a .part
    // file behind.
    dir.write("dump.bin", "previous contents");
    EXPECT_EQ(device.ReceiveFile(dir.path() + "/", "dump.bin"), kFail);
    EXPECT_TRUE(printed("file md5 check error\n"));
    EXPECT_EQ(hxtest::TempDir::read(dir.file("dump.bin")), "previous contents");
    std::ifstream partial(dir.file("dump.bin.part"));
    EXPECT_FALSE(partial.good());
}

TEST_F(CBtlUvcUpgradeTest, ReceiveFileRefusesNamesThatLeaveTheDirectory)
{
    openOrFail();
    // Separators and any double dot are refused, even in x..y, which would stay inside the
    // directory; so is the empty name.
    for (const std::string name : {"../evil", "a/b", "..", "x..y", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(device.ReceiveFile(dir.path() + "/", name), kInvalidArg);
    }
    EXPECT_TRUE(printed("file name error\n"));
    // The absence of state 0x24 shows that the name is checked before the module is asked for a
    // file.
    const auto states = module->statesWritten();
    EXPECT_EQ(std::count(states.begin(), states.end(), 0x24), 0);
}

TEST_F(CBtlUvcUpgradeTest, ReceiveFileThatTheModuleDoesNotHaveFails)
{
    openOrFail();
    EXPECT_EQ(device.ReceiveFile(dir.path() + "/", "nothing.bin"), kFail);
    EXPECT_TRUE(printed("GetUsbData error\n"));
}

TEST_F(CBtlUvcUpgradeTest, DeviceLogIsRequestedThenReceived)
{
    openOrFail();
    // GetDeviceLog takes only a directory; it first asks the module for the log and then fetches
    // it under this fixed name.
    module->addFile("btl_log.tar.gz", pattern(300));
    ASSERT_EQ(device.GetDeviceLog(dir.path() + "/"), kOk) << xftest::printedText();
    EXPECT_TRUE(module->logRequested());
    EXPECT_EQ(hxtest::TempDir::read(dir.file("btl_log.tar.gz")), asText(pattern(300)));
}

TEST_F(CBtlUvcUpgradeTest, UpgradeFilesAreCheckedByExtensionAndModelBeforeAnyTransfer)
{
    openOrFail();
    // Each entry names the method to run through a member pointer. The extension check is
    // case-sensitive and looks at the end of the name, so .PKG and .img.bak both fail; the model
    // check wants L50 in the name.
    const struct {
        const char* name;
        HResult (CBtlUvcUpgrade::*run)(const std::string&);
        const char* message;
    } cases[] = {
        {"fw.pkg", &CBtlUvcUpgrade::PkgUpgrade, "device model error! FileName:fw, device model:L50\n"},
        {"L50_fw.PKG", &CBtlUvcUpgrade::PkgUpgrade, "file type error\n"},
        {"L50_fw.img.bak", &CBtlUvcUpgrade::MTD_Upgrade, "file type error\n"},
        {"other.img", &CBtlUvcUpgrade::MTD_Upgrade, "device model error! FileName:other, device model:L50\n"},
        {"config.tgz", &CBtlUvcUpgrade::ConfigUpgrade, "file type error\n"},
    };
    const size_t statesBefore = module->statesWritten().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xftest::clearPrinted();
        EXPECT_EQ((device.*c.run)(writeFile(c.name, pattern(10))), kInvalidArg);
        EXPECT_TRUE(printed(c.message)) << xftest::printedText();
    }
    // No state was written for any refused file, so the checks come before the first contact with
    // the module.
    EXPECT_EQ(module->statesWritten().size(), statesBefore);

    // A configuration file needs no model in its name, only the .tar.gz ending.
    EXPECT_EQ(device.ConfigUpgrade(writeFile("config.tar.gz", pattern(50))), kOk);
    EXPECT_TRUE(module->hasReceived(0x22, "config.tar.gz"));
    // The dots of a version number inside the name do not disturb the extension check.
    EXPECT_EQ(device.PkgUpgrade(writeFile("L50_1.4.13.pkg", pattern(50))), kOk);
    EXPECT_TRUE(module->hasReceived(0x21, "L50_1.4.13.pkg"));
}

TEST_F(CBtlUvcUpgradeTest, ImageUpgradeFollowsTheFlashProgress)
{
    openOrFail();
    ASSERT_EQ(device.MTD_Upgrade(writeFile("L50_fw.img", pattern(4000))), kOk) << xftest::printedText();
    // The image must arrive complete first; the progress lines that follow come from polling the
    // module while it writes its flash.
    EXPECT_TRUE(module->hasReceived(0x20, "L50_fw.img"));
    EXPECT_TRUE(printed("\rflash write:50.0%"));
    EXPECT_TRUE(printed("\rflash write:100.0%\n"));
}

TEST_F(CBtlUvcUpgradeTest, ImageUpgradeEndsOnEveryFlashOutcome)
{
    using Step = CameraModuleEmulator::FlashStep;
    const struct {
        std::vector<Step> script;
        const char* message;
    } cases[] = {
        {{{0x82, 5, 0, 0}, {0x83, 5, 0, 0}}, "UPGRADE_DONE\n"},
        {{{0x81, 5, 10, 100}, {0x84, 5, 0, 0}}, "flash write error\n"},
        {{{0x86, 5, 0, 0}}, "flash write error\n"},
        {{{0x80, 5, 0, 0}}, "timeout\n"},
    };
    CBtlUvcUpgrade::Limits limits;
    // The last script never leaves state 0x80, so only this limit on reads ends the wait and
    // produces the timeout.
    limits.flashReads = 30;
    device.setLimits(limits);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case replaces the script and opens the module again before the upgrade starts.
        setFaults([&](auto& f) { f.flashScript = c.script; });
        openOrFail();
        // All four scripts end in kFail, including the one that prints UPGRADE_DONE, so the
        // message has to be checked as well.
        EXPECT_EQ(device.MTD_Upgrade(writeFile("L50_fw.img", pattern(100))), kFail);
        EXPECT_TRUE(printed(c.message)) << xftest::printedText();
    }
}

TEST_F(CBtlUvcUpgradeTest, FlashWaitIsBoundedInTimeAndCanBeStopped)
{
    // The module stays in one state and reports the largest 32-bit value, which must not turn into
    // an equally long sleep.
    setFaults([](auto& f) { f.flashScript = {{0x80, 0xFFFFFFFFu, 0, 0}}; });
    openOrFail();
    pace.sleeps.clear();
    EXPECT_EQ(device.MTD_Upgrade(writeFile("L50_fw.img", pattern(100))), kFail);
    EXPECT_TRUE(printed("timeout\n"));
    // One second for the pause of the transfer plus at most twenty minutes of waiting for the
    // flash: 1000 + 1200000 ms.
    EXPECT_LE(pace.totalMs(), 1000u + 20u * 60u * 1000u);
    // Starts at 1 because the first sleep belongs to the file transfer; the ones after it are
    // capped at 5000 ms.
    for (size_t i = 1; i < pace.sleeps.size(); ++i)
        EXPECT_LE(pace.sleeps[i], 5000u);

    openOrFail();
    // Cancels during the fifth sleep, and the count below proves that no sixth one follows.
    pace.onSleep = [&](size_t count) { if (count == 5) pace.cancel(); };
    // Emptied after the open so that the count starts with this upgrade.
    pace.sleeps.clear();
    EXPECT_EQ(device.MTD_Upgrade(writeFile("L50_fw.img", pattern(100))), kFail);
    EXPECT_TRUE(printed("flash wait stopped\n"));
    EXPECT_EQ(pace.sleeps.size(), 5u);
}

TEST_F(CBtlUvcUpgradeTest, RebootWritesTheStateWithoutHandshake)
{
    openOrFail();
    const size_t before = module->statesWritten().size();
    ASSERT_EQ(device.DeviceReboot(), kOk);
    EXPECT_EQ(module->restarts(), 1u);
    const auto states = module->statesWritten();
    // Exactly one state is added: the reboot code 0x02, without the 0 that precedes each record
    // request.
    ASSERT_EQ(states.size(), before + 1);
    EXPECT_EQ(states.back(), 0x02);
}

TEST_F(CBtlUvcUpgradeTest, OperationsNeedAnOpenModule)
{
    // The device was never opened here. The two calls report this differently: the serial number
    // call with kFail and a message, the reboot with kPointer.
    EXPECT_EQ(device.SetUsbSn("X"), kFail);
    EXPECT_TRUE(printed("Device Disconnect\n"));
    EXPECT_EQ(device.DeviceReboot(), kPointer);
}

} // namespace
