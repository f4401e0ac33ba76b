#pragma once
// The dongle's firmware update engine: update mode, the image in 0x41 data reports on the
// second HID collection, pacing by the dongle's load warning, and the dongle's verdict.

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXFirmwareUpdateErrorCode.h>
#include <HXLogger/HXLogger.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class DongleCore;

class HXDEVICE_EXPORT DongleFirmwareUpdater {
public:
    using Sleeper = std::function<void(unsigned int)>;
    static constexpr std::size_t kPacketData = 63;
    static constexpr unsigned int kLoadWarningPollMs = 5;

    // Results of Run besides the SyncErrorCode values.
    static constexpr int kSucceeded = 0;
    static constexpr int kModeRefused = -1;
    static constexpr int kNoMemory = -2;
    static constexpr int kLoadWarningTimeout = -3;
    static constexpr int kDeviceReportedFailure = -4;
    static constexpr int kClosed = 6;

    // mayContinue is asked before each packet: false ends the update with kClosed.
    DongleFirmwareUpdater(DongleCore& core, std::shared_ptr<HXLog::HXLogger> logger,
                          std::function<bool()> mayContinue, Sleeper sleeper);

    int Run(const std::vector<uint8_t>& image, int mode, unsigned int intervalMs, unsigned int timeoutMs,
            const std::function<void(int)>& progress);

    // The result code the firmware page shows for a result of Run.
    static HXFirmwareUpdateErrorCode ToErrorCode(int result);

private:
    int SendImage(const std::vector<uint8_t>& buffer, std::size_t packets, unsigned int intervalMs,
                  unsigned int timeoutMs, const std::function<void(int)>& progress);
    bool WaitLoadWarningCleared(unsigned int timeoutMs);

    DongleCore& m_core;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::function<bool()> m_mayContinue;
    Sleeper m_sleeper;
};
