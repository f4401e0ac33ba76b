/*
 * Talks to a hidraw node through poll, read, write and ioctl. Open checks that the path is a
 * hidraw node and hands the descriptor to Adopt, which pairs it with an eventfd; the destructor
 * closes both. Read polls the two together, so WakeRead on another thread ends a wait by making
 * the eventfd readable.
 */
#include "HidrawDevice.h"

#include <linux/hidraw.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>

namespace HXHid {

namespace {

// A report request's size field holds 14 bits.
constexpr size_t kMaxRequestLength = (1u << _IOC_SIZEBITS) - 1;

int ReportRequest(int fd, unsigned long request, uint8_t* buffer)
{
    int result;
    do
        result = ::ioctl(fd, request, buffer);
    while (result < 0 && errno == EINTR);
    return result < 0 ? -1 : result;
}

} // namespace

std::unique_ptr<HidrawDevice> HidrawDevice::Open(const std::string& nodePath)
{
    int fd = ::open(nodePath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // Only a hidraw node answers the descriptor size request.
    int descriptorSize = 0;
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &descriptorSize) < 0) {
        ::close(fd);
        return nullptr;
    }
    return Adopt(fd);
}

std::unique_ptr<HidrawDevice> HidrawDevice::Adopt(int fd)
{
    if (fd < 0)
        return nullptr;
    int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<HidrawDevice>(new HidrawDevice(fd, wakeFd));
}

HidrawDevice::~HidrawDevice()
{
    ::close(m_wakeFd);
    ::close(m_fd);
}

int HidrawDevice::Read(uint8_t* buffer, size_t length, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once so that signals cannot stretch the wait: with 50 ms asked and a
    // signal after 30, the next poll gets about 20. A negative timeout leaves wait at -1, which
    // poll takes as no limit.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        int ready = ::poll(fds, 2, wait);
        if (ready > 0)
            break;
        if (ready == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
    // The wake is looked at before the report; a report that arrived with it stays queued for the
    // next Read.
    if (fds[1].revents & POLLIN) {
        uint64_t count;
        // Reading resets the counter to zero, so several wakes before this merge into one. Left
        // unread, it would end each later Read at once.
        while (::read(m_wakeFd, &count, sizeof count) < 0 && errno == EINTR) {
        }
        return 0;
    }
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
        return -1;
    ssize_t n;
    do
        n = ::read(m_fd, buffer, length);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno == EAGAIN || errno == EINPROGRESS ? 0 : -1;
    return static_cast<int>(n);
}

int HidrawDevice::Write(const uint8_t* data, size_t length)
{
    ssize_t n;
    do
        n = ::write(m_fd, data, length);
    while (n < 0 && errno == EINTR);
    return n < 0 ? -1 : static_cast<int>(n);
}

int HidrawDevice::GetFeatureReport(uint8_t* buffer, size_t length)
{
    // The length becomes part of the request number, and a larger one would spill out of its size
    // field: 16384 is cut to 16383.
    if (length > kMaxRequestLength)
        length = kMaxRequestLength;
    return ReportRequest(m_fd, HIDIOCGFEATURE(length), buffer);
}

int HidrawDevice::GetInputReport(uint8_t* buffer, size_t length)
{
    if (length > kMaxRequestLength)
        length = kMaxRequestLength;
    return ReportRequest(m_fd, HIDIOCGINPUT(length), buffer);
}

void HidrawDevice::WakeRead()
{
    // The counter keeps the wake when no Read is waiting, and the next Read then returns 0. A full
    // counter fails with EAGAIN, which ends the loop with a wake already pending.
    const uint64_t one = 1;
    while (::write(m_wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

} // namespace HXHid
