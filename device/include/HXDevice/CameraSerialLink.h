#pragma once
// The 5236 camera's serial link in its log-reading and update modes: finding, opening and
// releasing the camera's CDC port by USB ids and location path, the legacy frame with its
// additive checksum, and cutting received bytes into frames. The log reader and the serial
// updater each own one link; nothing is shared between them.
#include <HXDevice/HXDeviceExport.h>

#include <HXLogger/HXLogger.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HXSerialPortApiEx;
class IDataReceivedEventHandler1;

namespace HXCamera {

// One serial port with the USB facts the search compares.
struct ListedSerialPort {
    std::shared_ptr<HXSerialPortApiEx> port;
    uint16_t vid = 0;
    uint16_t pid = 0;
    std::string locationPath;
};

class HXDEVICE_EXPORT CameraSerialLink {
public:
    using Bytes = std::vector<uint8_t>;
    // Lists the ports with the given USB ids (HXSerialPortApiEx::enumerate by default).
    using PortLister = std::function<std::vector<ListedSerialPort>(uint16_t vid, uint16_t pid)>;
    using SleepFunction = std::function<void(std::chrono::milliseconds)>;
    // Takes the frames instead of a CDC port; returns the bytes written, 0 or less for none.
    using FrameWriter = std::function<int(const Bytes& frame)>;

    enum class SearchResult { Opened, NotFound, OpenFailed, Stopped };

    static constexpr int kSearchAttempts = 9;
    static constexpr int kWriteTimeoutMs = 2000;
    static constexpr size_t kHeaderLength = 9;
    static constexpr size_t kMinimumFrame = 10;

    // A host-to-camera frame: 08 EE 00, command big-endian, length little-endian, payload, sum.
    static Bytes buildFrame(uint32_t command, const uint8_t* payload, size_t length);
    static uint8_t checksum(const uint8_t* data, size_t length);
    // The command of a received frame (bytes 3 to 6, big-endian).
    static uint32_t commandOf(const Bytes& frame);
    // A received frame that can be interpreted: at least 10 bytes, 09 FF lead, not shorter than
    // its own length field.
    static bool isValidReply(const Bytes& frame);

    CameraSerialLink(std::shared_ptr<HXLog::HXLogger> logger, IDataReceivedEventHandler1* handler);
    ~CameraSerialLink();
    CameraSerialLink(const CameraSerialLink&) = delete;
    CameraSerialLink& operator=(const CameraSerialLink&) = delete;

    void setIds(uint16_t vid, uint16_t pid);
    void setLocationPath(const std::string& locationPath);
    std::string locationPath() const;
    void setPortLister(PortLister lister);
    void setSleepFunction(SleepFunction sleep);
    void sleep(std::chrono::milliseconds duration);
    // An in-process port: with a writer set, the search opens it at its first attempt and write()
    // hands every frame to it; received bytes go to the handler directly.
    void setFrameWriter(FrameWriter writer);

    // Up to nine attempts a second apart, each honouring the stop request first.
    SearchResult findAndOpen(const std::atomic<bool>& stop);
    bool holdsPort() const { return m_port || m_writerOpen; }
    // Unregisters the handler (no delivery reaches it afterwards) and closes the port.
    void release();
    // Drops a held port without the release steps' logging (start of an operation).
    void drop();
    // Bytes written, or a value of 0 or less when nothing was sent.
    int write(const Bytes& frame);
    bool portError();

    // The splitter: cache plus new bytes, cut into whole frames; the rest waits in the cache.
    std::vector<Bytes> split(const std::vector<uint8_t>& received);
    void clearCache();
    size_t cacheSize() const { return m_cache.size(); }

private:
    std::shared_ptr<HXLog::HXLogger> m_logger;
    IDataReceivedEventHandler1* m_handler;
    std::shared_ptr<HXSerialPortApiEx> m_port;
    uint16_t m_vid = 0;
    uint16_t m_pid = 0;
    std::string m_locationPath;
    Bytes m_cache;
    PortLister m_lister;
    SleepFunction m_sleep;
    FrameWriter m_writer;
    bool m_writerOpen = false;
};

} // namespace HXCamera
