#pragma once
// Reads the 5236 camera's firmware log over its CDC port in log-reading mode, on a worker task:
// finds and opens the port, asks for the upload (0x801), collects the numbered pieces (0x10803)
// into one text, ends the upload (0x804), closes the port and hands status and text to the
// callback (0 log read, 1 not).
#include <HXDevice/CameraSerialLink.h>
#include <HXDevice/HXDeviceExport.h>

#include <HXTransfer/IDataReceive.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

class HXDEVICE_EXPORT CameraLogReader final : public IDataReceivedEventHandler1 {
public:
    using Callback = std::function<void(int status, const char* text)>;

    static constexpr uint32_t kStartUpload = 0x801;
    static constexpr uint32_t kEndUpload = 0x804;
    static constexpr uint32_t kStatus = 0x10802;
    static constexpr uint32_t kPiece = 0x10803;
    static constexpr size_t kGrowStep = 1048576;

    CameraLogReader(int vid, int pid, std::shared_ptr<HXLog::HXLogger> logger);
    ~CameraLogReader();

    // Returns at once; a read that still runs makes the callback answer (1, none) at once.
    void readLog(Callback callback);
    void setLocationPath(const std::string& locationPath);
    HXCamera::CameraSerialLink& link() { return m_link; }

    void handleDataReceived(const std::vector<uint8_t>& data) override;

private:
    int readProcedure();
    int sendRequest(uint32_t command, const uint8_t* payload, size_t length);
    void handleFrame(const std::vector<uint8_t>& frame);
    void appendPiece(const uint8_t* data, size_t length);
    void resetBuffer();

    std::atomic<int32_t> m_pieceIndex{-1};
    std::shared_ptr<HXLog::HXLogger> m_logger;
    HXCamera::CameraSerialLink m_link;
    std::future<void> m_task;
    std::atomic<bool> m_stop{false};
    std::mutex m_bufferMutex;
    std::vector<char> m_buffer; // the text and its terminating zero; capacity grows by 1 MiB
    bool m_havePiece = false;
    bool m_truncated = false;
    std::atomic<int32_t> m_state{0};
    std::atomic<int32_t> m_frameSize{0};
    std::atomic<int32_t> m_logSize{0};
    std::atomic<int32_t> m_frameCount{0};
    std::atomic<int32_t> m_frameQuantityAtOnce{0};
};
