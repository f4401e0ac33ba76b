#pragma once
#include "OTACtrlBase.h"

#include <cstdint>
#include <vector>

namespace HXOTA {

// Controller of the devices that take their firmware as numbered legacy frames.
class OTACtrlLeagcy : public OTACtrlBase {
public:
    OTACtrlLeagcy(WriteFunction writeFn, ReadFunction readFn);
    ~OTACtrlLeagcy() override;

    uint32_t payloadSize() const { return m_payloadSize; }
    int framePauseUs() const { return m_framePauseUs; }

protected:
    // How the replies are read: one whole reply per read, or scanned for within a read.
    enum class ReplyForm { Single, Scanning };
    // What a windowed transfer does with a data frame the transport did not take.
    enum class FailedWrite { EndTransfer, Repeat, RepeatWithinBudget };
    struct WindowPolicy {
        int limitSec = 60;
        FailedWrite failedWrite = FailedWrite::EndTransfer;
        int writeBudget = 0;          // per window, RepeatWithinBudget only
        bool fullLastFrame = false;   // the last frame padded to the payload size
        bool indexLines = false;      // the lines of the 5236 about window indexes
    };

    void run() override;

    virtual bool loadFile(uint32_t& count);
    virtual bool sendControl(uint32_t count);
    virtual bool readReply(int& kind, uint32_t& value, int timeoutMs);
    virtual int parseReply(const uint8_t* bytes, int count, uint8_t* body, int capacity);
    virtual bool sendFrames(uint32_t start);
    virtual bool sendFrame(uint32_t index, const uint8_t* bytes, uint32_t count);
    virtual bool waitVerifyResult(int ms);
    virtual bool waitInstallResult(int ms);

    void setPacingPaused(bool paused);

    // Windows of 2000 frames; after each the device names the frame to go on from.
    bool sendFramesWindowed(uint32_t start, const WindowPolicy& policy);
    // Waits at most seconds for a reply of kind with value 1, reading every 10 ms.
    bool waitKindOne(int kind, int seconds, const char* label);
    // The procedure of 5238, 5240 and 5244.
    void runWindowed();
    // Ends the run: state, total time, finish.
    void endRun(int code, Clock::time_point started);

    uint32_t m_payloadSize = 4082;
    int m_framePauseUs = 100;
    std::vector<uint8_t> m_fileData;
    uint32_t m_fileSize = 0;
    int m_transferShare = 40;
    int m_marginSec = 5;
    int m_verifySec = 25;
    int m_installSec = 90;
    int m_restoreSec = 30;

    ReplyForm m_replyForm = ReplyForm::Single;
    bool m_logKindInRead = false;

private:
    bool readSingle(int& kind, uint32_t& value, int timeoutMs);
    bool readScanning(int& kind, uint32_t& value, int timeoutMs);
    bool takeBody(const uint8_t* body, int n, int& kind, uint32_t& value);
    // Reads, until ms have passed, for a reply of kind wanted with value 1; pauseFirst sleeps
    // 10 ms before every read.
    bool waitForOne(int wanted, int ms, const char* label, bool pauseFirst);
    // Loads the file, sends the control frame and, after the kind-2 reply, the frames: from the
    // frame the reply names when fromReply, else from the first.
    bool transferFile(bool fromReply);
    bool sendWindow(uint32_t next, uint32_t whole, const WindowPolicy& policy, uint32_t& reached);
    bool sendLastFrame(uint32_t whole, uint32_t rest, bool full);
    std::chrono::duration<double, std::milli> transferLimit(const WindowPolicy& policy) const;

    std::vector<uint8_t> m_frame;
    Clock::time_point m_transferBegun{};
};

} // namespace HXOTA
