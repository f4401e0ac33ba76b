// Whole multi-chip updates of the wireless microphone through the facade, the real controller
// and the SIMC module against the 5126 emulator.
#include "OtaRecorder.h"

#include "mic5126/OTACtrl5126.h"

#include <HXOTAFlow/HXOTAFlow.h>
#include <hxemu/Mic5126OtaDevice.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using hxemu::Mic5126OtaDevice;

namespace {

// Updates an emulated 5126 unit through the facade and the real controller, and checks which parts
// were requested, in what order, and that each image arrived whole. Firmware writes a set of
// generated files and keeps their contents for comparison; Rig joins a replaceable unit to one
// flow. The current and target versions passed to Rig::start() decide which parts are updated, so
// tests choose a path through the code by choosing versions. The update runs in the background:
// wait for a result or a log line before judging the unit.
std::string bytes(size_t size, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string out(size, '\0');
    for (auto& b : out)
        b = static_cast<char>(gen());
    return out;
}

// The emulator's images are vectors of unsigned bytes; the conversion lets EXPECT_EQ compare
// length and content in one step.
std::vector<uint8_t> asVector(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A UI package ends with its version tag: 'V', up to three characters, a zero, one more byte.
std::string uiPackage(size_t size, const std::string& version, unsigned seed)
{
    // Leaves room for the four tag bytes and the closing byte, so the package has exactly the size
    // asked for. The size must be at least 5, or the subtraction wraps around.
    std::string body = bytes(size - 5, seed);
    std::string tag = "V" + version;
    // Pads or cuts the tag to four bytes: "V7" becomes V, 7 and two zeros.
    tag.resize(4, '\0');
    return body + tag + "x";
}

// Owns the temporary directory, so it must live as long as a flow may read the files; tests
// declare it before the Rig for that reason. The sizes are chosen to split into objects in known
// ways, and the expected object list in the first test depends on them.
struct Firmware {
    hxtest::TempDir dir;
    std::map<std::string, std::string> contents;
    // Kept apart from contents, so a test can withhold a file from the flow by erasing its path.
    std::map<std::string, std::string> paths;

    Firmware()
    {
        add("net_core_app_signed.dat", bytes(300, 1));
        add("app_signed.dat", bytes(600, 2));        // objects of 512 and 88 bytes
        add("net_core_app_signed.bin", bytes(5000, 3));
        add("app_signed.bin", bytes(8192, 4));       // 4096, 4096 and an empty object
        add("ats2835_ota.bin", bytes(10000, 5));
        add("a5126_ui.ota", uiPackage(1566, "12", 6));
        add("a5126_ui_all.ota", uiPackage(3000, "7", 7));
    }
    // Adding a key again replaces both the content and the file, which tests use to swap in
    // another image.
    void add(const std::string& key, const std::string& data)
    {
        contents[key] = data;
        paths[key] = dir.write(key, data);
    }
};

// Describes a unit that matches the files. The ranges are pairs of offset and length and cover the
// 10000 bytes of the image, so they must be changed together with its size.
Mic5126OtaDevice::Config unitConfig(const Firmware& fw)
{
    Mic5126OtaDevice::Config config;
    config.atsImageSize = static_cast<uint32_t>(fw.contents.at("ats2835_ota.bin").size());
    config.atsRanges = {{0, 4000}, {4000, 6000}};
    return config;
}

const HXOTA::OTATiming kFast{0.001, 0.01};

// The mutex and the device are declared before the flow and are destroyed after it, so the
// transport lambdas, which hold this, stay usable while the flow shuts down.
struct Rig {
    explicit Rig(Mic5126OtaDevice::Config config, HXOTA::OTATiming timing = kFast)
        : device(std::make_shared<Mic5126OtaDevice>(std::move(config))),
          flow([this](const uint8_t* d, int n) { return unit()->write(d, n); },
               [this](uint8_t* b, int c, int t) { return unit()->read(b, c, t); }, 0x4B5D, 0x5126)
    {
        flow.setTiming(timing);
    }
    // Hands out a copy of the pointer taken under the lock. A transport call in progress keeps the
    // old unit alive when replaceUnit() exchanges it.
    std::shared_ptr<Mic5126OtaDevice> unit()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return device;
    }
    void replaceUnit(Mic5126OtaDevice::Config config)
    {
        std::lock_guard<std::mutex> lock(mutex);
        device = std::make_shared<Mic5126OtaDevice>(std::move(config));
    }
    // Sets paths and versions before each start, so a second start on the same Rig doesn't depend
    // on what the first one left behind.
    bool start(const Firmware& fw, const std::string& current, const std::string& target, const std::string& kind,
               hxtest::OtaRecorder& rec)
    {
        flow.setFilePaths(fw.paths);
        flow.setUpgradVersion(current, target, kind);
        return flow.start(rec.progress(), rec.result());
    }

    std::mutex mutex;
    std::shared_ptr<Mic5126OtaDevice> device;
    HXOTAFlow flow;
};

// Waits for the end of the update itself, so callers may inspect the unit right after it. A failed
// ASSERT leaves this helper, not the test.
void expectSuccess(hxtest::OtaRecorder& rec)
{
    ASSERT_EQ(rec.waitResult(), HXOTA::kResultSuccess) << rec.dump();
    auto progress = rec.progressValues();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_FALSE(rec.badPercent());
    EXPECT_EQ(rec.results(), std::vector<int>{HXOTA::kResultSuccess});
}

// All three version fields rise, and the current last field is 10, so the UI, both cores and the
// 2835 image are due in one update.
TEST(Mic5126Update, AllFourPartsInOrder)
{
    Firmware fw;
    Rig rig(unitConfig(fw));
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, "1.2.10", "2.3.11", "RX", rec));
    expectSuccess(rec);
    auto unit = rig.unit();
    EXPECT_TRUE(unit->errors().empty()) << unit->errors().front();
    EXPECT_EQ(unit->requests(), (std::vector<int>{0x0A, 0x02, 0x03, 0x04}));
    // The tag V12 in the package is turned into three digits before it is sent.
    EXPECT_EQ(unit->uiVersionsAsked(), std::vector<std::string>{"012"});
    EXPECT_EQ(unit->uiName(), "a5126_ui.ota");
    EXPECT_EQ(unit->uiFile(), asVector(fw.contents["a5126_ui.ota"]));
    EXPECT_EQ(unit->uiCrcChecks(), 2); // after the 27th chunk, and over the empty remainder
    EXPECT_TRUE(unit->uiCompleted());
    EXPECT_EQ(unit->dfuImage(0, 1), asVector(fw.contents["net_core_app_signed.dat"]));
    EXPECT_EQ(unit->dfuImage(0, 2), asVector(fw.contents["net_core_app_signed.bin"]));
    EXPECT_EQ(unit->dfuImage(1, 1), asVector(fw.contents["app_signed.dat"]));
    EXPECT_EQ(unit->dfuImage(1, 2), asVector(fw.contents["app_signed.bin"]));
    // The net core comes first: 300 bytes of init data, then 5000 as 4096 + 904. The app core
    // follows: 600 as 512 + 88, then 8192 as two full objects and an empty one.
    EXPECT_EQ(unit->createdObjectSizes(),
              (std::vector<uint32_t>{300, 4096, 904, 512, 88, 4096, 4096, 0}));
    EXPECT_TRUE(unit->atsDone());
    EXPECT_EQ(unit->atsImage(), asVector(fw.contents["ats2835_ota.bin"]));
    for (const char* line : {"Upgrade UI success!", "Upgrade 5340 netcore success!", "Waiting 5340 netcore reboot...",
                             "Upgrade 5340 appcore success!", "Upgrade 2835 success!", "Total Elapsed", "check result"})
        EXPECT_TRUE(rec.hasLine(line)) << line;
}

struct PlanCase {
    const char* name;
    const char* current;
    const char* target;
    const char* kind;
    // The request codes the unit must see, in order: 0x0A for the UI, 0x02 for the net core, 0x03
    // for the app core, 0x04 for the 2835. 0x0D closes the plans that have no 0x04.
    std::vector<int> requests;
    int expectedDuration;
};

class Mic5126Plan : public ::testing::TestWithParam<PlanCase> {};

// Compares the full request list, so a part updated without need fails the case just as a missing
// one does.
TEST_P(Mic5126Plan, UpdatesThePartsWhoseVersionIsNewer)
{
    const PlanCase& c = GetParam();
    Firmware fw;
    Rig rig(unitConfig(fw));
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, c.current, c.target, c.kind, rec));
    expectSuccess(rec);
    EXPECT_EQ(rig.unit()->requests(), c.requests);
    EXPECT_TRUE(rig.unit()->errors().empty());
}

// Each version field stands for one part: raising the second, 1.2.9 to 1.3.9, requests the app
// core; raising the third requests the 2835. The UI comes in addition when the kind is RX and the
// current third field is 10, but not when it is 9.
INSTANTIATE_TEST_SUITE_P(
    Plans, Mic5126Plan,
    ::testing::Values(PlanCase{"AppCoreOnly", "1.2.9", "1.3.9", "RX", {0x03, 0x0D}, 185},
                      PlanCase{"NothingNewer", "1.2.9", "1.2.9", "RX", {0x0D}, 185},
                      PlanCase{"TransmitterSkipsTheUi", "1.2.10", "1.2.11", "TX", {0x04}, 185},
                      PlanCase{"OldAtsVersionSkipsTheUi", "1.2.9", "1.2.11", "RX", {0x04}, 185},
                      PlanCase{"UiWithAts", "1.2.10", "1.2.11", "RX", {0x0A, 0x04}, 2425}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mic5126Update, AUnitWithoutUiGetsTheCompletePackageUnderTheUiName)
{
    Firmware fw;
    auto config = unitConfig(fw);
    // With this version the unit reports that it has no UI. The flow then asks a second time, now
    // with the tag of the complete package, 007.
    config.uiVersion = "000";
    Rig rig(config);
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, "1.2.11", "1.2.12", "RX", rec));
    expectSuccess(rec);
    EXPECT_TRUE(rec.hasLine("need to upgrade all ui package!!!"));
    EXPECT_EQ(rig.unit()->uiVersionsAsked(), (std::vector<std::string>{"012", "007"}));
    // The name stays that of the normal package although the content comes from the complete one.
    EXPECT_EQ(rig.unit()->uiName(), "a5126_ui.ota");
    EXPECT_EQ(rig.unit()->uiFile(), asVector(fw.contents["a5126_ui_all.ota"]));
}

TEST(Mic5126Update, AMissingImageEndsWithFilesNotSetAndTheCancelRequest)
{
    Firmware fw;
    // These versions call for the app core alone, yet the absent 2835 path still stops the update:
    // the file set is checked as a whole.
    fw.paths.erase("ats2835_ota.bin");
    Rig rig(unitConfig(fw));
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, "1.2.9", "1.3.9", "RX", rec));
    EXPECT_EQ(rec.waitResult(), HXOTA::kResultFilesNotSet) << rec.dump();
    EXPECT_TRUE(rec.hasLine("[OTA] Set OTA files fail!"));
    // 0x05 is the cancel request. No part had been requested before it.
    EXPECT_EQ(rig.unit()->requests(), std::vector<int>{0x05});
}

TEST(Mic5126Update, UnreadableVersionsRefuseTheStartWithAFailureAndTheNextStartRuns)
{
    Firmware fw;
    Rig rig(unitConfig(fw));
    hxtest::OtaRecorder refused;
    // Two fields are too few. The start returns false and also reports a failure through the
    // callback, so a caller sees it either way.
    EXPECT_FALSE(rig.start(fw, "1.2", "1.3", "RX", refused));
    EXPECT_TRUE(refused.hasLine("[OTA] Version is not right!"));
    EXPECT_EQ(refused.results(), std::vector<int>{HXOTA::kResultFailure});
    EXPECT_FALSE(rig.flow.isOtaing());
    hxtest::OtaRecorder next;
    // The refused start must leave nothing behind that blocks the next one.
    ASSERT_TRUE(rig.start(fw, "1.2.9", "1.3.9", "RX", next));
    expectSuccess(next);
}

TEST(Mic5126Update, EveryUpdateStartsFromTheModelsDurations)
{
    Firmware fw;
    auto device = std::make_shared<Mic5126OtaDevice>(unitConfig(fw));
    auto ctrl = HXOTA::makeController<HXOTA::OTACtrl5126>(
        [&](const uint8_t* d, int n) { return device->write(d, n); },
        [&](uint8_t* b, int c, int t) { return device->read(b, c, t); });
    ctrl->setTiming(kFast);
    ctrl->setFilePaths(fw.paths);
    for (int run = 0; run < 2; ++run) {
        // The lambdas capture the pointer by reference, so this assignment alone gives the second
        // run a fresh unit.
        device = std::make_shared<Mic5126OtaDevice>(unitConfig(fw));
        ctrl->setUpgradVersion("1.2.10", "1.2.11", "RX");
        hxtest::OtaRecorder rec;
        ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
        // The sum for an update with UI and 2835 is 2425. The second run must give the same
        // number, which it would not if the additions piled up on the controller.
        EXPECT_EQ(ctrl->expectedDuration(), 185 + 2100 + 140);
        EXPECT_EQ(ctrl->progressTimeLen(), 185 + 2100 + 140);
        expectSuccess(rec);
    }
}

// The tag isn't at a fixed place: in the first package the V stands five bytes before the end, in
// the second four. Both must be found and padded to three digits.
TEST(Mic5126Update, ReadsTheUiVersionTags)
{
    Firmware fw;
    // The zero is added as a character of its own, because a string literal passed to std::string
    // ends at its first zero.
    fw.add("a5126_ui.ota", std::string("abcdefghV7") + '\0' + "xy");   // 'V' '7' 0 x y
    fw.add("a5126_ui_all.ota", std::string("abcdefghxV12y"));          // 'x' 'V' '1' '2' y
    Rig rig(unitConfig(fw));
    auto ctrl = HXOTA::makeController<HXOTA::OTACtrl5126>(nullptr, nullptr);
    ctrl->setTiming(kFast);
    ctrl->setFilePaths(fw.paths);
    ctrl->setUpgradVersion("1.2.10", "1.2.11", "RX");
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    // The versions are known as soon as start() returns, before any transfer; that is why no
    // transport is needed here.
    EXPECT_EQ(ctrl->uiVersion(), "007");
    EXPECT_EQ(ctrl->allUiVersion(), "012");
    ctrl->stop();
}

// Two flows for the same model exist side by side. Stopping the idle one must not reach the update
// of the other, and starting it meanwhile must fail.
TEST(Mic5126Update, StoppingAnotherIdleControllerLeavesTheRunningUpdateAlone)
{
    Firmware fw;
    Rig rig(unitConfig(fw), {0.01, 0.01});
    HXOTAFlow transmitter(0x4B5D, 0x5126); // the set's other part, idle
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, "1.2.9", "2.2.9", "RX", rec));
    ASSERT_TRUE(rec.waitLine("Send firmware..."));
    transmitter.stop();
    hxtest::OtaRecorder refused;
    transmitter.setFilePaths(fw.paths);
    transmitter.setUpgradVersion("1.2.9", "2.2.9", "TX");
    // The start is accepted; the refusal comes later as a result.
    ASSERT_TRUE(transmitter.start(refused.progress(), refused.result()));
    EXPECT_EQ(refused.waitResult(), HXOTA::kResultFailure); // one 5126 update at a time
    expectSuccess(rec);
    EXPECT_EQ(rig.unit()->dfuImage(0, 2), asVector(fw.contents["net_core_app_signed.bin"]));
}

// ---- faults of the unit ----

struct FaultCase {
    // Types named like those in LegacyFlowTest.cpp differ in content. The unnamed namespaces keep
    // them apart when both files are linked into one program.
    const char* name;
    const char* current;
    // Raising the first field sends the update to the net core, the second to the app core, the
    // third to the 2835, so the versions also choose where the fault strikes.
    const char* target;
    std::function<void(Mic5126OtaDevice::Config&)> fault;
    int result;
    std::vector<std::string> lines;
};

class Mic5126Fault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Mic5126Fault, EndsAsExpected)
{
    const FaultCase& c = GetParam();
    Firmware fw;
    auto config = unitConfig(fw);
    // Must happen before the Rig is built, since the emulator receives its configuration at
    // construction.
    c.fault(config);
    Rig rig(config);
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, c.current, c.target, "RX", rec));
    if (c.result == HXOTA::kResultSuccess) {
        expectSuccess(rec);
        // Compares the first digit of both versions: if it rises, the net core image is checked,
        // otherwise the 2835 image. A new success case therefore has to update one of these two.
        if (c.current[0] != c.target[0])
            EXPECT_EQ(rig.unit()->dfuImage(0, 2), asVector(fw.contents["net_core_app_signed.bin"]));
        else
            EXPECT_EQ(rig.unit()->atsImage(), asVector(fw.contents["ats2835_ota.bin"]));
    } else {
        EXPECT_EQ(rec.waitResult(), c.result) << rec.dump();
        auto requests = rig.unit()->requests();
        // Whatever step failed, the last request to the unit must be the cancel.
        EXPECT_EQ(requests.back(), 0x05) << "no cancel request after a failure\n" << rec.dump();
    }
    for (const auto& line : c.lines)
        EXPECT_TRUE(rec.hasLine(line)) << line << "\n" << rec.dump();
}

// Lost, damaged or refused answers are retried and end in success, as does a request refused
// twice. A wrong CRC, a failed execute, endless refusal and a silent unit end in failure, with a
// log line that names the part.
INSTANTIATE_TEST_SUITE_P(
    Faults, Mic5126Fault,
    ::testing::Values(
        FaultCase{"RequestReplyDropped", "1.2.9", "2.2.9", [](auto& c) { c.dropReply = 1; }, HXOTA::kResultSuccess,
                  {"read failed!", "wait_upgrade_req_rsp fail try... ffffffff"}},
        FaultCase{"DfuResponseDropped", "1.2.9", "2.2.9", [](auto& c) { c.dropReply = 2; }, HXOTA::kResultSuccess,
                  {"err wait NRF_DFU_OP_RECEIPT_NOTIF_SET error"}},
        FaultCase{"DfuResponseCorrupted", "1.2.9", "2.2.9", [](auto& c) { c.corruptReply = 2; },
                  HXOTA::kResultSuccess, {"checksum fail", "recv_data_simpsc_parse error occour"}},
        FaultCase{"ObjectCrcWrong", "1.2.9", "2.2.9", [](auto& c) { c.badCrcObject = 2; }, HXOTA::kResultFailure,
                  {"offset or crc not match!", "[OTA] Upgrade 5340 netcore fail!"}},
        FaultCase{"ObjectExecuteFails", "1.2.9", "2.2.9", [](auto& c) { c.failedExecuteObject = 2; },
                  HXOTA::kResultFailure, {"response result:0A", "[OTA] Upgrade 5340 netcore fail!"}},
        FaultCase{"RequestRefusedTwice", "1.2.9", "2.2.9",
                  [](auto& c) {
                      c.refuseCommand = 0x02;
                      c.refuseTimes = 2;
                  },
                  HXOTA::kResultSuccess, {"cmd:2 was reject by peer"}},
        FaultCase{"AppCoreAlwaysRefused", "1.2.9", "1.3.9", [](auto& c) { c.refuseCommand = 0x03; },
                  HXOTA::kResultFailure, {"[OTA] Upgrade 5340 appcore fail!"}},
        FaultCase{"AtsAsksForARangeAgain", "2.2.9", "2.2.10", [](auto& c) { c.atsRepeatRange = 0; },
                  HXOTA::kResultSuccess, {"Upgrade 2835 success!"}},
        FaultCase{"AtsStopsMidRange", "2.2.9", "2.2.10", [](auto& c) { c.silentAfterWrites = 40; },
                  HXOTA::kResultFailure, {"[OTA] Upgrade 2835 fail!"}},
        FaultCase{"UnitStopsMidDfuObject", "1.2.9", "2.2.9", [](auto& c) { c.silentAfterWrites = 30; },
                  HXOTA::kResultFailure, {"[OTA] Upgrade 5340 netcore fail!"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mic5126Update, ASlowLinkOutlastingThePaceIsNotCut)
{
    Firmware fw;
    // Replaces the 5000-byte image before the flow gets its paths, so that the transfer outlasts
    // the pacing.
    fw.add("net_core_app_signed.bin", bytes(12000, 9));
    auto config = unitConfig(fw);
    config.writeDelayUs = 1000; // about 300 reports: longer than the 185 ms the pacing has here
    Rig rig(config);
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(rig.start(fw, "1.2.9", "2.2.9", "RX", rec));
    expectSuccess(rec);
    EXPECT_EQ(rig.unit()->dfuImage(0, 2), asVector(fw.contents["net_core_app_signed.bin"]));
    auto progress = rec.progressValues();
    // The bar held at 99 while the frames still went out.
    EXPECT_GE(std::count(progress.begin(), progress.end(), 99), 1);
}

// ---- stop during every phase ----

struct StopCase {
    const char* name;
    const char* current;
    const char* target;
    // The versions of the case must lead through the phase that logs this text, or the wait for it
    // fails.
    const char* phaseLine;
};

class Mic5126Stop : public ::testing::TestWithParam<StopCase> {};

// Stops in a chosen phase, gives the flow a fresh unit and updates again on the same object. The
// second update must succeed and the first must remain silent.
TEST_P(Mic5126Stop, SilencesTheUpdateAndTheNextStartSucceeds)
{
    const StopCase& c = GetParam();
    Firmware fw;
    Rig rig(unitConfig(fw), {0.01, 0.01});
    hxtest::OtaRecorder first;
    ASSERT_TRUE(rig.start(fw, c.current, c.target, "RX", first));
    ASSERT_TRUE(first.waitLine(c.phaseLine)) << first.dump();
    rig.flow.stop();
    EXPECT_FALSE(rig.flow.isOtaing());
    // Taken once stop() has returned; a later report would raise the count.
    const size_t silencedAt = first.size();

    // The new unit has no half-received objects from the stopped update, so the image checked at
    // the end comes from the second one.
    rig.replaceUnit(unitConfig(fw));
    rig.flow.setTiming(kFast);
    hxtest::OtaRecorder second;
    // Uses the same versions for every case, whichever part was stopped, so the app core image is
    // the one to compare.
    ASSERT_TRUE(rig.start(fw, "1.2.9", "1.3.9", "RX", second));
    expectSuccess(second);
    EXPECT_EQ(first.size(), silencedAt) << "the stopped update reported after stop";
    EXPECT_TRUE(first.results().empty());
    EXPECT_EQ(rig.unit()->dfuImage(1, 2), asVector(fw.contents["app_signed.bin"]));
}

// The texts follow the update from the UI through both cores and the 2835 to the final wait,
// including the pauses for a reboot, in which no image data is being sent.
INSTANTIATE_TEST_SUITE_P(
    Phases, Mic5126Stop,
    ::testing::Values(StopCase{"UiTransfer", "1.2.10", "1.2.11", "Send ui file..."},
                      StopCase{"NetCoreInitPacket", "1.2.9", "2.2.9", "Send init packet..."},
                      StopCase{"NetCoreFirmware", "1.2.9", "2.2.9", "Send firmware..."},
                      StopCase{"NetCoreReboot", "1.2.9", "2.2.9", "Waiting 5340 netcore reboot..."},
                      StopCase{"AppCoreReboot", "1.2.9", "1.3.9", "Waiting 5340 appcore reboot..."},
                      StopCase{"AtsExchange", "1.2.9", "1.2.10", "get upgrade ats2835_info"},
                      StopCase{"AfterAts", "1.2.9", "1.3.10", "Upgrade 2835 success!"},
                      StopCase{"FinishWait", "1.2.9", "1.3.9", "finishOta"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
