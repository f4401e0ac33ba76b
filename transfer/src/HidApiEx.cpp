#include <HXTransfer/HidApiEx.h>
#include <HXTransfer/IHidDevice.h>

namespace HXHid {

hid_device_info* hid_enumerate(unsigned short, unsigned short) { return nullptr; }
void hid_free_enumeration(hid_device_info*) {}
::hid_device* hid_open1(unsigned short, unsigned short, unsigned short, char*, size_t) { return nullptr; }
::hid_device* hid_open2(unsigned short, unsigned short, unsigned short) { return nullptr; }
std::string ComposeInstancePath(uint16_t, uint16_t, int, bool, int, int) { return {}; }
std::string ComposeInterfacePath(const std::string&, const std::string&, int) { return {}; }
std::string NodeOfInterfacePath(const std::string& p) { return p; }
std::string ComposeUsbParentText(const std::string&) { return {}; }
void SetHidDeviceOpener(std::shared_ptr<IHidDeviceOpener>) {}
std::shared_ptr<IHidDeviceOpener> HidDeviceOpener() { return nullptr; }

} // namespace HXHid
