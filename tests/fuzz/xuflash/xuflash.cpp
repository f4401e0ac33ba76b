// The camera module's records and packets: the file record, a data-channel packet and the
// attribute records, read from any bytes.
#include "DeviceAttributes.h"
#include "FileRecord.h"
#include "UvcPacket.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Copies what fits of the input, beginning at from, and leaves the rest of the record zero, so
// input of every length yields a full record. With 50 input bytes and from 48, at most two bytes
// are copied.
template <size_t N>
void fill(std::array<uint8_t, N>& record, const uint8_t* data, size_t size, size_t from)
{
    record.fill(0);
    // The test comes first because size - from is unsigned and would wrap to a huge count when the
    // input ends before from.
    if (from < size)
        std::memcpy(record.data(), data + from, std::min(N, size - from));
}

void record(const uint8_t* data, size_t size)
{
    std::array<uint8_t, xuflash::FileRecord::kBytes> bytes{};
    fill(bytes, data, size, 0);
    const auto parsed = xuflash::FileRecord::parse(bytes);
    if (parsed.name.size() > xuflash::FileRecord::kNameBytes)
        std::abort();
    // A name that fills all 128 bytes (no zero) reads, but cannot be sent.
    std::array<uint8_t, xuflash::FileRecord::kBytes> again{};
    // build must succeed exactly when the name fits, so a wrong refusal aborts just as a wrong
    // success does.
    if (parsed.build(again) != (parsed.name.size() <= xuflash::FileRecord::kMaxNameLength))
        std::abort();
    if (parsed.name.size() > xuflash::FileRecord::kMaxNameLength)
        return;
    const auto back = xuflash::FileRecord::parse(again);
    if (back.name != parsed.name || back.size != parsed.size || back.md5 != parsed.md5)
        std::abort();
}

void packet(const uint8_t* data, size_t size)
{
    // A heap copy of exactly size bytes lets AddressSanitizer notice a read past the packet's end.
    const std::vector<uint8_t> wire(data, data + size);
    xuflash::UvcPacket packet;
    if (!xuflash::UvcPacket::parse(wire.empty() ? nullptr : wire.data(), wire.size(), packet))
        return;
    // The bound relies on parse refusing input shorter than the header, since the unsigned
    // subtraction would wrap.
    if (packet.length() > wire.size() - xuflash::UvcPacket::kHeaderBytes)
        std::abort();
    const auto built = xuflash::UvcPacket::build(packet.type, packet.offset, packet.total,
                                                 packet.payload.data(), packet.length(), wire.size());
    // Only the sizes are compared, and a payload above the limit is exempt from the check.
    if (packet.length() <= xuflash::UvcPacket::kMaxPayloadBytes && built.size() != wire.size())
        std::abort();
}

void attributes(const uint8_t* data, size_t size)
{
    xuflash::DeviceAttributes a;
    fill(a.version, data, size, 0);
    fill(a.hardware, data, size, 3);
    fill(a.software, data, size, 48);
    fill(a.application, data, size, 159);
    fill(a.usb, data, size, 168);
    fill(a.video, data, size, 381);
    fill(a.audio, data, size, 449);
    fill(a.status, data, size, 455);
    // The volatile sink consumes the results, so the optimizer cannot drop the calls.
    volatile size_t sink = a.versionMajor() + a.versionMinor() + a.chipId() + a.flashBytes();
    for (size_t offset : {0, 32, 64})
        sink = sink + a.softwareText(offset).size();
    sink = sink + a.model().size() + a.socVersion(0) + a.vendorId() + a.productId() + a.releaseNumber();
    sink = sink + a.serialNumber().size() + a.productText().size() + a.statusFlags() + a.currentSpeed();
    // Up to eight input bytes double as codes; strlen needs a terminated, non-null name for every
    // one of them.
    for (size_t i = 0; i < size && i < 8; ++i)
        sink = sink + std::strlen(xuflash::DeviceAttributes::speedName(data[i]))
            + std::strlen(xuflash::DeviceAttributes::errorName(data[i]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    record(data, size);
    packet(data, size);
    attributes(data, size);
    return 0;
}
