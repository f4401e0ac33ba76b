#pragma once
// The extended serial transport over libserialport: found by name or by USB ids, with the USB
// strings and location path, line settings, timed reads and writes, and a receive task
// (IDataReceive) that hands every chunk that arrived at one wake-up to the handlers.

#include <HXTransfer/HXTransferExport.h>
#include <HXTransfer/IDataReceive.h>

#include <libserialport.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
// The port's USB location path: the hub-port numbers from the root-hub port down to the device,
// joined by "." ("4.2"), at most 31 characters. Null for a null port or a port not on USB. The
// text stays valid for the life of the process.
HXTRANSFER_EXPORT const char* sp_get_location_path_string(struct sp_port* port);
}

using SP_Parity = enum sp_parity;

class HXTRANSFER_EXPORT HXSerialPortApiEx : public IDataReceive {
public:
    enum DataBits { Data5 = 5, Data6 = 6, Data7 = 7, Data8 = 8 };
    enum FlowControl {
        NoFlowControl = SP_FLOWCONTROL_NONE,
        XonXoff = SP_FLOWCONTROL_XONXOFF,
        RtsCts = SP_FLOWCONTROL_RTSCTS,
        DtrDsr = SP_FLOWCONTROL_DTRDSR
    };
    enum StopBits { OneStop = 1, TwoStop = 2 };

    // Empty pointer when the port is not found.
    static std::shared_ptr<HXSerialPortApiEx> create(const char* name);
    // Ports whose USB ids pass the filter (0 matches any; a pid filter never passes a port not
    // on USB), in the serial library's list order.
    static std::vector<std::shared_ptr<HXSerialPortApiEx>> enumerate(uint16_t vid, uint16_t pid);

    ~HXSerialPortApiEx() override;

    // False once the port was freed (after close or a failed open); true at once when open.
    bool open();
    // Stops the receive task, closes and frees the port. A closed object cannot be opened again.
    bool close();
    bool isOpen();

    std::string path() const { return m_path; }
    std::string name() const { return m_product; }
    std::string manufacturer() const { return m_manufacturer; }
    std::string serialNumber() const { return m_serialNumber; }
    std::string locationPath() const { return m_locationPath; }
    uint16_t vid() const { return m_vid; }
    uint16_t pid() const { return m_pid; }

    // -1 when not open. Timeout 0: what is there now (non-blocking). Otherwise waits until length
    // bytes arrived or the timeout passed (negative: no limit). The vector form reads into the
    // vector's existing storage (sized by the caller to at least length; its size is unchanged).
    int read(std::vector<uint8_t>& data, unsigned length, int timeoutMs);
    int read(uint8_t* buffer, unsigned length, int timeoutMs);
    // Blocking write of the whole vector; timeout 0 or negative: no limit.
    int write(const std::vector<uint8_t>& data, int timeoutMs);
    // Timeout 0: non-blocking (returns the bytes accepted at once); else blocking as above.
    int write(const uint8_t* data, unsigned length, int timeoutMs);

    // False once the port was freed. Stored for the next open; applied at once when open (the
    // result tells whether that worked). Closed: setBaudrate true, the others false.
    bool setBaudrate(int baudRate);
    bool setBits(DataBits dataBits);
    bool setParity(SP_Parity parity);
    bool setFlowControl(FlowControl flowControl);
    bool setStopbits(StopBits stopBits);

    // True when the port is present and asking it for the waiting input bytes fails.
    bool existError();

    static void setDebugHandler(void (*handler)(const char* format, ...));

    // The longest single wait of the receive task.
    static constexpr int kReceiveWaitMs = 5000;

protected:
    int readData(std::vector<uint8_t>& data, int timeoutMs) override;
    void cancelRead() override;

private:
    HXSerialPortApiEx(sp_port* port);
    void readIdentity(sp_port* port);

    std::string m_path;
    std::string m_manufacturer;
    std::string m_serialNumber;
    std::string m_product;
    std::string m_locationPath;
    uint16_t m_vid = 0;
    uint16_t m_pid = 0;

    std::mutex m_portMutex;
    sp_port* m_port = nullptr;
    sp_event_set* m_events = nullptr;
    std::atomic<bool> m_open{false};
    int m_wakeFd = -1;

    int m_baudRate = 9600;
    int m_dataBits = 8;
    SP_Parity m_parity = SP_PARITY_NONE;
    int m_flowControl = SP_FLOWCONTROL_NONE;
    int m_stopBits = 1;
};
