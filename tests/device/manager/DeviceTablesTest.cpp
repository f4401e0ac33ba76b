/*
 * Checks the device tables and the USB string helpers against literal values. The table tests look
 * entries up by key and compare ids and fixed-size text fields, using two helpers: one verifies a
 * char array up to its last byte, the other flattens a table's keys in iteration order. The string
 * tests pass device paths and port captions straight to the parsing functions. No device is
 * opened, and the tests share no state.
 */
#include <HXDevice/DeviceTables.h>
#include <HXDevice/UsbInfo.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace DeviceTables;

namespace {

// Takes the array by reference so that N is the full field size and not that of a pointer.
template <size_t N>
void expectText(const char (&field)[N], const char* text)
{
    EXPECT_STREQ(field, text);
    // The string comparison stops at the first zero, so the rest is checked here: for "A5236" the
    // loop covers bytes 5 to N - 1.
    for (size_t i = std::strlen(text); i < N; ++i)
        ASSERT_EQ(field[i], 0) << "byte " << i << " after \"" << text << "\"";
}

template <typename Table>
std::vector<uint16_t> keys(const Table& table)
{
    std::vector<uint16_t> out;
    for (const auto& entry : table)
        out.push_back(entry.first);
    return out;
}

} // namespace

TEST(DeviceTables, IterationOrderAndTransmitterKey)
{
    EXPECT_EQ(keys(HidModelTable()), (std::vector<uint16_t>{0x5110, 0x5114, 0x5116, 0x5126, 0x6154, 0x6160, 0xFFFE}));
    EXPECT_EQ(keys(CameraModelTable()), (std::vector<uint16_t>{0x5230, 0x5232, 0x5236, 0x5238, 0x5240, 0x5244, 0x5248}));
    // Receiver and transmitter share product id 0x5126, so the transmitter is stored under a key
    // of its own while its Pid field keeps the real id.
    const HidModelInfo& tx = HidModelTable().at(TransmitterKey);
    EXPECT_EQ(tx.Pid, 0x5126);
    expectText(tx.Name, "Helmix W40 TX");
    expectText(tx.Match, "VID_4B5D&PID_5126&MI_01");
    expectText(HidModelTable().at(0x5126).Name, "Helmix W40 RX");
    EXPECT_EQ(CameraModelTable().count(0x5126), 0u);
    EXPECT_EQ(SpeakerModelTable().count(0x5126), 0u);
}

TEST(DeviceTables, TextsAreZeroFilledToTheEnd)
{
    for (const auto& entry : CameraModelTable()) {
        EXPECT_EQ(entry.second.Vid, 0x4B5D);
        EXPECT_EQ(entry.second.Pid, entry.first);
    }
    const CameraModelInfo& c5236 = CameraModelTable().at(0x5236);
    expectText(c5236.ProductCode, "A5236");
    expectText(c5236.Name, "Helmix V35 Webcam");
    expectText(c5236.CaptureMatch, "VID_4B5D&PID_5236&MI_00");
    expectText(c5236.SecondMatch, "");
    expectText(CameraModelTable().at(0x5248).SecondMatch, "");
    expectText(CameraModelTable().at(0x5244).SecondMatch, "VID_4B5D&PID_5244&MI_01");
    const HidModelInfo& dongle = HidModelTable().at(0x6160);
    expectText(dongle.ProductCode, "Dongle-A6150");
    EXPECT_EQ(dongle.UsagePage, 0xFF90);
    expectText(dongle.Match, "VID_4B5D&PID_6160&MI_00&COL03");
    const SpeakerModelInfo& speaker = SpeakerModelTable().at(0x5120);
    expectText(speaker.Name, "Helmix R18");
    // Looked up by the microphone's product id, but the entry holds the hub's own ids, so key and
    // Pid differ here, unlike in the camera table.
    const HubModelInfo& hub = HubModelTable().at(0x5126);
    EXPECT_EQ(hub.Vid, 0x1A40);
    EXPECT_EQ(hub.Pid, 0x0101);
    expectText(hub.Match, "VID_1A40&PID_0101&REV_0111");
}

TEST(UsbStrings, ParseIdAfterTag)
{
    struct Case {
        const char* path;
        const char* tag;
        uint16_t id;
    } cases[] = {
        {"/dev/hidraw2#vid_4b5d&pid_6160&mi_00&col03&0002#{x}", "vid", 0x4B5D},
        {"/dev/hidraw2#vid_4b5d&pid_6160&mi_00&col03&0002#{x}", "pid", 0x6160},
        {"/dev/hidraw2#vid_4b5d&pid_6160", "VID", 0},  // the search is case-sensitive
        {"xvid_12zz", "vid", 0x12},                     // leading hex digits only
        {"vid_", "vid", 0},
        {"vid_z123", "vid", 0},
    };
    // A missing tag and a tag without a hex digit after it both give 0.
    for (const Case& c : cases)
        EXPECT_EQ(ParseIdAfterTag(c.path, c.tag), c.id) << c.path << " " << c.tag;
}

TEST(UsbStrings, PortNameAndCase)
{
    EXPECT_EQ(ExtractPortName("USB Serial Device (COM12)"), "COM12");
    EXPECT_EQ(ExtractPortName("USB Serial Device"), "");
    // The closing parenthesis comes before the opening one, so no text is enclosed.
    EXPECT_EQ(ExtractPortName("a ) b ("), "");
    EXPECT_EQ(ToUpperString("/dev/hidraw0#vid_4b5d&mi_00#{4d1e}"), "/DEV/HIDRAW0#VID_4B5D&MI_00#{4D1E}");
    EXPECT_EQ(ToLowerString("VID_4B5D"), "vid_4b5d");
}
