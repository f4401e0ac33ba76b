#include <HXTransfer/HXHidApi.h>

HXHidApi::HXHidApi() = default;
HXHidApi::~HXHidApi() = default;
std::shared_ptr<HXHidApi> HXHidApi::Create(uint16_t, uint16_t, uint16_t) { return nullptr; }
std::shared_ptr<HXHidApi> HXHidApi::Create(const char*) { return nullptr; }
std::vector<std::shared_ptr<HXHidApi>> HXHidApi::Enum(uint16_t, uint16_t, uint16_t) { return {}; }
std::shared_ptr<HXHidApi> HXHidApi::CreateHXHidApi(const HXHid::hid_device_info*) { return nullptr; }
bool HXHidApi::Open() { return false; }
void HXHidApi::Close() {}
bool HXHidApi::IsOpen() const { return false; }
int HXHidApi::Read(uint8_t*, unsigned, int) { return -2; }
int HXHidApi::Write(const uint8_t*, unsigned) { return -2; }
int HXHidApi::GetInputReport(uint8_t*, unsigned) { return -2; }
int HXHidApi::GetFeatureReport(uint8_t*, unsigned) { return -2; }
