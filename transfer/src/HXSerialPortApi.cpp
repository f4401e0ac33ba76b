/*
 * Serves the serial port interface on top of a UartPosix object and polls for incoming bytes.
 * open() applies the stored port name and baud rate, and m_open records the outcome. The setters
 * for data bits, parity, flow control and stop bits report false and change nothing.
 */
#include <HXTransfer/HXSerialPortApi.h>

#include "linux/UartPosix.h"

#include <chrono>
#include <thread>

HXSerialPortApi::HXSerialPortApi(std::string portName, int baudRate)
    : m_portName(std::move(portName)), m_baudRate(baudRate), m_port(std::make_unique<UartPosix>())
{
}

HXSerialPortApi::~HXSerialPortApi() = default;

bool HXSerialPortApi::open()
{
    m_open = m_port->open(m_portName, m_baudRate);
    return m_open;
}

void HXSerialPortApi::close()
{
    m_open = false;
    m_port->close();
}

bool HXSerialPortApi::IsOpen()
{
    return m_open;
}

// All or nothing: the result is the full length or 0, so 0 also stands for a failed write.
int HXSerialPortApi::write(uint8_t* data, int length)
{
    if (!data || length < 0)
        return 0;
    return m_port->write(data, length) ? length : 0;
}

int HXSerialPortApi::read(uint8_t* buffer, int length, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    if (!buffer || length <= 0)
        return 0;
    const Clock::time_point start = Clock::now();
    for (;;) {
        auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        // A timeout of 0 normally still gets one look at the port after the 1 ms sleep, since 0 >
        // 0 is false; a negative timeout returns at once.
        if (elapsedMs > timeoutMs)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (m_port->bytesWaiting() < 1)
            continue;
        int n = m_port->read(buffer, length);
        if (n > 0)
            return n;
    }
}

void HXSerialPortApi::flush()
{
    m_port->purge();
}

bool HXSerialPortApi::setBaudRate(int rate, Direction)
{
    // Only stored: an open port keeps its speed until the next open().
    m_baudRate = rate;
    return true;
}

bool HXSerialPortApi::setDataBits(DataBits) { return false; }
bool HXSerialPortApi::setFlowControl(FlowControl) { return false; }
bool HXSerialPortApi::setParity(Parity) { return false; }
bool HXSerialPortApi::setStopBits(StopBits) { return false; }
