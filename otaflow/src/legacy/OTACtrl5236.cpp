/*
 * Runs an update in stages: load the file, offer the control frame up to three times, send the
 * data in windows from the index the device names, then wait for the replies of kind 5 and kind 7.
 * run() takes the stages in this order, and each of its exits goes through endRun(). sendFrames()
 * only fills in a policy for the inherited window loop, which reports back through
 * reportStepProgress().
 */
#include "legacy/OTACtrl5236.h"

namespace HXOTA {

OTACtrl5236::OTACtrl5236(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlLeagcy(std::move(writeFn), std::move(readFn))
{
    m_payloadSize = 498;
    m_framePauseUs = 10;
    m_restoreSec = 5;
    m_replyForm = ReplyForm::Scanning;
    m_logKindInRead = true;
}

int OTACtrl5236::modelProgressTimeLen() const
{
    // 120 + 5 + 90 + 5 = 220 seconds with the values set here and the inherited defaults.
    return m_updateSec + m_restoreSec + m_installSec + m_marginSec;
}

void OTACtrl5236::setUpgradVersion(const std::string& current, const std::string& target,
                                   const std::string& deviceKind)
{
    OTACtrlLeagcy::setUpgradVersion(current, target, deviceKind);
    setProgressTimeLen(modelProgressTimeLen());
}

bool OTACtrl5236::prepare()
{
    setProgressTimeLen(modelProgressTimeLen());
    return OTACtrlLeagcy::prepare();
}

void OTACtrl5236::reportStepProgress(int percent, int share)
{
    // With share 40 and m_pacingProgress 10, percent 50 gives 30 * 0.5 = 15, while percent 20
    // gives 6 and is raised to 10 below.
    float p = static_cast<float>(share - m_pacingProgress) * (static_cast<float>(percent) / 100.0f);
    int progress = static_cast<int>(p);
    // The bar never moves back when the transfer starts.
    if (m_pacingProgress >= progress)
        progress = m_pacingProgress;
    m_lastProgress = progress;
    reportProgress(progress);
}

bool OTACtrl5236::sendFrames(uint32_t start)
{
    WindowPolicy policy;
    policy.limitSec = 120;
    policy.failedWrite = FailedWrite::RepeatWithinBudget;
    // In each window 99 failed writes are repeated and the 100th ends the transfer.
    policy.writeBudget = 100;
    policy.indexLines = true;
    return sendFramesWindowed(start, policy);
}

bool OTACtrl5236::startTransfer(uint32_t& startIndex)
{
    for (int attempt = 1; attempt <= 3 && m_isOtaing; ++attempt) {
        log("start write OTA start command");
        log("try count %d", attempt);
        // Rounds up so that a partial last frame is counted: 1000 bytes in 498-byte payloads give
        // 1497 / 498 = 3 frames.
        uint32_t count = (m_fileSize + m_payloadSize - 1) / m_payloadSize;
        if (!sendControl(count)) {
            log("write OTA start command failed");
            continue;
        }
        log("write OTA start command success");
        log("read package start index");
        // Set anew on each try, because readReply() searches for this kind and then overwrites it
        // with the one it found.
        int kind = 2;
        if (!readReply(kind, startIndex, 3000) || kind != 2) {
            log("read package start index failed");
            continue;
        }
        return true;
    }
    return false;
}

void OTACtrl5236::run()
{
    const auto started = Clock::now();
    if (!pauseMs(2000)) {
        endRun(kResultFailure, started);
        return;
    }
    log("start ota");
    log("start read file");
    uint32_t count = 0;
    uint32_t startIndex = 0;
    // loadFile() must come first: startTransfer() computes its own frame count from the m_fileSize
    // stored there.
    if (!loadFile(count) || !startTransfer(startIndex)) {
        endRun(kResultFailure, started);
        return;
    }
    log("Start write ota package");
    setPacingPaused(true);
    if (!sendFrames(startIndex)) {
        log("Write package error!");
        endRun(kResultFailure, started);
        return;
    }
    setPacingPaused(false);
    log("Write finished");
    log("start get verify result");
    if (!waitKindOne(5, m_installSec, "verication ")) {
        log("Process fail!");
        endRun(kResultFailure, started);
        return;
    }
    log("start get update result");
    if (!waitKindOne(7, m_updateSec, "update ")) {
        log("Update fail!");
        endRun(kResultFailure, started);
        return;
    }
    // The device has already confirmed the update, so an interrupted restore wait is logged but
    // still ends as a success.
    if (!waitWhileRunning(m_restoreSec * 1000))
        log("restore interrupt!");
    endRun(kResultSuccess, started);
}

} // namespace HXOTA
