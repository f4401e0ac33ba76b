// Upload of the UI resource package in 58-byte frames with CRC checks.
#include "SimcState.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace HXOTA {
namespace simc {
namespace {

// Sends one UI resource file to the device and makes the device prove, stretch by stretch, that it
// received the same bytes. send_ui_file announces the name, waits for the answer, then sends the
// contents as 0x0C frames while 0x0B frames carry the control steps between them. A running CRC is
// handed to check_ui_file_crc at intervals and once more at the end. send_ui_file_completed is a
// separate last step that reports the outcome and waits for a reply.
constexpr int kChunk = 58;
constexpr int kCheckEvery = 1508; // file bytes between CRC checks

// Asks for the device's CRC with 0x05, compares it with ours, and confirms with 0x06 only if they
// match.
int check_ui_file_crc(uint32_t crc)
{
    const uint8_t query[1] = {0x05};
    int sent = send_simc_frame(query, 1, 0x0B, 0x02);
    if (sent < 0)
        return sent;
    uint8_t report[kSimcReportSize] = {};
    int n = read_report(report, 2000);
    if (n <= 0) {
        ota_printf("read error\n\n");
        return -1;
    }
    recv_data_simpsc_parse(report, n);
    const SimcRecord& r = state().record;
    // The parse result is ignored, so record_from has to rule out a record left by an earlier
    // report. Six payload bytes are needed: two leading bytes and the little-endian CRC at 2 to 5.
    if (report[4] != 0x0B || r.command != 0x0B || !record_from(report, n) || r.length < 6 || r.payload[0] != 0x05 ||
        r.payload[1] != 0x00)
        return -1;
    uint32_t device = get_le32(&r.payload[2]);
    if (device != crc) {
        ota_printf("crc not match! pc:%d, dev:%d\n", static_cast<int>(crc), static_cast<int>(device));
        return -1;
    }
    const uint8_t confirmed[1] = {0x06};
    sent = send_simc_frame(confirmed, 1, 0x0B, 0x02);
    if (sent < 0)
        return sent;
    return wait_upgrade_req_rsp(2000);
}

} // namespace
} // namespace simc

using namespace simc;

int send_ui_file(const char* path, const char* name)
{
    const std::string fileName = name ? name : "";
    ota_printf("%s\n", fileName.c_str());
    ota_printf("Set ui file name...\n");
    std::vector<uint8_t> announce;
    announce.push_back(0x02);
    announce.insert(announce.end(), fileName.begin(), fileName.end());
    int result = send_simc_frame(announce.data(), static_cast<int>(announce.size()), 0x0B, 0x02);
    if (result < 0)
        return result;
    result = wait_upgrade_req_rsp(2000);
    if (result < 0)
        return result;

    ota_printf("Send ui file...\n");
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return -1;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::rewind(file);
    if (size < 0) {
        std::fclose(file);
        return -1;
    }
    // For 3000 bytes, full is 2958 (51 chunks) and 42 bytes remain for the last frame.
    const long full = size - size % kChunk;
    uint8_t chunk[kChunk];
    uint32_t crc = 0;
    long checks = 0;
    for (long k = 0; kChunk * k < full; ++k) {
        if (state().running.load() == 0 || std::fread(chunk, 1, kChunk, file) != kChunk) {
            std::fclose(file);
            return -1;
        }
        result = send_simc_frame(chunk, kChunk, 0x0C, 0x02);
        if (result < 0) {
            std::fclose(file);
            return result;
        }
        crc = ota_crc32(chunk, kChunk, crc);
        // k counts the chunks before this one, so the first check comes at k = 26, after 27 chunks
        // or 1566 bytes; later ones follow every 26 chunks.
        if ((kChunk * k) / kCheckEvery > checks) {
            ++checks;
            if (check_ui_file_crc(crc) < 0) {
                std::fclose(file);
                return -1;
            }
            // Each check covers only the bytes since the previous one.
            crc = 0;
        }
    }
    const int rest = static_cast<int>(size % kChunk);
    size_t got = rest > 0 ? std::fread(chunk, 1, static_cast<size_t>(rest), file) : 0;
    std::fclose(file);
    if (static_cast<int>(got) != rest)
        return -1;
    result = send_simc_frame(chunk, rest, 0x0C, 0x02);
    if (result < 0)
        return result;
    crc = ota_crc32(chunk, static_cast<uint32_t>(rest), crc);
    return check_ui_file_crc(crc);
}

int send_ui_file_completed(int failed, int waits)
{
    const uint8_t done[2] = {0x0E, static_cast<uint8_t>(failed ? 1 : 0)};
    int sent = send_simc_frame(done, 2, 0x0B, 0x02);
    if (sent < 0)
        return sent;
    for (;;) {
        if (state().running.load() == 0)
            return 0;
        uint8_t report[kSimcReportSize] = {};
        int n = read_report(report, 1000);
        if (n > 0)
            return recv_data_simpsc_parse(report, n);
        if (n < 0)
            return n;
        ota_printf("wait ui upgrade response %d\n", waits);
        // With waits at 3, the third timeout returns -1; zero or less sets no limit.
        if (waits > 0 && --waits == 0)
            return -1;
    }
}

} // namespace HXOTA
