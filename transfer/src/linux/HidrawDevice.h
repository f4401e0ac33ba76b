#pragma once
// One open hidraw node read and written on its file descriptor. A read waits in poll() on the
// node and on an eventfd, so another thread can end it at once (WakeRead). Reports keep the
// layout hidraw gives them: a non-zero report id is the first byte.

#include <HXTransfer/IHidDevice.h>

#include <memory>
#include <string>

namespace HXHid {

class HidrawDevice final : public IHidDevice {
public:
    // Opens a hidraw node read-write; null when it cannot be opened or is no hidraw node.
    static std::unique_ptr<HidrawDevice> Open(const std::string& nodePath);
    // Takes fd over (any descriptor that keeps report boundaries); null, fd closed, when no wake
    // descriptor can be made.
    static std::unique_ptr<HidrawDevice> Adopt(int fd);
    ~HidrawDevice() override;
    HidrawDevice(const HidrawDevice&) = delete;
    HidrawDevice& operator=(const HidrawDevice&) = delete;

    // Bytes placed; 0 on timeout, on a wake, or when the node had nothing after all; -1 when the
    // node failed or hung up.
    int Read(uint8_t* buffer, size_t length, int timeoutMs) override;
    int Write(const uint8_t* data, size_t length) override;
    int GetFeatureReport(uint8_t* buffer, size_t length) override;
    int GetInputReport(uint8_t* buffer, size_t length) override;
    bool CanWakeRead() const override { return true; }
    void WakeRead() override;

private:
    HidrawDevice(int fd, int wakeFd) : m_fd(fd), m_wakeFd(wakeFd) {}

    const int m_fd;
    const int m_wakeFd;
};

} // namespace HXHid
