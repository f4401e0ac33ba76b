// SIMC frames, their parsing, SLIP, CRC-32, the trace and the upgrade requests.
#include "SimcState.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <thread>

namespace HXOTA {
namespace simc {

// One instance for the whole process, created at the first call. Parser, SLIP decoder, paths and
// callbacks all work on it, so just one exchange can go on at a time.
State& state()
{
    static State instance;
    return instance;
}

// True for a flag of exactly 1; the transfer functions use it at their end to turn a stop into a
// failure.
bool running()
{
    return state().running.load() == 1;
}

void ota_printf(const char* format, ...)
{
    State& s = state();
    if (!s.log)
        return;
    // Longer text is cut at 511 characters. Without a log callback the function has returned
    // before any formatting.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    s.log(line, s.context);
}

void dump_hex(const uint8_t* bytes, int count, const char* label)
{
    if (!state().log)
        return;
    // 170 bytes at three characters each, plus the terminator, exactly fill the text array.
    if (count > 170)
        count = 170;
    char text[170 * 3 + 1];
    int at = 0;
    for (int i = 0; i < count; ++i)
        at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), "%02x ", bytes[i]);
    text[at] = '\0';
    ota_printf("\n%s\n%s\n\n", label, text);
}

void pause_ms(int ms)
{
    // A scale of 0 removes the sleep entirely, 0.5 halves it.
    auto scaled = std::chrono::duration<double, std::milli>(ms * state().pauseScale.load());
    if (scaled.count() > 0)
        std::this_thread::sleep_for(scaled);
}

// Writes the full report size whatever the payload, so the frame buffer must always be that large.
// Without a callback it returns 0.
int write_report(const uint8_t* frame)
{
    State& s = state();
    return s.write ? s.write(frame, kSimcReportSize, s.context) : 0;
}

int read_report(uint8_t* buffer, int timeoutMs)
{
    State& s = state();
    return s.read ? s.read(buffer, kSimcReportSize, timeoutMs, s.context) : 0;
}

namespace {
// Lays out 0x03, 0x0A, length, type, command, payload and checksum. It does no range check itself,
// so callers have to keep length between 0 and kSimcMaxPayload.
void build_frame(uint8_t* frame, const uint8_t* payload, int length, uint8_t command, uint8_t type)
{
    // Clears the unused tail, which is sent along with the frame.
    std::memset(frame, 0, kSimcReportSize);
    frame[0] = 0x03;
    frame[1] = 0x0A;
    frame[2] = static_cast<uint8_t>(length);
    frame[3] = type;
    frame[4] = command;
    if (length > 0)
        std::memcpy(frame + 5, payload, static_cast<size_t>(length));
    // The checksum leaves out byte 0 and covers the four header bytes and the payload. For the
    // empty finish frame it is 0x0A ^ 0x00 ^ 0x02 ^ 0x0D = 0x05, stored at index 5.
    frame[5 + length] = simc_checksum(frame + 1, 4 + length);
}
} // namespace

// Tells whether the stored record came from this report, since a report rejected early leaves the
// previous record in place. The type is not compared, because the record keeps just its low four
// bits.
bool record_from(const uint8_t* report, int count)
{
    const SimcRecord& r = state().record;
    if (count < 6 || r.start != report[1] || r.length != report[2] || 5 + r.length >= count ||
        r.command != report[4])
        return false;
    return r.length == 0 || std::memcmp(r.payload.data(), report + 5, r.length) == 0;
}

// Sends raw data in one frame without encoding it; SLIP, where needed, has been applied by the
// caller.
int fireware_send_add_simc_protocol(const uint8_t* data, int length)
{
    if (!data || length < 1) {
        ota_printf("%s param invalid\n", __func__);
        return -1;
    }
    if (length > kSimcMaxPayload) {
        ota_printf("%s payload_len is too long, %d\n", __func__, length);
        return -1;
    }
    uint8_t frame[kSimcReportSize];
    // The command depends on currentIndex, so the upgrade function has to set it before the first
    // data frame.
    uint8_t command = state().currentIndex <= 1 ? 0x06 : 0x07;
    build_frame(frame, data, length, command, 0x06);
    return write_report(frame);
}

int send_data_add_simc_protocol(const uint8_t* packet, int length)
{
    // Twenty-four bytes can grow to 49 when each one is escaped and the end mark is added.
    // Commands are short; image data goes through fireware_send_add_simc_protocol.
    if (!packet || length < 1 || length > 24) {
        ota_printf("%s param invalid\n", __func__);
        return -1;
    }
    std::vector<uint8_t> encoded = slip_encode(packet, length);
    uint8_t frame[kSimcReportSize];
    build_frame(frame, encoded.data(), static_cast<int>(encoded.size()), 0x06, 0x06);
    ota_printf("before encode len:%d later encode len:%d\n", length, static_cast<int>(encoded.size()));
    return write_report(frame);
}

} // namespace simc

using namespace simc;

// ---- set-up ----

void ota_register_callbacks(ota_write_cb write, ota_read_cb read, ota_log_cb log, void* context)
{
    // Passing null for each argument detaches the module; reads and writes then return 0 and the
    // trace falls silent.
    State& s = state();
    s.write = write;
    s.read = read;
    s.log = log;
    s.context = context;
}

void ota_set_running(int flag)
{
    state().running = flag;
}

int ota_get_running()
{
    return state().running;
}

void ota_set_init_packet_paths(const char* netCorePath, const char* appCorePath)
{
    State& s = state();
    // Stores the pointers as given, so the strings have to outlive the update.
    s.initPaths[0] = netCorePath;
    s.initPaths[1] = appCorePath;
    s.initPaths[2] = appCorePath;
}

void ota_set_image_paths(const char* netCorePath, const char* appCorePath, const char* atsPath)
{
    State& s = state();
    s.imagePaths[0] = netCorePath;
    s.imagePaths[1] = appCorePath;
    s.imagePaths[2] = atsPath;
}

void ota_set_pause_scale(double scale)
{
    // Negative values count as zero, which makes pause_ms return at once.
    state().pauseScale = scale < 0 ? 0.0 : scale;
}

// ---- frames ----

uint8_t simc_checksum(const uint8_t* bytes, int count)
{
    uint8_t x = 0;
    for (int i = 0; i < count; ++i)
        x ^= bytes[i];
    return x;
}

// Returns -1 for a bad length or a write that sent nothing, 0 when there is no write callback, and
// otherwise the count written. Callers treat just a positive value as sent.
int send_simc_frame(const uint8_t* payload, int length, uint8_t command, uint8_t type)
{
    if (length > kSimcMaxPayload || length < 0) {
        ota_printf("err length too long\n");
        return -1;
    }
    uint8_t frame[kSimcReportSize];
    build_frame(frame, payload, length, command, type);
    dump_hex(frame, kSimcReportSize, "send_buffer");
    if (!state().write)
        return 0;
    int written = write_report(frame);
    return written == 0 ? -1 : written;
}

const SimcRecord& simc_last_record()
{
    return state().record;
}

namespace {
int parse_error()
{
    ota_printf("%s error occour\n", "recv_data_simpsc_parse");
    // Tells the unit that its frame was unusable, by an empty frame of type 0xFF.
    send_simc_frame(nullptr, 0, 0x06, 0xFF);
    return kSimcBadFrame;
}

int act_on_frame(const SimcRecord& r)
{
    State& s = state();
    const int n = r.length;
    // Answers to the requests for the three chips: a first payload byte of 0 accepts, another
    // value refuses.
    if (r.command >= 0x02 && r.command <= 0x04 && r.type == 0x03 && n >= 1) {
        if (r.payload[0] == 0) {
            ota_printf("cmd:%x was accept by peer\n", r.command);
            return kSimcOk;
        }
        ota_printf("cmd:%x was reject by peer\n", r.command);
        return kSimcRefused;
    }
    if (r.command == 0x06 && r.type == 0x06 && n >= 1) {
        // Hands the SLIP bytes to read_one_slip_with_timeout, which decodes them after the parse.
        // The length has already been limited to kSimcMaxPayload.
        std::memcpy(s.slipIn, r.payload.data(), static_cast<size_t>(n));
        s.slipInLength = n;
    } else if (r.command == 0x07 && n >= 13) {
        s.atsInfo.kind = r.payload[0];
        s.atsInfo.word = get_le32(&r.payload[1]);
        s.atsInfo.offset = get_le32(&r.payload[5]);
        s.atsInfo.length = get_le32(&r.payload[9]);
    } else if (r.command == 0x08 && n >= 1) {
        // Updates just the kind. Word, offset and length stay from the last 0x07 request, because
        // the CRC answer repeats them.
        s.atsInfo.kind = r.payload[0];
    }
    return kSimcOk;
}
} // namespace

// Checks start, length and checksum in that order and then acts on the frame. The record is filled
// before the checksum test, so its contents count only if the return value says the frame was
// good.
int recv_data_simpsc_parse(const uint8_t* report, int length)
{
    if (!report || length <= 0) {
        ota_printf("%s parameter invalid %d\n", __func__, length);
        return kSimcNoData;
    }
    if (length > kSimcReportSize)
        length = kSimcReportSize;
    // A different first byte is traced but does not reject the report.
    if (report[0] != 0x03)
        ota_printf("%s data[0] is %d\n", __func__, report[0]);
    // Six bytes are the smallest frame, five of header and one of checksum. Just the low four bits
    // of the start byte are compared.
    if (length < 6 || (report[1] & 0x0F) != 0x0A) {
        ota_printf("p_start invalid\n");
        return parse_error();
    }
    const int n = report[2];
    // A length past the payload room or the bytes read is a bad frame, never read beyond them.
    if (n > kSimcMaxPayload || 5 + n >= length) {
        ota_printf("p_len invalid %d\n", n);
        return parse_error();
    }
    SimcRecord& r = state().record;
    r.start = report[1];
    r.length = static_cast<uint8_t>(n);
    r.type = report[3] & 0x0F;
    r.command = report[4];
    r.checksum = report[5 + n];
    // An empty frame leaves the earlier bytes in the vector, so payload must be read within
    // r.length.
    if (n > 0)
        r.payload.assign(report + 5, report + 5 + n);
    if (r.checksum != simc_checksum(report + 1, 4 + n)) {
        ota_printf("checksum fail\n");
        return parse_error();
    }
    dump_hex(report + 5, n, "sc_function_handler");
    return act_on_frame(r);
}

// ---- SLIP and CRC ----

std::vector<uint8_t> slip_encode(const uint8_t* bytes, int count)
{
    // 0xC0 marks the end of a packet and 0xDB starts an escape, so both are replaced inside the
    // data: 01 C0 DB becomes 01 DB DC DB DD C0.
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(count) * 2 + 1);
    for (int i = 0; i < count; ++i) {
        if (bytes[i] == 0xC0) {
            out.push_back(0xDB);
            out.push_back(0xDC);
        } else if (bytes[i] == 0xDB) {
            out.push_back(0xDB);
            out.push_back(0xDD);
        } else {
            out.push_back(bytes[i]);
        }
    }
    out.push_back(0xC0);
    return out;
}

namespace {
// Refuses a byte once the buffer is full, which makes read_one_slip_with_timeout fail instead of
// writing past the end.
int slip_store(uint8_t byte)
{
    Slip& slip = state().slip;
    if (slip.index >= static_cast<int>(sizeof slip.buffer)) {
        ota_printf("no mem\n");
        return -1;
    }
    slip.buffer[slip.index++] = byte;
    return 0;
}
} // namespace

// State 0 takes plain bytes, state 1 follows an escape byte, and state 2 discards input after a
// bad escape until the next end mark, which also empties the buffer.
int slip_decode_add_byte(uint8_t byte)
{
    Slip& slip = state().slip;
    switch (slip.state) {
    case 0:
        // An end mark stores nothing and is not reported; the caller recognises a complete
        // response by its length.
        if (byte == 0xC0)
            return 0;
        if (byte == 0xDB) {
            slip.state = 1;
            return 0;
        }
        return slip_store(byte);
    case 1:
        if (byte == 0xDC || byte == 0xDD) {
            slip.state = 0;
            return slip_store(byte == 0xDC ? 0xC0 : 0xDB);
        }
        slip.state = 2;
        ota_printf("invalid data\n");
        return -1;
    default:
        if (byte == 0xC0) {
            slip.state = 0;
            slip.index = 0;
        }
        return 0;
    }
}

void slip_decode_reset()
{
    state().slip = Slip{};
}

std::vector<uint8_t> slip_decoded()
{
    const Slip& slip = state().slip;
    return std::vector<uint8_t>(slip.buffer, slip.buffer + slip.index);
}

// Standard reflected CRC-32. Pass 0 to start and the last result to continue: the CRC of two
// blocks in sequence equals that of the joined data.
uint32_t ota_crc32(const uint8_t* data, uint32_t length, uint32_t previous)
{
    // Undoes the final inversion of the previous call, which is what makes continuing possible.
    uint32_t crc = ~previous;
    for (uint32_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Reads a single report and expects the whole response in it: 0x60, the opcode, the result and
// dataLength further bytes. On success the data stays in the decoder buffer from index 3 until the
// next call.
int read_one_slip_with_timeout(int timeoutMs, uint8_t opcode, int dataLength)
{
    State& s = state();
    slip_decode_reset();
    // Cleared so that SLIP bytes from an earlier frame cannot pass for the new response.
    s.slipInLength = 0;
    uint8_t report[kSimcReportSize] = {};
    int n = read_report(report, timeoutMs);
    if (n <= 0) {
        ota_printf("read error\n");
        return -1;
    }
    dump_hex(report, n, "data_read_from_hid");
    // The return value is not needed: a bad frame or one of another kind leaves slipInLength at
    // zero, and the length check below then fails.
    recv_data_simpsc_parse(report, n);
    if (s.slipInLength > 0) {
        dump_hex(s.slipIn, s.slipInLength, "decode_buffer=====>");
        for (int i = 0; i < s.slipInLength; ++i) {
            int err = slip_decode_add_byte(s.slipIn[i]);
            if (err < 0) {
                ota_printf("slip_decode_add_byte err %d\n", err);
                return -1;
            }
        }
    }
    dump_hex(s.slip.buffer, s.slip.index, "g_slip.p_buffer");
    // A checksum reply with 8 data bytes must decode to exactly 11.
    if (s.slip.index != dataLength + 3) {
        ota_printf("invalid current_idx:%d\n", s.slip.index);
        return -1;
    }
    if (s.slip.buffer[0] != 0x60 || s.slip.buffer[1] != opcode) {
        ota_printf("not response:%02X, %02X\n", s.slip.buffer[0], s.slip.buffer[1]);
        return -1;
    }
    // Secure DFU result 0x01 is success; any other (invalid object, operation failed, ...) means
    // the unit did not do what was asked.
    if (s.slip.buffer[2] != 0x01) {
        ota_printf("response result:%02X\n", s.slip.buffer[2]);
        return -1;
    }
    return 0;
}

// ---- requests ----

int send_upgrade_req(int object, const uint8_t* data, int length)
{
    // Indexed by object: the network core, the application core, the ATS2835, the UI and, at index
    // 4, the cancel request that run sends after a failure.
    static const uint8_t commands[] = {0x02, 0x03, 0x04, 0x0A, 0x05};
    ota_printf("%s obj:%d\n", __func__, object);
    if (object < 0 || object > 4)
        return -1;
    // Without data the length is forced to 0, so a null pointer never reaches the copy.
    return send_simc_frame(data, data ? length : 0, commands[object], 0x02);
}

int wait_upgrade_req_rsp(int timeoutMs)
{
    uint8_t report[kSimcReportSize] = {};
    int n = read_report(report, timeoutMs);
    if (n <= 0) {
        ota_printf("read failed!\n\n");
        return -1;
    }
    return recv_data_simpsc_parse(report, n);
}

// Needed beside wait_upgrade_req_rsp because act_on_frame does not judge command 0x0A; acceptance
// of a UI request is read from the payload here.
int wait_upgrade_ui_req_rsp(int timeoutMs)
{
    uint8_t report[kSimcReportSize] = {};
    int n = read_report(report, timeoutMs);
    if (n <= 0) {
        ota_printf("read failed!\n\n");
        return -1;
    }
    int result = recv_data_simpsc_parse(report, n);
    const SimcRecord& r = state().record;
    // Makes sure the record was filled from this very report before its payload is interpreted.
    if (report[4] == 0x0A && r.command == 0x0A && record_from(report, n)) {
        if (r.length == 0)
            return -1;
        if (r.payload[0] != 0)
            return -2;
        // An accepting byte followed by the text 000, that is 00 30 30 30, asks for the complete
        // UI package.
        if (r.length == 4 && std::memcmp(&r.payload[1], "000", 3) == 0)
            return kSimcNeedAllUi;
    }
    return result;
}

void finishOta()
{
    ota_printf("%s\n", "finishOta");
    // The reply is awaited for up to 2 s if the frame went out, and its content does not affect
    // the outcome.
    if (send_simc_frame(nullptr, 0, 0x0D, 0x02) > 0)
        wait_upgrade_req_rsp(2000);
}

} // namespace HXOTA
