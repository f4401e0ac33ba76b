// The wireless microphone's update conversations with the device's side taken from the input:
// Secure DFU of either nRF5340 core, the ATS2835 range exchange, the UI resource upload, the
// upgrade requests, the finish and the 5126 controller's whole run. Input: a flow byte, then the
// reports that flow reads, each one control byte (0 a timeout, 0xFF a read error, else 1 to 64
// report bytes follow) and its bytes. When a flow ends, the next byte starts another one, as the
// controller runs them one after another. An exhausted input clears the running flag and reads
// as a timeout, so every loop ends at once.
//
// Flows, the low 3 bits of the flow byte (bits 3-7 of flows 0-4 pick one write that fails):
// 0/1 Secure DFU of the network/application core; 2 the ATS2835 exchange; 3/4 the UI upload of
// a small/large file, then its completion; 5 an upgrade request (bits 3-5 the object, bit 6 the
// UI form of the reply, bit 7 a version text); 6 finish, or with bit 3 the controller (bits 4-7:
// network core, application core, ATS2835, an RX unit); 7 the UI completion alone (bit 3 failed,
// bits 4-6 the waits).
#include "mic5126/OTACtrl5126.h"
#include "mic5126/SimcOta.h"

#include <HXOTAFlow/OTATypes.h>

#include "FuzzFiles.h"
#include "FuzzInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kUiChunk = 58;
constexpr int kUiCheckEvery = 1508;

Bytes pattern(size_t size, unsigned seed)
{
    Bytes out(size);
    for (size_t i = 0; i < size; ++i)
        out[i] = static_cast<uint8_t>((i * 37 + seed) & 0xFF);
    return out;
}

void putLe32(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t crc32(const uint8_t* data, size_t size, uint32_t previous)
{
    uint32_t crc = ~previous;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The scratch files and the receipts a successful run of each flow cannot do without.
struct Files {
    std::string init[2];
    std::string image[2];
    std::string ats;
    std::string ui[2];
    std::vector<Bytes> dfuReceipts[2]; // offset and CRC of every object, init packet then image
    std::vector<Bytes> uiReceipts[2];  // 05 00 and the CRC of every checked stretch
    std::string ctrlUi[2];             // the controller's UI package and complete package
    std::vector<Bytes> ctrlUiReceipts[2];

    static Files& get()
    {
        static Files files;
        return files;
    }

private:
    Files()
    {
        const Bytes netInit = pattern(140, 1);
        const Bytes appInit = pattern(512, 2); // a multiple of the object size: one empty object more
        Bytes netImage = pattern(700, 3);
        std::fill(netImage.begin() + 52, netImage.begin() + 104, 0xC0); // a slice in three frames
        const Bytes appImage = pattern(4200, 4);
        const Bytes atsImage = pattern(300, 5);
        const Bytes uiSmall = pattern(100, 6);
        const Bytes uiLarge = pattern(1700, 7);
        init[0] = write("net.dat", netInit);
        init[1] = write("app.dat", appInit);
        image[0] = write("net.bin", netImage);
        image[1] = write("app.bin", appImage);
        ats = write("ats.bin", atsImage);
        ui[0] = write("ui-small.ota", uiSmall);
        ui[1] = write("ui-large.ota", uiLarge);
        dfuReceipts[0] = objects(netInit, 512);
        appendObjects(dfuReceipts[0], netImage, 4096);
        dfuReceipts[1] = objects(appInit, 512);
        appendObjects(dfuReceipts[1], appImage, 4096);
        uiReceipts[0] = uiChecks(uiSmall);
        uiReceipts[1] = uiChecks(uiLarge);
        // The controller reads the UI version from a tag before the last byte: "V013", "xV01".
        Bytes package = pattern(200, 8);
        const char tag[] = {'V', '0', '1', '3', 0};
        package.insert(package.end(), tag, tag + 5);
        Bytes all = pattern(150, 9);
        const char allTag[] = {'x', 'V', '0', '1', 0};
        all.insert(all.end(), allTag, allTag + 5);
        ctrlUi[0] = write("a5126_ui.ota", package);
        ctrlUi[1] = write("a5126_ui_all.ota", all);
        ctrlUiReceipts[0] = uiChecks(package);
        ctrlUiReceipts[1] = uiChecks(all);
    }

    static std::string write(const char* name, const Bytes& data)
    {
        return hxfuzz::writeFile(name, data.data(), data.size());
    }

    static std::vector<Bytes> objects(const Bytes& file, size_t objectSize)
    {
        std::vector<Bytes> out;
        appendObjects(out, file, objectSize);
        return out;
    }

    // Each object's receipt: 0x60 0x03, a result byte, then offset and CRC of all sent so far.
    static void appendObjects(std::vector<Bytes>& out, const Bytes& file, size_t objectSize)
    {
        for (size_t at = 0;; at += objectSize) {
            const size_t end = std::min(file.size(), at + objectSize);
            Bytes receipt;
            putLe32(receipt, static_cast<uint32_t>(end));
            putLe32(receipt, crc32(file.data(), end, 0));
            out.push_back(receipt);
            if (end - at < objectSize)
                break;
        }
    }

    static std::vector<Bytes> uiChecks(const Bytes& file)
    {
        std::vector<Bytes> out;
        uint32_t crc = 0;
        size_t checks = 0;
        size_t k = 0;
        auto check = [&] {
            Bytes reply = {0x05, 0x00};
            putLe32(reply, crc);
            out.push_back(reply);
            crc = 0;
        };
        for (; kUiChunk * (k + 1) <= file.size(); ++k) {
            crc = crc32(file.data() + kUiChunk * k, kUiChunk, crc);
            if (kUiChunk * k / kUiCheckEvery > checks) {
                ++checks;
                check();
            }
        }
        crc = crc32(file.data() + kUiChunk * k, file.size() - kUiChunk * k, crc);
        check();
        return out;
    }
};

struct Device {
    hxfuzz::Input* input = nullptr;
    void (*onExhausted)() = nullptr; // also stops a controller that runs the flows
    HXOTA::ota_log_cb log = nullptr;
    std::vector<Bytes> delivered; // every report handed to the module
    bool exhausted = false;
    int writes = 0;
    int failWrite = 0; // this write of the flow fails
};

Device g_device;
// SIMCDFU_TRACE=1 prints the module's trace and each flow's result.
const bool g_trace = std::getenv("SIMCDFU_TRACE") != nullptr;

int noted(const char* flow, int result)
{
    if (g_trace)
        std::fprintf(stderr, "== %s: %d\n", flow, result);
    return result;
}

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "simcdfu: %s\n", what);
    std::abort();
}

// The module's last frame must hold at least the payload its length promises.
void checkRecord()
{
    const HXOTA::SimcRecord& r = HXOTA::simc_last_record();
    if (r.payload.size() < r.length)
        broken("record length beyond its payload");
}

// Every report the module sends is one well-formed 64-byte SIMC frame.
int writeReport(const uint8_t* frame, int length, void*)
{
    if (length != HXOTA::kSimcReportSize || frame[0] != 0x03 || frame[1] != 0x0A)
        broken("report size or head");
    const int n = frame[2];
    if (n > HXOTA::kSimcMaxPayload || HXOTA::simc_checksum(frame + 1, 4 + n) != frame[5 + n])
        broken("payload length or checksum");
    for (int i = 6 + n; i < length; ++i)
        if (frame[i] != 0)
            broken("bytes after the checksum");
    if (++g_device.writes == g_device.failWrite)
        return (g_device.failWrite & 1) ? 0 : -1;
    return length;
}

// Nothing more from the device: whoever runs the update gives up.
void exhausted()
{
    g_device.exhausted = true;
    HXOTA::ota_set_running(0);
    if (g_device.onExhausted)
        g_device.onExhausted();
}

int readReport(uint8_t* buffer, int capacity, int, void*)
{
    checkRecord();
    hxfuzz::Input& input = *g_device.input;
    if (input.size() == 0) {
        exhausted();
        return 0;
    }
    const uint8_t control = input.byte();
    if (control == 0)
        return 0;
    if (control == 0xFF)
        return -1;
    size_t count = std::min<size_t>((control - 1) % HXOTA::kSimcReportSize + 1, static_cast<size_t>(capacity));
    const uint8_t* bytes = input.take(count);
    if (count == 0) {
        exhausted();
        return 0;
    }
    std::memcpy(buffer, bytes, count);
    g_device.delivered.emplace_back(bytes, bytes + count);
    return static_cast<int>(count);
}

// The bytes after the frame head with SLIP escapes resolved and frame ends dropped, as the
// module's decoder would leave them.
Bytes slipBody(const Bytes& report)
{
    Bytes out;
    for (size_t i = 5; i < report.size(); ++i) {
        if (report[i] == 0xC0)
            continue;
        if (report[i] == 0xDB && i + 1 < report.size() && (report[i + 1] == 0xDC || report[i + 1] == 0xDD)) {
            out.push_back(report[i + 1] == 0xDC ? 0xC0 : 0xDB);
            ++i;
        } else {
            out.push_back(report[i]);
        }
    }
    return out;
}

bool contains(const Bytes& haystack, const Bytes& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Whether a report from the given one on carries the command and payload bytes from offset 0.
bool deliveredFrame(size_t from, uint8_t command, const Bytes& payload)
{
    for (size_t i = from; i < g_device.delivered.size(); ++i) {
        const Bytes& r = g_device.delivered[i];
        if (r.size() >= 6 + payload.size() && r[4] == command &&
            std::equal(payload.begin(), payload.end(), r.begin() + 5))
            return true;
    }
    return false;
}

// Whether a report from the given one on carries the bytes anywhere in its SLIP-decoded body.
bool deliveredSlip(size_t from, const Bytes& needle)
{
    for (size_t i = from; i < g_device.delivered.size(); ++i)
        if (g_device.delivered[i].size() > 5 && contains(slipBody(g_device.delivered[i]), needle))
            return true;
    return false;
}

void runDfu(int core, size_t from)
{
    const int result = noted("upgrade_5340_via_hid", HXOTA::upgrade_5340_via_hid(core));
    if (result < 0)
        return;
    // Success needs the PRN and MTU answers and three receipts for every object.
    const std::vector<Bytes>& receipts = Files::get().dfuReceipts[core];
    if (g_device.delivered.size() - from < 2 + 3 * receipts.size())
        broken("DFU success with too few replies");
    for (const Bytes& receipt : receipts) {
        if (!deliveredSlip(from, receipt))
            broken("DFU success without the object's offset and CRC");
    }
}

void runAts(size_t from)
{
    if (noted("upgrade_2835_via_hid", HXOTA::upgrade_2835_via_hid(2)) < 0)
        return;
    if (!deliveredFrame(from, 0x08, {0x02, 0x01, 0x00, 0x00, 0x00}))
        broken("ATS2835 success without its result report");
}

void runUi(int which, size_t from)
{
    const int result = noted("send_ui_file", HXOTA::send_ui_file(Files::get().ui[which].c_str(), "a5126_ui.ota"));
    if (result >= 0) {
        // A reply to the name, then a CRC reply and a confirmation reply for every check.
        const std::vector<Bytes>& checks = Files::get().uiReceipts[which];
        if (g_device.delivered.size() - from < 1 + 2 * checks.size())
            broken("UI upload success with too few replies");
        for (const Bytes& check : checks)
            if (!deliveredFrame(from, 0x0B, check))
                broken("UI upload success without a matching CRC reply");
    }
    const size_t before = g_device.delivered.size();
    const int done = noted("send_ui_file_completed", HXOTA::send_ui_file_completed(result < 0 ? 1 : 0, 1));
    if (done >= 0 && HXOTA::ota_get_running() == 1 && g_device.delivered.size() == before)
        broken("UI completion without a reply");
}

bool deliveredReceipts(size_t from, const std::vector<Bytes>& checks)
{
    for (const Bytes& check : checks)
        if (!deliveredFrame(from, 0x0B, check))
            return false;
    return true;
}

void setModulePaths()
{
    const Files& files = Files::get();
    HXOTA::ota_set_init_packet_paths(files.init[0].c_str(), files.init[1].c_str());
    HXOTA::ota_set_image_paths(files.image[0].c_str(), files.image[1].c_str(), files.ats.c_str());
}

// The controller on the calling thread: no pacing thread, device waits scaled to nothing.
class Controller : public HXOTA::OTACtrl5126 {
public:
    Controller()
        : OTACtrl5126([](const uint8_t* d, int n) { return writeReport(d, n, nullptr); },
                      [](uint8_t* b, int capacity, int timeoutMs) { return readReport(b, capacity, timeoutMs, nullptr); })
    {
        setTiming({1e-9, 0});
    }

    int runOnce(const std::string& target, bool rx)
    {
        const Files& files = Files::get();
        setFilePaths({{"net_core_app_signed.dat", files.init[0]},
                      {"app_signed.dat", files.init[1]},
                      {"net_core_app_signed.bin", files.image[0]},
                      {"app_signed.bin", files.image[1]},
                      {"ats2835_ota.bin", files.ats},
                      {"a5126_ui.ota", files.ctrlUi[0]},
                      {"a5126_ui_all.ota", files.ctrlUi[1]}});
        setUpgradVersion("1.1.10", target, rx ? "RX" : "TX");
        m_isOtaing = true;
        if (!prepare())
            return -1;
        run();
        return state();
    }

    static void halt() { instance().m_isOtaing = false; }

    static Controller& instance()
    {
        static Controller controller;
        return controller;
    }

protected:
    void startProgressPacing(int) override {}
};

// Bits above the flow: update the network core, the application core, the ATS2835; a unit of
// kind RX (it then also takes the UI resources, being at version 10 of its ATS2835 image).
void runController(uint8_t flow, size_t from)
{
    const bool net = flow & 0x10, app = flow & 0x20, ats = flow & 0x40, rx = flow & 0x80;
    const std::string target = std::to_string(1 + net) + "." + std::to_string(1 + app) + "." +
                               std::to_string(10 + ats);
    Controller& controller = Controller::instance();
    g_device.onExhausted = &Controller::halt;
    const int state = noted("controller", controller.runOnce(target, rx));
    g_device.onExhausted = nullptr;
    // The module is ours again, with paths that outlive the controller's next file map.
    HXOTA::ota_register_callbacks(writeReport, readReport, g_device.log, nullptr);
    HXOTA::ota_set_pause_scale(0);
    setModulePaths();
    if (state != HXOTA::kResultSuccess)
        return;
    const Files& files = Files::get();
    for (int core = 0; core < 2; ++core) {
        if (!(core ? app : net))
            continue;
        for (const Bytes& receipt : files.dfuReceipts[core])
            if (!deliveredSlip(from, receipt))
                broken("controller success without a core's receipts");
    }
    if (ats && !deliveredFrame(from, 0x08, {0x02, 0x01, 0x00, 0x00, 0x00}))
        broken("controller success without the ATS2835 result");
    if (ats && rx && !deliveredReceipts(from, files.ctrlUiReceipts[0]) &&
        !deliveredReceipts(from, files.ctrlUiReceipts[1]))
        broken("controller success without the UI checks");
}

void runRequest(uint8_t flow, size_t from)
{
    static const uint8_t version[] = {'0', '1', '2'};
    const int object = ((flow >> 3) & 7) % 5;
    HXOTA::send_upgrade_req(object, (flow & 0x80) ? version : nullptr, 3);
    const int reply = noted("request reply", (flow & 0x40) ? HXOTA::wait_upgrade_ui_req_rsp(1000)
                                                           : HXOTA::wait_upgrade_req_rsp(1000));
    if ((reply == 0 || reply == HXOTA::kSimcNeedAllUi) && g_device.delivered.size() == from)
        broken("request answered without a reply");
    // The complete package is asked for only on the unit's own "000" in the reply just read.
    if (reply == HXOTA::kSimcNeedAllUi &&
        (g_device.delivered.back().size() < 10 || g_device.delivered.back()[2] != 4 ||
         !deliveredFrame(g_device.delivered.size() - 1, 0x0A, {0x00, '0', '0', '0'})))
        broken("complete UI package asked for without the unit's reply");
}

void runFlow(uint8_t flow)
{
    const size_t from = g_device.delivered.size();
    g_device.writes = 0;
    g_device.failWrite = (flow & 7) <= 4 ? flow >> 3 : 0;
    HXOTA::ota_set_running(1);
    switch (flow & 7) {
    case 0:
    case 1: runDfu(flow & 1, from); break;
    case 2: runAts(from); break;
    case 3:
    case 4: runUi((flow & 7) - 3, from); break;
    case 5: runRequest(flow, from); break;
    case 6:
        if (flow & 0x08)
            runController(flow, from);
        else
            HXOTA::finishOta();
        break;
    default: {
        const int waits = (flow >> 4) & 7;
        const int done = noted("send_ui_file_completed", HXOTA::send_ui_file_completed((flow >> 3) & 1, waits));
        if (done >= 0 && HXOTA::ota_get_running() == 1 && g_device.delivered.size() == from)
            broken("UI completion without a reply");
        break;
    }
    }
    checkRecord();
}

// Every input starts from the same module state.
void resetModule()
{
    HXOTA::ota_register_callbacks(nullptr, nullptr, nullptr, nullptr);
    uint8_t frame[HXOTA::kSimcReportSize] = {0x03, 0x0A, 13, 0x03, 0x07};
    frame[5 + 13] = HXOTA::simc_checksum(frame + 1, 4 + 13);
    HXOTA::recv_data_simpsc_parse(frame, sizeof frame);
    HXOTA::slip_decode_reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Files::get();
    hxfuzz::Input input(data, size);
    g_device = Device{};
    g_device.input = &input;
    g_device.log = g_trace ? [](const char* line, void*) { std::fputs(line, stderr); } : [](const char*, void*) {};
    resetModule();
    HXOTA::ota_register_callbacks(writeReport, readReport, g_device.log, nullptr);
    HXOTA::ota_set_pause_scale(0);
    setModulePaths();
    while (input.size() && !g_device.exhausted)
        runFlow(input.byte());
    HXOTA::ota_set_running(0);
    HXOTA::ota_register_callbacks(nullptr, nullptr, nullptr, nullptr);
    return 0;
}
