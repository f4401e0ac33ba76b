#include <HXTransfer/HXSerialPortApiEx.h>

const char* sp_get_location_path_string(struct sp_port*) { return nullptr; }

HXSerialPortApiEx::HXSerialPortApiEx(sp_port* port) : m_port(port) {}
HXSerialPortApiEx::~HXSerialPortApiEx() = default;
std::shared_ptr<HXSerialPortApiEx> HXSerialPortApiEx::create(const char*) { return nullptr; }
std::vector<std::shared_ptr<HXSerialPortApiEx>> HXSerialPortApiEx::enumerate(uint16_t, uint16_t) { return {}; }
bool HXSerialPortApiEx::open() { return false; }
bool HXSerialPortApiEx::close() { return true; }
bool HXSerialPortApiEx::isOpen() { return m_open; }
int HXSerialPortApiEx::read(std::vector<uint8_t>&, unsigned, int) { return -1; }
int HXSerialPortApiEx::read(uint8_t*, unsigned, int) { return -1; }
int HXSerialPortApiEx::write(const std::vector<uint8_t>&, int) { return -1; }
int HXSerialPortApiEx::write(const uint8_t*, unsigned, int) { return -1; }
bool HXSerialPortApiEx::setBaudrate(int) { return false; }
bool HXSerialPortApiEx::setBits(DataBits) { return false; }
bool HXSerialPortApiEx::setParity(SP_Parity) { return false; }
bool HXSerialPortApiEx::setFlowControl(FlowControl) { return false; }
bool HXSerialPortApiEx::setStopbits(StopBits) { return false; }
bool HXSerialPortApiEx::existError() { return false; }
void HXSerialPortApiEx::setDebugHandler(void (*)(const char*, ...)) {}
int HXSerialPortApiEx::readData(std::vector<uint8_t>&, int) { return -1; }
void HXSerialPortApiEx::cancelRead() {}
void HXSerialPortApiEx::readIdentity(sp_port*) {}
