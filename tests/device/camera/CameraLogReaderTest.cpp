/*
 * Reads a camera log over an emulated serial link and checks the text and status that
 * CameraLogReader hands to its callback. A script tells the emulator how to answer: which log to
 * send, in what piece size, and where to stop or stay silent. It is set before the read starts,
 * after which the test waits for the answer and, where it matters, looks through the received
 * frames for the end request.
 */
#include <HXDevice/CameraLogReader.h>

#include <hxtest/LogCapture.h>

#include "SerialTestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// Keeps the callback's result for the test thread. The text is copied, so it does not depend on
// the pointer later, and a separate flag tells a null pointer from an empty text.
struct Answer {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    int status = -1;
    bool hasText = false;
    std::string text;
    void set(int s, const char* t)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
        status = s;
        hasText = t != nullptr;
        text = t ? t : "";
        cv.notify_all();
    }
    bool wait(int count = 1)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return calls >= count; });
    }
};

// The member order matters: the reader takes its logger from `log` while it is being built, so
// `log` has to come first. It also outlives the reader, as members are destroyed in reverse order.
struct ReaderBed {
    SerialBed serial;
    hxtest::LogCapture log;
    CameraLogReader reader{0x4B5D, 0x5236, log.logger()};
    ReaderBed() { serial.attach(reader.link()); }
    void read(Answer& answer)
    {
        // The answer is captured by reference, so it has to stay alive until the callback has run;
        // a test that starts a read must wait for it before leaving.
        reader.readLog([&answer](int s, const char* t) { answer.set(s, t); });
    }
};

// The end request reaches the emulator through the pty after the answer may already be out.
bool sentEnd(hxemu::Camera5236SerialEmulator& emu)
{
    // The result of the wait is not used: the search through the frames decides, and it also
    // checks the payload, a single byte 1.
    emu.waitFor(0x804, 5000);
    for (const auto& f : emu.frames())
        if (f.command == 0x804 && f.payload == std::vector<uint8_t>{0x01})
            return true;
    return false;
}

} // namespace

TEST(CameraLogReader, CollectsThePiecesIntoOneText)
{
    ReaderBed bed;
    auto script = hxemu::Camera5236SerialEmulator::Script();
    script.log = "line one\nline two\nline three, the last\n";
    // Seven bytes do not line up with the text lines, the first of which has nine, so pieces break
    // in the middle of lines.
    script.pieceSize = 7;
    bed.serial.emulator.setScript(script);
    Answer answer;
    bed.read(answer);
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.text, script.log);
    EXPECT_TRUE(sentEnd(bed.serial.emulator));
    EXPECT_EQ(bed.serial.emulator.badFrames(), 0);
    EXPECT_TRUE(bed.log.contains(std::string(54, '=')));
}

TEST(CameraLogReader, FailuresGiveStatusOne)
{
    // All three cases end with status 1, and the text pointer tells them apart: an announced empty
    // log still comes with a text, the other two with null.
    struct Case {
        const char* name;
        bool answer;
        bool empty;
        int pieces;
        bool textExpected;
    } cases[] = {
        {"silent camera", false, false, -1, false},
        {"empty log", true, true, -1, true},
        {"status but no piece", true, false, 0, false},
    };
    for (const auto& c : cases) {
        ReaderBed bed;
        auto script = hxemu::Camera5236SerialEmulator::Script();
        script.answerLogStart = c.answer;
        script.announceEmptyLog = c.empty;
        script.piecesToSend = c.pieces;
        bed.serial.emulator.setScript(script);
        Answer answer;
        bed.read(answer);
        ASSERT_TRUE(answer.wait()) << c.name;
        EXPECT_EQ(answer.status, 1) << c.name;
        EXPECT_EQ(answer.hasText, c.textExpected) << c.name;
        // The end request is only looked for where the camera announced a log with content, even
        // if no piece followed.
        if (c.answer && !c.empty) {
            EXPECT_TRUE(sentEnd(bed.serial.emulator)) << c.name;
        }
    }
}

TEST(CameraLogReader, PiecesThatStopEarlyStillGiveTheText)
{
    ReaderBed bed;
    auto script = hxemu::Camera5236SerialEmulator::Script();
    script.log = "0123456789abcdef";
    script.pieceSize = 4;
    // Two pieces of four bytes are half of the 16-byte log. What has arrived counts as success, so
    // the status is 0 and the text is "01234567".
    script.piecesToSend = 2;
    bed.serial.emulator.setScript(script);
    Answer answer;
    bed.read(answer);
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.text, "01234567");
}

TEST(CameraLogReader, SecondReadWhileOneRunsIsRefusedAtOnce)
{
    ReaderBed bed;
    Answer first, second;
    bed.read(first);
    bed.read(second);
    // The refusal comes on this thread, before the running read ends.
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.status, 1);
    EXPECT_FALSE(second.hasText);
    // The refusal must not disturb the running read, which still ends with status 0.
    ASSERT_TRUE(first.wait());
    EXPECT_EQ(first.status, 0);
}

TEST(CameraLogReader, NoPortGivesStatusOne)
{
    ReaderBed bed;
    // Replaces the location after the bed has attached the link. No port is found there, so the
    // read fails before any log is fetched.
    bed.reader.link().setLocationPath("9.9");
    Answer answer;
    bed.read(answer);
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.status, 1);
    EXPECT_TRUE(bed.log.contains("the CDC port was not found"));
}

TEST(CameraLogReader, LargeLogGrowsWithoutLosingBytes)
{
    ReaderBed bed;
    auto script = hxemu::Camera5236SerialEmulator::Script();
    std::string big;
    // At 4000 bytes a piece this makes at least 300 pieces. The running number in each line makes
    // a lost or swapped piece visible.
    for (int i = 0; big.size() < 1200000; ++i)
        big += "log line " + std::to_string(i) + "\n";
    script.log = big;
    script.pieceSize = 4000;
    bed.serial.emulator.setScript(script);
    Answer answer;
    bed.read(answer);
    ASSERT_TRUE(answer.wait());
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.text.size(), big.size());
    // Compared as a plain condition, so a failure does not print more than a million bytes twice;
    // the size check before it gives the readable hint.
    EXPECT_TRUE(answer.text == big);
}
