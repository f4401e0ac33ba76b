#pragma once
// Device object of every camera and of the video bar. Plain camera properties go through the
// Vexlen side of the command interface, every other feature through an extension-unit command;
// most image settings are also remembered in the per-camera settings file, and reads of those
// prefer the remembered value. Firmware updates run through OTAFlowDevice.
//
// Every command holds the device's command lock, so that the pages' workers, the mini window and
// the firmware pages may call one device from their own threads: no read-modify-write of a
// camera block or of the settings file interleaves with another thread's.
//
// The base has no command interface; the per-model classes create one. Every operation that
// needs it fails (false, empty text, no effect) without it. A setter remembers a value only
// once the camera accepted it.
#include <HXDevice/CameraConfigFile.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/OTAFlowDevice.h>

#include <HXLogger/HXLogger.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class HXDeviceInterfaceCamera;

class HXDEVICE_EXPORT CameraDevice : public IHXDevice, public IDeviceFirmwareUpdate, public OTAFlowDevice {
public:
    // Device modes of the camera (extension-unit selector 13).
    static constexpr unsigned short kRecoveryMode = 0x106;
    static constexpr unsigned short kLoadLogMode = 0x110;
    static constexpr unsigned short kNormalMode = 0x120;

    // One serial port as the update search sees it.
    struct SerialPortInfo {
        std::string name;
        int vid = 0;
        int pid = 0;
    };
    using SerialPortLister = std::function<std::vector<SerialPortInfo>()>;
    using SleepFunction = std::function<void(std::chrono::milliseconds)>;

    CameraDevice(int vid, int pid, const std::string& devicePath, const std::string& cameraName,
                 std::shared_ptr<HXLog::HXLogger> logger);
    ~CameraDevice() override;

    // IHXDevice
    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::TransferType TransferType() override;
    HXDeviceType::DeviceType DeviceType() override;
    std::string FirmwareVersion() override;
    std::string SN() override;
    bool Open() override;
    bool Close() override;
    bool Connect() override;
    std::shared_ptr<IHXDevice> ParentDevice() override;
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override;
    virtual void loadConfigFile();
    virtual void restoreConfigFile();
    virtual bool setEnableVerticalScreen(bool on);
    virtual bool getEnableVerticalScreen(bool& on);

    // IDeviceFirmwareUpdate
    using IDeviceFirmwareUpdate::Update;
    void Update(std::string packagePath, void* targetVersion,
                std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                std::function<void(int)> progress) override;
    HXDeviceStatus DeviceStatus() override;
    void Finish() override;
    bool RestoreDevice() override;
    HXDevicePreUpgradeStatus GetPreUpgradeStatus() override;

    // OTAFlowDevice
    void OTACompleted(bool success) override;
    int OnWriteCallBack(unsigned char* data, int length) override;
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override;

    HXDeviceInterfaceCamera* cameraBaseInf() const { return m_camera; }
    bool IsOpen();
    bool DoRestore();
    bool needForceUpdate() const { return m_forceUpdate; }
    bool switchToLoadLogMode();
    bool switchToNormalMode();
    bool StartStreaming(std::function<void(unsigned char*, int, int, int)> frameCallBack, std::string name);
    void StopStreaming();
    bool getStreamingFlag();
    bool setErrorCallBack(std::function<void(int)> callBack);
    // Switches the camera to its recovery mode and opens the serial port it then offers.
    bool startOtaPreProcess();

    // Settings file.
    std::string readConfigFile(std::string key);
    void writeConfigFile(std::string key, std::string value);
    std::string configFilePath() const { return m_config.path(); }

    // UVC properties with a remembered value.
    bool getBrightness(long& value, long& min, long& max, long& step, long& def);
    bool getContrast(long& value, long& min, long& max, long& step, long& def);
    bool getSaturation(long& value, long& min, long& max, long& step, long& def);
    bool getSharpness(long& value, long& min, long& max, long& step, long& def);
    bool _getPan(long& value, long& min, long& max, long& step, long& def);
    bool _getTilt(long& value, long& min, long& max, long& step, long& def);
    bool _getZoom(long& value, long& min, long& max, long& step, long& def);
    bool getFocus(long& value, long& min, long& max, long& step, long& def);
    bool getWhiteBalance(long& value, long& min, long& max, long& step, long& def);
    bool getPan(long& value, long& min, long& max, long& step, long& def);
    bool getTilt(long& value, long& min, long& max, long& step, long& def);
    bool getZoom(long& value, long& min, long& max, long& step, long& def);

    bool setBrightness(unsigned long value);
    bool setContrast(unsigned long value);
    bool setSaturation(unsigned long value);
    bool setSharpness(unsigned long value);
    bool setFocus(unsigned long value);
    bool setAutoFocus(unsigned char on);
    bool setAutoWhiteBalance(unsigned char on);
    bool setWhiteBalance(unsigned long value);
    // Negative positions travel as their two's-complement bit pattern and are stored signed.
    bool setPan(unsigned long value, bool apply);
    bool setTilt(unsigned long value, bool apply);
    bool setZoom(unsigned long value, bool apply);

    // Held only in the settings file.
    bool getAutoFocus(unsigned char& on);
    bool getAutoWhiteBalance(unsigned char& on);
    bool getFov(short& degrees);
    bool getSoloFrame(bool& on);
    bool getFovMode(unsigned char& mode);
    bool setFovMode(unsigned char mode);
    bool getFps(unsigned& fps);
    bool setFps(unsigned fps);
    bool getResolution(unsigned& width, unsigned& height);
    bool setResolution(unsigned width, unsigned height);
    bool setFPSAndResolution(unsigned width, unsigned height, unsigned fps);
    bool getOutputmode(unsigned char& mode);
    // Also sets the stream format: "MJPG" for 0, "YUV" for 1 (other modes leave it).
    bool setOutputmode(unsigned char mode);
    // The stream's pixel format the pages choose: "MJPG", or "YUV" for the uncompressed YUY2
    // stream. "MJPG" until set. Any thread.
    std::string streamFormat() const;
    void setStreamFormat(const std::string& format);
    bool getGrayHistogramState();
    bool setGrayHistogramState(bool on);
    bool _getWhiteBalanceWithRGB(unsigned char& r, unsigned char& g, unsigned char& b, bool& enable);

    // Extension-unit features.
    bool getAiFoucing(bool& on);
    bool setAiFoucing(bool on);
    bool getAntiFlicker(int& value);
    bool setAntiFlicker(int value);
    bool getAreaMetering(bool& on, uint16_t& x, uint16_t& y, uint16_t& w, uint16_t& h);
    bool setAreaMetering(bool on, uint16_t x, uint16_t y, uint16_t w, uint16_t h);
    bool getAutoExposure(bool& on, unsigned char& level);
    bool setAutoExposure(bool on, unsigned char level);
    bool getAutoFaceExposure(bool& on, unsigned char& level);
    bool setAutoFaceExposure(bool on, unsigned char level);
    bool getDirectionalPickUp(uint16_t& value);
    bool setDirectionalPickUp(uint16_t value);
    bool getFrameOffset(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d);
    bool setFrameOffset(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    bool getHdr(bool& on);
    bool setHdr(bool on);
    bool getHorizontalFlip(bool& on);
    bool setHorizontalFlip(bool on);
    bool getLight(bool& on, bool& second, uint16_t& v1, uint16_t& v2, bool& third);
    bool setLight(bool on, bool second, uint16_t v1, uint16_t v2, bool third);
    bool getSoundMode(unsigned char& mode);
    bool setSoundMode(unsigned char mode);
    bool getUsbProtocolVersion(unsigned char& version);
    bool getIfForceOta(unsigned char& flag);
    bool getWhiteBalanceWithRGB(unsigned char& r, unsigned char& g, unsigned char& b, bool& enable);
    bool setWhiteBalanceWithRGB(unsigned char r, unsigned char g, unsigned char b, bool enable);
    bool setDragMode(bool on);
    bool setWheelMode(bool on);
    bool setFov(int index, short degrees);
    bool setSoloFrame(int index, short degrees);

    // Seams: every pause of the device (restore wait, update search), and the serial-port list
    // of the update search (all ports of the computer by default).
    void setSleepFunction(SleepFunction sleep);
    void setSerialPortLister(SerialPortLister lister);

protected:
    // The update of the 5230, 5232, 5238, 5240 and 5244: recovery switch, serial search, engine.
    void runSharedCameraUpdate(std::string packagePath, void* targetVersion,
                               std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                               std::function<void(int)> progress);
    // Starts the engine; a refused start is reported as a failure and ends the update state.
    void startEngine(const std::string& packagePath, std::function<void(int)> progress);
    // Takes ownership of the model's command interface.
    void setCommandInterface(HXDeviceInterface* commandInterface);
    HXDeviceInterface* commandInterface() const { return m_deviceInterface; }
    bool isUpgrading();
    void pause(std::chrono::milliseconds duration);
    // The sixteen defaults of a new section.
    virtual HXCamera::CameraConfigFile::Defaults configDefaults();
    // The defaults with the image controls' 50 put where it stands on this camera's ranges.
    HXCamera::CameraConfigFile::Defaults defaultsForThisCamera();
    std::shared_ptr<HXLog::HXLogger> logger() const { return m_logger; }
    // Sets the device state to 0 after 200 ms unless the device is gone by then.
    void resetStateLater();

private:
    bool remembered(const char* key, long& value);
    bool uvcGetClamped(bool read, const char* key, long& value, long min, long max);
    bool uvcGetStored(bool read, const char* key, long& value);
    void storeNumber(const char* key, long long value);
    bool switchMode(unsigned short mode);
    bool findSerialPort(std::string& portName);
    void openPushSettings();
    void openPushFraming();
    void openPushResolution();

    // Shared with the deferred state reset, which may outlive the device.
    struct Life;

    std::unique_ptr<HXDeviceInterface> m_ownedInterface;
    HXDeviceInterfaceCamera* m_camera = nullptr;
    HXCamera::CameraConfigFile m_config;
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_forceUpdate{false};
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<Life> m_life;
    SleepFunction m_sleep;
    SerialPortLister m_serialPortLister;
    // Held by every command; recursive, as commands call one another.
    mutable std::recursive_mutex m_commandMutex;
    mutable std::mutex m_streamFormatMutex;
    std::string m_streamFormat = "MJPG";
};
