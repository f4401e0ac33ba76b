#include <HXTransfer/HXHidApiEx.h>

HXHidApiEx::HXHidApiEx(std::shared_ptr<HXHidApi> hid) : m_hid(std::move(hid)) {}
HXHidApiEx::~HXHidApiEx() = default;
std::shared_ptr<HXHidApiEx> HXHidApiEx::Create(uint16_t, uint16_t, uint16_t) { return nullptr; }
std::shared_ptr<HXHidApiEx> HXHidApiEx::Create(const char*) { return nullptr; }
std::shared_ptr<HXHidApiEx> HXHidApiEx::Create(std::shared_ptr<HXHidApi>) { return nullptr; }
std::vector<std::shared_ptr<HXHidApiEx>> HXHidApiEx::Enum(uint16_t, uint16_t, uint16_t) { return {}; }
bool HXHidApiEx::OpenTransfer() { return false; }
bool HXHidApiEx::CloseTransfer() { return true; }
bool HXHidApiEx::IsOpen() { return false; }
int HXHidApiEx::Write(const std::vector<uint8_t>&) { return -2; }
int HXHidApiEx::Read(std::vector<uint8_t>&) { return -2; }
bool HXHidApiEx::open() { return false; }
void HXHidApiEx::close() {}
int HXHidApiEx::write(uint8_t*, int) { return -2; }
int HXHidApiEx::read(uint8_t*, int, int) { return -2; }
bool HXHidApiEx::OpenTransferEx(int) { return false; }
int HXHidApiEx::ReadEvent(std::vector<uint8_t>&, int) { return -3; }
void HXHidApiEx::ClearEvent() {}
std::string HXHidApiEx::Manufacturer() const { return {}; }
std::string HXHidApiEx::Product() const { return {}; }
std::string HXHidApiEx::SerialNumber() const { return {}; }
std::string HXHidApiEx::Path() const { return {}; }
std::string HXHidApiEx::UsbParentInfo() const { return {}; }
uint16_t HXHidApiEx::Vid() const { return 0; }
uint16_t HXHidApiEx::Pid() const { return 0; }
