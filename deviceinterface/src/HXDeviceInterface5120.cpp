/*
 * Handles a device on a serial port and gathers the identity frames of further devices from the
 * same line. Its own identity comes through a normal command exchange, while readSubDeviceInfo
 * sends nothing and scans raw input for frames; both decode with parseDeviceInfo. m_sn should be
 * filled before that scan, as it is used to leave out the device's own frames.
 */
#include <HXDeviceInterface/HXDeviceInterface5120.h>

#include "TaggedItems.h"

#include <HXProtocol/HXProtocol.h>

#include <algorithm>

using hxdi::TaggedItems;

namespace {
constexpr int kFrameHeaderBytes = 9; // FF 09, function, slave, flags, command, length
// Six reads of 64 bytes plus up to 64 left in the protocol make 448 bytes, which fit the 1024-byte
// buffer in readSubDeviceInfo. Raising these values means checking that sum.
constexpr int kCollectReads = 6;
constexpr int kCollectReadBytes = 64;
constexpr int kCollectReadTimeoutMs = 100;
} // namespace

HXDeviceInterface5120::HXDeviceInterface5120(unsigned short vid, unsigned short pid, std::string deviceName,
                                             std::string portName, LogCallBack logCallBack)
    : HXDeviceInterface(vid, pid, std::move(deviceName), std::move(portName), std::move(logCallBack), 0)
{
}

HXDeviceInterface5120::~HXDeviceInterface5120() = default;

void HXDeviceInterface5120::parseDeviceInfo(const unsigned char* data, int length, DeviceType& type,
                                            std::string& productCode, std::string& firmwareVersion,
                                            std::string& sn, std::string& mac)
{
    type = static_cast<DeviceType>(TaggedItems::number(data, length, 0xA1) & 0xFFFFFFFFu);
    productCode = TaggedItems::text(data, length, 0xA2);
    // Cleared first because convertVersion writes nothing when the text is not nine digits.
    firmwareVersion.clear();
    convertVersion(TaggedItems::text(data, length, 0xA3), firmwareVersion);
    sn = TaggedItems::text(data, length, 0xA4);
    mac.clear();
    hxdi::Item item;
    if (TaggedItems::find(data, length, 0xA5, item) == TaggedItems::Lookup::Found)
        mac = macText(item.value, item.length);
}

bool HXDeviceInterface5120::getDeviceInfo(DeviceType& type, std::string& productCode, std::string& firmwareVersion,
                                          std::string& sn, std::string& mac)
{
    unsigned char reply[64] = {};
    int got = executeCmd(0x29, 1, reply, sizeof reply);
    if (!TaggedItems::replyOk(reply, got))
        return false;
    parseDeviceInfo(reply, got, type, productCode, firmwareVersion, sn, mac);
    return true;
}

bool HXDeviceInterface5120::refreshFirmwareVersion()
{
    DeviceType type = 0;
    std::string productCode, version, sn, mac;
    if (!getDeviceInfo(type, productCode, version, sn, mac))
        return false;
    // The lock is taken after the device exchange, so getFirmwareVersion does not wait for the
    // link. A failed query keeps the old version.
    std::lock_guard<std::mutex> lock(m_versionMutex);
    m_firmwareVersion = version;
    return true;
}

std::string HXDeviceInterface5120::getFirmwareVersion()
{
    std::lock_guard<std::mutex> lock(m_versionMutex);
    return HXDeviceInterface::getFirmwareVersion();
}

int HXDeviceInterface5120::readSubDeviceInfo()
{
    unsigned char buffer[1024] = {};
    int n = m_protocol ? m_protocol->remainingData(buffer, kCollectReadBytes) : 0;
    for (int i = 0; i < kCollectReads; ++i) {
        int got = readData(buffer + n, kCollectReadBytes, kCollectReadTimeoutMs);
        if (got > 0)
            n += got;
    }
    m_subDevices.clear();
    if (n <= 0)
        return 0;
    // The scan moves on by one byte even after a good frame, so it finds the next start wherever
    // it lies.
    for (int s = 0; s + 1 < n; ++s) {
        if (buffer[s] != HXProtocol::kSync || buffer[s + 1] != HXProtocol::kDeviceToHost)
            continue;
        if (s + kFrameHeaderBytes > n)
            break;
        // Items are looked up in this frame's payload only, never in the next frame's.
        const int declared = buffer[s + 7] | (buffer[s + 8] << 8);
        // The length is low byte first: 20 01 means 0x0120, or 288. It is cut to what arrived, so
        // with n = 100 and s = 60 at most 31 bytes are used.
        const int length = std::min(declared, n - s - kFrameHeaderBytes);
        const unsigned char* payload = buffer + s + kFrameHeaderBytes;
        if (length < 1 || !TaggedItems::intact(payload + 1, length - 1))
            continue;
        HXDeviceBaseInfo info;
        DeviceType type = 0;
        parseDeviceInfo(payload, length, type, info.productCode, info.firmwareVersion, info.sn, info.mac);
        info.deviceType = type;
        if (info.sn.empty() || info.sn == m_sn)
            continue;
        // The limit is tested before the insert. Below it, a repeated serial number replaces the
        // earlier entry, so the result counts distinct devices.
        if (m_subDevices.size() >= kMaxSubDevices)
            break;
        m_subDevices[info.sn] = info;
    }
    return static_cast<int>(m_subDevices.size());
}

HXDeviceInterface5120::SubDeviceMap HXDeviceInterface5120::getSubDeviceList() { return m_subDevices; }
