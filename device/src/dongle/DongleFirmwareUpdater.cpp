/*
 * Writes a firmware image to the dongle and reports how the update ended. Run switches the dongle
 * to upgrade mode, pads the image to whole packets, clears old events, has SendImage write the
 * packets and then waits for the dongle's verdict. While writing, SendImage holds back whenever
 * the dongle signals a load warning. The first failure ends the run with either a Sync code or one
 * of the class's own codes, and ToErrorCode turns both kinds into the public error code. The work
 * blocks the calling thread, and m_sleeper is called without a check, so it must hold a callable.
 */
#include <HXDevice/DongleFirmwareUpdater.h>

#include <HXDevice/DongleCore.h>
#include <HXDevice/SyncErrorCode.h>

#include <algorithm>
#include <new>

DongleFirmwareUpdater::DongleFirmwareUpdater(DongleCore& core, std::shared_ptr<HXLog::HXLogger> logger,
                                             std::function<bool()> mayContinue, Sleeper sleeper)
    : m_core(core), m_logger(std::move(logger)), m_mayContinue(std::move(mayContinue)), m_sleeper(std::move(sleeper))
{
}

int DongleFirmwareUpdater::Run(const std::vector<uint8_t>& image, int mode, unsigned int intervalMs,
                               unsigned int timeoutMs, const std::function<void(int)>& progress)
{
    bool entered = false;
    const int modeResult = m_core.EnterUpgradeMode(static_cast<uint8_t>(mode), entered);
    if (modeResult != SyncSuccess) {
        HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: entering update mode failed: {}", SyncErrorCodeName(modeResult));
        return modeResult;
    }
    if (!entered) {
        HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: the dongle refused to enter update mode");
        return kModeRefused;
    }
    HXLOG_INFO(m_logger, "Dongle6160::UpdateDongle: update mode entered");

    // Rounds up: an image of exactly two packets gives 2, one byte more gives 3, and an empty
    // image gives 0.
    const std::size_t packets = image.size() / kPacketData + (image.size() % kPacketData ? 1 : 0);
    std::vector<uint8_t> buffer;
    try {
        // The zero fill pads the last packet. Because the buffer is a whole number of packets
        // long, SendImage can copy kPacketData bytes each time without checking for the end.
        buffer.assign(packets * kPacketData, 0);
    } catch (const std::bad_alloc&) {
        HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: no memory for an image of {} bytes", image.size());
        return kNoMemory;
    }
    std::copy(image.begin(), image.end(), buffer.begin());
    HXLOG_INFO(m_logger, "Dongle6160::UpdateDongle: image length {}", image.size());

    // Both events are cleared before the first packet, so that a warning or verdict left from an
    // earlier update is not taken for an answer to this one.
    m_core.ResetEvent(DongleTypes::Event6150Dongle::LoadWarning);
    m_core.ResetEvent(DongleTypes::Event6150Dongle::UpgradeResult);

    const int sendResult = SendImage(buffer, packets, intervalMs, timeoutMs, progress);
    if (sendResult != SyncSuccess)
        return sendResult;

    HXLOG_INFO(m_logger, "Dongle6160::UpdateDongle: all data written, waiting for the dongle's verdict");
    bool succeeded = false;
    // timeoutMs applies separately here and to each load-warning wait in SendImage; it does not
    // limit the update as a whole.
    const int waitResult = m_core.WaitUpgradeResult(timeoutMs, succeeded);
    if (waitResult != SyncSuccess) {
        HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: the completion message did not come in time: {}",
                    SyncErrorCodeName(waitResult));
        return waitResult;
    }
    if (!succeeded) {
        HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: the dongle reported that the update failed");
        return kDeviceReportedFailure;
    }
    HXLOG_INFO(m_logger, "Dongle6160::UpdateDongle: update succeeded");
    return kSucceeded;
}

int DongleFirmwareUpdater::SendImage(const std::vector<uint8_t>& buffer, std::size_t packets, unsigned int intervalMs,
                                     unsigned int timeoutMs, const std::function<void(int)>& progress)
{
    std::vector<uint8_t> report(1 + kPacketData);
    // The report is reused for each packet. This first byte stays in place while the data behind
    // it is overwritten.
    report[0] = 0x41;
    for (std::size_t i = 0; i < packets; ++i) {
        // Asked once per packet, before the write, so a close is noticed between packets but not
        // during a load-warning wait. An empty m_mayContinue means the update goes on unasked.
        if (m_mayContinue && !m_mayContinue()) {
            HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: the dongle is closing, update ended at packet {}", i);
            return kClosed;
        }
        std::copy(buffer.begin() + i * kPacketData, buffer.begin() + (i + 1) * kPacketData, report.begin() + 1);
        const int written = m_core.WriteReport(report);
        if (written != SyncSuccess) {
            HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: writing firmware packet {} failed: {}", i,
                        SyncErrorCodeName(written));
            return written;
        }
        // Counts the packet just written and drops the fraction: 3 of 8 packets gives 37, the last
        // one 100. A value of 100 means all data was written, not that the dongle accepted it.
        if (progress)
            progress(static_cast<int>(static_cast<float>(i + 1) / static_cast<float>(packets) * 100.0f));
        // Checked after the write, so the next packet, or the wait for the verdict, starts only
        // once the warning is gone.
        if (m_core.IsLoadWarning()) {
            HXLOG_WARN(m_logger, "Dongle6160::UpdateDongle: the dongle reports a write-load warning, writing is delayed");
            if (!WaitLoadWarningCleared(timeoutMs)) {
                HXLOG_ERROR(m_logger, "Dongle6160::UpdateDongle: update failed, the load warning did not clear");
                return kLoadWarningTimeout;
            }
            HXLOG_INFO(m_logger, "Dongle6160::UpdateDongle: the load warning cleared");
        }
        m_sleeper(intervalMs);
    }
    return SyncSuccess;
}

bool DongleFirmwareUpdater::WaitLoadWarningCleared(unsigned int timeoutMs)
{
    // Adds up the nominal poll intervals, not measured time. The wide type keeps the sum from
    // wrapping before it can exceed a timeout near the top of unsigned int.
    unsigned long long waited = 0;
    for (;;) {
        m_sleeper(kLoadWarningPollMs);
        // Compared before the current interval is added, so even a timeout of 0 gets one look at
        // the warning. If the poll interval were 100 ms and the timeout 250 ms, there would be
        // three looks, and the wait would give up after the fourth sleep.
        if (waited > timeoutMs)
            return false;
        const bool warning = m_core.IsLoadWarning();
        waited += kLoadWarningPollMs;
        if (!warning)
            return true;
    }
}

// Sync codes and the class's own codes share one int, so their values must differ; two equal case
// labels would not compile. A new code falls into HXFirmwareUpdateFailed until it gets a case
// here.
HXFirmwareUpdateErrorCode DongleFirmwareUpdater::ToErrorCode(int result)
{
    switch (result) {
    case kSucceeded:
        return HXFirmwareUpdateSuccess;
    case SyncDeviceError:
        return HXFirmwareUpdateWriteFailed;
    case SyncTimeout:
        return HXFirmwareUpdateTimeout;
    case SyncUninitialized:
    case SyncArgumentInvalid:
        return HXFirmwareUpdateNotOpenOrInvalid;
    case SyncSystemError:
    case kNoMemory:
        return HXFirmwareUpdateSystemError;
    case kClosed:
        return HXFirmwareUpdateDeviceClosed;
    case kModeRefused:
        return HXFirmwareUpdateModeRefused;
    case kLoadWarningTimeout:
        return HXFirmwareUpdateLoadWarning;
    case kDeviceReportedFailure:
        return HXFirmwareUpdateDeviceReportedFailure;
    default:
        // NotActive or a reply of another type from the update-mode exchange.
        return HXFirmwareUpdateFailed;
    }
}
