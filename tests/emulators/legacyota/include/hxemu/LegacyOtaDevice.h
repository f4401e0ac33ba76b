#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace hxemu {

// A device that takes its firmware as legacy frames: a control frame, data frames with a 32-bit
// index, and replies 09 FF with a reply kind and a 32-bit value. It decodes what arrives byte by
// byte, keeps the image it receives, and answers as the device models do:
//  - single pass: kind 2 after the control frame, kind 4 (verified) and kind 6 (installed) after
//    the last frame;
//  - windowed: kind 2 after the control frame and after every window of 2000 frames with the
//    frame to go on from, kind 5 (verified) after the last frame, and for the 5236 also kind 7.
// The models of the program's serial update (Model other than Generic) have their own control
// frame variants and reply tables (sub-commands 2, 4, 5, 6):
//  - Camera5240 and VideoBar5244: 4 (accepted) and 2 after the control frame; 5 and 2 after
//    every window; 5 (verified) and 6 (the two result codes) after the last frame;
//  - Speakerphone: control byte 9 00 (update) or 01 (abandon); 4 and 2 after the control frame,
//    2 after every window, then 5 (install progress 50, 100) and 6 (install result);
//  - Webcam: control kind 1F and window 1000; 2 (frame 0) after the control frame, the whole
//    package in one pass, then 5 (verified).
// A control frame with file size 0 and frame count 0 (or a speakerphone's byte 9 01) is an
// abandon frame: counted, not answered.
class LegacyOtaDevice {
public:
    using Clock = std::chrono::steady_clock;
    enum class Flow { SinglePass, Windowed, Windowed5236 };
    enum class Model { Generic, Camera5240, VideoBar5244, Speakerphone, Webcam };

    struct Faults {
        int dropReply = 0;            // the nth reply (1-based) is never sent
        int corruptReply = 0;         // the nth reply goes out with a wrong checksum
        int silentAfterFrames = -1;   // after this many data frames: takes writes, answers nothing
        int refuseFromFrame = -1;     // from this data-frame write on, writes fail
        int refuseCount = 0;          // how many writes are refused (0: all of them)
        int repeatAfterWindow = 0;    // after the nth window, ask again from repeatBack frames back
        uint32_t repeatBack = 0;
        int noiseBytes = 0;           // junk in front of every reply
        int writeDelayUs = 0;         // every data-frame write takes this long (a slow link)
        bool failVerify = false;      // the verify reply carries value 0
        bool rejectControl = false;   // models: sub-command 4 with 0 after the control frame
        bool failInstall = false;     // Speakerphone: sub-command 6 with 0
        uint8_t resultCode0 = 0;      // Camera5240 / VideoBar5244: the codes of sub-command 6
        uint8_t resultCode1 = 0;
    };
    struct Config {
        Flow flow = Flow::SinglePass;
        Model model = Model::Generic; // a model sets its own flow
        uint32_t windowFrames = 2000;
        uint32_t startIndex = 0;      // the frame named in the reply to the control frame
        int verifyDelayMs = 0;
        int installDelayMs = 0;
        Faults faults;
    };

    explicit LegacyOtaDevice(Config config);

    int write(const uint8_t* data, int length);
    int read(uint8_t* buffer, int capacity, int timeoutMs);

    // What the device received.
    std::vector<uint8_t> image() const;
    bool transferComplete() const;
    int controlFrames() const;
    uint32_t announcedPayload() const;
    uint32_t announcedFileSize() const;
    uint32_t announcedFrames() const;
    uint16_t announcedVersion() const;
    int abandonFrames() const;
    std::vector<uint32_t> frameOrder() const;
    std::vector<uint32_t> frameSizes() const; // payload bytes of each data frame, in order
    std::vector<std::string> errors() const;
    int repliesSent() const;

    // Builds a reply frame from its fields (09 FF 00, 00 01 07 kind, length, value, checksum).
    static std::vector<uint8_t> reply(uint8_t kind, uint32_t value);

private:
    struct Pending {
        Clock::time_point due;
        std::vector<uint8_t> bytes;
    };
    void onControl(const uint8_t* f, int n);
    bool modelControl(const uint8_t* f, int n);
    void onData(const uint8_t* f, int n);
    void windowDone(uint32_t end);
    void completed();
    void queueReply(uint8_t kind, uint32_t value, int delayMs = 0);
    void error(const std::string& text);

    Config m_config;
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Pending> m_replies;
    int m_repliesQueued = 0;
    int m_repliesSent = 0;

    int m_controlFrames = 0;
    int m_abandons = 0;
    uint32_t m_payload = 0;
    uint32_t m_fileSize = 0;
    uint32_t m_frames = 0;
    uint16_t m_version = 0;
    std::vector<uint8_t> m_image;
    std::vector<bool> m_have;
    std::vector<uint32_t> m_order;
    std::vector<uint32_t> m_sizes;
    std::vector<std::string> m_errors;
    uint32_t m_windowStart = 0;
    int m_windowsDone = 0;
    int m_dataWrites = 0;
    int m_refused = 0;
    bool m_complete = false;
};

} // namespace hxemu
