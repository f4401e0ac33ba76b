#pragma once
// The production side of the HID seam: hidraw nodes opened and read directly.

#include <HXTransfer/IHidDevice.h>

namespace HXHid {

class HidrawOpener final : public IHidDeviceOpener {
public:
    std::unique_ptr<IHidDevice> Open(const std::string& nodePath) override;
};

} // namespace HXHid
