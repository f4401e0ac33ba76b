#pragma once
// Command interface of the 5248 camera. The camera has no command channel of its own: its
// firmware version and serial number come from the camera-module library xuflash, loaded by its
// absolute path for each reading, run with its device-information option and unloaded again.
// The values are cached per interface object, i.e. per camera; a camera whose identity cannot be
// read reports empty texts.
#include <HXDeviceInterface/HXDeviceInterface.h>
#include <HXDeviceInterface/HXDeviceInterfaceExport.h>

#include <atomic>
#include <mutex>
#include <string>

class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5248 : public HXDeviceInterface {
public:
    HXDeviceInterface5248(unsigned short vid, unsigned short pid, std::string deviceName,
                          LogCallBack logCallBack);
    ~HXDeviceInterface5248() override;

    bool open() override;
    void close() override;
    bool isOpened() override;
    std::string getProductCode() override;
    std::string getSN() override;
    std::string getFirmwareVersion() override;

    // Which of several cameras this interface reads: a text contained in the camera's path as
    // the library lists it (its video node "/dev/videoN", or its USB interface "1-4.2:1.0").
    // Empty (the default): the first camera with the interface's vendor and product id.
    void setDevicePath(const std::string& devicePath);
    // Absolute path of the library; by default libxuflash.so.0 beside this library.
    void setLibraryPath(const std::string& libraryPath);
    static std::string defaultLibraryPath();

    // Print callbacks handed to the library; they collect the texts of the running reading.
    static int getFirmwareVersionCb(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static int getSerialNumCb(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
    using PrintCallback = int (*)(const char*, ...);
    // One run of the library under m_cbMtx; the text its callback found (empty when none).
    std::string runLibrary(PrintCallback callback, std::string& found);

    std::string m_firmwareVersionCache;
    std::string m_snCache;
    std::atomic<bool> m_opened{false};
    std::string m_devicePath;
    std::string m_libraryPath;

    static std::mutex m_cbMtx;
    static std::string m_firmwareVerCb;
    static std::string m_snCb;
};
