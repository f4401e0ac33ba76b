// ATS2835 update: the device asks for byte ranges of the image and queries their CRC.
#include "SimcState.h"

#include <cstdio>

namespace HXOTA {
namespace simc {
namespace {

// Streams one byte range of the image in frames of at most mtu bytes and carries the CRC of what
// was sent back through crc. The caller sets the starting CRC, and a return of -1 means a file
// error, a failed write or a stop.
int ats_ota_send_file(const char* path, int mtu, uint32_t offset, uint32_t length, uint32_t& crc)
{
    ota_printf("payload_mtu:%d\n", mtu);
    ota_printf("send 2835 file: %s\n", path ? path : "(none)");
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        ota_printf("err: bin file %s open failed.\n\n", path ? path : "(none)");
        return -1;
    }
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
        ota_printf("err: fseek fail\n\n");
        std::fclose(file);
        return -1;
    }
    std::vector<uint8_t> buffer(4096);
    uint32_t remaining = length;
    // The running flag is looked at once per block, so a stop takes effect after the current block
    // of up to 4096 bytes. A range of 10000 bytes is read as 4096, 4096 and 1808.
    while (remaining > 0 && !std::feof(file) && state().running.load() != 0) {
        size_t want = remaining < buffer.size() ? remaining : buffer.size();
        size_t got = std::fread(buffer.data(), 1, want, file);
        ota_printf("cur_obj_len:%d \n\n", static_cast<int>(got));
        if (got == 0)
            break;
        for (size_t at = 0; at < got; at += static_cast<size_t>(mtu)) {
            // The last piece of a block is shorter when the block is not a multiple of mtu; pieces
            // never cross from one block into the next.
            int piece = got - at < static_cast<size_t>(mtu) ? static_cast<int>(got - at) : mtu;
            if (fireware_send_add_simc_protocol(buffer.data() + at, piece) < 0) {
                ota_printf("err: %s fireware_send_add_simc_protocol\n\n", __func__);
                ota_printf("err: %s ats_send_one_obj\n\n", __func__);
                std::fclose(file);
                return -1;
            }
            pause_ms(1);
        }
        ota_printf("send data complete: %d\n", static_cast<int>(got));
        // Feeding the previous result back in makes the CRC run across blocks as if the range had
        // been read in one go.
        uint32_t next = ota_crc32(buffer.data(), static_cast<uint32_t>(got), crc);
        ota_printf("cal new crc:%x last crc:%x\n", next, crc);
        crc = next;
        remaining -= static_cast<uint32_t>(got);
    }
    std::fclose(file);
    // A stop during the last block also lands here and turns a finished loop into a failure.
    return running() ? 0 : -1;
}

// The first payload byte selects the action: 1 asks for the CRC of the range just sent, 2 reports
// the final result into atsResult. Other values are accepted without effect.
int ats_command_handler(const uint8_t* data, int length, uint32_t word, uint32_t offset, uint32_t size,
                        uint32_t crc, uint8_t command)
{
    if (!data || length < 1) {
        ota_printf("err: %s param invalid :%p %d\n\n", __func__, static_cast<const void*>(data), length);
        return -1;
    }
    if (data[0] == 1) {
        // Seventeen bytes: the marker 1, then word at 1, offset at 5, size at 9 and crc at 13,
        // each four bytes wide.
        uint8_t answer[17] = {0x01};
        put_le32(answer + 1, word);
        put_le32(answer + 5, offset);
        put_le32(answer + 9, size);
        put_le32(answer + 13, crc);
        if (send_simc_frame(answer, sizeof answer, command, 0x06) < 0) {
            ota_printf("err: fireware_send_add_simc_protocol fail\n");
            return -1;
        }
        return 0;
    }
    if (data[0] == 2) {
        // One selector byte plus the four-byte result.
        if (length < 5) {
            ota_printf("err: %d REPORT_RET param invalid\n", length);
            return -1;
        }
        state().atsResult = static_cast<int32_t>(get_le32(data + 1));
    }
    return 0;
}

} // namespace
} // namespace simc

using namespace simc;

// The unit leads this exchange: 0x07 asks for a range and 0x08 for its CRC or delivers the result.
// The loop ends on result 1 or 0, on an error, or when the running flag is cleared.
int upgrade_2835_via_hid(int index)
{
    ota_printf("%s start\n\n", __func__);
    if (index < 0 || index > 2)
        return -1;
    State& s = state();
    // Index 2 makes fireware_send_add_simc_protocol label the data frames 0x07 instead of 0x06.
    s.currentIndex = index;
    // Neither 0 nor 1, so the loop keeps going until the unit has reported a result.
    s.atsResult = 0xFF;
    uint32_t crc = 0;
    while (s.running.load() != 0) {
        uint8_t report[kSimcReportSize] = {};
        int n = read_report(report, 10000);
        // A failed read (the unit is gone) ends the exchange; reading on would spin until the
        // flag is cleared. No report within the time or a bad frame: read again.
        if (n < 0) {
            ota_printf("read error\n");
            return -1;
        }
        if (n == 0 || recv_data_simpsc_parse(report, n) != kSimcOk)
            continue;
        SimcRecord& r = s.record;
        const bool fresh = n >= 5 && report[4] == r.command && report[2] == r.length;
        // Thirteen bytes are the kind plus three four-byte numbers; act_on_frame fills atsInfo
        // from a 0x07 frame under the same condition.
        if (r.command == 0x07 && fresh && r.length >= 13) {
            const AtsInfo& info = s.atsInfo;
            ota_printf("get upgrade ats2835_info: %d %d %d %d\n", info.kind, static_cast<int>(info.word),
                       static_cast<int>(info.offset), static_cast<int>(info.length));
            // Starts again for each requested range, so a later 0x08 query is answered with the
            // CRC of the latest range and not of the whole image.
            crc = 0;
            int result = ats_ota_send_file(s.imagePaths[index], kSimcMaxPayload, info.offset, info.length, crc);
            ota_printf("send_data_crc:%x\n", crc);
            if (result < 0) {
                ota_printf("err: %s ats_ota_send_file fail\n\n", __func__);
                return -1;
            }
        } else if (r.command == 0x08 && fresh) {
            const AtsInfo& info = s.atsInfo;
            // An empty 0x08 frame is passed as null, which the handler rejects, and the update
            // fails.
            if (ats_command_handler(r.length ? r.payload.data() : nullptr, r.length, info.word, info.offset,
                                    info.length, crc, 0x08) < 0) {
                ota_printf("err: %s ats_command_handler fail\n\n", __func__);
                return -1;
            }
            if (s.atsResult == 1)
                return 0;
            if (s.atsResult == 0)
                return -1;
        } else {
            ota_printf("err: %d unknown command\n\n", r.command);
        }
        // The copy is released; the record must not promise bytes it no longer holds.
        r.payload.clear();
        r.length = 0;
    }
    return -1;
}

} // namespace HXOTA
