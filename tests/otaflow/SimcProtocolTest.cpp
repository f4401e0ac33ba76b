// Byte fixtures of the SIMC module: frames, parsing, SLIP, CRC-32, the UI and DFU transfers.
#include "mic5126/SimcOta.h"
#include <hxemu/Mic5126OtaDevice.h>
#include <hxtest/TempDir.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace HXOTA;

namespace {

// Transport for the module: records every report, answers from a script or an emulator.
struct Link {
    // Holds what the module sent, in order. Tests that count frames clear it first.
    std::vector<std::vector<uint8_t>> written;
    std::deque<std::vector<uint8_t>> script;
    // Borrowed. While set, it answers the reads and the script is ignored. Tests that set it put
    // it back to null before their local unit goes away.
    hxemu::Mic5126OtaDevice* unit = nullptr;
    std::vector<std::string> trace;

    static int write(const uint8_t* f, int n, void* ctx)
    {
        auto* link = static_cast<Link*>(ctx);
        link->written.emplace_back(f, f + n);
        return link->unit ? link->unit->write(f, n) : n;
    }
    static int read(uint8_t* b, int cap, int timeoutMs, void* ctx)
    {
        auto* link = static_cast<Link*>(ctx);
        // Caps the wait at 20 ms, so a reply that never comes does not cost the module's full
        // timeout.
        if (link->unit)
            return link->unit->read(b, cap, timeoutMs > 20 ? 20 : timeoutMs);
        // An empty script counts as nothing read and returns at once, without waiting out the
        // timeout.
        if (link->script.empty())
            return 0;
        auto f = link->script.front();
        link->script.pop_front();
        std::copy(f.begin(), f.end(), b);
        return static_cast<int>(f.size());
    }
    static void log(const char* text, void* ctx) { static_cast<Link*>(ctx)->trace.emplace_back(text); }

    // Finds the text anywhere in a line, not just at its start.
    bool traced(const std::string& text) const
    {
        for (const auto& line : trace)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

class SimcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callbacks and the running flag belong to the module, not to a test, so each test
        // sets them anew. The pause scale of 0 removes the waits between steps, and the flag must
        // be set or the transfers give up.
        ota_register_callbacks(&Link::write, &Link::read, &Link::log, &link);
        ota_set_pause_scale(0.0);
        ota_set_running(1);
    }
    void TearDown() override
    {
        ota_set_running(0);
        // The module must not keep the pointer to link, which dies with the fixture.
        ota_register_callbacks(nullptr, nullptr, nullptr, nullptr);
    }
    Link link;
};

// Pads with zeros to the 64 bytes of a report, so a test writes just the bytes that matter.
std::vector<uint8_t> report(std::vector<uint8_t> head)
{
    head.resize(64, 0);
    return head;
}

TEST_F(SimcTest, BadChecksumOfAnEmptyReplySendsTheErrorNotice)
{
    // The XOR of 0x0A, 0x00, 0x03 and 0x02 is 0x0B, so the 0x55 in the checksum place is wrong.
    auto bad = report({0x03, 0x0A, 0x00, 0x03, 0x02, 0x55});
    EXPECT_EQ(recv_data_simpsc_parse(bad.data(), 64), kSimcBadFrame);
    ASSERT_EQ(link.written.size(), 1u);
    // The notice carries a checksum of its own: 0x0A ^ 0x00 ^ 0xFF ^ 0x06 = 0xF3.
    EXPECT_EQ(link.written[0], report({0x03, 0x0A, 0x00, 0xFF, 0x06, 0xF3}));
    EXPECT_TRUE(link.traced("checksum fail"));
}

TEST_F(SimcTest, RefusalOnlyFromAResponseFrame)
{
    auto refusal = hxemu::Mic5126OtaDevice::frame(0x03, 0x03, {0x01});
    EXPECT_EQ(recv_data_simpsc_parse(refusal.data(), 64), kSimcRefused);
    // Same command and payload as the refusal, but with type 0x02 in place of 0x03: a payload byte
    // of 1 means refusal in a response alone.
    auto request = hxemu::Mic5126OtaDevice::frame(0x03, 0x02, {0x01});
    EXPECT_EQ(recv_data_simpsc_parse(request.data(), 64), kSimcOk);
    auto accepted = hxemu::Mic5126OtaDevice::frame(0x04, 0x13, {0x00}); // upper nibble of the type dropped
    EXPECT_EQ(recv_data_simpsc_parse(accepted.data(), 64), kSimcOk);
    // 0x13 is stored as 0x03, so the frame counts as a response.
    EXPECT_EQ(simc_last_record().type, 0x03);
}

TEST_F(SimcTest, ALengthPastTheReportIsABadFrame)
{
    // 58 is the largest payload: five bytes in front, 58 of payload and one checksum fill the 64
    // bytes. A stated length of 60 would need 66.
    auto f = hxemu::Mic5126OtaDevice::frame(0x07, 0x03, std::vector<uint8_t>(58, 1));
    f[2] = 60;
    EXPECT_EQ(recv_data_simpsc_parse(f.data(), 64), kSimcBadFrame);
    // Twenty payload bytes make a frame of 26, but just 10 are said to have been read, so the
    // length is checked against the read size too.
    auto shortRead = hxemu::Mic5126OtaDevice::frame(0x07, 0x03, std::vector<uint8_t>(20, 1));
    EXPECT_EQ(recv_data_simpsc_parse(shortRead.data(), 10), kSimcBadFrame);
    EXPECT_EQ(recv_data_simpsc_parse(nullptr, 0), kSimcNoData);
}

TEST_F(SimcTest, FramesCarryLengthTypeCommandAndXor)
{
    const uint8_t payload[] = {0x11, 0x22};
    // The return value is the size of the whole report, whatever the payload length.
    EXPECT_EQ(send_simc_frame(payload, 2, 0x0B, 0x02), 64);
    // The XOR starts at the 0x0A and leaves out the leading 0x03; here it comes to 0x32.
    uint8_t x = 0x0A ^ 0x02 ^ 0x02 ^ 0x0B ^ 0x11 ^ 0x22;
    EXPECT_EQ(link.written.back(), report({0x03, 0x0A, 0x02, 0x02, 0x0B, 0x11, 0x22, x}));
    std::vector<uint8_t> tooLong(59, 0);
    // One byte above the limit of 58 is refused, not cut.
    EXPECT_EQ(send_simc_frame(tooLong.data(), 59, 0x0C, 0x02), -1);
}

TEST_F(SimcTest, SlipEncodesAndDecodes)
{
    const uint8_t slice[] = {0xC0, 0xDB, 0x01};
    // 0xC0 ends a packet, so inside the data it becomes DB DC, and the escape byte 0xDB becomes DB
    // DD. The final 0xC0 is the end mark.
    EXPECT_EQ(slip_encode(slice, 3), (std::vector<uint8_t>{0xDB, 0xDC, 0xDB, 0xDD, 0x01, 0xC0}));
    slip_decode_reset();
    for (uint8_t b : {0xDB, 0xDC, 0x05, 0xDB, 0xDD, 0xC0})
        ASSERT_EQ(slip_decode_add_byte(b), 0);
    EXPECT_EQ(slip_decoded(), (std::vector<uint8_t>{0xC0, 0x05, 0xDB}));
    // The decoder keeps its state between bytes, so the earlier packet has to be cleared before
    // the next one.
    slip_decode_reset();
    EXPECT_EQ(slip_decode_add_byte(0xDB), 0);
    // After 0xDB just 0xDC or 0xDD may follow; another byte gives a negative result.
    EXPECT_LT(slip_decode_add_byte(0x41), 0);
    EXPECT_TRUE(link.traced("invalid data"));
}

TEST_F(SimcTest, Crc32MatchesIeeeAndContinues)
{
    const std::string text = "123456789";
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(ota_crc32(data, 9, 0), 0xCBF43926u);
    // Passing the CRC of the first four bytes as the start value gives the same sum, so data can
    // be summed piece by piece.
    EXPECT_EQ(ota_crc32(data + 4, 5, ota_crc32(data, 4, 0)), 0xCBF43926u);
}

TEST_F(SimcTest, UiRequestReplies)
{
    // The first payload byte is the status. With status 0, the characters 000 ask for the whole UI
    // and others give 0; status 1 gives -2 whatever follows.
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0A, 0x03, {0x00, '0', '0', '0'}));
    EXPECT_EQ(wait_upgrade_ui_req_rsp(100), kSimcNeedAllUi);
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0A, 0x03, {0x01, '1', '2', '3'}));
    EXPECT_EQ(wait_upgrade_ui_req_rsp(100), -2);
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0A, 0x03, {0x00, '1', '2', '3'}));
    EXPECT_EQ(wait_upgrade_ui_req_rsp(100), 0);
    EXPECT_EQ(wait_upgrade_ui_req_rsp(100), -1); // nothing read
}

// A reply that never parses into the record (its start byte is wrong) is answered from that
// report, not from the frame an earlier reply left in the record.
TEST_F(SimcTest, AnUnparsedReplyNeverReusesAnEarlierFrame)
{
    // Equal to the valid reply below except for the 0x00 in place of the start byte 0x0A and the
    // missing checksum.
    const std::vector<uint8_t> garbledUi = report({0x03, 0x00, 0x04, 0x03, 0x0A, 0x00, '0', '0', '0'});
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0A, 0x03, {0x00, '0', '0', '0'}));
    ASSERT_EQ(wait_upgrade_ui_req_rsp(100), kSimcNeedAllUi);
    link.script.push_back(garbledUi);
    EXPECT_EQ(wait_upgrade_ui_req_rsp(100), kSimcBadFrame);

    // The unit confirmed this CRC once; the next upload's check gets only a garbled reply.
    hxtest::TempDir dir;
    const std::string data(100, 'u');
    const std::string path = dir.write("ui.ota", data);
    const uint32_t crc = ota_crc32(reinterpret_cast<const uint8_t*>(data.data()), 100, 0);
    // The CRC follows the two leading bytes with its low byte first.
    std::vector<uint8_t> crcReply = {0x05, 0x00};
    for (int i = 0; i < 4; ++i)
        crcReply.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    // Queued in the order in which the upload reads them; the CRC confirmation is the second.
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0B, 0x03, {0x02, 0x00}));
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0B, 0x03, crcReply));
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0B, 0x03, {0x06, 0x00}));
    ASSERT_EQ(send_ui_file(path.c_str(), "a5126_ui.ota"), 0);
    // Puts the CRC confirmation back as the last parsed frame. If the next upload looked at the
    // old record, it would find a matching CRC there and pass.
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0B, 0x03, crcReply));
    ASSERT_EQ(wait_upgrade_req_rsp(100), 0);

    const std::vector<uint8_t> garbledCrc = report({0x03, 0x00, 0x00, 0x03, 0x0B, 0x00});
    // As many garbled replies as the good upload was given, so the failure comes from their
    // content and not from an empty script.
    for (int i = 0; i < 3; ++i)
        link.script.push_back(garbledCrc);
    EXPECT_LT(send_ui_file(path.c_str(), "a5126_ui.ota"), 0);
}

struct UiCase {
    size_t size;
    int dataFrames;   // 0x0C frames including the remainder frame
    int checks;
    size_t lastDataLength;
};

TEST_F(SimcTest, UiUploadChunksAndChecks)
{
    // A data frame takes 58 bytes, and a remainder frame closes the upload even when it is empty.
    // 1566 is 27 full frames plus an empty one, so 28; 100 is 58 + 42, so two; 58 * 26 gives 26 +
    // 1. The 27th full frame brings a CRC check of its own besides the final one, which 26 do not
    // reach.
    for (UiCase c : {UiCase{1566, 28, 2, 0}, UiCase{100, 2, 1, 42}, UiCase{58 * 26, 27, 1, 0}}) {
        hxemu::Mic5126OtaDevice unit({});
        link.unit = &unit;
        link.written.clear();
        hxtest::TempDir dir;
        std::string data(c.size, '\0');
        // The bytes differ from one frame to the next, so a lost or swapped frame would show in
        // the comparison.
        for (size_t i = 0; i < c.size; ++i)
            data[i] = static_cast<char>(i * 7);
        ASSERT_EQ(send_ui_file(dir.write("ui.ota", data).c_str(), "a5126_ui.ota"), 0) << c.size;
        EXPECT_EQ(unit.uiName(), "a5126_ui.ota");
        EXPECT_EQ(unit.uiFile(), std::vector<uint8_t>(data.begin(), data.end()));
        EXPECT_EQ(unit.uiCrcChecks(), c.checks) << c.size;
        int dataFrames = 0;
        size_t lastLength = 0;
        for (const auto& f : link.written) {
            // Byte 4 is the command and byte 2 the payload length.
            if (f[4] == 0x0C) {
                ++dataFrames;
                lastLength = f[2];
            }
        }
        EXPECT_EQ(dataFrames, c.dataFrames) << c.size;
        EXPECT_EQ(lastLength, c.lastDataLength) << c.size;
        EXPECT_TRUE(unit.errors().empty());
        // The unit dies at the end of this pass, so the link must let go of it first.
        link.unit = nullptr;
    }
}

TEST_F(SimcTest, DfuSlicesOfEscapedBytesSpanThreeFrames)
{
    hxemu::Mic5126OtaDevice unit({});
    link.unit = &unit;
    hxtest::TempDir dir;
    const std::string init(40, '\x11');
    // Each 0xC0 is escaped to two bytes, so the 52 become 104. With the end mark and one further
    // packet byte that makes 106, sent as 52, 52 and 2.
    const std::string image(52, '\xC0');
    const std::string initPath = dir.write("i.dat", init);
    ota_set_init_packet_paths(initPath.c_str(), nullptr);
    std::string imagePath = dir.write("i.bin", image);
    ota_set_image_paths(imagePath.c_str(), nullptr, nullptr);
    ASSERT_GT(send_upgrade_req(0, nullptr, 0), 0);
    ASSERT_EQ(wait_upgrade_req_rsp(100), 0);
    // Drops the frames of the upgrade request, so the scan below sees the transfer alone.
    link.written.clear();
    ASSERT_EQ(upgrade_5340_via_hid(0), 0);
    EXPECT_EQ(unit.dfuImage(0, 2), std::vector<uint8_t>(image.begin(), image.end()));
    std::vector<int> imageFrames;
    bool inImage = false;
    for (const auto& f : link.written) {
        // The create packet of the data object: 01 02 34 00 00 00, SLIP-encoded.
        if (f[4] == 0x06 && f[2] == 7 && f[5] == 0x01 && f[6] == 0x02)
            inImage = true;
        else if (inImage && f[4] == 0x06 && f[2] == 2 && f[5] == 0x03 && f[6] == 0xC0)
            break; // the CRC request
        else if (inImage && f[4] == 0x06)
            imageFrames.push_back(f[2]);
    }
    EXPECT_EQ(imageFrames, (std::vector<int>{52, 52, 2}));
    EXPECT_TRUE(link.traced("encoded data too long"));
    link.unit = nullptr;
}

TEST_F(SimcTest, AnImageOfExactlyOneObjectEndsWithAnEmptyObject)
{
    hxemu::Mic5126OtaDevice unit({});
    link.unit = &unit;
    hxtest::TempDir dir;
    std::string image(4096, '\x5A');
    const std::string initPath = dir.write("i.dat", "init");
    ota_set_init_packet_paths(initPath.c_str(), nullptr);
    std::string imagePath = dir.write("i.bin", image);
    ota_set_image_paths(imagePath.c_str(), nullptr, nullptr);
    ASSERT_GT(send_upgrade_req(0, nullptr, 0), 0);
    ASSERT_EQ(wait_upgrade_req_rsp(100), 0);
    ASSERT_EQ(upgrade_5340_via_hid(0), 0);
    // The 4 is the length of the text "init". The image fills its object exactly, and the transfer
    // then creates one more object of size 0.
    EXPECT_EQ(unit.createdObjectSizes(), (std::vector<uint32_t>{4, 4096, 0}));
    link.unit = nullptr;
}

// The exchange releases each frame's payload; the record must then promise no payload bytes.
TEST_F(SimcTest, TheAtsExchangeLeavesNoStalePayloadLength)
{
    struct StopAfterScript {
        static int read(uint8_t* b, int cap, int timeoutMs, void* ctx)
        {
            auto* link = static_cast<Link*>(ctx);
            // Clears the flag at the first read after the scripted frame, so the exchange handles
            // that frame and then ends instead of reading on.
            if (link->script.empty())
                ota_set_running(0);
            return Link::read(b, cap, timeoutMs, ctx);
        }
    };
    ota_register_callbacks(&Link::write, &StopAfterScript::read, &Link::log, &link);
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0A, 0x03, {0x01, '0', '1', '2'}));
    EXPECT_EQ(upgrade_2835_via_hid(2), -1);
    EXPECT_LE(simc_last_record().length, simc_last_record().payload.size());
}

// A unit that went away fails its reads at once: the exchange ends instead of spinning on them
// while the flag stays set.
TEST_F(SimcTest, AFailingReadEndsTheAtsExchange)
{
    struct FailingRead {
        static int read(uint8_t*, int, int, void* ctx)
        {
            auto* link = static_cast<Link*>(ctx);
            link->written.emplace_back(); // counts the reads
            if (link->written.size() > 1000)
                ota_set_running(0); // the fault: still reading
            return -1;
        }
    };
    ota_register_callbacks(&Link::write, &FailingRead::read, &Link::log, &link);
    EXPECT_EQ(upgrade_2835_via_hid(2), -1);
    // Frames sent would be counted here as well, so 1 means a single read and nothing written.
    EXPECT_EQ(link.written.size(), 1u);
    EXPECT_TRUE(link.traced("read error"));
}

TEST_F(SimcTest, AClearedFlagEndsTheTransfers)
{
    hxtest::TempDir dir;
    // Undoes what SetUp() set, before any transfer starts.
    ota_set_running(0);
    std::string path = dir.write("ui.ota", std::string(500, 'u'));
    // A good reply stands ready, so the failure below is not due to a missing one.
    link.script.push_back(hxemu::Mic5126OtaDevice::frame(0x0B, 0x03, {0x02, 0x00}));
    EXPECT_LT(send_ui_file(path.c_str(), "a5126_ui.ota"), 0);
    EXPECT_EQ(upgrade_2835_via_hid(2), -1);
    // With the flag cleared this call gives 0, where the two transfers above give a negative
    // value.
    EXPECT_EQ(send_ui_file_completed(0, 5), 0);
}

} // namespace
