#pragma once
// Command interface of the maker's UVC cameras. It is both an HXDeviceInterface and the camera's
// Vexlen facade: every camera feature is one 100-byte block of a control (selector) of the
// camera's feature extension unit, read or written through Vexlen; the serial (CDC) side channel,
// when opened, is the HXDeviceInterface transport.
//
// Blocks: a setter zeroes the block, fills its fields and writes it; a getter zeroes the block,
// reads it and decodes it (also when the read failed, so the out-values then hold the zeroed
// block's values, and false is returned); the framing setters (selector 16) read the block
// first and change only their fields. 16-bit fields are little-endian, unaligned. A boolean
// out-value is true exactly when its byte is 1. On a closed camera every operation returns
// false and leaves its out-values alone.

#include <HXDeviceInterface/HXDeviceInterface.h>
#include <HXDeviceInterface/HXDeviceInterfaceExport.h>
#include <Vexlen/Vexlen.h>

#include <functional>
#include <memory>
#include <string>

namespace vexlen {
class IVideoSystem;
}

class HXDEVICEINTERFACE_EXPORT HXDeviceInterfaceCamera : public HXDeviceInterface, public Vexlen {
public:
    using LogCallBack = std::function<void(std::string)>;

    enum DeviceMode : unsigned short {
        UpdateMode = 0x106,  // the camera takes firmware over its serial side channel
        LoadLogMode = 0x110, // the camera hands out its log
        NormalMode = 0x120,
    };

    static constexpr int kBlockLength = 100;
    static constexpr int kUnit = 6;
    static constexpr int kSerialBaudRate = 1500000;

    // matchText selects the camera (Vexlen); path becomes the device-name text.
    HXDeviceInterfaceCamera(std::string matchText, unsigned short vid, unsigned short pid,
                            std::string path, LogCallBack logCallBack);
    // The same over the given video system (tests).
    HXDeviceInterfaceCamera(std::string matchText, unsigned short vid, unsigned short pid,
                            std::string path, LogCallBack logCallBack,
                            std::shared_ptr<vexlen::IVideoSystem> system);
    ~HXDeviceInterfaceCamera() override;

    // Binds the camera and reads its serial number (selector 14) and firmware version
    // (selector 12); false when the camera is absent or either read fails or the serial-number
    // block is all zero.
    bool open() override;
    void close() override;
    int connect() override;
    bool disconnect() override;
    bool getDeviceInfo(DeviceType& type, std::string& productCode, std::string& firmwareVersion,
                       std::string& sn, std::string& mac) override;
    bool getSubDeviceInfo(std::vector<HXDeviceBaseInfo>* out) override;
    bool synchTime(unsigned long seconds) override;
    bool configServer(std::string host, short port, std::string userName,
                      std::string password) override;
    bool configCertification(unsigned char* data, short length) override;
    bool getNetworkConfigInfo(unsigned int& value) override;
    // Restores the factory settings (selector 13, 0x01 0x01); the result of the write.
    bool restoreDevice() override;
    bool isOpened() override;

    using HXDeviceInterface::readData;
    using HXDeviceInterface::writeData;
    // Over the serial side channel: -1 without one, -2 when it is not open.
    int writeData(unsigned char* data, int length) override;
    int readData(unsigned char* buffer, int length, int timeoutMs) override;

    virtual bool setHorizontalFlip(bool on);
    virtual bool setHdr(bool on);
    virtual bool setAntiFlicker(int value);
    virtual bool setAutoFrame(bool on);
    virtual bool setSoloFrame(int value);
    virtual bool setFov(short value);
    virtual bool switchDeviceMode(DeviceMode mode);
    virtual bool setWheelMode(bool on);
    virtual bool getHorizontalFlip(bool& on);
    virtual bool getHdr(bool& on);
    virtual bool getAntiFlicker(int& value);
    virtual bool getAutoFrame(bool& on);
    virtual bool getSelfFrame(bool& on);
    virtual bool getFov(short& value);
    virtual bool getWheelMode(bool& on);
    virtual bool setDragMode(bool on);
    virtual bool setLight(bool on, bool second, unsigned short value1, unsigned short value2, bool third);
    virtual bool getLight(bool& on, bool& second, unsigned short& value1, unsigned short& value2, bool& third);
    virtual bool setAreaMetering(bool on, unsigned short a, unsigned short b, unsigned short c, unsigned short d);
    virtual bool getAreaMetering(bool& on, unsigned short& a, unsigned short& b, unsigned short& c,
                                 unsigned short& d);
    virtual bool setWhiteBalanceWithRGB(unsigned char red, unsigned char green, unsigned char blue);
    virtual bool getWhiteBalanceWithRGB(unsigned char& red, unsigned char& green, unsigned char& blue,
                                        bool& manual);
    virtual bool setHDR(bool on);
    virtual bool getHDR(bool& on);
    virtual bool setAutoExposure(bool on, unsigned char value);
    virtual bool getAutoExposure(bool& on, unsigned char& value);
    virtual bool setAutoFaceExposure(bool on, unsigned char value);
    virtual bool getAutoFaceExposure(bool& on, unsigned char& value);
    virtual bool getUsbProtocolVersion(unsigned char& version);
    virtual bool setAiFoucing(bool on);
    virtual bool getAiFoucing(bool& on);
    virtual bool setFrameOffset(unsigned short a, unsigned short b, unsigned short c, unsigned short d);
    virtual bool getFrameOffset(unsigned short& a, unsigned short& b, unsigned short& c, unsigned short& d);
    virtual bool setDirectionalPickUp(unsigned short value);
    virtual bool getDirectionalPickUp(unsigned short& value);
    virtual bool setSoundMode(unsigned char mode);
    virtual bool getSoundMode(unsigned char& mode);
    virtual bool getIfForceOta(unsigned char& flag);
    virtual bool setEnableVerticalScreen(bool on);
    virtual bool getEnableVerticalScreen(bool& on);

    // The serial side channel at 1,500,000 baud.
    bool openSerial(std::string port);
    void closeSerial();
    bool isSerialOpend();

    // Sets the log callback of both parts.
    void setLogCallBack(LogCallBack logCallBack);

private:
    bool readBlock(int selector, unsigned char* block);
    bool writeBlock(int selector, unsigned char* block);
    // Reads the framing block, lets edit change it, writes it back.
    bool editFramingBlock(const std::function<void(unsigned char*)>& edit);
    bool readSerialNumber();
    bool readFirmwareVersion();

    std::string m_matchText;
};
