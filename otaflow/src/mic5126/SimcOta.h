#pragma once
// The wireless microphone's update protocol over 64-byte HID reports: SIMC frames, Nordic Secure
// DFU objects tunnelled in SLIP, the ATS2835 exchange and the UI resource upload. Free functions
// over one process-wide state: one update at a time in the process.

#include <cstdint>
#include <vector>

namespace HXOTA {

using ota_write_cb = int (*)(const uint8_t* frame, int length, void* context);
using ota_read_cb = int (*)(uint8_t* buffer, int capacity, int timeoutMs, void* context);
using ota_log_cb = void (*)(const char* text, void* context);

constexpr int kSimcReportSize = 64;
constexpr int kSimcMaxPayload = 58;

// Parse results of recv_data_simpsc_parse.
enum SimcParseResult : int {
    kSimcOk = 0,
    kSimcNoMemory = 4,
    kSimcNoData = 7,
    kSimcBadFrame = 11,
    kSimcRefused = 17,
};
// wait_upgrade_ui_req_rsp: the unit has no UI resources and wants the complete package.
constexpr int kSimcNeedAllUi = 10000;

// The last frame parsed.
struct SimcRecord {
    uint8_t start = 0;
    uint8_t length = 0;
    uint8_t type = 0;
    uint8_t command = 0;
    uint8_t checksum = 0;
    std::vector<uint8_t> payload;
};

// ---- set-up ----
void ota_register_callbacks(ota_write_cb write, ota_read_cb read, ota_log_cb log, void* context);
void ota_set_running(int flag);
int ota_get_running();
void ota_set_init_packet_paths(const char* netCorePath, const char* appCorePath);
void ota_set_image_paths(const char* netCorePath, const char* appCorePath, const char* atsPath);
// Scales the module's own short pauses (1 ms between frames, 100 ms between MTU tries).
void ota_set_pause_scale(double scale);

// ---- requests ----
int send_upgrade_req(int object, const uint8_t* data, int length);
int wait_upgrade_req_rsp(int timeoutMs);
int wait_upgrade_ui_req_rsp(int timeoutMs);

// ---- chip transfers ----
int upgrade_5340_via_hid(int index);
int upgrade_2835_via_hid(int index);
int send_ui_file(const char* path, const char* name);
int send_ui_file_completed(int failed, int waits);
void finishOta();

// ---- frame level (also used by the tests) ----
uint8_t simc_checksum(const uint8_t* bytes, int count);
int send_simc_frame(const uint8_t* payload, int length, uint8_t command, uint8_t type);
int recv_data_simpsc_parse(const uint8_t* report, int length);
const SimcRecord& simc_last_record();
std::vector<uint8_t> slip_encode(const uint8_t* bytes, int count);
uint32_t ota_crc32(const uint8_t* data, uint32_t length, uint32_t previous);
// Feeds one byte to the SLIP decoder; negative on a decoding error.
int slip_decode_add_byte(uint8_t byte);
void slip_decode_reset();
std::vector<uint8_t> slip_decoded();
int read_one_slip_with_timeout(int timeoutMs, uint8_t opcode, int dataLength);

} // namespace HXOTA
