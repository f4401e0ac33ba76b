/*
 * Updates a camera's firmware over its serial link. update() starts one background task, in which
 * procedure() loads the image, opens the port, announces the transfer, streams the packets and
 * waits for verification, installation and the camera's return. Replies come in through
 * handleDataReceived(), which splits the bytes into frames and lets handleFrame() store their
 * values in atomic slots. The task polls those slots, where -1 means that nothing has been
 * received yet, so they must be cleared before the step whose answer they hold. The stop flag, set
 * by the destructor, ends the task at its next check.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/UpdaterA5236.h>

#include <HXTransfer/HXSerialPortApiEx.h>
#include <HXUtils/Common.h>
#include <HXUtils/UsbPortPath.h>
#include <Vexlen/VideoSystem.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <new>
#include <sys/stat.h>

using HXCamera::CameraSerialLink;
using std::chrono::milliseconds;

namespace {

// Held for both the creation and the use of the logger below, since log calls can come from
// another thread than the one that creates it.
std::mutex g_cdcMutex;
std::shared_ptr<HXLog::HXLogger> g_cdcLogger;

// Turns the serial layer's printf-style output into one log entry. Text beyond 2047 characters is
// cut off; formatting happens before the lock is taken, so only the logging itself is serialised.
void cdcDebug(const char* format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_cdcMutex);
    HXLOG_DEBUG(g_cdcLogger, "{}", text);
}

void ensureCdcLogger()
{
    std::lock_guard<std::mutex> lock(g_cdcMutex);
    if (!g_cdcLogger)
        g_cdcLogger = HXLog::CreateLogger("CDC");
}

// Low byte first, and the upper half of v is dropped: 0x1234 is appended as 34 12.
void putLe16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low byte first: 0x00012345 is appended as 45 23 01 00.
void putLe32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

UpdaterA5236::UpdaterA5236(int vid, int pid, const std::string& devicePath, std::shared_ptr<HXLog::HXLogger> logger)
    : m_logger(logger), m_link(logger, this), m_vid(static_cast<uint16_t>(vid)), m_pid(static_cast<uint16_t>(pid)),
      m_devicePath(devicePath)
{
    // The location path is read when the check runs, not here, so a path given later through
    // setLocationPath() still takes effect.
    m_returnCheck = [this] { return uvcCameraPresent(m_vid, m_pid, m_link.locationPath(), m_devicePath); };
    m_link.setIds(m_vid, m_pid);
}

// The flag must be set before the wait, or the task would run its full course. The task uses this
// object's members, so it has to end before they are destroyed; the wait lasts until the procedure
// next tests the flag.
UpdaterA5236::~UpdaterA5236()
{
    m_stop = true;
    if (m_task.valid())
        m_task.wait();
    m_link.drop();
}

void UpdaterA5236::setLocationPath(const std::string& locationPath)
{
    m_link.setLocationPath(locationPath);
}

// A node matches either by its device path alone, or by vendor id, product id and USB location
// together. An empty path or location matches nothing, so with both empty the result is false.
bool UpdaterA5236::uvcCameraPresent(uint16_t vid, uint16_t pid, const std::string& locationPath,
                                    const std::string& devicePath)
{
    bool back = false;
    for (const auto& node : vexlen::VideoSystem::current()->listNodes()) {
        // Tested ahead of the id filter, so a node at the expected path counts even if it reports
        // other ids.
        if (!devicePath.empty() && node.devNode == devicePath)
            back = true;
        if (node.vendorId != vid || node.productId != pid)
            continue;
        const std::string nodeLocation = HXUtils::usbPortPath(node.usbDeviceSysPath);
        if (!locationPath.empty() && nodeLocation == locationPath)
            back = true;
    }
    return back;
}

void UpdaterA5236::setReturnCheck(ReturnCheck check)
{
    // An empty function is ignored because awaitReturn() calls m_returnCheck without testing it.
    if (check)
        m_returnCheck = std::move(check);
}

// The payload is 16 bytes: two fixed bytes, packet size (2), file size (4), packet count (4), a
// zero field (2) and the window (2), with the multi-byte numbers low byte first.
std::vector<uint8_t> UpdaterA5236::startCommand(uint32_t fileSize, uint32_t packetCount)
{
    std::vector<uint8_t> payload = {0x00, 0x05};
    putLe16(payload, kPacketData);
    putLe32(payload, fileSize);
    putLe32(payload, packetCount);
    putLe16(payload, 0);
    putLe16(payload, kWindow);
    return CameraSerialLink::buildFrame(0x701, payload.data(), payload.size());
}

// Carries the packet's index and then exactly kPacketData image bytes. The last packet may reach
// beyond the file's end, into the padding procedure() allocates; index must stay below the packet
// count, or the copy would leave the buffer.
std::vector<uint8_t> UpdaterA5236::dataPacket(uint32_t index, const uint8_t* image)
{
    std::vector<uint8_t> payload;
    payload.reserve(4 + kPacketData);
    putLe32(payload, index);
    payload.insert(payload.end(), image + size_t(index) * kPacketData, image + (size_t(index) + 1) * kPacketData);
    return CameraSerialLink::buildFrame(0x703, payload.data(), payload.size());
}

// A wait of zero seconds only asks for the state. The task counts as running until its result
// callback has returned, so an update() made from inside that callback is refused.
bool UpdaterA5236::isRunning() const
{
    return m_task.valid() && m_task.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// Only one update runs at a time. A refused call reports its failure at once on the caller's
// thread, while an accepted one reports from the task's thread.
void UpdaterA5236::update(const std::string& imagePath, const char* version, ResultCallback result,
                          ProgressCallback progress)
{
    if (isRunning()) {
        if (result)
            result(HXFirmwareUpdateFailed, std::string());
        return;
    }
    // Copied into a string here because the task may outlive the caller's pointer, and a
    // std::string cannot be built from null.
    const std::string versionText = version ? version : "0.0";
    m_task = std::async(std::launch::async, [this, imagePath, versionText, result, progress] {
        m_progress = progress;
        HXSerialPortApiEx::setDebugHandler(cdcDebug);
        const HXFirmwareUpdateErrorCode code = procedure(imagePath, versionText);
        // Swapping with an empty vector gives the image's memory back; clear() would keep the
        // capacity.
        std::vector<uint8_t>().swap(m_image);
        HXSerialPortApiEx::setDebugHandler(nullptr);
        HXLOG_INFO(m_logger, code == HXFirmwareUpdateSuccess ? "the update succeeded" : "the update failed: {}",
                   static_cast<int>(code));
        m_link.release();
        HXLOG_INFO(m_logger, "returning the update result");
        if (result)
            result(code, std::string());
    });
}

// Passes on a percentage only when it differs from the last one, and nothing once a stop is
// requested. It does not keep the value from falling; the callers' formulas have to do that.
void UpdaterA5236::report(int percent)
{
    if (m_stop || percent == m_lastProgress)
        return;
    m_lastProgress = percent;
    HXLOG_INFO(m_logger, "update progress {}", percent);
    if (m_progress)
        m_progress(percent);
}

// Runs the steps in order and returns the code of the first that fails. Success can only come from
// the last step, after the camera has been seen again.
HXFirmwareUpdateErrorCode UpdaterA5236::procedure(const std::string& imagePath, const std::string& version)
{
    m_link.clearCache();
    // A value left from an earlier update would otherwise be taken for this one's answer.
    for (auto* slot : {&m_requestedIndex, &m_verification, &m_installError, &m_installProgress, &m_installResult,
                       &m_transferErrors})
        *slot = -1;
    m_lastProgress = 0;
    HXLOG_INFO(m_logger, "the update starts, latest version {}", version);
    report(1);

    struct stat info {};
    HXLOG_INFO(m_logger, "reading {}", imagePath);
    std::ifstream file(imagePath, std::ios::binary);
    // The open stream alone is not enough: a directory can be opened on some systems, and its
    // st_size is not the length of an image.
    if (::stat(imagePath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !file) {
        HXLOG_ERROR(m_logger, "the image file cannot be opened");
        return HXFirmwareUpdateFileOpenFailed;
    }
    const size_t fileSize = static_cast<size_t>(info.st_size);
    // The start command has 32 bits for the file size, so 0xFFFFFFFF is the largest that fits.
    if (fileSize > 0xFFFFFFFFu) {
        HXLOG_ERROR(m_logger, "the image file is too large");
        return HXFirmwareUpdateFailed;
    }
    std::vector<uint8_t>().swap(m_image);
    report(2);
    HXLOG_INFO(m_logger, "allocating file memory");
    try {
        // One extra packet of 0xFF lets dataPacket() copy the last packet at full size. With P
        // bytes per packet and a file of P + 1, packet 1 ends at 2P, inside the 2P + 1 bytes
        // allocated.
        m_image.assign(fileSize + kPacketData, 0xFF);
    } catch (const std::bad_alloc&) {
        HXLOG_ERROR(m_logger, "memory allocation failed");
        return HXFirmwareUpdateNotOpenOrInvalid;
    }
    HXLOG_INFO(m_logger, "reading starts");
    file.read(reinterpret_cast<char*>(m_image.data()), static_cast<std::streamsize>(fileSize));
    // Catches a file that shrank after its size was taken, as well as a read error.
    if (static_cast<size_t>(file.gcount()) != fileSize) {
        HXLOG_ERROR(m_logger, "the image file cannot be read whole");
        return HXFirmwareUpdateFileOpenFailed;
    }
    HXLOG_INFO(m_logger, "reading succeeded");
    // Rounds up: with P bytes per packet, P bytes make 1 packet, P + 1 make 2, and an empty file
    // makes 0.
    const uint32_t packetCount = static_cast<uint32_t>((fileSize + kPacketData - 1) / kPacketData);

    m_link.drop();
    HXLOG_INFO(m_logger, "waiting for the camera's CDC port to load");
    ensureCdcLogger();
    report(3);
    switch (m_link.findAndOpen(m_stop)) {
    case CameraSerialLink::SearchResult::Stopped:
        return HXFirmwareUpdateDeviceClosed;
    case CameraSerialLink::SearchResult::Opened:
        break;
    default:
        return HXFirmwareUpdateFailed;
    }
    const HXFirmwareUpdateErrorCode entered = enterUpdate(static_cast<uint32_t>(fileSize), packetCount);
    if (entered != HXFirmwareUpdateSuccess)
        return entered;
    const HXFirmwareUpdateErrorCode sent = sendPackets(packetCount);
    if (sent != HXFirmwareUpdateSuccess)
        return sent;
    return awaitOutcome();
}

// The camera accepts by asking for a packet, so a filled m_requestedIndex is the answer. The slot
// is cleared once, before the first attempt; a late reply to that attempt therefore still counts
// during the second or at the final check.
HXFirmwareUpdateErrorCode UpdaterA5236::enterUpdate(uint32_t fileSize, uint32_t packetCount)
{
    report(4);
    m_requestedIndex = -1;
    m_verification = -1;
    const auto start = startCommand(fileSize, packetCount);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        m_link.sleep(milliseconds(500));
        HXLOG_INFO(m_logger, "entering update mode, attempt {}: {}", attempt,
                   Common::BytesToStr(start.data(), static_cast<unsigned>(start.size())));
        if (m_link.write(start) > 0) {
            m_link.sleep(milliseconds(100));
            if (m_requestedIndex != -1)
                break;
        } else {
            HXLOG_ERROR(m_logger, "entering update mode failed");
        }
    }
    if (m_requestedIndex == -1) {
        HXLOG_ERROR(m_logger, "entering update mode failed: no answer");
        return HXFirmwareUpdateFailed;
    }
    return HXFirmwareUpdateSuccess;
}

// Starts at the index the camera asked for in enterUpdate() and goes up by one, unless a newer
// request moves it elsewhere.
HXFirmwareUpdateErrorCode UpdaterA5236::sendPackets(uint32_t packetCount)
{
    // Turns off the serial debug output for the bulk transfer. update() clears the handler again
    // at the end, which covers runs that fail before this point.
    HXSerialPortApiEx::setDebugHandler(nullptr);
    report(5);
    HXLOG_INFO(m_logger, "data packets start");
    // Reading and clearing in one atomic step keeps a request that arrives in between from being
    // wiped unread.
    uint32_t m = static_cast<uint32_t>(m_requestedIndex.exchange(-1));
    // The bar follows the furthest packet reached: a resend from a lower index does not move it
    // back, and an index past the end counts as the end.
    uint32_t reached = 0;
    while (m < packetCount) {
        HXLOG_DEBUG(m_logger, "sending packet {}", m);
        const auto packet = dataPacket(m, m_image.data());
        if (m_link.write(packet) <= 0) {
            HXLOG_ERROR(m_logger, "sending failed at packet {} of {}: {}", m, packetCount,
                        Common::BytesToStr(packet.data(), static_cast<unsigned>(packet.size())));
            m_link.sleep(milliseconds(5));
            return HXFirmwareUpdateFailed;
        }
        // The last packet of each window needs the camera's request before sending goes on; with a
        // window of 8 that would be packets 7, 15, 23. The wait is at most 199 polls of 10 ms,
        // about 2 seconds. Other packets are followed by a 1 ms pause only.
        if (m % kWindow == kWindow - 1) {
            int polls = 0;
            while (m_requestedIndex == -1 && polls++ < 199)
                m_link.sleep(milliseconds(10));
            if (m_requestedIndex == -1) {
                HXLOG_ERROR(m_logger, "{} of {} packets sent; the camera's request for the next index timed out",
                            m + 1, packetCount);
                return HXFirmwareUpdateFailed;
            }
        } else {
            m_link.sleep(milliseconds(1));
        }
        const int32_t requested = m_requestedIndex.exchange(-1);
        // A request overrides the normal sequence, backwards for a resend or forwards. An index at
        // or beyond packetCount ends the loop.
        m = requested != -1 ? static_cast<uint32_t>(requested) : m + 1;
        reached = std::max(reached, std::min(m, packetCount));
        // Sending fills the bar from 5 to 55: with 50 of 200 packets reached, 0.25 * 50 + 5 is
        // 17.5, reported as 17.
        report(static_cast<int>(static_cast<double>(reached) / packetCount * 50 + 5));
        if (m_transferErrors > 1000) {
            HXLOG_ERROR(m_logger, "the camera reported transfer errors; the update failed");
            return kTransferErrors;
        }
        if (m_stop)
            return HXFirmwareUpdateDeviceClosed;
    }
    return HXFirmwareUpdateSuccess;
}

// Judges the update by the camera's replies in two stages, first the verification and then the
// installation, and hands over to awaitReturn() only for an install result of 1.
HXFirmwareUpdateErrorCode UpdaterA5236::awaitOutcome()
{
    // Gives late error frames time to arrive before the count is checked one last time.
    m_link.sleep(milliseconds(500));
    if (m_transferErrors > 1000) {
        HXLOG_ERROR(m_logger, "the camera reported transfer errors; the update failed");
        return kTransferErrors;
    }
    HXLOG_INFO(m_logger, "sending complete, awaiting the image's verification");
    // Waits up to 19 seconds. The integer division moves the bar from 56 (n = 19, 19 / 4 = 4) to
    // 60 (n = 3 and below).
    for (int n = 19; n >= 1; --n) {
        m_link.sleep(milliseconds(1000));
        if (m_verification != -1)
            break;
        report(60 - n / 4);
        if (m_stop)
            return HXFirmwareUpdateDeviceClosed;
    }
    // A camera that never says whether the image is good has not taken it.
    if (m_verification == -1) {
        HXLOG_ERROR(m_logger, "no verification result from the camera");
        return HXFirmwareUpdateFailed;
    }
    if (m_verification == 0) {
        HXLOG_ERROR(m_logger, "the image is faulty");
        return HXFirmwareUpdateFailed;
    }
    if (m_verification == 1)
        HXLOG_INFO(m_logger, "the image is good");
    report(60);
    HXLOG_INFO(m_logger, "the camera is installing");
    // Waits up to 179 seconds while the bar goes from 60 (95 - 179 / 180 * 35 = 60.2) to 94 (n = 1
    // gives 94.8).
    for (int n = 179; n >= 1; --n) {
        m_link.sleep(milliseconds(1000));
        if (m_installError != -1 || m_installResult != -1)
            break;
        // A failed port ends the wait but decides nothing; the slots checked below still do.
        if (m_link.portError()) {
            HXLOG_WARN(m_logger, "the serial device failed and may be restarting");
            break;
        }
        report(static_cast<int>(95 - static_cast<double>(n) / 180 * 35));
        if (m_stop)
            return HXFirmwareUpdateDeviceClosed;
    }
    // Checked ahead of the result, so an error outweighs an install result of 1.
    if (m_installError != -1) {
        HXLOG_ERROR(m_logger, "install error {}", m_installError.load());
        m_link.sleep(milliseconds(4000));
        return HXFirmwareUpdateFailed;
    }
    if (m_installResult == 1)
        return awaitReturn();
    HXLOG_ERROR(m_logger, m_installResult == 0 ? "the installation failed" : "no install result was received");
    m_link.sleep(milliseconds(4000));
    return HXFirmwareUpdateFailed;
}

// Polls for the camera for about 20 seconds: 2 at first, then nine rounds of 2. The bar creeps
// from 95 to 99 (i = 9 gives 99.5), and 100 is reported only once the check succeeds.
HXFirmwareUpdateErrorCode UpdaterA5236::awaitReturn()
{
    HXLOG_INFO(m_logger, "the image was installed");
    report(95);
    HXLOG_INFO(m_logger, "waiting for the camera to restart");
    m_link.sleep(milliseconds(2000));
    for (int i = 1; i <= 9; ++i) {
        m_link.sleep(milliseconds(2000));
        if (m_returnCheck()) {
            HXLOG_INFO(m_logger, "the camera restarted");
            report(100);
            return HXFirmwareUpdateSuccess;
        }
        report(static_cast<int>(static_cast<double>(i) / 10 * 5 + 95));
        if (m_stop)
            return HXFirmwareUpdateDeviceClosed;
    }
    HXLOG_ERROR(m_logger, "the camera did not restart");
    return HXFirmwareUpdateFailed;
}

void UpdaterA5236::handleFrame(const std::vector<uint8_t>& frame)
{
    if (!CameraSerialLink::isValidReply(frame)) {
        HXLOG_WARN(m_logger, "data is malformed");
        return;
    }
    const size_t length = frame[7] | (size_t(frame[8]) << 8);
    if (length < CameraSerialLink::kMinimumFrame)
        return;
    const uint8_t* p = frame.data() + CameraSerialLink::kHeaderLength;
    // The test above keeps this unsigned subtraction from wrapping to a huge value, which would
    // defeat the size checks on n below.
    const size_t n = length - CameraSerialLink::kMinimumFrame;
    switch (CameraSerialLink::commandOf(frame)) {
    case 0x10702:
        // The index is sent low byte first: 05 01 00 00 asks for packet 261.
        if (n >= 4) {
            m_requestedIndex = static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) |
                                                    (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
            HXLOG_DEBUG(m_logger, "requested packet {}", m_requestedIndex.load());
        }
        break;
    case 0x10704: {
        const int32_t count = m_transferErrors.load();
        // The first error frame turns the initial -1 into 1, not 0; later ones add one each.
        m_transferErrors = count > 0 ? count + 1 : 1;
        HXLOG_WARN(m_logger, "transfer errors {}", m_transferErrors.load());
        break;
    }
    case 0x10705:
        if (n >= 1) {
            m_verification = p[0];
            HXLOG_INFO(m_logger, "verification result {}", p[0]);
        }
        break;
    case 0x10706:
        if (n >= 2) {
            // A first byte of FF marks a progress report, and any other value is an error code: FF
            // 2A means progress 42, 03 01 means error 3 with supplementary 1.
            if (p[0] == 0xFF) {
                m_installProgress = p[1];
                HXLOG_INFO(m_logger, "install progress {}", p[1]);
            } else {
                m_installError = p[0];
                HXLOG_ERROR(m_logger, "install error {} (supplementary {})", p[0], p[1]);
            }
        }
        break;
    case 0x10707:
        if (n >= 1) {
            m_installResult = p[0];
            HXLOG_INFO(m_logger, "install result {}", p[0]);
        }
        break;
    default:
        break;
    }
}

// A chunk of received bytes need not match a frame, so split() decides how many frames it yields,
// and they are handled in the order returned.
void UpdaterA5236::handleDataReceived(const std::vector<uint8_t>& data)
{
    for (const auto& frame : m_link.split(data))
        handleFrame(frame);
}
#endif
