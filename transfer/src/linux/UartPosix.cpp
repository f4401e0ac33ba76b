/*
 * Drives a serial port through termios on a non-blocking descriptor. After open has claimed the
 * port, set the line and emptied both queues, write pushes bytes and waits in poll while the
 * driver is full, and read takes only what has already arrived. The descriptor is -1 while closed;
 * the transfer and query calls test for that and return false or 0.
 */
#include "UartPosix.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Only the listed rates are accepted; another one, such as 14400, makes applyLine fail before it
// changes the port.
bool toSpeed(int baudRate, speed_t& speed)
{
    static const struct { int rate; speed_t speed; } table[] = {
        {1200, B1200}, {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200},
        {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
        {460800, B460800}, {500000, B500000}, {576000, B576000}, {921600, B921600},
        {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000}, {2000000, B2000000},
        {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
    };
    for (const auto& entry : table) {
        if (entry.rate == baudRate) {
            speed = entry.speed;
            return true;
        }
    }
    return false;
}

} // namespace

UartPosix::~UartPosix()
{
    close();
}

bool UartPosix::open(const std::string& name, int baudRate)
{
    if (m_fd >= 0)
        return true;
    // O_NOCTTY keeps the port from becoming the controlling terminal, and O_NONBLOCK also keeps
    // open from waiting for a carrier signal.
    m_fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    // Not shared: no second opener while we hold the port.
    ::ioctl(m_fd, TIOCEXCL);
    bool applied = applyLine(baudRate);
    // RTS not driven (a pseudo-terminal has no modem lines; that is not an error).
    int rts = TIOCM_RTS;
    ::ioctl(m_fd, TIOCMBIC, &rts);
    ::tcflush(m_fd, TCIOFLUSH);
    return applied;
}

bool UartPosix::applyLine(int baudRate)
{
    speed_t speed;
    struct termios tio;
    if (!toSpeed(baudRate, speed) || ::tcgetattr(m_fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    // cfmakeraw does not touch the stop bits or hardware flow control, so they are cleared here.
    // CLOCAL ignores the modem status lines and CREAD enables the receiver.
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        return false;
    return ::tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

void UartPosix::close()
{
    // The exchange lets just one of two concurrent callers see the open descriptor, so it is
    // closed once.
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

bool UartPosix::write(const uint8_t* data, int length)
{
    if (m_fd < 0)
        return false;
    int done = 0;
    while (done < length) {
        ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(length - done));
        // A short write only moves done on: with 60 of 100 bytes taken, the next round offers the
        // other 40.
        if (n > 0) {
            done += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        // Reached when the driver took nothing. The limit starts anew with each wait, so a long
        // write may last more than kWriteStallMs in total while bytes keep moving.
        struct pollfd pfd = {m_fd, POLLOUT, 0};
        int ready = ::poll(&pfd, 1, kWriteStallMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)))
            break;
    }
    if (done == length)
        return true;
    purge();
    return false;
}

int UartPosix::read(uint8_t* buffer, int length)
{
    if (m_fd < 0 || length <= 0)
        return 0;
    // Asking for no more than is waiting keeps the call short: with 10 bytes waiting and room for
    // 64, it reads 10.
    int waiting = bytesWaiting();
    int wanted = waiting < length ? waiting : length;
    if (wanted <= 0)
        return 0;
    ssize_t n = ::read(m_fd, buffer, static_cast<size_t>(wanted));
    return n > 0 ? static_cast<int>(n) : 0;
}

int UartPosix::purge()
{
    if (m_fd < 0)
        return 0;
    return ::tcflush(m_fd, TCIFLUSH) == 0 ? 1 : 0;
}

int UartPosix::bytesWaiting()
{
    int waiting = 0;
    if (m_fd < 0 || ::ioctl(m_fd, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}
