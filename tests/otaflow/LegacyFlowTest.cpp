// Whole legacy-frame updates through the facade and the real controllers against the emulator.
#include "OtaRecorder.h"

#include "legacy/OTACtrl5120.h"
#include "legacy/OTACtrl5230.h"

#include <HXOTAFlow/HXOTAFlow.h>
#include <hxemu/LegacyOtaDevice.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using hxemu::LegacyOtaDevice;
using Flow = LegacyOtaDevice::Flow;

namespace {

// Runs complete firmware updates through HXOTAFlow against an emulated device and checks both
// ends: what the caller's callbacks were told, and which frames and bytes the device took in. A
// generated image is written to a temporary directory, the flow is started on its path, and the
// flow's write and read callbacks lead straight into a LegacyOtaDevice whose Config selects the
// protocol flow and the faults. The update runs on a worker, so a test waits for a result or a log
// line before it judges the recorder or the device. Parameterised suites cover the models, the
// device faults and the points of a stop; single tests cover windows, pacing and the facade.
std::string firmware(size_t size, unsigned seed = 7)
{
    // The fixed seed gives the same image on every run and for every call with the same size, so a
    // failure can be repeated. Two files in one test need different seeds to differ in content
    // from the first byte on.
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(gen());
    return bytes;
}

// Small files: every wait at a thousandth. Files of thousands of frames keep the transfer limits
// of the windowed models above the time the frames take here.
const HXOTA::OTATiming kFast{0.001, 0.01};
const HXOTA::OTATiming kLarge{0.01, 0.05};

// Model 0x5236 gets the longer timing whatever the size, so its 30000-byte fault cases run with
// kLarge too. For the others the size decides: 100000 bytes stay at kFast, 1000000 go to kLarge.
HXOTA::OTATiming timingFor(int pid, size_t fileSize)
{
    return fileSize > 200000 || pid == 0x5236 ? kLarge : kFast;
}

LegacyOtaDevice::Config flowConfig(Flow flow)
{
    LegacyOtaDevice::Config config;
    config.flow = flow;
    return config;
}

// Joins one device, one flow and one recorder. The transport lambdas hold this, so a Bench has to
// stay where it was built. The device is declared before the flow and is therefore destroyed after
// it, which keeps the callbacks valid while the flow shuts down.
struct Bench {
    explicit Bench(LegacyOtaDevice::Config config, int pid, HXOTA::OTATiming timing = kFast)
        : device(config),
          flow([this](const uint8_t* d, int n) { return device.write(d, n); },
               [this](uint8_t* b, int c, int t) { return device.read(b, c, t); }, 0x4B5D, pid)
    {
        // Has to come before start(), since a test starts the flow as soon as the Bench exists.
        flow.setTiming(timing);
    }
    LegacyOtaDevice device;
    HXOTAFlow flow;
    hxtest::OtaRecorder rec;
};

// Holds the checks a successful run shares across models. Call it after waitResult(), when the
// list of progress values is complete. A failed ASSERT in here leaves this helper but not the
// calling test, which goes on with its own checks.
void expectCleanSuccess(const hxtest::OtaRecorder& rec)
{
    auto progress = rec.progressValues();
    // back() on an empty vector is undefined, hence an ASSERT and not an EXPECT.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    // 100 may be reported once: a bar that reaches the end early, or repeats it, counts as an
    // error even if the update succeeds.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 100), 1);
    for (int p : progress) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
    }
    EXPECT_TRUE(rec.hasLine("check result"));
    EXPECT_TRUE(rec.hasLine("Total Elapsed"));
    // Compares the whole list, so a second result after the success fails here as well.
    EXPECT_EQ(rec.results(), std::vector<int>{HXOTA::kResultSuccess});
    EXPECT_FALSE(rec.badPrefix());
}

struct ModelCase {
    const char* name;
    int pid;
    Flow flow;
    size_t fileSize;
    // Data bytes in a full frame. Together with fileSize it fixes the frame count: 5000 bytes at
    // 498 make ten full frames and one of 20, so 11.
    uint32_t payload;
    uint32_t frames;
    // True where the last frame goes out at full payload length although fewer file bytes are
    // left: for 1000000 bytes at 498 the device then sees 498 bytes in frame 2008 and not 16.
    bool fullLastFrame;
};

class LegacyModelUpdate : public ::testing::TestWithParam<ModelCase> {};

// Checks an undisturbed update from three sides: the callbacks, the sizes announced in the control
// frame, and the data frames the device received.
TEST_P(LegacyModelUpdate, RunsToSuccessAndDeliversTheImage)
{
    const ModelCase& c = GetParam();
    hxtest::TempDir dir;
    const std::string file = firmware(c.fileSize);
    const std::string path = dir.write("fw.bin", file);
    LegacyOtaDevice::Config config;
    config.flow = c.flow;
    Bench bench(config, c.pid, timingFor(c.pid, c.fileSize));
    bench.flow.setUpgradVersion("1.23.4", "1.24.0", "");
    bench.flow.setProgressTimeLen(160); // 5230 and 5232 take the caller's time
    ASSERT_TRUE(bench.flow.start(path, bench.rec.progress(), bench.rec.result()));
    // Blocks until the result arrives. The device is inspected after this point, when the transfer
    // is over and its records no longer change.
    ASSERT_EQ(bench.rec.waitResult(), HXOTA::kResultSuccess) << bench.rec.dump();
    expectCleanSuccess(bench.rec);
    EXPECT_FALSE(bench.flow.isOtaing());
    EXPECT_FALSE(bench.rec.badPercent());
    // The streamed front() is evaluated only when the expectation fails, thus only when the list
    // has an entry.
    EXPECT_TRUE(bench.device.errors().empty()) << bench.device.errors().front();
    EXPECT_TRUE(bench.device.transferComplete());
    // Compares length as well as content, so for the models with a full last frame the filler must
    // not end up in the image.
    EXPECT_EQ(bench.device.image(), std::vector<uint8_t>(file.begin(), file.end()));
    EXPECT_EQ(bench.device.announcedPayload(), c.payload);
    EXPECT_EQ(bench.device.announcedFrames(), c.frames);
    EXPECT_EQ(bench.device.announcedFileSize(), c.fileSize);
    // 23 is the second field of the current version 1.23.4; the target 1.24.0 would have given 24.
    EXPECT_EQ(bench.device.announcedVersion(), 23);
    auto sizes = bench.device.frameSizes();
    // Must hold before back() is used below; it also shows that no frame was sent twice or left
    // out.
    ASSERT_EQ(sizes.size(), c.frames);
    // 10000 % 4082 is 1836, the expected last frame. 4980 % 498 is 0, which means a last frame of
    // full size and not an empty one.
    const uint32_t rest = static_cast<uint32_t>(c.fileSize % c.payload);
    EXPECT_EQ(sizes.back(), rest == 0 || c.fullLastFrame ? c.payload : rest);
}

// The sizes without a rest, 4082 * 2 and 4980, guard against an extra empty frame at the end. The
// closing lambda turns each name into part of the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Models, LegacyModelUpdate,
    ::testing::Values(
        // 10000 bytes at 4082: frames of 4082, 4082 and 1836 bytes.
        ModelCase{"s5120", 0x5120, Flow::SinglePass, 10000, 4082, 3, false},
        ModelCase{"s5120exact", 0x5120, Flow::SinglePass, 4082 * 2, 4082, 2, false},
        ModelCase{"s5230", 0x5230, Flow::SinglePass, 5000, 498, 11, false},
        ModelCase{"s5232", 0x5232, Flow::SinglePass, 4980, 498, 10, false},
        // 1,000,000 bytes at 498: two windows (0..1999, 2000..2007) and a 16-byte rest.
        ModelCase{"s5236", 0x5236, Flow::Windowed5236, 1000000, 498, 2009, false},
        ModelCase{"s5238", 0x5238, Flow::Windowed, 1000000, 498, 2009, true},
        ModelCase{"s5240", 0x5240, Flow::Windowed, 1000000, 498, 2009, true},
        ModelCase{"s5244", 0x5244, Flow::Windowed, 1000000, 498, 2009, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- faults of the device ----

struct FaultCase {
    // Becomes part of the test name, so it must be unique within the suite.
    const char* name;
    int pid;
    Flow flow;
    // Decides which replies exist. 1000000 bytes are 2009 frames and cross the window limit of
    // 2000, so reply 2 arrives in the middle of the transfer; 30000 bytes are 61 frames and fit in
    // one window.
    size_t fileSize;
    // Replies are counted from 1 in the order the device gives them. In the single-pass flow 1
    // answers the control frame, 2 the verification and 3 the installation; in the 0x5236 cases of
    // one window 2 answers the window and 3 the update.
    LegacyOtaDevice::Faults faults;
    int result;
    // Log texts that must all appear. They tie the failure to its step, since the result code
    // alone is the same for each failing case. An empty list checks the result only.
    std::vector<std::string> lines;
};

// Starts from the default Faults and lets the setter change the fields it names, so each table
// entry shows just its own fault. The table's generic lambdas are instantiated for Faults& by the
// conversion to std::function.
LegacyOtaDevice::Faults faults(std::function<void(LegacyOtaDevice::Faults&)> set)
{
    LegacyOtaDevice::Faults f;
    set(f);
    return f;
}

class LegacyFault : public ::testing::TestWithParam<FaultCase> {};

// Runs one fault and checks that the update ends once, with the expected code, the expected log
// lines and no leftover running state.
TEST_P(LegacyFault, EndsWithTheExpectedResult)
{
    const FaultCase& c = GetParam();
    hxtest::TempDir dir;
    const std::string file = firmware(c.fileSize);
    const std::string path = dir.write("fw.bin", file);
    LegacyOtaDevice::Config config;
    config.flow = c.flow;
    config.faults = c.faults;
    Bench bench(config, c.pid, timingFor(c.pid, c.fileSize));
    bench.flow.setUpgradVersion("1.2.3", "1.2.4", "");
    bench.flow.setProgressTimeLen(160);
    ASSERT_TRUE(bench.flow.start(path, bench.rec.progress(), bench.rec.result()));
    ASSERT_EQ(bench.rec.waitResult(), c.result) << bench.rec.dump();
    // waitResult() proves that a result came; this proves that no second one had followed by now.
    EXPECT_EQ(bench.rec.results().size(), 1u);
    for (const auto& line : c.lines)
        EXPECT_TRUE(bench.rec.hasLine(line)) << line << "\n" << bench.rec.dump();
    auto progress = bench.rec.progressValues();
    // A case expected to recover must meet the same standard as an undisturbed run, including the
    // exact image, so a retry that loses or doubles data is noticed.
    if (c.result == HXOTA::kResultSuccess) {
        expectCleanSuccess(bench.rec);
        EXPECT_EQ(bench.device.image(), std::vector<uint8_t>(file.begin(), file.end()));
    } else {
        // A failed update must not have shown 100, or the user would see a finished bar before the
        // failure.
        EXPECT_EQ(std::count(progress.begin(), progress.end(), 100), 0);
    }
    EXPECT_FALSE(bench.flow.isOtaing());
    EXPECT_FALSE(bench.rec.badPercent());
}

// Several cases come in pairs that mark a limit. For 0x5236, 60 refused frames are still repeated
// while 100 exhaust the budget. For 0x5244, 7 refusals pass while endless ones time out. A lost
// control reply fails 0x5120 but is retried by 0x5236. When 0x5120 falls silent after 4 of its 10
// frames, the loss shows at the verification, not during the transfer. In the last case the device
// asks after two windows for one frame back: 4000 - 1 gives index 3999.
INSTANTIATE_TEST_SUITE_P(
    Faults, LegacyFault,
    ::testing::Values(
        // A dropped reply.
        FaultCase{"s5120ControlReplyDropped", 0x5120, Flow::SinglePass, 10000,
                  faults([](auto& f) { f.dropReply = 1; }), HXOTA::kResultFailure, {"Read cmd"}},
        FaultCase{"s5120VerifyReplyDropped", 0x5120, Flow::SinglePass, 10000,
                  faults([](auto& f) { f.dropReply = 2; }), HXOTA::kResultFailure, {"File verification fail!"}},
        FaultCase{"s5120InstallReplyDropped", 0x5120, Flow::SinglePass, 10000,
                  faults([](auto& f) { f.dropReply = 3; }), HXOTA::kResultFailure, {"Install fail!"}},
        FaultCase{"s5236ControlReplyDroppedIsRetried", 0x5236, Flow::Windowed5236, 30000,
                  faults([](auto& f) { f.dropReply = 1; }), HXOTA::kResultSuccess,
                  {"read package start index failed", "try count 2"}},
        FaultCase{"s5238WindowReplyDropped", 0x5238, Flow::Windowed, 1000000,
                  faults([](auto& f) { f.dropReply = 2; }), HXOTA::kResultFailure, {"Send package error!"}},
        FaultCase{"s5236WindowReplyDropped", 0x5236, Flow::Windowed5236, 1000000,
                  faults([](auto& f) { f.dropReply = 2; }), HXOTA::kResultFailure,
                  {"read current package index failed", "Write package error!"}},
        FaultCase{"s5236UpdateReplyDropped", 0x5236, Flow::Windowed5236, 30000,
                  faults([](auto& f) { f.dropReply = 3; }), HXOTA::kResultFailure, {"Update fail!"}},
        // A corrupted reply.
        FaultCase{"s5120ControlReplyCorrupted", 0x5120, Flow::SinglePass, 10000,
                  faults([](auto& f) { f.corruptReply = 1; }), HXOTA::kResultFailure,
                  {"CRC error!", "Read data is invalid!"}},
        FaultCase{"s5236ControlReplyCorruptedIsRetried", 0x5236, Flow::Windowed5236, 30000,
                  faults([](auto& f) { f.corruptReply = 1; }), HXOTA::kResultSuccess, {"CRC error!", "try count 2"}},
        FaultCase{"s5240WindowReplyCorrupted", 0x5240, Flow::Windowed, 1000000,
                  faults([](auto& f) { f.corruptReply = 2; }), HXOTA::kResultFailure,
                  {"CRC error!", "Send package error!"}},
        FaultCase{"s5244VerifyFails", 0x5244, Flow::Windowed, 20000,
                  faults([](auto& f) { f.failVerify = true; }), HXOTA::kResultFailure, {"Process fail!"}},
        // Noise in front of a reply: skipped by the scanning form, refused by the single form.
        FaultCase{"s5238NoiseBeforeReplies", 0x5238, Flow::Windowed, 1000000,
                  faults([](auto& f) { f.noiseBytes = 5; }), HXOTA::kResultSuccess, {"readPayload cmd"}},
        FaultCase{"s5120NoiseBeforeReply", 0x5120, Flow::SinglePass, 10000,
                  faults([](auto& f) { f.noiseBytes = 3; }), HXOTA::kResultFailure, {"Response head error!"}},
        // A device that stops in the middle of a window.
        FaultCase{"s5238SilentMidWindow", 0x5238, Flow::Windowed, 1000000,
                  faults([](auto& f) { f.silentAfterFrames = 1000; }), HXOTA::kResultFailure, {"Send package error!"}},
        FaultCase{"s5120SilentMidTransfer", 0x5120, Flow::SinglePass, 40000,
                  faults([](auto& f) { f.silentAfterFrames = 4; }), HXOTA::kResultFailure, {"File verification fail!"}},
        FaultCase{"s5240RefusesMidWindow", 0x5240, Flow::Windowed, 1000000,
                  faults([](auto& f) { f.refuseFromFrame = 700; }), HXOTA::kResultFailure, {"Send package error!"}},
        FaultCase{"s5244RepeatsRefusedFrames", 0x5244, Flow::Windowed, 100000,
                  faults([](auto& f) { f.refuseFromFrame = 50; f.refuseCount = 7; }), HXOTA::kResultSuccess, {}},
        FaultCase{"s5244GivesUpOnADeadLink", 0x5244, Flow::Windowed, 100000,
                  faults([](auto& f) { f.refuseFromFrame = 50; }), HXOTA::kResultFailure,
                  {"sendOtaPackage timeout", "Send package error!"}},
        FaultCase{"s5236RepeatsWithinItsBudget", 0x5236, Flow::Windowed5236, 100000,
                  faults([](auto& f) { f.refuseFromFrame = 50; f.refuseCount = 60; }), HXOTA::kResultSuccess, {}},
        FaultCase{"s5236BudgetUsedUp", 0x5236, Flow::Windowed5236, 100000,
                  faults([](auto& f) { f.refuseFromFrame = 50; f.refuseCount = 100; }), HXOTA::kResultFailure,
                  {"sendOtaPackage error package return", "Write package error!"}},
        // A device that asks for frames again.
        FaultCase{"s5238AsksForFramesAgain", 0x5238, Flow::Windowed, 1500000,
                  faults([](auto& f) { f.repeatAfterWindow = 1; f.repeatBack = 500; }), HXOTA::kResultSuccess, {}},
        FaultCase{"s5236AsksForFramesAgain", 0x5236, Flow::Windowed5236, 2500000,
                  faults([](auto& f) { f.repeatAfterWindow = 2; f.repeatBack = 1; }), HXOTA::kResultSuccess,
                  {"current package index:3999"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the order of the frames, which the image alone can't show: a flow that ignored the
// device's index could not produce this sequence.
TEST(LegacyWindows, RepeatedFramesFollowTheDevicesIndex)
{
    hxtest::TempDir dir;
    const std::string file = firmware(1500000);
    LegacyOtaDevice::Config config;
    config.flow = Flow::Windowed;
    config.faults.repeatAfterWindow = 1;
    // After the first window, frames 0 to 1999, the device asks to go on from 2000 - 500 = 1500.
    config.faults.repeatBack = 500;
    Bench bench(config, 0x5238, kLarge);
    ASSERT_TRUE(bench.flow.start(dir.write("fw.bin", file), bench.rec.progress(), bench.rec.result()));
    ASSERT_EQ(bench.rec.waitResult(), HXOTA::kResultSuccess) << bench.rec.dump();
    auto order = bench.device.frameOrder();
    // Guards the indexing below, which would otherwise read past the end after a short transfer.
    ASSERT_GT(order.size(), 2500u);
    EXPECT_EQ(order[1999], 1999u);
    EXPECT_EQ(order[2000], 1500u); // the second window starts where the device asked
    // 1500000 bytes at 498 are 3013 frames; frames 1500 to 1999 go out a second time, which adds
    // 500.
    EXPECT_EQ(order.size(), 3013u + 500u);
}

// The first reply of the device may name a start index other than 0, and the flow must send from
// there on.
TEST(LegacyWindows, ResumesFromTheIndexOfTheFirstReply)
{
    hxtest::TempDir dir;
    const std::string file = firmware(2000000);
    LegacyOtaDevice::Config config;
    config.flow = Flow::Windowed5236;
    // Stands for a device that already holds frames 0 to 1199.
    config.startIndex = 1200;
    Bench bench(config, 0x5236, kLarge);
    ASSERT_TRUE(bench.flow.start(dir.write("fw.bin", file), bench.rec.progress(), bench.rec.result()));
    ASSERT_EQ(bench.rec.waitResult(), HXOTA::kResultSuccess) << bench.rec.dump();
    auto order = bench.device.frameOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), 1200u);
    // The window counts 2000 frames from the start index and not from 0: 1200 + 1999 = 3199.
    EXPECT_EQ(order[1999], 3199u);
    // One attempt line means that the index was taken from the first reply without a retry.
    EXPECT_EQ(bench.rec.countLines("try count "), 1);
    auto image = bench.device.image();
    // Skips the first 1200 * 498 = 597600 bytes, which were not sent in this run. The cast makes
    // the file bytes unsigned; compared as signed char, values from 0x80 up would not match the
    // image.
    EXPECT_TRUE(std::equal(image.begin() + 1200 * 498, image.end(),
                           reinterpret_cast<const uint8_t*>(file.data()) + 1200 * 498));
}

// ---- stop during every phase ----

struct StopCase {
    const char* name;
    int pid;
    Flow flow;
    // Log text to wait for before stopping. An empty string means stopping right after start()
    // returns; a null pointer is not allowed, since the first character is read.
    const char* phaseLine;
    // Keeps the device busy verifying, so that stop() lands inside that phase and not after it.
    int verifyDelayMs;
};

class LegacyStop : public ::testing::TestWithParam<StopCase> {};

// Stops an update in a chosen phase, then runs a second one on the same flow object. The second
// must succeed, and the first must stay silent all the while.
TEST_P(LegacyStop, SilencesTheUpdateAndTheNextStartSucceeds)
{
    const StopCase& c = GetParam();
    hxtest::TempDir dir;
    const std::string file = firmware(300000);
    const std::string path = dir.write("fw.bin", file);
    LegacyOtaDevice::Config config;
    config.flow = c.flow;
    config.verifyDelayMs = c.verifyDelayMs;
    auto device = std::make_shared<LegacyOtaDevice>(config);
    auto current = device;
    std::mutex deviceMutex;
    // Returns a copy of the shared pointer taken under the lock. A read or write still running in
    // the stopped worker thus keeps its own device alive when current is replaced.
    auto pick = [&] {
        std::lock_guard<std::mutex> lock(deviceMutex);
        return current;
    };
    HXOTAFlow flow([&](const uint8_t* d, int n) { return pick()->write(d, n); },
                   [&](uint8_t* b, int cap, int t) { return pick()->read(b, cap, t); }, 0x4B5D, c.pid);
    flow.setTiming({0.01, 0.01});
    flow.setProgressTimeLen(200);
    hxtest::OtaRecorder first;
    ASSERT_TRUE(flow.start(path, first.progress(), first.result()));
    // Tests the first character, so the empty phaseLine skips the wait.
    if (*c.phaseLine) {
        ASSERT_TRUE(first.waitLine(c.phaseLine)) << first.dump();
    }
    flow.stop();
    EXPECT_FALSE(flow.isOtaing());
    // Taken after stop() has returned. Anything the first recorder gets later raises its size and
    // fails the comparison at the end.
    const size_t silencedAt = first.size();

    {
        // The lock is needed because the stopped worker may still be calling pick(). The fresh
        // device has seen no frames, so the first update can't contribute to the image checked
        // below.
        std::lock_guard<std::mutex> lock(deviceMutex);
        current = std::make_shared<LegacyOtaDevice>(flowConfig(c.flow));
    }
    hxtest::OtaRecorder second;
    flow.setTiming(kFast);
    flow.setProgressTimeLen(200);
    ASSERT_TRUE(flow.start(path, second.progress(), second.result()));
    ASSERT_EQ(second.waitResult(), HXOTA::kResultSuccess) << second.dump();
    // Checked after the whole second update, which gives a late report of the first one time to
    // show up.
    EXPECT_EQ(first.size(), silencedAt) << "the stopped update reported after stop";
    // A stop is not reported as a result, neither success nor failure.
    EXPECT_TRUE(first.results().empty());
    EXPECT_EQ(pick()->image(), std::vector<uint8_t>(file.begin(), file.end()));
}

// The frame numbers follow from 300000 bytes: at 498 there are 603 frames, so 300 is about
// halfway; at 4082 there are 74, so index 73 is the last one and the stop falls into the
// verification, held up for 5000 ms.
INSTANTIATE_TEST_SUITE_P(
    Phases, LegacyStop,
    ::testing::Values(StopCase{"s5238StartWait", 0x5238, Flow::Windowed, "", 0},
                      StopCase{"s5238BeforeControl", 0x5238, Flow::Windowed, "start ota", 0},
                      StopCase{"s5238Transfer", 0x5238, Flow::Windowed, "frame index: 300", 0},
                      StopCase{"s5238Verify", 0x5238, Flow::Windowed, "start getInstallResult", 5000},
                      StopCase{"s5238Restart", 0x5238, Flow::Windowed, "verication Elapsed", 0},
                      StopCase{"s5120Transfer", 0x5120, Flow::SinglePass, "frame index: 20", 0},
                      StopCase{"s5120Verify", 0x5120, Flow::SinglePass, "frame index: 73 ", 5000},
                      StopCase{"s5120Restart", 0x5120, Flow::SinglePass, "verication2 Elapsed", 0},
                      StopCase{"s5236Transfer", 0x5236, Flow::Windowed5236, "frame index: 10", 0},
                      StopCase{"s5236UpdateWait", 0x5236, Flow::Windowed5236, "start get update result", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows that stop() ends the sending itself and not just the reporting.
TEST(LegacyStopTransfer, SendsNoFrameAfterStop)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("fw.bin", firmware(300000));
    Bench bench(flowConfig(Flow::Windowed), 0x5244);
    ASSERT_TRUE(bench.flow.start(path, bench.rec.progress(), bench.rec.result()));
    // Frame 100 of 603 makes sure that the transfer is under way and far from its end.
    ASSERT_TRUE(bench.rec.waitLine("frame index: 100"));
    bench.flow.stop();
    const size_t framesAtStop = bench.device.frameOrder().size();
    // A new start waits for the stopped worker; by then the stopped transfer has ended, having
    // sent at most the frame it was writing.
    hxtest::OtaRecorder again;
    // With waits at full length the new update is still in its opening wait when the frames are
    // counted, so its own frames don't blur the count.
    bench.flow.setTiming({1.0, 1.0});
    ASSERT_TRUE(bench.flow.start(path, again.progress(), again.result()));
    EXPECT_LE(bench.device.frameOrder().size(), framesAtStop + 1);
    // Ends the second update early; its outcome is not part of the test.
    bench.flow.stop();
}

// ---- the mended faults ----

TEST(LegacyPacing, ARunOutPaceHoldsAt99AndDoesNotCutTheTransfer)
{
    hxtest::TempDir dir;
    const std::string file = firmware(60000);
    LegacyOtaDevice::Config config;
    config.faults.writeDelayUs = 2000; // a slow link: 121 frames of 2 ms
    Bench bench(config, 0x5230);
    bench.flow.setProgressTimeLen(1); // 1 ms of scaled pacing: used up before the transfer
    ASSERT_TRUE(bench.flow.start(dir.write("fw.bin", file), bench.rec.progress(), bench.rec.result()));
    ASSERT_EQ(bench.rec.waitResult(), HXOTA::kResultSuccess) << bench.rec.dump();
    EXPECT_EQ(bench.device.image(), std::vector<uint8_t>(file.begin(), file.end()));
    auto progress = bench.rec.progressValues();
    // 99 must show up: the time is spent long before the roughly 242 ms the frames need, and the
    // bar has to wait there for the real end.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 99), progress.end());
    EXPECT_EQ(progress.back(), 100);
}

// Notes the pacing time each update starts with.
class Recording5120 : public HXOTA::OTACtrl5120 {
public:
    using OTACtrl5120::OTACtrl5120;
    // Holds one entry for each pacing start inside prepare(); read it after the controller is shut
    // down.
    std::vector<int> startTimes;

protected:
    // The flag surrounds the base call, so that the override of startProgressPacing() can tell
    // starts made by prepare() from those made later in the update.
    bool prepare() override
    {
        m_inPrepare = true;
        bool ok = OTACtrl5120::prepare();
        m_inPrepare = false;
        return ok;
    }
    void startProgressPacing(int startPercent) override
    {
        if (m_inPrepare)
            startTimes.push_back(m_remainingMs);
        OTACtrl5120::startProgressPacing(startPercent);
    }

private:
    bool m_inPrepare = false;
};

// Runs two updates on one controller. If the remaining time of the first were carried over, the
// second would start with less.
TEST(LegacyPacing, EveryUpdateStartsFromTheModelsDuration)
{
    hxtest::TempDir dir;
    const std::string path = dir.write("fw.bin", firmware(9000));
    auto device = std::make_shared<LegacyOtaDevice>(LegacyOtaDevice::Config{});
    // The lambdas refer to the local device, which is declared before the controller and so is
    // destroyed after it.
    auto ctrl = HXOTA::makeController<Recording5120>(
        [&](const uint8_t* d, int n) { return device->write(d, n); },
        [&](uint8_t* b, int c, int t) { return device->read(b, c, t); });
    ctrl->setTiming(kFast);
    ctrl->setUpgradVersion("1.2.3", "1.2.4", "");
    ctrl->setFilePaths({{"1", path}});
    for (int run = 0; run < 2; ++run) {
        hxtest::OtaRecorder rec;
        ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
        ASSERT_EQ(rec.waitResult(), HXOTA::kResultSuccess) << rec.dump();
    }
    // Brings the controller to rest before startTimes is read.
    ctrl->shutdown();
    // Needed before indexing, and shows that both runs have passed through prepare().
    ASSERT_GE(ctrl->startTimes.size(), 2u);
    EXPECT_EQ(ctrl->startTimes[0], 150000);
    EXPECT_EQ(ctrl->startTimes.back(), 150000);
}

// ---- the facade ----

TEST(LegacyFacade, PathFormReplacesTheFileMap)
{
    // The two files differ in size and seed, so the image on the device tells without doubt which
    // one was sent.
    hxtest::TempDir dir;
    const std::string wanted = firmware(5000, 1);
    const std::string other = dir.write("other.bin", firmware(7000, 2));
    Bench bench(LegacyOtaDevice::Config{}, 0x5120);
    // Set before start() and under another file; the path given to start() has to win.
    bench.flow.setFilePaths({{"0", other}});
    ASSERT_TRUE(bench.flow.start(dir.write("fw.bin", wanted), bench.rec.progress(), bench.rec.result()));
    ASSERT_EQ(bench.rec.waitResult(), HXOTA::kResultSuccess);
    EXPECT_EQ(bench.device.image(), std::vector<uint8_t>(wanted.begin(), wanted.end()));
}

// A second start() during an update returns false but still takes over the callbacks, so the
// result goes to the late recorder.
TEST(LegacyFacade, StartWhileRunningIsRefusedAndTheUpdateGoesOn)
{
    hxtest::TempDir dir;
    const std::string file = firmware(300000);
    LegacyOtaDevice::Config config;
    config.flow = Flow::Windowed;
    Bench bench(config, 0x5240);
    const std::string path = dir.write("fw.bin", file);
    ASSERT_TRUE(bench.flow.start(path, bench.rec.progress(), bench.rec.result()));
    // Makes sure that the first update is running before the second start is tried.
    ASSERT_TRUE(bench.rec.waitLine("start ota"));
    hxtest::OtaRecorder late;
    EXPECT_FALSE(bench.flow.start(dir.write("other.bin", firmware(10)), late.progress(), late.result()));
    EXPECT_TRUE(late.hasLine("It is otaing!"));
    // The running update now reports to the new callbacks and still ends well.
    EXPECT_EQ(late.waitResult(), HXOTA::kResultSuccess) << late.dump();
    // The first recorder gets no result, because its callbacks were replaced before the end.
    EXPECT_TRUE(bench.rec.results().empty());
    // The image is still the first file; the 10-byte file of the refused start left no trace.
    EXPECT_EQ(bench.device.image(), std::vector<uint8_t>(file.begin(), file.end()));
}

// start() accepts a path it can't open and returns true; the failure arrives through the result
// callback.
TEST(LegacyFacade, MissingFileFails)
{
    Bench bench(LegacyOtaDevice::Config{}, 0x5120);
    ASSERT_TRUE(bench.flow.start("/nonexistent/fw.bin", bench.rec.progress(), bench.rec.result()));
    EXPECT_EQ(bench.rec.waitResult(), HXOTA::kResultFailure);
    EXPECT_TRUE(bench.rec.hasLine("Can not open /nonexistent/fw.bin"));
}

// Built without transport callbacks, the flow still starts. The log line names the control frame
// as the step that fails.
TEST(LegacyFacade, EmptyTransportFailsAtTheFirstWrite)
{
    hxtest::TempDir dir;
    HXOTAFlow flow(0x4B5D, 0x5120);
    flow.setTiming(kFast);
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(flow.start(dir.write("fw.bin", firmware(100)), rec.progress(), rec.result()));
    EXPECT_EQ(rec.waitResult(), HXOTA::kResultFailure);
    EXPECT_TRUE(rec.hasLine("sendOTAControl"));
}

// For a product without a controller every call has to return quietly: false from the queries, no
// callback, and a stop() with nothing to stop.
TEST(LegacyFacade, UnknownProductHasNoController)
{
    HXOTAFlow flow(0x4B5D, 0x1234);
    hxtest::OtaRecorder rec;
    EXPECT_FALSE(flow.start("/tmp/x", rec.progress(), rec.result()));
    EXPECT_FALSE(flow.isOtaing());
    EXPECT_FALSE(flow.needUpgrade("1.0.0", "2.0.0"));
    flow.stop();
    EXPECT_EQ(rec.size(), 0u);
}

// A copy shares the controller instead of getting its own: the update started through the copy is
// seen and stopped through the original.
TEST(LegacyFacade, CopiesDriveTheSameController)
{
    hxtest::TempDir dir;
    LegacyOtaDevice::Config config;
    config.flow = Flow::Windowed;
    Bench bench(config, 0x5238);
    // Built with ids of 0 on purpose to show that the assignment replaces whatever controller the
    // object had.
    HXOTAFlow copy(0, 0);
    copy = bench.flow;
    ASSERT_TRUE(copy.start(dir.write("fw.bin", firmware(100000)), bench.rec.progress(), bench.rec.result()));
    EXPECT_TRUE(bench.flow.isOtaing());
    bench.flow.stop();
    EXPECT_FALSE(copy.isOtaing());
}

} // namespace
