#pragma once
// Process-wide state of the SIMC update module and the helpers its parts share.
#include "mic5126/SimcOta.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace HXOTA {
namespace simc {

struct Slip {
    int state = 0; // 0 decoding, 1 escape received, 2 clearing an invalid packet
    int index = 0;
    uint8_t buffer[64] = {};
};

struct AtsInfo {
    uint8_t kind = 0;
    uint32_t word = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
};

struct State {
    ota_write_cb write = nullptr;
    ota_read_cb read = nullptr;
    ota_log_cb log = nullptr;
    void* context = nullptr;
    std::atomic<int> running{0};
    const char* initPaths[3] = {nullptr, nullptr, nullptr};
    const char* imagePaths[3] = {nullptr, nullptr, nullptr};
    int currentIndex = 0;
    SimcRecord record;
    uint8_t slipIn[64] = {};
    int slipInLength = 0;
    Slip slip;
    int32_t atsResult = 0xFF;
    AtsInfo atsInfo;
    std::atomic<double> pauseScale{1.0};
};

State& state();

void ota_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void dump_hex(const uint8_t* bytes, int count, const char* label);
void pause_ms(int ms);
int write_report(const uint8_t* frame);
int read_report(uint8_t* buffer, int timeoutMs);
int fireware_send_add_simc_protocol(const uint8_t* data, int length);
int send_data_add_simc_protocol(const uint8_t* packet, int length);
bool running();
// Whether the receive record holds the frame of this report, not one left from an earlier report
// whose parse this one never reached.
bool record_from(const uint8_t* report, int count);

inline void put_le32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}
inline uint32_t get_le32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

} // namespace simc
} // namespace HXOTA
