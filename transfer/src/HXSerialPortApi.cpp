#include <HXTransfer/HXSerialPortApi.h>

class UartBase {
public:
    virtual ~UartBase() = default;
};

HXSerialPortApi::HXSerialPortApi(std::string portName, int baudRate)
    : m_portName(std::move(portName)), m_baudRate(baudRate) {}
HXSerialPortApi::~HXSerialPortApi() = default;
bool HXSerialPortApi::open() { return false; }
void HXSerialPortApi::close() {}
bool HXSerialPortApi::IsOpen() { return m_open; }
int HXSerialPortApi::write(uint8_t*, int) { return 0; }
int HXSerialPortApi::read(uint8_t*, int, int) { return 0; }
void HXSerialPortApi::flush() {}
bool HXSerialPortApi::setBaudRate(int rate, Direction) { m_baudRate = rate; return true; }
bool HXSerialPortApi::setDataBits(DataBits) { return false; }
bool HXSerialPortApi::setFlowControl(FlowControl) { return false; }
bool HXSerialPortApi::setParity(Parity) { return false; }
bool HXSerialPortApi::setStopBits(StopBits) { return false; }
