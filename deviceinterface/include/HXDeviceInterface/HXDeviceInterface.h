#pragma once
// Base of the per-model command interfaces: frames a command with HXProtocol, writes it over the
// interface's transport (HID, USB serial or none), reads one reply and accepts it only when it
// carries the request's command with bit 0x800 set.
//
// Reply convention: the first payload byte is a status (0 success), followed by items of one tag
// byte, one length byte and the value; numbers little-endian. Requests use the same item form.
//
// Results of the exchange layer: 0 = interface not open (executeCmd) or no transport (raw write
// and read); -1 = transport or framing object missing, or the reply is not the expected one;
// other values of 0 or less come from the transport or the framing. Callers treat a result
// below 1, or a non-zero status byte, as failure; a reply whose items run past its end is a
// failure too. Before each request the transport's queued input is dropped (a late reply or
// frames sent unasked are no answer to it); a reply split over several reads is joined until
// the frame is whole or the 500 ms run out. One interface object serves one thread at a time;
// it takes no locks.

#include <HXDeviceInterface/HXDeviceBaseInfo.h>
#include <HXDeviceInterface/HXDeviceInterfaceExport.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IHXTransfer;
class HXProtocol;

class HXDEVICEINTERFACE_EXPORT HXDeviceInterface {
public:
    using LogCallBack = std::function<void(std::string)>;
    // The device-type code the device reports (7 until it has reported one).
    using DeviceType = int32_t;

    static constexpr unsigned short kReplyFlag = 0x800;
    static constexpr int kReplyTimeoutMs = 500;

    // HID interface found by vendor id, product id and usage page.
    HXDeviceInterface(unsigned short vid, unsigned short pid, unsigned short usagePage,
                      unsigned char reportId, LogCallBack logCallBack, int protocolType);
    // HID interface found by (a fragment of) its path.
    HXDeviceInterface(std::string path, unsigned char reportId, LogCallBack logCallBack,
                      int protocolType);
    // USB serial port at 1,500,000 baud.
    HXDeviceInterface(unsigned short vid, unsigned short pid, std::string deviceName,
                      std::string portName, LogCallBack logCallBack, int protocolType);
    // Without transport: every framed command fails.
    HXDeviceInterface(unsigned short vid, unsigned short pid, std::string deviceName,
                      LogCallBack logCallBack, int protocolType);
    // No transport and no framing object.
    HXDeviceInterface();
    HXDeviceInterface(const HXDeviceInterface&);
    HXDeviceInterface& operator=(const HXDeviceInterface&);
    virtual ~HXDeviceInterface();

    virtual bool open();
    virtual void close();
    virtual int connect();
    virtual bool disconnect();
    virtual bool getDeviceInfo(DeviceType& type, std::string& productCode,
                               std::string& firmwareVersion, std::string& sn, std::string& mac);
    virtual bool getSubDeviceInfo(std::vector<HXDeviceBaseInfo>* out);
    virtual bool synchTime(unsigned long seconds);
    virtual bool configServer(std::string host, short port, std::string userName,
                              std::string password);
    virtual bool configCertification(unsigned char* data, short length);
    virtual bool getNetworkConfigInfo(unsigned int& value);
    virtual bool devPulse();
    virtual bool restoreDevice();
    virtual bool isOpened();
    virtual std::string getDeviceName();
    virtual std::string getProductCode();
    virtual std::string getSN();
    virtual std::string getFirmwareVersion();
    virtual std::string getMac();
    virtual std::string getProduct();
    virtual std::string getManufacture();
    virtual std::string getSerialNumber();
    virtual std::string getPath();
    virtual int getVid();
    virtual int getPid();

protected:
    // Over a transport the caller made (emulated devices, loopback); reportId < 0 for a stream
    // transport without report ids.
    HXDeviceInterface(std::shared_ptr<IHXTransfer> transfer, int reportId, LogCallBack logCallBack,
                      int protocolType);

    // One frame of cmd with the payload; the transport's write result.
    virtual int writeData(unsigned short cmd, unsigned char* data, int length, char flag);

public:
    // Raw bytes over the transport; 0 without transport.
    virtual int writeData(unsigned char* data, int length);

protected:
    // Reads one whole frame (joining split reads) within timeoutMs; its payload goes to out.
    virtual int readData(unsigned short& cmd, unsigned char& extra, unsigned char* out, int length,
                         int timeoutMs);

public:
    virtual int readData(unsigned char* buffer, int length, int timeoutMs);

protected:
    virtual int writeDataMultiPack(unsigned short cmd, unsigned char* data, int length, char flag);
    virtual int writeDataWaitResponse(unsigned short cmd, unsigned short& replyCmd,
                                      unsigned char* data, int length, unsigned char* out,
                                      int outLength, int timeoutMs, unsigned char flag);
    virtual int writeDataWaitRspMultiPack(unsigned short cmd, unsigned short& replyCmd,
                                          unsigned char* data, int length, unsigned char* out,
                                          int outLength, int timeoutMs, unsigned char flag);

public:
    void setLogCallBack(LogCallBack logCallBack);
    void setDebugInfoEnable(bool enable);

    // Item lookup in a reply: the first byte equal to tag (scanning byte by byte from 0) starts
    // the item; its length byte follows, then the value. Items whose length runs past the end
    // of the data are not found.
    static uint64_t parseDataDect(const unsigned char* data, int length, unsigned char tag);
    static int parseDataDectBytes(const unsigned char* data, int length, unsigned char tag,
                                  unsigned char* out);
    static std::string parseDataDectStr(const unsigned char* data, int length, unsigned char tag);
    // Version rule: a text whose first nine characters are decimal digits becomes three numbers
    // joined by dots ("001002010" gives "1.2.10"; later characters are ignored). False, version
    // untouched, when the text does not qualify.
    static bool convertVersion(const std::string& text, std::string& version);
    static std::string macText(const unsigned char* bytes, int length);

protected:
    // Command exchange with the 500 ms reply timeout; result as described above.
    int executeCmd(unsigned short cmd, unsigned char functionType, unsigned char* payload,
                   int length, unsigned char* reply, int replyLength, bool multiPack);
    int executeCmd(unsigned short cmd, unsigned char functionType, unsigned char* reply,
                   int replyLength);
    void printMsg(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Sets the function type for the frames assembled next (no-op without framing object).
    void setFunctionType(unsigned char functionType);

    LogCallBack m_logCallBack;
    std::shared_ptr<IHXTransfer> m_transfer;
    std::shared_ptr<HXProtocol> m_protocol;
    char m_msgBuffer[512];
    int m_vid = 0;
    int m_pid = 0;
    std::string m_deviceName;
    std::string m_productCode;
    std::string m_sn;
    std::string m_firmwareVersion;
    std::string m_mac;
    std::string m_hidManufacturer;
    std::string m_hidProduct;
    std::string m_hidSerialNumber;
    std::string m_hidPath;
    DeviceType m_deviceType = 7;
    // HID transports deliver whole reports: a read always offers the full buffer.
    bool m_reportMode = false;

private:
    void initProtocol(int protocolType, bool withReportId, unsigned char reportId,
                      LogCallBack logCallBack);
};
