#pragma once
// UartBase over termios: raw 8N1, no flow control, RTS not driven.

#include "UartBase.h"

#include <atomic>

class UartPosix final : public UartBase {
public:
    ~UartPosix() override;
    bool open(const std::string& name, int baudRate) override;
    void close() override;
    bool write(const uint8_t* data, int length) override;
    int read(uint8_t* buffer, int length) override;
    int purge() override;
    int bytesWaiting() override;

    // A write that makes no progress for this long fails.
    static constexpr int kWriteStallMs = 2000;

private:
    bool applyLine(int baudRate);

    // Closed by the port's owner while a command thread may still ask it.
    std::atomic<int> m_fd{-1};
};
