#pragma once
// The production side of the HID seam: one hidraw node through hidapi.

#include <HXTransfer/IHidDevice.h>

namespace HXHid {

class HidApiOpener final : public IHidDeviceOpener {
public:
    std::unique_ptr<IHidDevice> Open(const std::string& nodePath) override;
};

} // namespace HXHid
