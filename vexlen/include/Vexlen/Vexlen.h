#pragma once
// Camera-control facade: binds a camera by a text of its display name, reads and sets its video
// and camera properties, and moves UVC extension-unit controls. It does not stream: the
// streaming operations answer false.
//
// Display names. A camera is a video4linux capture node (never uvcvideo's metadata node); its
// display name is composed by CameraDisplayName (Vexlen/CameraDisplayName.h) from the node, the
// USB ids and interface number, the V4L2 card name and the USB product string. A match text
// selects the first camera whose display name contains it, compared in upper case.
//
// Units: values are the device's own, except pan and tilt, which are whole degrees here
// (V4L2 gives arc-seconds).
#include <Vexlen/VexlenExport.h>

#include <functional>
#include <memory>
#include <string>

class VexlenBase;

namespace vexlen {
class IVideoSystem;
}

class VEXLEN_EXPORT Vexlen {
public:
    using LogCallBack = std::function<void(std::string)>;
    using ErrorCallBack = std::function<void(int)>;
    using FrameCallBack = std::function<void(unsigned char*, int, int, int)>;

    Vexlen();
    // Uses the given system in place of vexlen::VideoSystem::current().
    explicit Vexlen(std::shared_ptr<vexlen::IVideoSystem> system);
    virtual ~Vexlen();
    Vexlen(const Vexlen&) = delete;
    Vexlen& operator=(const Vexlen&) = delete;

    bool openDevice(std::string matchText, std::string devicePath, int width, int height);
    void closeDevice();
    void releaseController();
    bool isOpened();
    int getDeviceId(std::string matchText);

    bool getBrightness(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getContrast(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getSaturation(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getSharpness(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getWhiteBalance(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getFocus(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getPan(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getTilt(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getZoom(long& value, long& min, long& max, long& step, long& defaultValue);
    bool getAutoFocus(unsigned char& on);
    bool getAutoWhiteBalance(unsigned char& on);

    bool setBrightness(unsigned long value);
    bool setContrast(unsigned long value);
    bool setSaturation(unsigned long value);
    bool setSharpness(unsigned long value);
    bool setWhiteBalance(unsigned long value);
    bool setFocus(unsigned long value);
    // Negative positions travel as their two's-complement bit pattern.
    bool setPan(unsigned long value);
    bool setTilt(unsigned long value);
    bool setZoom(unsigned long value);
    bool setAutoFocus(unsigned char on);
    bool setAutoWhiteBalance(unsigned char on);

    bool setResolution(unsigned width, unsigned height);
    bool setFPS(unsigned fps);
    bool setFPSAndResolution(unsigned width, unsigned height, unsigned fps);
    int getWidth();
    int getHeight();
    int getBuffSize();

    bool getStreamingFlag();
    bool startStreaming(FrameCallBack frameCallBack, std::string streamName);
    void stopStreaming();
    bool grabFrame(unsigned char* buffer, int length);

    // One control of the camera's feature extension unit; unit is accepted and not used (the
    // unit is found by its GUID).
    bool executeExtendGetCmd(int selector, unsigned char* buffer, int length, int unit);
    bool executeExtendSetCmd(int selector, unsigned char* buffer, int length, int unit);

    void setLogCallBack(LogCallBack logCallBack);
    void setErrorCallBack(ErrorCallBack errorCallBack);

    // The capture node of the bound camera ("/dev/video0"); empty unless open.
    std::string getVideoNode();

private:
    void createImplementation(const std::string& matchText, const std::string& devicePath,
                              bool withLog);
    void logExtensionTransfer(const char* direction, int selector, const unsigned char* buffer,
                              int length, bool result);

    VexlenBase* m_impl = nullptr;
    LogCallBack m_logCallBack;
    std::shared_ptr<vexlen::IVideoSystem> m_system;
};
