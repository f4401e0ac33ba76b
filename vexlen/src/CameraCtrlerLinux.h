/*
 * Declares the controller that fills the virtual slots of VexlenBase by delegating to a V4l2Camera
 * it owns. The facade holds it as a VexlenBase pointer, so calls arrive through the virtual
 * methods. The open or closed state sits in the base, while the device binding sits in m_camera,
 * and openDevice() and closeDevice() keep the two in step.
 */
#pragma once
// The Linux implementation of the facade's slots: a V4L2 capture node with its UVC feature unit.
#include "V4l2Camera.h"
#include "VexlenBase.h"

#include <memory>

namespace vexlen {

class CameraCtrlerLinux : public VexlenBase {
public:
    // first and second go to the base untouched; matchText goes to both the base and m_camera, and
    // system only to m_camera.
    CameraCtrlerLinux(std::string matchText, std::string devicePath, int first, int second,
                      std::shared_ptr<IVideoSystem> system);
    ~CameraCtrlerLinux() override;

    int getDeviceId(std::string matchText) override;
    bool openDevice() override;
    void closeDevice() override;
    bool startStreaming(FrameCallBack frameCallBack, std::string streamName) override;
    bool grabFrame(unsigned char* buffer) override;
    bool isOpened() override;
    // unit is part of the inherited signature and is not read; selector and length must not be
    // null.
    bool executeExtendGetCmd(int* unit, int* selector, unsigned char* buffer, int* length) override;
    bool executeExtendSetCmd(int* unit, int* selector, unsigned char* buffer, int* length) override;
    // Setters take their argument by pointer because the base signature does; the value is only
    // read, never written back.
    bool setBrightness(long* value) override;
    bool setSharpness(long* value) override;
    bool setSaturation(long* value) override;
    bool setContrast(long* value) override;
    bool setWhiteBalance(long* value) override;
    bool setAutoWhiteBalance(unsigned char* on) override;
    bool setFocus(long* value) override;
    bool setAutoFocus(unsigned char* on) override;
    bool setResolution(unsigned* width, unsigned* height) override;
    bool setFPSAndResolution(unsigned width, unsigned height, unsigned fps) override;
    bool setFPS(unsigned* fps) override;
    bool setPan(long* value) override;
    bool setTilt(long* value) override;
    bool setZoom(long* value) override;
    bool getBrightness(long& value, long& min, long& max, long& step, long& def) override;
    bool getSharpness(long& value, long& min, long& max, long& step, long& def) override;
    bool getSaturation(long& value, long& min, long& max, long& step, long& def) override;
    bool getContrast(long& value, long& min, long& max, long& step, long& def) override;
    bool getWhiteBalance(long& value, long& min, long& max, long& step, long& def) override;
    bool getAutoWhiteBalance(unsigned char& on) override;
    bool getFocus(long& value, long& min, long& max, long& step, long& def) override;
    bool getAutoFocus(unsigned char& on) override;
    bool getPan(long& value, long& min, long& max, long& step, long& def) override;
    bool getTilt(long& value, long& min, long& max, long& step, long& def) override;
    bool getZoom(long& value, long& min, long& max, long& step, long& def) override;
    // Returns false for an empty function and keeps the previous one.
    bool setErrorCallBack(ErrorCallBack errorCallBack) override;
    void setLogCallBack(LogCallBack logCallBack) override;
    std::string videoNode() override;

private:
    // Held by value, so it is destroyed with the controller, after the destructor body has closed
    // it.
    V4l2Camera m_camera;
    // Changed only by setErrorCallBack(), and only to a non-empty function.
    ErrorCallBack m_errorCallBack;
};

} // namespace vexlen
