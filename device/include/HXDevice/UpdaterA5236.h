#pragma once
// Writes a firmware image into the 5236 camera over its CDC port in update mode, on a worker
// task: start command (0x701), numbered 498-byte packets (0x703) steered by the camera's
// next-index requests (0x10702), then the camera's verification (0x10705) and install results
// (0x10706, 0x10707), and finally the camera's return as a UVC camera.
#include <HXDevice/CameraSerialLink.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXFirmwareUpdateErrorCode.h>

#include <HXTransfer/IDataReceive.h>

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <vector>

class HXDEVICE_EXPORT UpdaterA5236 final : public IDataReceivedEventHandler1 {
public:
    using ResultCallback = std::function<void(HXFirmwareUpdateErrorCode, std::string)>;
    using ProgressCallback = std::function<void(int)>;
    // Whether the camera is back as a UVC camera (by default uvcCameraPresent over the video
    // nodes of the system).
    using ReturnCheck = std::function<bool()>;

    static constexpr size_t kPacketData = 498;
    static constexpr uint32_t kWindow = 2000;
    static constexpr HXFirmwareUpdateErrorCode kTransferErrors = static_cast<HXFirmwareUpdateErrorCode>(5);

    UpdaterA5236(int vid, int pid, const std::string& devicePath, std::shared_ptr<HXLog::HXLogger> logger);
    ~UpdaterA5236();

    // Returns at once; an update that still runs makes the result callback answer 0 at once.
    void update(const std::string& imagePath, const char* version, ResultCallback result,
                ProgressCallback progress);
    // An update task has not ended yet.
    bool isRunning() const;
    void setLocationPath(const std::string& locationPath);
    void setReturnCheck(ReturnCheck check);
    HXCamera::CameraSerialLink& link() { return m_link; }

    void handleDataReceived(const std::vector<uint8_t>& data) override;

    // A video node of the camera's ids at its USB location path (an empty location path never
    // matches), or a node whose path is the camera's device path.
    static bool uvcCameraPresent(uint16_t vid, uint16_t pid, const std::string& locationPath,
                                 const std::string& devicePath);

    // The frames of the update (host to camera).
    static std::vector<uint8_t> startCommand(uint32_t fileSize, uint32_t packetCount);
    static std::vector<uint8_t> dataPacket(uint32_t index, const uint8_t* image);

private:
    HXFirmwareUpdateErrorCode procedure(const std::string& imagePath, const std::string& version);
    HXFirmwareUpdateErrorCode enterUpdate(uint32_t fileSize, uint32_t packetCount);
    HXFirmwareUpdateErrorCode sendPackets(uint32_t packetCount);
    HXFirmwareUpdateErrorCode awaitOutcome();
    HXFirmwareUpdateErrorCode awaitReturn();
    void report(int percent);
    bool cameraIsBack();
    void handleFrame(const std::vector<uint8_t>& frame);

    std::atomic<int32_t> m_requestedIndex{-1};
    std::atomic<int32_t> m_verification{-1};
    std::atomic<int32_t> m_installError{-1};
    std::atomic<int32_t> m_installProgress{-1};
    std::atomic<int32_t> m_installResult{-1};
    std::atomic<int32_t> m_transferErrors{-1};
    std::shared_ptr<HXLog::HXLogger> m_logger;
    HXCamera::CameraSerialLink m_link;
    std::future<void> m_task;
    std::atomic<bool> m_stop{false};
    uint16_t m_vid;
    uint16_t m_pid;
    std::string m_devicePath;
    std::vector<uint8_t> m_image;
    ProgressCallback m_progress;
    int m_lastProgress = 0;
    ReturnCheck m_returnCheck;
};
