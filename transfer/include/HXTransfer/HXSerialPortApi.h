#pragma once
// The plain serial transport: a serial port opened by name (termios), 8 data bits, no parity,
// 1 stop bit, without a receive task. Users open, write, and poll with timed reads.

#include <HXTransfer/HXTransferExport.h>
#include <HXTransfer/IHXTransfer.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class UartBase;

class HXTRANSFER_EXPORT HXSerialPortApi : public IHXTransfer {
public:
    enum Direction { Input = 1, Output = 2, AllDirections = Input | Output };
    enum DataBits { Data5 = 5, Data6 = 6, Data7 = 7, Data8 = 8 };
    enum FlowControl { NoFlowControl = 0, HardwareControl = 1, SoftwareControl = 2 };
    enum Parity { NoParity = 0, EvenParity = 2, OddParity = 3, SpaceParity = 4, MarkParity = 5 };
    enum StopBits { OneStop = 1, OneAndHalfStop = 3, TwoStop = 2 };

    // portName: the device node ("/dev/ttyACM0").
    HXSerialPortApi(std::string portName, int baudRate);
    virtual ~HXSerialPortApi();

    // True at once when already open (nothing is reconfigured).
    bool open() override;
    void close() override;
    bool IsOpen() override;
    // length when all bytes were written, 0 otherwise (received bytes are then discarded).
    int write(uint8_t* data, int length) override;
    // Polls every 1 ms until bytes arrive or more than timeoutMs passed; returns what has
    // arrived (a message may come split over several reads). 0 on timeout; a negative timeout
    // returns 0 at once.
    int read(uint8_t* buffer, int length, int timeoutMs) override;
    // Discards pending received bytes.
    void flush() override;

    // Stored for the next open; true.
    bool setBaudRate(int rate, Direction direction = AllDirections);
    // The line is always 8N1: these do nothing and return false.
    bool setDataBits(DataBits dataBits);
    bool setFlowControl(FlowControl flowControl);
    bool setParity(Parity parity);
    bool setStopBits(StopBits stopBits);

    const std::string& portName() const { return m_portName; }
    int baudRate() const { return m_baudRate; }

private:
    std::string m_portName;
    int m_baudRate;
    // Read by command threads while the owner closes the port.
    std::atomic<bool> m_open{false};
    std::unique_ptr<UartBase> m_port;
};
