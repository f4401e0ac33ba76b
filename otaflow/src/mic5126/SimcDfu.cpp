// nRF5340 core update: Nordic Secure DFU objects, SLIP-encoded inside SIMC frames.
#include "SimcState.h"

#include <cstdio>
#include <cstring>

namespace HXOTA {
namespace simc {
namespace {

// Counts raw image bytes per write packet, and also the piece size when an encoded packet has to
// be split.
constexpr int kDataMtu = 52;

// Sends a Secure DFU command packet and reads its response, up to three tries.
bool dfu_request(const uint8_t* packet, int length, uint8_t opcode, int dataLength, int pauseAfterFailMs,
                 bool logTries)
{
    for (int tries = 3; tries > 0; --tries) {
        // The write result is not needed: a request that did not get out shows up as a missing
        // response and is tried again.
        send_data_add_simc_protocol(packet, length);
        if (read_one_slip_with_timeout(2000, opcode, dataLength) == 0)
            return true;
        if (logTries)
            ota_printf("try_times=%d\n", tries - 1);
        pause_ms(pauseAfterFailMs);
    }
    return false;
}

// Builds one write packet, opcode 0x08 followed by the SLIP-encoded slice. The opcode can go in
// front unencoded because it is neither 0xC0 nor 0xDB.
bool send_slice(const uint8_t* slice, int count)
{
    std::vector<uint8_t> packet;
    // Worst case is two bytes for each input byte, plus the opcode and the end mark.
    packet.reserve(static_cast<size_t>(count) * 2 + 2);
    packet.push_back(0x08);
    std::vector<uint8_t> encoded = slip_encode(slice, count);
    packet.insert(packet.end(), encoded.begin(), encoded.end());
    const int total = static_cast<int>(packet.size());
    if (total <= kSimcMaxPayload)
        return fireware_send_add_simc_protocol(packet.data(), total) == kSimcReportSize;
    dump_hex(packet.data(), total, "encoded data too long");
    // Escaping can double the slice: 52 bytes that all need it give 106, sent as 52, 52 and 2. The
    // single end mark in the last piece closes the packet.
    for (int at = 0; at < total; at += kDataMtu) {
        int piece = total - at < kDataMtu ? total - at : kDataMtu;
        if (fireware_send_add_simc_protocol(packet.data() + at, piece) != kSimcReportSize)
            return false;
    }
    return true;
}

// Takes one object through create, write, checksum and execute. offset and crc hold the totals of
// the objects already executed and move on only after execute has succeeded, so a failure leaves
// them as they were.
int ota_send_one_object(uint8_t type, const uint8_t* data, uint32_t size, int mtu, uint32_t& offset,
                        uint32_t& crc)
{
    pause_ms(1);
    uint8_t create[6] = {0x01, type};
    put_le32(create + 2, size);
    if (!dfu_request(create, sizeof create, 0x01, 0, 1, true))
        return -1;
    pause_ms(1);
    ota_printf("NRF_DFU_OP_OBJECT_CREATE Success....\n");
    ota_printf("Start to send package....\n");
    // A full object of 4096 bytes takes 79 slices, the last of 40 bytes; one of 512 takes 10, the
    // last of 44.
    for (uint32_t at = 0; at < size; at += static_cast<uint32_t>(mtu)) {
        int slice = size - at < static_cast<uint32_t>(mtu) ? static_cast<int>(size - at) : mtu;
        if (!send_slice(data + at, slice)) {
            ota_printf("send err\n");
            return -1;
        }
        pause_ms(1);
    }
    ota_printf("Start to get crc...\n");
    pause_ms(1);
    const uint8_t getCrc[1] = {0x03};
    // Asks for 8 data bytes, an offset and a CRC, after the three header bytes, which is why they
    // are read at 3 and 7.
    if (!dfu_request(getCrc, 1, 0x03, 8, 1, false))
        return -1;
    // Points into the shared decoder buffer, which the next request resets, so the values are
    // taken out before execute is sent.
    const uint8_t* reply = state().slip.buffer;
    const uint32_t offsetR = get_le32(reply + 3);
    const uint32_t crcR = get_le32(reply + 7);
    // The unit reports totals since the start of the file, not per object: after the second
    // 4096-byte object the offset must be 8192.
    const uint32_t sentLen = offset + size;
    const uint32_t sentCrc = ota_crc32(data, size, crc);
    ota_printf("sent_len=%d, offset_r=%d, sent_crc=%x, crc_r=%x\n", static_cast<int>(sentLen),
               static_cast<int>(offsetR), sentCrc, crcR);
    if (offsetR != sentLen || crcR != sentCrc) {
        ota_printf("offset or crc not match!\n");
        return -1;
    }
    pause_ms(1);
    // Execute commits the object, so it has to follow the comparison of offset and CRC.
    const uint8_t execute[1] = {0x04};
    if (!dfu_request(execute, 1, 0x04, 0, 1, false))
        return -1;
    offset = sentLen;
    crc = sentCrc;
    return running() ? 0 : -1;
}

// Type 1 sends the init packet in objects of up to 512 bytes, type 2 the firmware in objects of up
// to 4096. offset and crc start at zero for each file and run on across its objects.
int ota_send_file(uint8_t type, const char* path)
{
    const char* what = type == 1 ? "init packet" : "firmware";
    ota_printf("Send %s begin...\n", what);
    ota_printf("payload_mtu:%d\n", kDataMtu);
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        ota_printf("bin file %s open failed.\n\n", path ? path : "(none)");
        return -1;
    }
    const size_t objectSize = type == 1 ? 512 : 4096;
    std::vector<uint8_t> buffer(objectSize);
    uint32_t offset = 0;
    uint32_t crc = 0;
    while (!std::feof(file) && state().running.load() != 0) {
        size_t got = std::fread(buffer.data(), 1, objectSize, file);
        if (std::ferror(file))
            break;
        ota_printf("cur_obj_len:%d \n\n", static_cast<int>(got));
        if (ota_send_one_object(type, buffer.data(), static_cast<uint32_t>(got), kDataMtu, offset, crc) != 0) {
            ota_printf("ota_send_one_object fail, retry! try_times=%d\n", 0);
            std::fclose(file);
            return -1;
        }
    }
    // Has to be read before fclose, after which the stream may no longer be used.
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed)
        return -1;
    ota_printf("Send %s finished...\n", what);
    return running() ? 0 : -1;
}

} // namespace
} // namespace simc

using namespace simc;

// Index 0 is the network core and 1 the application core, matching the path arrays. The order is
// fixed: notification setting, MTU query, init packet, then firmware, which the bootloader checks
// against that init packet.
int upgrade_5340_via_hid(int index)
{
    ota_printf("%s start\n\n", __func__);
    if (index < 0 || index > 1)
        return -1;
    State& s = state();
    // An index of 0 or 1 makes the data frames go out with command 0x06.
    s.currentIndex = index;
    slip_decode_reset();

    ota_printf("Send PRN...\n\n");
    // A count of zero turns packet receipt notifications off, so no unrequested responses arrive
    // between the write packets.
    const uint8_t prn[3] = {0x02, 0x00, 0x00};
    bool ok = false;
    for (int tries = 0; tries < 3 && !ok; ++tries) {
        send_data_add_simc_protocol(prn, sizeof prn);
        ok = read_one_slip_with_timeout(2000, 0x02, 0) == 0;
        if (!ok)
            ota_printf("err wait NRF_DFU_OP_RECEIPT_NOTIF_SET error\n\n");
    }
    if (!ok)
        return -1;

    ota_printf("Send MTU GET...\n\n");
    const uint8_t mtuGet[1] = {0x07};
    ok = false;
    for (int tries = 3; tries > 0 && !ok; --tries) {
        send_data_add_simc_protocol(mtuGet, 1);
        ok = read_one_slip_with_timeout(2000, 0x07, 2) == 0;
        if (!ok) {
            ota_printf("try_times=%d \n", tries - 1);
            pause_ms(100);
        }
    }
    if (!ok)
        return -1;
    // The MTU comes low byte first after the three header bytes. It is logged; the slices keep to
    // kDataMtu.
    ota_printf("MTU=%d\n \n", static_cast<int>(s.slip.buffer[3] | (s.slip.buffer[4] << 8)));

    ota_printf("Send init packet...\n");
    int result = ota_send_file(1, s.initPaths[index]);
    if (result < 0)
        return result;
    ota_printf("Send firmware...\n");
    result = ota_send_file(2, s.imagePaths[index]);
    return running() ? result : -1;
}

} // namespace HXOTA
