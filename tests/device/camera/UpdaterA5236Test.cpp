/*
 * Runs whole firmware updates of the 5236 and checks the result code, the packets sent and the
 * progress reported. Most tests use an UpdaterBed, where the updater talks to a serial emulator
 * whose script decides how the camera answers. The result comes back through a Result, which the
 * test waits on before it reads anything else. The last test replaces the port by a
 * ScriptedCamera, which ties each reply to a pause of the updater and so fixes the order of
 * events.
 */
#include <HXDevice/UpdaterA5236.h>

#include <hxtest/LogCapture.h>
#include <hxtest/TempDir.h>

#include "SerialTestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// Hands the result from the updater to the waiting test. The code starts at -100 so that a result
// never delivered cannot pass for a real one, and calls lets a test see that it came exactly once.
// wait() gives up after 20 seconds and then returns false.
struct Result {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    int code = -100;
    std::vector<int> progress;
    void set(int c)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
        code = c;
        cv.notify_all();
    }
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(20), [&] { return calls >= 1; });
    }
};

struct UpdaterBed {
    hxtest::TempDir dir;
    SerialBed serial;
    hxtest::LogCapture log;
    // The updater is declared last and so destroyed first, while the log, the serial bed and the
    // image folder it works with still exist.
    std::unique_ptr<UpdaterA5236> updater =
        std::make_unique<UpdaterA5236>(0x4B5D, 0x5236, "/dev/video4", log.logger());
    UpdaterBed()
    {
        serial.attach(updater->link());
        updater->setReturnCheck([] { return true; });
    }
    // The pattern repeats every 256 bytes, and 498 is not a multiple of that, so neighbouring
    // packets differ. Swapped or shifted packets therefore change the received image.
    std::string imageOf(size_t size)
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 31 + 7) & 0xFF);
        return dir.write("fw.img", bytes);
    }
    // The callbacks keep a reference to result, so it must outlive the update. The tests wait for
    // the result, or destroy the updater, before result goes out of scope.
    void run(const std::string& path, Result& result)
    {
        updater->update(path, "2.0.1", [&result](HXFirmwareUpdateErrorCode c, std::string) { result.set(c); },
                        [&result](int p) { result.progress.push_back(p); });
    }
};

} // namespace

TEST(UpdaterA5236, WritesTheWholeImageAndReportsSuccess)
{
    // 1000 bytes leave the third packet partly filled, while 1494 bytes fill three packets
    // exactly. Rounding up gives 3 both times: 1497 / 498 and 1991 / 498.
    for (size_t size : {size_t(1000), size_t(498 * 3)}) {
        UpdaterBed bed;
        const std::string path = bed.imageOf(size);
        Result result;
        bed.run(path, result);
        ASSERT_TRUE(result.wait());
        EXPECT_EQ(result.code, HXFirmwareUpdateSuccess) << size;
        EXPECT_EQ(bed.serial.emulator.announcedSize(), size);
        EXPECT_EQ(bed.serial.emulator.announcedPackets(), (size + 497) / 498);
        const auto image = bed.serial.emulator.image();
        const std::string text = hxtest::TempDir::read(path);
        const std::vector<uint8_t> file(text.begin(), text.end());
        // A data packet carries 498 bytes even when the file has fewer left, so the received image
        // may be longer than the file. Only the file's own length is compared.
        ASSERT_GE(image.size(), size);
        ASSERT_EQ(file.size(), size);
        const auto mismatch = std::mismatch(file.begin(), file.end(), image.begin());
        EXPECT_TRUE(mismatch.first == file.end()) << size << " first difference at " << (mismatch.first - file.begin());
        EXPECT_EQ(bed.serial.emulator.badFrames(), 0);
        ASSERT_FALSE(result.progress.empty());
        EXPECT_EQ(result.progress.front(), 1);
        EXPECT_EQ(result.progress.back(), 100);
        EXPECT_TRUE(std::is_sorted(result.progress.begin(), result.progress.end()));
    }
}

TEST(UpdaterA5236, CameraAnswersDecideTheResult)
{
    using Script = hxemu::Camera5236SerialEmulator::Script;
    // Each case edits a default script, so everything it leaves alone behaves normally. The 1200
    // byte image makes three packets, which means a first requested index of 99 lies past the end;
    // the update then has to go on to the verification instead of failing.
    struct Case {
        const char* name;
        void (*edit)(Script&);
        int expected;
    } cases[] = {
        {"no answer to start", [](Script& s) { s.answerStart = false; }, HXFirmwareUpdateFailed},
        {"image rejected", [](Script& s) { s.verification = 0; }, HXFirmwareUpdateFailed},
        {"no verification", [](Script& s) { s.verification = -1; }, HXFirmwareUpdateFailed},
        {"install error", [](Script& s) { s.installError = 3; }, HXFirmwareUpdateFailed},
        {"install failed", [](Script& s) { s.installResult = 0; }, HXFirmwareUpdateFailed},
        {"transfer errors", [](Script& s) { s.transferErrors = 1001; }, 5},
        {"index at the end", [](Script& s) { s.requestFirstIndex = 99; s.verification = 1; }, HXFirmwareUpdateSuccess},
    };
    for (const auto& c : cases) {
        UpdaterBed bed;
        Script script;
        c.edit(script);
        bed.serial.emulator.setScript(script);
        if (script.transferErrors > 0) {
            // The camera's error reports follow its answer to the start at once; on a slow
            // machine the updater could send all three packets before its receive task has
            // counted them. Its pauses wait until it has.
            const std::string counted = "transfer errors " + std::to_string(script.transferErrors);
            bed.updater->link().setSleepFunction([&bed, counted](std::chrono::milliseconds d) {
                // The wait applies only once the emulator has seen the start command and knows the
                // packet count, so earlier pauses pass straight through. It is bounded at 1000
                // rounds of 5 ms, after which the test goes on and fails on its result code
                // instead of hanging.
                for (int i = 0; i < 1000 && bed.serial.emulator.announcedPackets() > 0 && !bed.log.contains(counted); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                SerialBed::quickSleep(d);
            });
        }
        Result result;
        bed.run(bed.imageOf(1200), result);
        ASSERT_TRUE(result.wait()) << c.name;
        EXPECT_EQ(result.code, c.expected) << c.name;
    }
}

TEST(UpdaterA5236, LowerRequestedIndexResendsFromThere)
{
    // At the end of the first window the camera asks for packet 1995 again.
    UpdaterBed bed;
    hxemu::Camera5236SerialEmulator::Script script;
    script.resendAfter = 1999;
    script.resendFrom = 1995;
    bed.serial.emulator.setScript(script);
    Result result;
    // 2001 packets have the indices 0 to 2000, so one packet is left after the first 2000.
    const std::string path = bed.imageOf(498 * 2001);
    bed.run(path, result);
    ASSERT_TRUE(result.wait());
    EXPECT_EQ(result.code, HXFirmwareUpdateSuccess);
    std::vector<uint32_t> order;
    for (const auto& f : bed.serial.emulator.frames())
        if (f.command == 0x703)
            order.push_back(f.payload[0] | (f.payload[1] << 8));
    // The first 2000 sends are packets 0 to 1999. The request for 1995 then brings 1995 to 1999
    // once more, followed by packet 2000 for the first time, which makes six.
    ASSERT_EQ(order.size(), 2000u + 6u);
    EXPECT_EQ(order[1999], 1999u);
    EXPECT_EQ(std::vector<uint32_t>(order.begin() + 2000, order.end()),
              (std::vector<uint32_t>{1995, 1996, 1997, 1998, 1999, 2000}));
    // The five packets sent twice must not lengthen or shift the image. The comparison casts to
    // uint8_t because char may be signed, and bytes above 127 would otherwise never match.
    const auto image = bed.serial.emulator.image();
    const std::string text = hxtest::TempDir::read(path);
    EXPECT_TRUE(std::equal(text.begin(), text.end(), image.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
}

TEST(UpdaterA5236, FileAndPortFailures)
{
    {
        UpdaterBed bed;
        Result result;
        bed.run(bed.dir.file("missing.img"), result);
        ASSERT_TRUE(result.wait());
        EXPECT_EQ(result.code, HXFirmwareUpdateFileOpenFailed);
    }
    {
        UpdaterBed bed;
        // This replaces the path set by attach(). No listed port is at 7.7, so the search fails
        // and gives the general failure code, whereas the missing file above has a code of its
        // own.
        bed.updater->link().setLocationPath("7.7");
        Result result;
        bed.run(bed.imageOf(10), result);
        ASSERT_TRUE(result.wait());
        EXPECT_EQ(result.code, HXFirmwareUpdateFailed);
    }
}

TEST(UpdaterA5236, EmptyImageGoesStraightToVerification)
{
    UpdaterBed bed;
    Result result;
    bed.run(bed.imageOf(0), result);
    ASSERT_TRUE(result.wait());
    EXPECT_EQ(result.code, HXFirmwareUpdateSuccess);
    // No bytes round up to no packets, (0 + 497) / 498 = 0. The start command is still sent, but
    // no 0x703 frame may follow it.
    EXPECT_EQ(bed.serial.emulator.announcedPackets(), 0u);
    for (const auto& f : bed.serial.emulator.frames())
        EXPECT_NE(f.command, 0x703u);
}

TEST(UpdaterA5236, SecondUpdateIsRefusedAndDestructionStopsTheRunningOne)
{
    UpdaterBed bed;
    hxemu::Camera5236SerialEmulator::Script script;
    script.verification = -1; // the running update waits for a verdict
    bed.serial.emulator.setScript(script);
    Result first, second;
    bed.run(bed.imageOf(600), first);
    bed.run(bed.imageOf(600), second);
    // The second result is read without waiting, because the refusal has to come from within
    // update() itself. The first update must carry on undisturbed.
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.code, HXFirmwareUpdateFailed);
    // Waiting for a data packet makes sure that the first update is under way when the updater is
    // destroyed.
    ASSERT_TRUE(bed.serial.emulator.waitFor(0x703, 5000));
    bed.updater.reset();
    // The destructor has to deliver the closed result before it returns, since nothing waits for
    // it here.
    ASSERT_EQ(first.calls, 1);
    EXPECT_EQ(first.code, HXFirmwareUpdateDeviceClosed);
}

namespace {

// The camera's replies handed over in process, one chunk per pause of the updater.
struct ScriptedCamera {
    std::vector<std::vector<uint8_t>> chunks;
    size_t next = 0;
    std::vector<uint32_t> packets;
    void attach(UpdaterA5236& updater)
    {
        updater.link().setFrameWriter([this](const std::vector<uint8_t>& frame) {
            if (HXCamera::CameraSerialLink::commandOf(frame) == 0x703)
                packets.push_back(frame[9] | (frame[10] << 8) | (frame[11] << 16) | (uint32_t(frame[12]) << 24));
            return static_cast<int>(frame.size());
        });
        updater.link().setSleepFunction([this, &updater](std::chrono::milliseconds) {
            if (next < chunks.size())
                updater.handleDataReceived(chunks[next++]);
        });
        updater.setReturnCheck([] { return true; });
    }
    static std::vector<uint8_t> request(uint32_t index)
    {
        return hxemu::Camera5236SerialEmulator::reply(
            0x10702, {uint8_t(index), uint8_t(index >> 8), uint8_t(index >> 16), uint8_t(index >> 24)});
    }
};

} // namespace

TEST(UpdaterA5236, ProgressFollowsTheFurthestPacketAndStaysWithinRange)
{
    using Emulator = hxemu::Camera5236SerialEmulator;
    // Four packets: after packet 2 the camera asks for packet 0 again, after the resent packet 1
    // for an index far past the end.
    for (uint32_t pastEnd : {4u, 99u, 0x80000000u}) {
        hxtest::TempDir dir;
        const std::string path = dir.write("fw.img", std::string(498 * 3 + 1, '\x5A'));
        UpdaterA5236 updater(0x4B5D, 0x5236, "/dev/video4", nullptr);
        ScriptedCamera camera;
        // Chunks are matched to pauses by position, so a pause added to or removed from the
        // updater shifts all later replies. The first request starts the sending, the second
        // follows packet 2, and the one past the end follows the resent packet 1. The last two
        // replies let the update finish with success.
        camera.chunks = {{}, {}, ScriptedCamera::request(0), {}, {}, ScriptedCamera::request(0), {},
                         ScriptedCamera::request(pastEnd), {}, Emulator::reply(0x10705, {1}),
                         Emulator::reply(0x10707, {1})};
        camera.attach(updater);
        Result result;
        updater.update(path, "2.0.1", [&result](HXFirmwareUpdateErrorCode c, std::string) { result.set(c); },
                       [&result](int p) { result.progress.push_back(p); });
        ASSERT_TRUE(result.wait());
        EXPECT_EQ(result.code, HXFirmwareUpdateSuccess) << pastEnd;
        // Packet 3 is never sent, because the index past the end closes the packet phase after the
        // resent packet 1.
        EXPECT_EQ(camera.packets, (std::vector<uint32_t>{0, 1, 2, 0, 1})) << pastEnd;
        ASSERT_FALSE(result.progress.empty());
        EXPECT_EQ(result.progress.back(), 100);
        // Going back to packet 0 must not lower the reported progress, so it has to follow the
        // furthest packet reached and not the current one.
        EXPECT_TRUE(std::is_sorted(result.progress.begin(), result.progress.end())) << pastEnd;
        EXPECT_EQ(*std::max_element(result.progress.begin(), result.progress.end()), 100) << pastEnd;
        EXPECT_NE(std::find(result.progress.begin(), result.progress.end(), 55), result.progress.end())
            << "the packet phase ends at 55";
    }
}
