#pragma once
// A serial port opened by name, as the plain serial transport uses it.

#include <cstdint>
#include <string>

class UartBase {
public:
    virtual ~UartBase() = default;
    // True at once when already open. False when the port cannot be opened or the line settings
    // cannot be applied (the port then stays open until close).
    virtual bool open(const std::string& name, int baudRate) = 0;
    virtual void close() = 0;
    virtual bool write(const uint8_t* data, int length) = 0;
    // Reads what is waiting, at most length bytes; 0 when closed, nothing waits or it failed.
    virtual int read(uint8_t* buffer, int length) = 0;
    // Discards pending received bytes.
    virtual int purge() = 0;
    virtual int bytesWaiting() = 0;
};
