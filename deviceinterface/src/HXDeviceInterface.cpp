/*
 * Builds command frames, exchanges them over a HID or serial transfer and decodes the tagged items
 * of the replies. The constructors set up the protocol; open() must then bring up the link,
 * because executeCmd gives up on a closed one. A command runs from executeCmd to
 * writeDataWaitResponse, which drops old input, sends one frame through writeData and waits in
 * readData for a whole reply. Long payloads take the multi-pack path, with one reply awaited per
 * package. The exchanges share one protocol object, so its function type has to be set before a
 * frame is built.
 */
#include <HXDeviceInterface/HXDeviceInterface.h>

#include "TaggedItems.h"

#include <HXProtocol/HXProtocol.h>
#include <HXTransfer/HXHidApiEx.h>
#include <HXTransfer/HXSerialPortApi.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

using hxdi::TaggedItems;

namespace {

constexpr int kSerialBaudRate = 1500000;
constexpr unsigned short kConfigServerCmd = 0x40;
constexpr int kStackFrameBytes = 600;

// Whole milliseconds left, cut towards zero: 0.9 ms gives 0, and a deadline well past gives a
// negative number. readData takes both as time up.
int remainingMs(std::chrono::steady_clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(left.count());
}

// Room for one frame: on the stack, or on the heap when the frame is larger.
class FrameSpace {
public:
    // A size of 600 stays in m_stack and 601 allocates. m_data already points to m_stack through
    // its member initialiser, so the body only has to handle the larger case.
    explicit FrameSpace(int size)
    {
        if (size > kStackFrameBytes) {
            m_heap.resize(static_cast<size_t>(size));
            m_data = m_heap.data();
        }
    }
    // m_data may point into the object itself, so a copied pointer would still refer to the
    // source's m_stack.
    FrameSpace(const FrameSpace&) = delete;
    FrameSpace& operator=(const FrameSpace&) = delete;
    unsigned char* data() { return m_data; }

private:
    unsigned char m_stack[kStackFrameBytes];
    std::vector<unsigned char> m_heap;
    unsigned char* m_data = m_stack;
};

} // namespace

// Shared by the constructors that take arguments. The protocol starts with an empty log callback
// and the one passed in is ignored here; each of those constructors ends with setLogCallBack,
// which gives it to both this object and the protocol.
void HXDeviceInterface::initProtocol(int protocolType, bool withReportId, unsigned char reportId,
                                     LogCallBack logCallBack)
{
    m_deviceType = 7;
    m_protocol = std::make_shared<HXProtocol>(protocolType, HXProtocol::LogCallBack());
    // The network password travels in this command; its frames are never traced.
    m_protocol->addSecretCommand(kConfigServerCmd);
    if (withReportId)
        m_protocol->setReportID(static_cast<char>(reportId), true);
    (void)logCallBack;
}

HXDeviceInterface::HXDeviceInterface(unsigned short vid, unsigned short pid, unsigned short usagePage,
                                     unsigned char reportId, LogCallBack logCallBack, int protocolType)
{
    std::memset(m_msgBuffer, 0, sizeof m_msgBuffer);
    m_vid = vid;
    m_pid = pid;
    initProtocol(protocolType, true, reportId, logCallBack);
    m_reportMode = true;
    // If Create returns nothing, m_transfer stays null: construction still succeeds, and open()
    // later returns false.
    if (auto hid = HXHidApiEx::Create(vid, pid, usagePage)) {
        m_hidManufacturer = hid->Manufacturer();
        m_hidProduct = hid->Product();
        m_hidSerialNumber = hid->SerialNumber();
        m_hidPath = hid->Path();
        m_transfer = hid;
    }
    setLogCallBack(std::move(logCallBack));
}

HXDeviceInterface::HXDeviceInterface(std::string path, unsigned char reportId, LogCallBack logCallBack,
                                     int protocolType)
{
    std::memset(m_msgBuffer, 0, sizeof m_msgBuffer);
    initProtocol(protocolType, true, reportId, logCallBack);
    m_reportMode = true;
    if (auto hid = HXHidApiEx::Create(path.c_str())) {
        m_vid = hid->Vid();
        m_pid = hid->Pid();
        m_hidManufacturer = hid->Manufacturer();
        m_hidProduct = hid->Product();
        m_hidSerialNumber = hid->SerialNumber();
        m_transfer = hid;
    }
    setLogCallBack(std::move(logCallBack));
}

HXDeviceInterface::HXDeviceInterface(unsigned short vid, unsigned short pid, std::string deviceName,
                                     std::string portName, LogCallBack logCallBack, int protocolType)
{
    std::memset(m_msgBuffer, 0, sizeof m_msgBuffer);
    m_vid = vid;
    m_pid = pid;
    initProtocol(protocolType, false, 0, logCallBack);
    m_transfer = std::make_shared<HXSerialPortApi>(std::move(portName), kSerialBaudRate);
    m_deviceName = std::move(deviceName);
    setLogCallBack(std::move(logCallBack));
}

HXDeviceInterface::HXDeviceInterface(unsigned short vid, unsigned short pid, std::string deviceName,
                                     LogCallBack logCallBack, int protocolType)
{
    std::memset(m_msgBuffer, 0, sizeof m_msgBuffer);
    m_vid = vid;
    m_pid = pid;
    initProtocol(protocolType, false, 0, logCallBack);
    m_deviceName = std::move(deviceName);
    setLogCallBack(std::move(logCallBack));
}

// The sign of reportId picks the mode: 0 to 255 means report mode with that ID, a negative value a
// plain stream. For -1 the mask yields 0xFF, but initProtocol ignores it because withReportId is
// false.
HXDeviceInterface::HXDeviceInterface(std::shared_ptr<IHXTransfer> transfer, int reportId, LogCallBack logCallBack,
                                     int protocolType)
{
    std::memset(m_msgBuffer, 0, sizeof m_msgBuffer);
    initProtocol(protocolType, reportId >= 0, static_cast<unsigned char>(reportId & 0xFF), logCallBack);
    m_reportMode = reportId >= 0;
    m_transfer = std::move(transfer);
    setLogCallBack(std::move(logCallBack));
}

HXDeviceInterface::HXDeviceInterface() { std::memset(m_msgBuffer, 0, sizeof m_msgBuffer); }

// A copy shares the transfer and the protocol with its source, as both are held by shared
// pointers. Closing one closes the link of the other, and a slave ID set through one applies to
// both.
HXDeviceInterface::HXDeviceInterface(const HXDeviceInterface&) = default;
HXDeviceInterface& HXDeviceInterface::operator=(const HXDeviceInterface&) = default;
HXDeviceInterface::~HXDeviceInterface() = default;

// The identity query runs once the link is up and fills the members behind the getters. If it
// fails, the result is false but the transfer stays open, so isOpened() can be true after a failed
// open().
bool HXDeviceInterface::open()
{
    if (!m_transfer)
        return false;
    if (!m_transfer->open()) {
        printMsg("open hid failed");
        return false;
    }
    printMsg("open hid success");
    bool ok = getDeviceInfo(m_deviceType, m_productCode, m_firmwareVersion, m_sn, m_mac);
    printMsg("%s", ok ? "getDeviceInfo success" : "getDeviceInfo failed");
    return ok;
}

void HXDeviceInterface::close()
{
    if (m_transfer)
        m_transfer->close();
}

bool HXDeviceInterface::isOpened() { return m_transfer && m_transfer->IsOpen(); }

bool HXDeviceInterface::restoreDevice() { return false; }

std::string HXDeviceInterface::getDeviceName() { return m_deviceName; }
std::string HXDeviceInterface::getProductCode() { return m_productCode; }
// An empty m_sn is replaced in the returned text only; the member stays empty. getFirmwareVersion
// treats m_firmwareVersion the same way.
std::string HXDeviceInterface::getSN() { return m_sn.empty() ? "123456789" : m_sn; }
std::string HXDeviceInterface::getFirmwareVersion() { return m_firmwareVersion.empty() ? "0.0.0" : m_firmwareVersion; }
std::string HXDeviceInterface::getMac() { return m_mac; }
std::string HXDeviceInterface::getProduct() { return m_hidProduct; }
std::string HXDeviceInterface::getManufacture() { return m_hidManufacturer; }
std::string HXDeviceInterface::getSerialNumber() { return m_hidSerialNumber; }
std::string HXDeviceInterface::getPath() { return m_hidPath; }
int HXDeviceInterface::getVid() { return m_vid; }
int HXDeviceInterface::getPid() { return m_pid; }

void HXDeviceInterface::setLogCallBack(LogCallBack logCallBack)
{
    m_logCallBack = logCallBack;
    if (m_protocol)
        m_protocol->setLogCallBack(std::move(logCallBack));
}

void HXDeviceInterface::setDebugInfoEnable(bool enable)
{
    if (m_protocol)
        m_protocol->setDebugInfoEnable(enable);
}

void HXDeviceInterface::setFunctionType(unsigned char functionType)
{
    if (m_protocol)
        m_protocol->setFunctionType(static_cast<int>(functionType));
}

// Raw access without framing, like the three-argument readData. A missing transfer gives 0 here,
// but -1 in the framed overloads.
int HXDeviceInterface::writeData(unsigned char* data, int length)
{
    return m_transfer ? m_transfer->write(data, length) : 0;
}

int HXDeviceInterface::readData(unsigned char* buffer, int length, int timeoutMs)
{
    return m_transfer ? m_transfer->read(buffer, length, timeoutMs) : 0;
}

// Null data is accepted with length 0, which is how commands without a payload arrive. The result
// is the transfer's own for the whole frame, so it is not the payload length.
int HXDeviceInterface::writeData(unsigned short cmd, unsigned char* data, int length, char flag)
{
    if (!m_transfer || !m_protocol)
        return -1;
    if (length < 0 || (length > 0 && !data))
        return -1;
    int size = length + m_protocol->getProtocolHeadSize();
    if (size <= 0)
        size = 256;
    FrameSpace space(size);
    unsigned char* frame = space.data();
    if (m_protocol->assembleData(cmd, data, length, frame, size, flag) < 0)
        return -1;
    int result = m_transfer->write(frame, size);
    if (result <= 0)
        printMsg("write failed");
    return result;
}

// Waits for one whole frame. Returns parseData's result once the frame is complete, the transfer's
// negative value on a read error, or 0 when time runs out.
int HXDeviceInterface::readData(unsigned short& cmd, unsigned char& extra, unsigned char* out, int length,
                                int timeoutMs)
{
    if (!m_transfer || !m_protocol)
        return -1;
    cmd = 0;
    extra = 0;
    int size = m_protocol->getProtocolHeadSize() + length;
    if (size <= 0)
        size = 256;
    FrameSpace space(size);
    unsigned char* buffer = space.data();
    // Bytes left from an earlier exchange are no reply to this request.
    m_protocol->discardRemaining();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    // The first read gets timeoutMs unchanged, while the deadline counts a negative value as 0.
    // With 300 ms and a first part that takes 120 ms, the next read may wait 180 ms, so all parts
    // together share one limit.
    int wait = timeoutMs;
    bool first = true;
    for (;;) {
        // A reply may arrive split over several reads: they are joined until the frame is whole.
        // A stream is read no further than the frame needs, so bytes of later frames stay queued.
        int want = size;
        // With size 73 and 10 bytes missing, 10 are asked for; a count of 0 is raised to 1. size
        // is at least 1 here, as std::clamp needs an upper bound not below its lower one. Report
        // mode asks for the full size on each read.
        if (!first && !m_reportMode)
            want = std::clamp(m_protocol->missingBytes(), 1, size);
        first = false;
        int got = m_transfer->read(buffer, want, wait);
        if (got < 0) {
            printMsg("read failed");
            return got;
        }
        // Zero bytes is no error; the loop goes on until the deadline. Each read writes to the
        // start of buffer, so the protocol has to keep the earlier part of a split frame.
        if (got > 0) {
            int parsed = m_protocol->parseData(cmd, extra, buffer, got, out, length);
            if (parsed != HXProtocol::kIncomplete)
                return parsed;
        }
        wait = remainingMs(deadline);
        if (wait <= 0) {
            printMsg("read failed");
            return 0;
        }
    }
}

// Sends the packages without waiting for replies. The packages and their data arrays belong to
// this method once assembleData returns, so both are deleted after the write.
int HXDeviceInterface::writeDataMultiPack(unsigned short cmd, unsigned char* data, int length, char flag)
{
    if (!m_transfer || !m_protocol)
        return -1;
    int total = 0;
    for (PackageBuff* package : m_protocol->assembleData(cmd, data, length, flag, 512)) {
        total += m_transfer->write(package->data, package->length);
        delete[] package->data;
        delete package;
    }
    return total;
}

// A failed write returns at once and leaves replyCmd as the caller set it. Callers therefore start
// it at 0, which matches no reply command.
int HXDeviceInterface::writeDataWaitResponse(unsigned short cmd, unsigned short& replyCmd, unsigned char* data,
                                             int length, unsigned char* out, int outLength, int timeoutMs,
                                             unsigned char flag)
{
    // Input still queued from earlier (a late reply, frames the device sent unasked) is no reply
    // to this request; a stale frame of the same command would be taken for its answer.
    if (m_transfer)
        m_transfer->flush();
    int written = writeData(cmd, data, length, static_cast<char>(flag));
    if (written <= 0)
        return written;
    unsigned char extra = 0;
    return readData(replyCmd, extra, out, outLength, timeoutMs);
}

// Each package must be answered before the next goes out. The replies overwrite out and replyCmd
// in turn, so the caller sees the last exchange; an empty package list gives 0.
int HXDeviceInterface::writeDataWaitRspMultiPack(unsigned short cmd, unsigned short& replyCmd,
                                                 unsigned char* data, int length, unsigned char* out,
                                                 int outLength, int timeoutMs, unsigned char flag)
{
    if (!m_transfer || !m_protocol)
        return -1;
    std::vector<PackageBuff*> packages = m_protocol->assembleData(cmd, data, length, static_cast<char>(flag), 512);
    m_transfer->flush();
    int result = 0;
    bool stopped = false;
    // After a failed exchange the loop runs on without sending, because the remaining packages
    // still have to be deleted.
    for (PackageBuff* package : packages) {
        if (!stopped) {
            m_transfer->write(package->data, package->length);
            unsigned char extra = 0;
            result = readData(replyCmd, extra, out, outLength, timeoutMs);
            stopped = result <= 0;
        }
        delete[] package->data;
        delete package;
    }
    return result;
}

// Accepts an exchange by its reply command. A closed link gives 0; a reply command other than cmd
// with kReplyFlag set gives -1, and so does a failed write, since replyCmd is then still 0.
// synchTime shows the pairing in numbers: 0x25 is answered by 0x825.
int HXDeviceInterface::executeCmd(unsigned short cmd, unsigned char functionType, unsigned char* payload, int length,
                                  unsigned char* reply, int replyLength, bool multiPack)
{
    if (!isOpened())
        return 0;
    setFunctionType(functionType);
    unsigned short replyCmd = 0;
    int result = multiPack ? writeDataWaitRspMultiPack(cmd, replyCmd, payload, length, reply, replyLength,
                                                       kReplyTimeoutMs, 0)
                           : writeDataWaitResponse(cmd, replyCmd, payload, length, reply, replyLength,
                                                   kReplyTimeoutMs, 0);
    if (replyCmd == static_cast<unsigned short>(cmd | kReplyFlag))
        return result;
    return -1;
}

int HXDeviceInterface::executeCmd(unsigned short cmd, unsigned char functionType, unsigned char* reply,
                                  int replyLength)
{
    return executeCmd(cmd, functionType, nullptr, 0, reply, replyLength, false);
}

uint64_t HXDeviceInterface::parseDataDect(const unsigned char* data, int length, unsigned char tag)
{
    return TaggedItems::number(data, length, tag);
}

// Returns the item's length, or 0 when the tag is not found or the item is empty. A null out
// copies nothing, so a first call can measure the item; out must have room for that many bytes.
int HXDeviceInterface::parseDataDectBytes(const unsigned char* data, int length, unsigned char tag,
                                          unsigned char* out)
{
    hxdi::Item item;
    if (TaggedItems::find(data, length, tag, item) != TaggedItems::Lookup::Found)
        return 0;
    if (out && item.length > 0)
        std::memcpy(out, item.value, static_cast<size_t>(item.length));
    return item.length;
}

std::string HXDeviceInterface::parseDataDectStr(const unsigned char* data, int length, unsigned char tag)
{
    return TaggedItems::text(data, length, tag);
}

void HXDeviceInterface::printMsg(const char* format, ...)
{
    if (!m_logCallBack || !format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    std::memset(m_msgBuffer, 0, sizeof m_msgBuffer);
    int needed = std::vsnprintf(m_msgBuffer, sizeof m_msgBuffer, format, args);
    va_end(args);
    std::string text;
    // The return value excludes the terminator, so a result equal to the buffer size is already
    // cut: 8 bytes hold 7 characters. The second pass reads from copy, because the first one used
    // up args. A negative result sends an empty text to the callback.
    if (needed >= static_cast<int>(sizeof m_msgBuffer)) {
        std::vector<char> large(static_cast<size_t>(needed) + 1);
        std::vsnprintf(large.data(), large.size(), format, copy);
        text.assign(large.data(), static_cast<size_t>(needed));
    } else if (needed > 0) {
        text.assign(m_msgBuffer, static_cast<size_t>(needed));
    }
    va_end(copy);
    m_logCallBack(text);
}

// ---- Link, clock and network configuration ----

int HXDeviceInterface::connect()
{
    unsigned char reply[64] = {};
    int got = executeCmd(0x01, 1, reply, sizeof reply);
    // A reply holds one leading byte, then items of tag, length and value, so reply[3] is the
    // first item's value. On failure the result is -1, and its low byte 0xFF goes to the protocol
    // as slave ID.
    int result = TaggedItems::replyOk(reply, got, 4) ? reply[3] : -1;
    if (m_protocol)
        m_protocol->setSlaveID(static_cast<char>(result & 0xFF));
    return result;
}

bool HXDeviceInterface::disconnect()
{
    unsigned char reply[64] = {};
    return TaggedItems::replyOk(reply, executeCmd(0x02, 1, reply, sizeof reply));
}

bool HXDeviceInterface::devPulse()
{
    unsigned char reply[64] = {};
    return TaggedItems::replyOk(reply, executeCmd(0x26, 1, reply, sizeof reply));
}

static uint32_t localWallClockSeconds()
{
    // The local wall-clock time counted as if it were UTC (the zone offset includes DST).
    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    // In a zone two hours ahead of UTC, tm_gmtoff is 7200, so 12:00 UTC is sent as the count for
    // 14:00.
    return static_cast<uint32_t>(static_cast<int64_t>(now) + local.tm_gmtoff);
}

bool HXDeviceInterface::synchTime(unsigned long seconds)
{
    if (seconds == 0)
        seconds = localWallClockSeconds();
    printMsg("TimeStamp:");
    hxdi::ItemWriter payload;
    payload.u32(0xA3, static_cast<uint32_t>(seconds));
    if (!isOpened())
        return false;
    setFunctionType(4);
    unsigned short replyCmd = 0;
    unsigned char reply[64] = {};
    int got = writeDataWaitResponse(0x25, replyCmd, payload.data(), payload.size(), reply, sizeof reply,
                                    kReplyTimeoutMs, 0);
    return replyCmd == 0x825 && TaggedItems::replyOk(reply, got);
}

bool HXDeviceInterface::configServer(std::string host, short port, std::string userName, std::string password)
{
    // Each text goes out behind a one-byte length.
    if (host.size() > 255 || userName.size() > 255 || password.size() > 255) {
        printMsg("configServer: host, user name or password longer than 255 bytes");
        return false;
    }
    if (!isOpened())
        return false;
    // The time here is the plain UTC count, unlike the shifted local time in synchTime. port is a
    // signed short, so 40000 arrives as -25536 and the cast to uint16_t turns it back into 40000.
    hxdi::ItemWriter payload;
    payload.u32(0xA1, static_cast<uint32_t>(time(nullptr)))
        .item(0xA3, host.data(), static_cast<int>(host.size()))
        .u16(0xA4, static_cast<uint16_t>(port))
        .item(0xA5, userName.data(), static_cast<int>(userName.size()))
        .item(0xA6, password.data(), static_cast<int>(password.size()));
    setFunctionType(4);
    unsigned short replyCmd = 0;
    unsigned char reply[64] = {};
    int got = writeDataWaitResponse(kConfigServerCmd, replyCmd, payload.data(), payload.size(), reply,
                                    sizeof reply, kReplyTimeoutMs, 0);
    return replyCmd == 0x840 && TaggedItems::replyOk(reply, got);
}

// The certificate goes out in packages, so success rests on the reply to the last one sent. length
// is a short, which limits the data to 32767 bytes.
bool HXDeviceInterface::configCertification(unsigned char* data, short length)
{
    if (!isOpened())
        return false;
    if (!data || length <= 0) {
        printMsg("configCertification: no certificate bytes (%d)", static_cast<int>(length));
        return false;
    }
    std::vector<unsigned char> copy(data, data + length);
    setFunctionType(4);
    unsigned short replyCmd = 0;
    unsigned char reply[64] = {};
    int got = writeDataWaitRspMultiPack(0x41, replyCmd, copy.data(), length, reply, sizeof reply,
                                        kReplyTimeoutMs, 0);
    return replyCmd == 0x841 && TaggedItems::replyOk(reply, got);
}

bool HXDeviceInterface::getNetworkConfigInfo(unsigned int& value)
{
    unsigned char reply[64] = {};
    int got = executeCmd(0x43, 1, reply, sizeof reply);
    if (!TaggedItems::replyOk(reply, got))
        return false;
    value = static_cast<unsigned int>(TaggedItems::number(reply, got, 0xA1) & 0xFFFFFFFFu);
    return true;
}

// ---- Identity ----

bool HXDeviceInterface::convertVersion(const std::string& text, std::string& version)
{
    // Nine digits form three groups of three: "001002015" becomes "1.2.15", and anything after the
    // ninth is ignored. The digit check comes first so that std::stoi cannot throw. On false,
    // version is untouched.
    if (text.size() < 9)
        return false;
    for (size_t i = 0; i < 9; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    version = std::to_string(std::stoi(text.substr(0, 3))) + "." + std::to_string(std::stoi(text.substr(3, 3))) +
              "." + std::to_string(std::stoi(text.substr(6, 3)));
    return true;
}

std::string HXDeviceInterface::macText(const unsigned char* bytes, int length)
{
    std::string text;
    char digits[3];
    for (int i = 0; i < length; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        text += digits;
    }
    return text;
}

// A refused reply leaves all five outputs unchanged. mac is cleared before its lookup, so a reply
// without item 0xA5 gives an empty address.
bool HXDeviceInterface::getDeviceInfo(DeviceType& type, std::string& productCode, std::string& firmwareVersion,
                                      std::string& sn, std::string& mac)
{
    unsigned char reply[64] = {};
    int got = executeCmd(0x29, 1, reply, sizeof reply);
    if (!TaggedItems::replyOk(reply, got))
        return false;
    type = static_cast<DeviceType>(TaggedItems::number(reply, got, 0xA1) & 0xFFFFFFFFu);
    productCode = TaggedItems::text(reply, got, 0xA2);
    sn = TaggedItems::text(reply, got, 0xA4);
    std::string digits = TaggedItems::text(reply, got, 0xA3);
    if (digits.size() < 9)
        firmwareVersion.clear();
    else
        convertVersion(digits, firmwareVersion);
    mac.clear();
    hxdi::Item item;
    if (TaggedItems::find(reply, got, 0xA5, item) == TaggedItems::Lookup::Found)
        mac = macText(item.value, item.length);
    return true;
}

// For the bytes A1 01 A2 A2 03, the walk steps from index 0 to index 3 and finds the record there,
// not at the value byte in index 2. record points into items and is valid only as long as that
// buffer.
static bool findRecord(const unsigned char* items, int length, unsigned char tag, hxdi::Item& record)
{
    // Records are top-level items: walk them instead of scanning bytes, so that a value byte
    // equal to a record tag is never taken for a record.
    for (int i = 0; i + 1 < length; i += 2 + items[i + 1]) {
        if (items[i] == tag) {
            record.value = items + i + 2;
            record.length = items[i + 1];
            return true;
        }
    }
    return false;
}

bool HXDeviceInterface::getSubDeviceInfo(std::vector<HXDeviceBaseInfo>* out)
{
    if (!out)
        return false;
    unsigned char reply[512] = {};
    int got = executeCmd(0x42, 4, reply, sizeof reply);
    if (!TaggedItems::replyOk(reply, got))
        return false;
    uint64_t count = TaggedItems::number(reply, got, 0xA1);
    if (count < 1)
        return false;
    // Record tags run from 0xA2 up to 0xFF.
    count = std::min<uint64_t>(count, 0x100 - 0xA2);
    // At most 94 tags fit; k = 94 would wrap to 0x00. Absent or empty records are skipped, so out,
    // which is appended to and not cleared, may grow by fewer than count entries.
    for (uint64_t k = 0; k < count; ++k) {
        hxdi::Item record;
        if (!findRecord(reply + 1, got - 1, static_cast<unsigned char>(0xA2 + k), record) || record.length == 0)
            continue;
        HXDeviceBaseInfo info;
        info.deviceType = static_cast<int32_t>(TaggedItems::number(record.value, record.length, 0x81) & 0xFFFFFFFFu);
        info.productCode = TaggedItems::text(record.value, record.length, 0x82);
        if (!convertVersion(TaggedItems::text(record.value, record.length, 0x83), info.firmwareVersion))
            info.firmwareVersion.clear();
        info.sn = TaggedItems::text(record.value, record.length, 0x84);
        hxdi::Item mac;
        if (TaggedItems::find(record.value, record.length, 0x85, mac) == TaggedItems::Lookup::Found)
            info.mac = macText(mac.value, mac.length);
        out->push_back(info);
    }
    return true;
}
