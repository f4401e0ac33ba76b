/*
 * Drives a camera module through the controls of one extension unit. Plain control reads and
 * writes form the base; above them a state code selects an operation, and the data control then
 * carries its packets in either direction. Open has to succeed first, because it marks the object
 * connected and learns the channel and payload sizes that the transfers work with. Files and
 * records are checked by MD5 or CRC-32, and failures are returned as an HResult while a text goes
 * to the print callback.
 */
#include "CBtlUvcUpgrade.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace xuflash {

namespace {

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// Works on the text alone: "a/b.pkg" gives "b.pkg", a path without a slash is returned whole, and
// one that ends in a slash gives an empty name.
std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The extension of a file name: from its last dot, empty without one.
std::string extensionOf(const std::string& name)
{
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Cuts at the last dot only, as extensionOf does: "m1.tar.gz" splits into "m1.tar" and ".gz".
std::string stemOf(const std::string& name)
{
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

// The printer is stored by value but the pace by reference, so the Pace object must outlive this
// one.
CBtlUvcUpgrade::CBtlUvcUpgrade(const Printer& print, Pace& pace) : m_print(print), m_pace(pace) {}

CBtlUvcUpgrade::~CBtlUvcUpgrade() = default;

// ---- control operations ----

HResult CBtlUvcUpgrade::checkControl(const void* buffer)
{
    // Tested before the pointers, so that a released object reports a disconnect and not a
    // parameter error.
    if (!m_connected) {
        m_print("Device Disconnect\n");
        return kFail;
    }
    if (!m_xu.hasControl() || !buffer) {
        m_print("parameter error\n");
        return kPointer;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::getControl(uint8_t selector, uint8_t* buffer, uint16_t length)
{
    // kOk tests as false, so the branch is taken just for a failure and passes the code of
    // checkControl up unchanged.
    if (HResult r = checkControl(buffer))
        return r;
    if (m_xu.get(selector, buffer, length) != kOk) {
        m_print("get_Property fail\n");
        return kFail;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::setControl(uint8_t selector, const uint8_t* data, uint16_t length)
{
    if (HResult r = checkControl(data))
        return r;
    if (m_xu.set(selector, data, length) != kOk) {
        m_print("put_Property fail\n");
        return kFail;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::GetUpgradeVersion()
{
    if (HResult r = getControl(kVersion, m_attributes.version.data(), m_attributes.version.size()))
        return r;
    m_print("device upgrade version:%x.%02x\n", m_attributes.versionMajor(),
            m_attributes.versionMinor());
    // The size of the data control is asked from the module, since the packet length of every
    // later transfer follows from it.
    uint32_t length = 0;
    if (m_xu.sizeQuery(kUsbData, length) != kOk) {
        m_print("get_PropertySize fail\n");
        return kFail;
    }
    // A channel without room for payload could never move a byte.
    if (length <= UvcPacket::kHeaderBytes || length - UvcPacket::kHeaderBytes > UvcPacket::kMaxPayloadBytes) {
        m_print("usb data package size error!,support max:%d\n", int(UvcPacket::kMaxPayloadBytes));
        return kFail;
    }
    // Stored only after the range check, which also keeps the subtraction from wrapping. The
    // payload size is therefore at least 1 once set, and the send loops can rely on it to advance.
    m_channelBytes = length;
    m_payloadBytes = length - UvcPacket::kHeaderBytes;
    m_print("\n");
    return kOk;
}

HResult CBtlUvcUpgrade::ReadStatus()
{
    return getControl(kStatus, m_attributes.status.data(), m_attributes.status.size());
}

HResult CBtlUvcUpgrade::SetLog()
{
    const uint8_t request[6] = {4, 0, 0, 0, 0, 0};
    return setControl(kLog, request, sizeof request);
}

// kOk means that the status could be read, even if it names an error. checkErrorStatus is the
// variant that turns a nonzero status into a failure.
HResult CBtlUvcUpgrade::GetErrorStatus(uint8_t& status)
{
    if (HResult r = getControl(kErrorStatus, &status, 1))
        return r;
    if (status != 0)
        m_print("get error status: %s\n", DeviceAttributes::errorName(status));
    return kOk;
}

HResult CBtlUvcUpgrade::GetState(uint8_t& state)
{
    uint8_t record[5] = {};
    if (HResult r = getControl(kState, record, sizeof record))
        return r;
    // Only the first byte of the five-byte record is used as the state.
    state = record[0];
    return kOk;
}

// A state counts as set after three checks: the write went through, the module reports no error,
// and reading the state back gives the same code.
HResult CBtlUvcUpgrade::SetState(uint8_t code)
{
    const uint8_t record[5] = {code, 0, 0, 0, 0};
    if (HResult r = setControl(kState, record, sizeof record))
        return r;
    if (checkErrorStatus() != kOk)
        return kFail;
    uint8_t state = 0;
    if (GetState(state) != kOk) {
        m_print("GetState error\n");
        return kFail;
    }
    if (state != code) {
        m_print("state error\n");
        return kFail;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::GetUsbData(UvcPacket& packet)
{
    // A whole channel is read whatever the packet holds, and parse then fills the packet or
    // rejects the bytes. m_channelBytes is zero until GetUpgradeVersion has run.
    std::vector<uint8_t> wire(m_channelBytes, 0);
    if (HResult r = getControl(kUsbData, wire.data(), static_cast<uint16_t>(wire.size())))
        return r;
    return UvcPacket::parse(wire.data(), wire.size(), packet) ? kOk : kFail;
}

HResult CBtlUvcUpgrade::SetUsbData(uint8_t type, uint32_t offset, uint32_t total,
                                   const uint8_t* payload, uint32_t length)
{
    const auto wire = UvcPacket::build(type, offset, total, payload, length, m_channelBytes);
    // An empty result is taken as a refusal of the arguments, so nothing is sent.
    if (wire.empty()) {
        m_print("parameter error\n");
        return kPointer;
    }
    return setControl(kUsbData, wire.data(), static_cast<uint16_t>(wire.size()));
}

// ---- data channel ----

HResult CBtlUvcUpgrade::enterState(uint8_t code)
{
    // Passing through state 0 sets the code from the same starting point whatever an earlier
    // transfer left behind. If the reset fails, the || skips the second write.
    if (SetState(0) != kOk || SetState(code) != kOk) {
        m_print("SetState error\n");
        return kFail;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::nextPacket(UvcPacket& packet)
{
    // The counter is local, so each call gets the full allowance. With the default limit of 5000
    // the first read and 5000 repeats may answer "not ready" before the call fails; there is no
    // sleep between them.
    for (unsigned notReady = 0;; ++notReady) {
        if (HResult r = GetUsbData(packet))
            return r;
        if (packet.type != UvcPacket::kNotReady)
            return kOk;
        if (notReady >= m_limits.notReadyReads)
            return kFail;
    }
}

HResult CBtlUvcUpgrade::checkErrorStatus()
{
    uint8_t status = 0;
    if (GetErrorStatus(status) != kOk) {
        m_print("GetErrorStatus error\n");
        return kFail;
    }
    if (status != 0) {
        m_print("error_status :%s\n", DeviceAttributes::errorName(status));
        return kFail;
    }
    return kOk;
}

// Splits data into packets that each carry their own offset and the overall total. With a payload
// size of 1000 and a total of 2500, the offsets are 0, 1000 and 2000 and the lengths 1000, 1000
// and 500. A total of zero sends nothing and succeeds. With checkEach the error status is read
// after each packet, so a refusal stops the transfer at that packet.
HResult CBtlUvcUpgrade::sendChunks(uint8_t type, const uint8_t* data, uint32_t total, bool checkEach)
{
    for (uint32_t offset = 0; offset < total;) {
        const uint32_t length = std::min(m_payloadBytes, total - offset);
        if (SetUsbData(type, offset, total, data + offset, length) != kOk) {
            m_print("SetUsbData error\n");
            return kFail;
        }
        if (checkEach) {
            if (HResult r = checkErrorStatus())
                return r;
        }
        offset += length;
    }
    return kOk;
}

// Fetches one attribute record. Entering the state makes the module offer a transfer-info packet
// with the record's size and CRC-32, then the data packets. On failure the destination may already
// be cleared or partly filled.
HResult CBtlUvcUpgrade::ReadRecord(uint8_t stateCode, uint8_t* destination, size_t capacity)
{
    if (HResult r = enterState(stateCode))
        return r;
    UvcPacket packet;
    // The length is tested here because the next lines read eight payload bytes: the size, then
    // the checksum.
    if (nextPacket(packet) != kOk || packet.type != UvcPacket::kTransferInfo || packet.length() < 8) {
        m_print("GetUsbData error\n");
        return kFail;
    }
    const uint32_t recordBytes = readLe32(&packet.payload[0]);
    const uint32_t expectedCrc = readLe32(&packet.payload[4]);
    // Refused before anything is written, so the copy below stays within the destination.
    if (recordBytes > capacity) {
        m_print("GetUsbData error\n");
        return kFail;
    }
    // Clears the full capacity, so the space behind a short record reads as zero, and so do bytes
    // that never arrive because of an early end packet.
    std::memset(destination, 0, capacity);
    for (uint32_t count = 0; count < recordBytes;) {
        if (nextPacket(packet) != kOk || packet.type == UvcPacket::kError) {
            m_print("GetUsbData error\n");
            return kFail;
        }
        // An end packet may come before recordBytes were received. The checksum below then runs
        // over the zeros in the gap and decides whether the record is accepted.
        if (packet.type == UvcPacket::kEnd)
            break;
        // count is below recordBytes here, so the subtraction cannot wrap. With 100 bytes expected
        // and 96 received, a packet of 8 is refused because only 4 are left.
        if (packet.length() > recordBytes - count) {
            m_print("GetUsbData error\n");
            return kFail;
        }
        std::copy(packet.payload.begin(), packet.payload.end(), destination + count);
        count += packet.length();
        // The sum is taken in 64 bits, so an offset close to 2^32 cannot wrap round and match a
        // small total.
        if (uint64_t(packet.offset) + packet.length() == packet.total)
            break;
    }
    if (Checksum::crc32(destination, recordBytes) != expectedCrc) {
        m_print("crc error\n");
        return kFail;
    }
    return kOk;
}

// ---- higher operations ----

HResult CBtlUvcUpgrade::Open(vexlen::IVideoSystem& system, const vexlen::VideoNodeFacts& facts,
                             std::shared_ptr<vexlen::IVideoNode> node)
{
    if (!node) {
        m_print("parameter error\n");
        return kPointer;
    }
    // Drops the records and sizes of an earlier Open, so that they cannot be mistaken for those of
    // the new module.
    m_attributes = DeviceAttributes();
    m_channelBytes = m_payloadBytes = 0;
    if (HResult r = m_xu.attach(system, facts, std::move(node)))
        return r;
    // Has to be set before the attributes are read, because checkControl refuses each control
    // access while it is zero.
    m_connected = 1;
    if (UpdateDeviceAttributes() != kOk) {
        m_print("UpdateDeviceAttributes error\n");
        ReleaseControl();
        return kFail;
    }
    return kOk;
}

// Attributes and channel sizes are left as they are and stay readable; the next Open with a node
// clears them.
void CBtlUvcUpgrade::ReleaseControl()
{
    m_xu.release();
    m_connected = 0;
}

HResult CBtlUvcUpgrade::UpdateDeviceAttributes()
{
    auto& a = m_attributes;
    struct Step {
        uint8_t code;
        uint8_t* destination;
        size_t capacity;
        const char* failure;
    };
    // Comes first because it sets the channel size that the packet reads in ReadRecord need.
    if (GetUpgradeVersion() != kOk) {
        m_print("GetUpgradeVersion error \n");
        return kFail;
    }
    // Each row pairs the state code that requests a record with the place it is stored. The
    // capacity is the size of the target array, which ReadRecord uses as its bound.
    const Step steps[] = {
        {0x2A, a.hardware.data(), a.hardware.size(), "GetHwInfo error \n"},
        {0x2B, a.software.data(), a.software.size(), "GetSofInfo error \n"},
        {0x2C, a.application.data(), a.application.size(), "GetAppConfig error \n"},
        {0x2D, a.usb.data(), a.usb.size(), "GetUsbConfig error \n"},
    };
    for (const Step& step : steps) {
        if (ReadRecord(step.code, step.destination, step.capacity) != kOk) {
            m_print(step.failure);
            return kFail;
        }
    }
    // Evaluated after the loop, when the base records are filled in. Where hasVideo or hasAudio is
    // false, the && skips the read, and the missing record is no failure.
    if ((a.hasVideo() && ReadRecord(0x2E, a.video.data(), a.video.size()) != kOk) ||
        (a.hasAudio() && ReadRecord(0x2F, a.audio.data(), a.audio.size()) != kOk)) {
        m_print("GetAppConfig error \n");
        return kFail;
    }
    if (ReadStatus() != kOk) {
        m_print("GetState error \n");
        return kFail;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::SetUsbSn(const char* serialNumber)
{
    if (!serialNumber || !*serialNumber) {
        m_print("SN strings error!\n");
        // A null pointer gives kPointer, an empty string kInvalidArg.
        return serialNumber ? kInvalidArg : kPointer;
    }
    const size_t length = std::strlen(serialNumber);
    // At most 63 characters pass, so the 64-byte block always ends in at least one zero.
    if (length >= 64) {
        m_print("strlen error!\n");
        return kInvalidArg;
    }
    uint8_t block[64] = {};
    std::memcpy(block, serialNumber, length);
    HResult r = enterState(0x28);
    if (r == kOk) {
        uint8_t info[8];
        writeLe32(info, 8);
        // Covers all 64 bytes including the zero padding, because the whole block is sent and not
        // just the text.
        writeLe32(info + 4, Checksum::crc32(block, sizeof block));
        r = sendChunks(UvcPacket::kRecord, info, sizeof info, true);
    }
    if (r == kOk)
        r = sendChunks(UvcPacket::kData, block, sizeof block, true);
    if (r != kOk)
        m_print("SetUsbSn error!\n");
    return r;
}

// Sends a file as a record with its name, size and MD5, followed by the contents. The file is read
// and hashed completely before the module's state changes, so a missing file or an overlong name
// fails without touching the module.
HResult CBtlUvcUpgrade::SendFileToDevice(uint8_t stateCode, const std::string& path)
{
    std::vector<uint8_t> contents;
    {
        File file(std::fopen(path.c_str(), "rb"), &std::fclose);
        if (!file) {
            m_print("fopen_s error,path:%s\n", path.c_str());
            return kFail;
        }
        // Stays -1 if the seek fails, so the test below catches a failed seek and a failed ftell
        // alike.
        long size = -1;
        if (std::fseek(file.get(), 0, SEEK_END) == 0)
            size = std::ftell(file.get());
        // Packet offsets and totals are 32 bits wide, so a file of 4 GiB or more cannot be
        // described and is refused.
        if (size < 0 || uint64_t(size) > 0xFFFFFFFFu || std::fseek(file.get(), 0, SEEK_SET) != 0) {
            m_print("fp error,path:%s\n", path.c_str());
            return kFail;
        }
        contents.resize(size_t(size));
        if (size > 0 && std::fread(contents.data(), 1, contents.size(), file.get()) != contents.size()) {
            m_print("fp error,path:%s\n", path.c_str());
            return kFail;
        }
    }
    FileRecord record;
    if (!Checksum::md5(contents.data(), contents.size(), record.md5)) {
        m_print("buff_md5sum error!\n");
        return kFail;
    }
    m_print("send file:%s\n", path.c_str());
    m_print("file size:%d, MD5:%s\n", int(contents.size()), Checksum::hex(record.md5).c_str());
    record.name = baseName(path);
    record.size = static_cast<uint32_t>(contents.size());
    std::array<uint8_t, FileRecord::kBytes> bytes;
    if (!record.build(bytes)) {
        m_print("file name len error\n");
        return kFail;
    }
    if (HResult r = enterState(stateCode))
        return r;
    if (HResult r = sendChunks(UvcPacket::kRecord, bytes.data(), bytes.size(), true))
        return r;
    // An empty file is complete with its record; the data phase and its closing wait are left out.
    if (!contents.empty()) {
        if (HResult r = sendFileData(contents))
            return r;
    }
    m_print("\n");
    return kOk;
}

// Unlike sendChunks with checkEach, this does not ask for the error status after each packet but
// once at the end, so an error the module reports midway shows up only after the last packet.
HResult CBtlUvcUpgrade::sendFileData(const std::vector<uint8_t>& contents)
{
    const uint32_t size = static_cast<uint32_t>(contents.size());
    uint64_t lastTenth = 0;
    for (uint32_t offset = 0; offset < size;) {
        const uint32_t length = std::min(m_payloadBytes, size - offset);
        if (SetUsbData(UvcPacket::kData, offset, size, contents.data() + offset, length) != kOk) {
            m_print("SetUsbData error\n");
            return kFail;
        }
        offset += length;
        // Progress is printed when a new tenth is reached, not per packet: at offset 2600 of 5000
        // the result is 5 and "50%" is shown. The product is 64-bit because offset * 10 would
        // overflow 32 bits for files above about 429 MB.
        const uint64_t tenth = uint64_t(offset) * 10 / size;
        if (tenth != lastTenth) {
            m_print("\rsend file:%d%%", int(tenth * 10));
            lastTenth = tenth;
        }
    }
    // Leaves the module a second after the last packet before its status is read.
    m_pace.sleepMs(1000);
    return checkErrorStatus();
}

HResult CBtlUvcUpgrade::readFileRecord(FileRecord& record)
{
    // Zeroed because an end packet may stop the loop early; the rest of the record is then parsed
    // as zeros.
    std::array<uint8_t, FileRecord::kBytes> bytes{};
    UvcPacket packet;
    for (size_t count = 0; count < bytes.size();) {
        if (nextPacket(packet) != kOk || packet.type == UvcPacket::kError ||
            packet.length() > bytes.size() - count) {
            m_print("GetUsbData error\n");
            return kFail;
        }
        if (packet.type == UvcPacket::kEnd)
            break;
        std::copy(packet.payload.begin(), packet.payload.end(), bytes.begin() + count);
        count += packet.length();
        if (uint64_t(packet.offset) + packet.length() == packet.total)
            break;
    }
    record = FileRecord::parse(bytes);
    return kOk;
}

// Writes the data packets to path in the order they arrive. It can return kOk with fewer than size
// bytes, after an end packet or a packet that reaches its own total, so the caller has to compare
// the digest.
HResult CBtlUvcUpgrade::receiveFileData(const std::string& path, uint32_t size)
{
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        m_print("fopen_s error,path:%s\n", path.c_str());
        return kFail;
    }
    UvcPacket packet;
    unsigned notReady = 0;
    for (uint32_t written = 0; written < size;) {
        // Counts "not ready" answers in a row, as nextPacket does; the reset further down starts
        // the count again after any other packet.
        if (GetUsbData(packet) != kOk || packet.type == UvcPacket::kError ||
            (packet.type == UvcPacket::kNotReady && ++notReady > m_limits.notReadyReads)) {
            m_print("GetUsbData error\n");
            return kFail;
        }
        if (packet.type == UvcPacket::kNotReady)
            continue;
        notReady = 0;
        if (packet.type == UvcPacket::kEnd)
            break;
        const uint64_t end = uint64_t(packet.offset) + packet.length();
        // A total of zero is shown as 100% to avoid dividing by it.
        m_print("\rreceive file:%0.1f%%", packet.total ? double(float(end) * 100.0f / float(packet.total)) : 100.0);
        // Holds the file to the size announced in the record, however much data the module sends.
        if (packet.length() > size - written) {
            m_print("GetUsbData error\n");
            return kFail;
        }
        if (packet.length() &&
            std::fwrite(packet.payload.data(), 1, packet.length(), file.get()) != packet.length()) {
            m_print("fwrite error\n");
            return kFail;
        }
        written += packet.length();
        if (end == packet.total)
            break;
    }
    // Closed by hand because buffered data may be written only now, and a full disk would show up
    // here. release() gives up ownership first, so the file is not closed a second time.
    if (std::fclose(file.release()) != 0) {
        m_print("fwrite error\n");
        return kFail;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::ReceiveFile(const std::string& directory, const std::string& name)
{
    if (name.size() > FileRecord::kMaxNameLength) {
        m_print("file name len error\n");
        return kFail;
    }
    // The name comes from the caller and lands below the directory: no way out of it.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        m_print("file name error\n");
        return kInvalidArg;
    }
    // The request is an ordinary file record with only the name filled in, its size and digest
    // being zero. The module answers with a record that holds the real values.
    std::array<uint8_t, FileRecord::kBytes> request;
    FileRecord{name, 0, {}}.build(request);
    if (HResult r = enterState(0x24))
        return r;
    if (HResult r = sendChunks(UvcPacket::kRecord, request.data(), request.size(), true))
        return r;
    FileRecord record;
    if (HResult r = readFileRecord(record))
        return r;
    m_pace.sleepMs(1000);
    // Joined without a separator, so directory has to end in a slash: "/tmp/" and "a.gz" give
    // "/tmp/a.gz".
    const std::string path = directory + name;
    if (path.size() > 259) {
        m_print("fopen_s error,path:%s\n", path.c_str());
        return kFail;
    }
    // Written aside and renamed once its digest matched, so a bad transfer leaves any file of
    // that name as it was.
    const std::string partial = path + ".part";
    if (HResult r = receiveFileData(partial, record.size)) {
        std::remove(partial.c_str());
        return r;
    }
    m_print("\n");
    Md5Digest digest{};
    // Hashes the file as it lies on disk, which also exposes a transfer that ended early.
    if (!Checksum::md5File(partial, digest)) {
        m_print("file_md5sum error\n");
        std::remove(partial.c_str());
        return kFail;
    }
    if (digest != record.md5) {
        m_print("file md5 check error\n");
        m_print("%s\n", Checksum::hex(record.md5).c_str());
        m_print("%s\n", Checksum::hex(digest).c_str());
        std::remove(partial.c_str());
        return kFail;
    }
    // Both names are in the same directory, so the rename replaces an existing file in one step.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        m_print("fopen_s error,path:%s\n", path.c_str());
        std::remove(partial.c_str());
        return kFail;
    }
    m_print("receive file:%s\n", path.c_str());
    m_print("file size:%d, MD5:%s\n", int(record.size), Checksum::hex(record.md5).c_str());
    return kOk;
}

HResult CBtlUvcUpgrade::GetDeviceLog(const std::string& directory)
{
    // The log request has to go out before the file is asked for.
    if (SetLog() != kOk) {
        m_print("SetLog error\n");
        return kFail;
    }
    // With a fixed name, a new log replaces the previous one in that directory, but only after its
    // digest matched.
    return ReceiveFile(directory, "btl_log.tar.gz");
}

HResult CBtlUvcUpgrade::checkUpgradeFile(const std::string& path, const char* extension, bool needModel)
{
    const std::string name = baseName(path);
    // The match is exact and looks at the last extension only: "cfg.tar.gz" passes for ".gz",
    // while "fw.PKG" fails for ".pkg".
    if (extensionOf(name) != extension) {
        m_print("file type error\n");
        return kInvalidArg;
    }
    const std::string stem = stemOf(name);
    const std::string model = m_attributes.model();
    // The model may stand anywhere in the stem. For a model "M10", "fw_M10_v2.img" passes and
    // "fw_M20.img" is refused. Directory names do not count, since the path was cut off before.
    if (needModel && stem.find(model) == std::string::npos) {
        m_print("device model error! FileName:%s, device model:%s\n", stem.c_str(), model.c_str());
        return kInvalidArg;
    }
    return kOk;
}

HResult CBtlUvcUpgrade::ConfigUpgrade(const std::string& path)
{
    if (HResult r = checkUpgradeFile(path, ".gz", false))
        return r;
    return SendFileToDevice(0x22, path);
}

HResult CBtlUvcUpgrade::PkgUpgrade(const std::string& path)
{
    if (HResult r = checkUpgradeFile(path, ".pkg", true))
        return r;
    return SendFileToDevice(0x21, path);
}

HResult CBtlUvcUpgrade::MTD_Upgrade(const std::string& path)
{
    if (HResult r = checkUpgradeFile(path, ".img", true))
        return r;
    if (HResult r = SendFileToDevice(0x20, path)) {
        m_print("MTD_Upgrade SendFile error\n");
        return r;
    }
    // Sending the image is only half of the work: the result depends on the module's flash
    // progress, which the other two upgrades do not wait for.
    return waitForFlash();
}

HResult CBtlUvcUpgrade::waitForFlash()
{
    // Adds up the requested sleep times, not the time on the clock, so slow control reads do not
    // count towards the limit.
    uint64_t sleptMs = 0;
    // The read limit is needed beside the time limit: a module that asks for an interval of 0 ms
    // never adds to sleptMs.
    for (unsigned read = 0; read < m_limits.flashReads; ++read) {
        uint8_t progress[14] = {};
        if (HResult r = getControl(kFlash, progress, sizeof progress))
            return r;
        // In the progress record byte 1 is the status, bytes 2 to 5 the poll interval, 6 to 9 the
        // amount written and 10 to 13 the total, each number little-endian. 512 of 2048 gives 25.0
        // percent.
        const uint32_t written = readLe32(progress + 6);
        const uint32_t total = readLe32(progress + 10);
        const double percent = total ? double(float(written) * 100.0f / float(total)) : 0.0;
        // 0x80, 0x81 and 0x82 keep the loop polling, and 0x85 is the one status that ends it with
        // kOk.
        switch (progress[1]) {
        case 0x80:
            break;
        case 0x81:
            m_print("\rflash write:%0.1f%%", percent);
            break;
        case 0x82:
            m_print("UPGRADE_BUSY\n");
            break;
        case 0x83:
            m_print("UPGRADE_DONE\n");
            return kFail;
        case 0x85:
            m_print("\rflash write:%0.1f%%\n", percent);
            return kOk;
        default:
            m_print("flash write error\n");
            return kFail;
        }
        // The module chooses the poll interval, capped by maxPollMs: a request for 8000 ms sleeps
        // 5000 by default.
        const unsigned intervalMs = std::min(readLe32(progress + 2), m_limits.maxPollMs);
        sleptMs += intervalMs;
        // Checked before sleeping, so the wait never goes over the limit. At 5000 ms per poll and
        // the default 1200000 ms, 240 sleeps fit and the next one ends in the timeout.
        if (sleptMs > m_limits.flashWaitMs)
            break;
        // A false return means the sleep was given up, which ends the wait as failed at once.
        if (!m_pace.sleepMs(intervalMs)) {
            m_print("\n");
            m_print("flash wait stopped\n");
            return kFail;
        }
    }
    m_print("\n");
    m_print("timeout\n");
    return kFail;
}

HResult CBtlUvcUpgrade::DeviceReboot()
{
    const uint8_t record[5] = {0x02, 0, 0, 0, 0};
    if (!m_xu.hasControl()) {
        m_print("parameter error\n");
        return kPointer;
    }
    // Written directly and not through SetState, which would read the error status and the state
    // back from a module that is about to restart. kOk therefore says only that the request was
    // delivered.
    if (m_xu.set(kState, record, sizeof record) != kOk) {
        m_print("put_Property fail\n");
        return kFail;
    }
    return kOk;
}

} // namespace xuflash
