// The 5126 command set against the receiver emulator: request bytes as sent, reply decoding and
// every error path.
#include "EmuReportTransfer.h"
#include "Mic5126Emulator.h"

#include <HXDeviceInterface/HXDeviceInterface5126.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Mic = HXDeviceInterface5126;
using hxemu::Fault;

// Couples the interface straight to the receiver emulator: each output report is handed to the
// emulator in a call, and its return value holds the reply reports. SetUp opens only the transfer
// and not the interface, so no identity or connect request precedes a test's own; tests that count
// requests or writes depend on this.
class Mic5126Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        transfer = std::make_shared<hxemu::EmuReportTransfer>(
            [this](const uint8_t* data, size_t length) { return emulator.handleOutputReport(data, length); });
        mic = std::make_unique<Mic>(transfer, 3, [this](std::string line) { log.push_back(line); });
        ASSERT_TRUE(transfer->open());
    }
    // The list is copied into a member so that the returned reference stays valid after the call;
    // the next call replaces it. With no request recorded, the test is marked as failed and an
    // empty frame is returned, because back() on an empty vector is undefined.
    const hxemu::HostFrame& lastRequest()
    {
        requests = emulator.requests();
        EXPECT_FALSE(requests.empty());
        if (requests.empty())
            requests.resize(1);
        return requests.back();
    }

    // Declared before the transfer and the interface, and so destroyed after them: the interface
    // sends a disconnect when it is destroyed with the transfer open, and the emulator must still
    // be there to take it.
    hxemu::Mic5126Emulator emulator;
    std::shared_ptr<hxemu::EmuReportTransfer> transfer;
    std::unique_ptr<Mic> mic;
    std::vector<std::string> log;
    std::vector<hxemu::HostFrame> requests;
};

// Builds the query item: tag 0xA3, length 4, then the mask with its low byte first. 0x1C7 becomes
// A3 04 C7 01 00 00.
Bytes askMask(uint32_t mask)
{
    return {0xA3, 0x04, static_cast<uint8_t>(mask), static_cast<uint8_t>(mask >> 8), static_cast<uint8_t>(mask >> 16),
            static_cast<uint8_t>(mask >> 24)};
}

// The getters have different out types, so each is wrapped in a function that widens its result to
// int64_t; a single table can then hold them all.
struct QueryCase {
    const char* name;
    std::function<bool(Mic&, int64_t&)> query;
    uint16_t cmd;
    Bytes payload;
    int64_t value;
};

// Most settings share a command and are picked by one mask bit, while battery and button function
// have commands of their own and send no payload. The gain shows the sign rule: the byte 0xF6 is
// read as -10.
TEST_F(Mic5126Test, QueriesAskWithTheirMaskAndDecodeTheirItem)
{
    // Emulator defaults: sound 1, safe 0, noise 2, gain 0xF6, mic 1, record 0, override 1,
    // lighting 1, language 2, off time 180, button 1, battery 87.
    const QueryCase cases[] = {
        {"sound mode", [](Mic& m, int64_t& v) { Mic::SoundModeType x; bool ok = m.getSoundMode(x); v = x; return ok; }, 0x21, askMask(0x001), 1},
        {"safe mode", [](Mic& m, int64_t& v) { Mic::AudioFuncState x; bool ok = m.getSafeMode(x); v = x; return ok; }, 0x21, askMask(0x002), 0},
        {"noise mode", [](Mic& m, int64_t& v) { Mic::NoiseModes x; bool ok = m.getNoiseMode(x); v = x; return ok; }, 0x21, askMask(0x004), 2},
        {"mic gain is signed", [](Mic& m, int64_t& v) { short x; bool ok = m.getMicGain(x); v = x; return ok; }, 0x21, askMask(0x040), -10},
        {"mic state", [](Mic& m, int64_t& v) { Mic::AudioFuncState x; bool ok = m.getMicState(x); v = x; return ok; }, 0x21, askMask(0x080), 1},
        {"record state", [](Mic& m, int64_t& v) { Mic::AudioFuncState x; bool ok = m.getRecordState(x); v = x; return ok; }, 0x21, askMask(0x100), 0},
        {"record override", [](Mic& m, int64_t& v) { Mic::AudioFuncState x; bool ok = m.getRecordOverrideState(x); v = x; return ok; }, 0x21, askMask(0x200), 1},
        {"lighting", [](Mic& m, int64_t& v) { bool x = false; bool ok = m.getLightingState(x); v = x; return ok; }, 0x21, askMask(0x400), 1},
        {"language", [](Mic& m, int64_t& v) { Mic::DeviceLanguage x; bool ok = m.getLanguage(x); v = x; return ok; }, 0x23, askMask(0x1), 2},
        {"screen-off time", [](Mic& m, int64_t& v) { unsigned short x; bool ok = m.getMonitorOffTime(x); v = x; return ok; }, 0x23, askMask(0x2), 180},
        {"battery", [](Mic& m, int64_t& v) { unsigned char x; bool ok = m.getBatteryInfo(x); v = x; return ok; }, 0x29, {}, 87},
        {"button function", [](Mic& m, int64_t& v) { Mic::DevButtonFuncType x; bool ok = m.getDevButtonFunction(x); v = x; return ok; }, 0x2A, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t value = -999;
        EXPECT_TRUE(c.query(*mic, value));
        EXPECT_EQ(value, c.value);
        const auto& request = lastRequest();
        EXPECT_EQ(request.cmd, c.cmd);
        // Function type 4 marks the product's own commands; identity and link requests use 1,
        // sometimes with the same command number.
        EXPECT_EQ(request.functionType, 4);
        EXPECT_EQ(request.payload, c.payload);
    }
}

// The counterpart of the -10 case: with the top bit clear, 0x0C stays 12.
TEST_F(Mic5126Test, MicGainTwelve)
{
    auto state = emulator.state();
    state.micGain = 0x0C;
    emulator.setState(state);
    short gain = 0;
    EXPECT_TRUE(mic->getMicGain(gain));
    EXPECT_EQ(gain, 12);
}

TEST_F(Mic5126Test, NoiseModeDataPicksMaskAndTagByMode)
{
    // Each mode has its own mask bit, 0x008, 0x010 and 0x020 for modes 0, 1 and 2. A mode outside
    // the range, here 7, is treated like NoiseOff. The first five values are the parameters,
    // passed on as raw bytes, and the sixth is the low-cut setting.
    struct { Mic::NoiseModes mode; uint32_t mask; Bytes values; } cases[] = {
        {Mic::NoiseOff, 0x008, {1, 2, 3, 4, 5, 1}},
        {Mic::NoiseLow, 0x010, {0xFA, 0xFB, 0, 5, 6, 2}},
        {Mic::NoiseHigh, 0x020, {6, 5, 4, 3, 2, 0}},
        {static_cast<Mic::NoiseModes>(7), 0x008, {1, 2, 3, 4, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        unsigned char p[5] = {};
        Mic::LowCutFreqType lowCut = Mic::LowCutOff;
        EXPECT_TRUE(mic->getNoiseModeData(c.mode, p[0], p[1], p[2], p[3], p[4], lowCut));
        EXPECT_EQ(Bytes(p, p + 5), Bytes(c.values.begin(), c.values.begin() + 5));
        EXPECT_EQ(lowCut, c.values[5]);
        EXPECT_EQ(lastRequest().payload, askMask(c.mask));
    }
}

TEST_F(Mic5126Test, CombinedQueries)
{
    Mic::SoundModeType sound;
    Mic::AudioFuncState safe, micState, record;
    Mic::NoiseModes noise;
    unsigned char gain = 0;
    ASSERT_TRUE(mic->getAudioInfo(sound, safe, noise, gain, micState, record));
    // The mask is the sum of the six single queries, 0x001 + 0x002 + 0x004 + 0x040 + 0x080 +
    // 0x100. The noise parameter bits between them stay clear.
    EXPECT_EQ(lastRequest().payload, askMask(0x1C7));
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(safe, 0);
    EXPECT_EQ(noise, 2);
    // Here the gain is an unsigned char and comes back as the raw byte; only getMicGain turns it
    // into -10.
    EXPECT_EQ(gain, 0xF6);
    EXPECT_EQ(micState, 1);
    EXPECT_EQ(record, 0);

    Mic::DeviceLanguage language;
    // One byte is enough for 180, but not for times above 255, for which getMonitorOffTime has a
    // 16-bit out value.
    unsigned char offTime = 0;
    ASSERT_TRUE(mic->getMonitorInfo(language, offTime));
    EXPECT_EQ(lastRequest().payload, askMask(0x3));
    EXPECT_EQ(language, 2);
    EXPECT_EQ(offTime, 180);
}

// The payload is compared byte for byte, so tags, lengths and byte order are all fixed by the
// table.
struct SettingCase {
    const char* name;
    std::function<bool(Mic&)> set;
    uint16_t cmd;
    Bytes payload;
};

// Writes each value as four bytes, low byte first. The conversion to uint32_t comes before the
// shift so that negative numbers give their two's complement bytes: -2 becomes FE FF FF FF.
Bytes le32(std::initializer_list<int> values)
{
    Bytes out;
    for (int v : values)
        for (int k = 0; k < 4; ++k)
            out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    return out;
}

Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Mic5126Test, SettingsSendTheirBytes)
{
    // Items are tag, length, value. Widths differ between calls: setMonitorInfo sends the off time
    // in one byte, setMonitorOffTime in two with the low byte first, so 0x1234 goes out as 34 12.
    // The EQ map is given as 3 then 1 but sent as 1 then 3, because a map iterates by key; its
    // first item is the number of bands, and the tags count up from there.
    const SettingCase cases[] = {
        {"sound mode", [](Mic& m) { return m.setSoundMode(Mic::Mono); }, 0x22, {0xA3, 0x01, 0x01}},
        {"safe mode", [](Mic& m) { return m.setSafeMode(Mic::FuncOn); }, 0x22, {0xA4, 0x01, 0x01}},
        {"noise mode", [](Mic& m) { return m.setNoiseMode(Mic::NoiseLow); }, 0x22, {0xA5, 0x01, 0x01}},
        {"mic gain low byte", [](Mic& m) { return m.setMicGain(-3); }, 0x22, {0xA9, 0x01, 0xFD}},
        {"mic state", [](Mic& m) { return m.setMicState(Mic::FuncOff); }, 0x22, {0xAA, 0x01, 0x00}},
        {"record", [](Mic& m) { return m.setRecordState(Mic::FuncOn); }, 0x22, {0xAB, 0x01, 0x01}},
        {"record override", [](Mic& m) { return m.setRecordOverrideState(Mic::FuncOn); }, 0x22, {0xAC, 0x01, 0x01}},
        {"language", [](Mic& m) { return m.setLanguage(Mic::Japanese); }, 0x24, {0xA3, 0x01, 0x05}},
        {"noise data of mode 2 uses tag 0xA8",
         [](Mic& m) { return m.setNoiseModeData(Mic::NoiseHigh, 1, 2, 3, 0xFE, 0xFA, Mic::LowCut150Hz); }, 0x22,
         {0xA8, 0x06, 1, 2, 3, 0xFE, 0xFA, 2}},
        {"audio functions", [](Mic& m) { return m.setAudioFunc(Mic::Mono, Mic::FuncOn, Mic::NoiseHigh, 0x0C, Mic::FuncOn, Mic::FuncOff); },
         0x22, {0xA9, 0x01, 0x0C, 0xAA, 0x01, 0x01, 0xAB, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"monitor info", [](Mic& m) { return m.setMonitorInfo(Mic::German, 60); }, 0x24, {0xA3, 0x01, 0x02, 0xA4, 0x01, 60}},
        {"monitor off time", [](Mic& m) { return m.setMonitorOffTime(0x1234); }, 0x24, {0xA4, 0x02, 0x34, 0x12}},
        {"button function", [](Mic& m) { return m.setDevButtonFunction(Mic::ButtonToggleMute); }, 0x2B, {0xA3, 0x01, 0x00}},
        {"DRC", [](Mic& m) { return m.setDRC(1, -2, 3, 4, 5, 6, 7, 0x01020304); }, 0x2B,
         cat({0xA3, 0x20}, le32({1, -2, 3, 4, 5, 6, 7, 0x01020304}))},
        {"noise suppression", [](Mic& m) { return m.setNoiseSuppression(6, 5, 4, 3, 2, -1); }, 0x2C,
         cat({0xA3, 0x18}, le32({6, 5, 4, 3, 2, -1}))},
        {"EQ high/low", [](Mic& m) { return m.setEQHighLow(100, 200, -300, 400); }, 0x2D, cat({0xA3, 0x10}, le32({100, 200, -300, 400}))},
        {"EQ band", [](Mic& m) { return m.setEQBand(2, 3, 1000, -6, 7); }, 0x2E,
         cat({0xA3, 0x01, 2, 0xA4, 0x01, 3, 0xA5, 0x0C}, le32({1000, -6, 7}))},
        {"DSP gain", [](Mic& m) { return m.setDspGain(-12); }, 0x2F, cat({0xA3, 0x04}, le32({-12}))},
        {"EQ bands ascending", [](Mic& m) { return m.setEQ({{static_cast<Mic::FrequencyType>(3), 7}, {static_cast<Mic::FrequencyType>(1), 5}}); },
         0x2A, {0xA3, 0x01, 0x02, 0xA4, 0x01, 0x01, 0xA5, 0x01, 0x05, 0xA6, 0x01, 0x03, 0xA7, 0x01, 0x07}},
        {"factory reset", [](Mic& m) { return m.restoreDevice(); }, 0x27, {}},
        {"update mode", [](Mic& m) { return m.setADFU(); }, 0x30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // True means that the emulator also accepted the request and answered it, not only that it
        // was sent.
        EXPECT_TRUE(c.set(*mic));
        const auto& request = lastRequest();
        EXPECT_EQ(request.cmd, c.cmd);
        EXPECT_EQ(request.functionType, 4);
        EXPECT_EQ(request.payload, c.payload);
    }
    // Checked once for the whole table: none of the frames above was malformed.
    EXPECT_EQ(emulator.badFrames(), 0);
}

TEST_F(Mic5126Test, SettingIsReadBack)
{
    // The set and the query must agree on the sign: -20 travels as the byte 0xEC and has to come
    // back as -20.
    ASSERT_TRUE(mic->setMicGain(-20));
    short gain = 0;
    ASSERT_TRUE(mic->getMicGain(gain));
    EXPECT_EQ(gain, -20);
    ASSERT_TRUE(mic->setMonitorOffTime(0));
    // Starts at 1, so the 0 expected below has to come from the device.
    unsigned short offTime = 1;
    ASSERT_TRUE(mic->getMonitorOffTime(offTime));
    EXPECT_EQ(offTime, 0);
    EXPECT_TRUE(mic->setADFU());
    EXPECT_TRUE(emulator.state().adfu);
}

TEST_F(Mic5126Test, TooManyEqBandsAreRefusedUnsent)
{
    // The band list takes 3 bytes for the count and 6 for each band. 42 bands make 255 bytes and
    // are sent; 43 would make 261 and are refused before anything reaches the transfer.
    std::map<Mic::FrequencyType, unsigned char> bands;
    for (int i = 0; i < 43; ++i)
        bands[static_cast<Mic::FrequencyType>(i)] = 1;
    EXPECT_FALSE(mic->setEQ(bands));
    EXPECT_EQ(transfer->writes(), 0);
    // Dropping a single band brings the same map down to the largest size that is accepted.
    bands.erase(static_cast<Mic::FrequencyType>(0));
    EXPECT_TRUE(mic->setEQ(bands));
    EXPECT_EQ(lastRequest().payload.size(), 3u + 6 * 42);
}

TEST_F(Mic5126Test, Pairing)
{
    // An id shorter than five characters gives -1 without a write. A longer one is cut: of
    // "ABCDE12345" only the first five characters are sent.
    EXPECT_EQ(mic->pairDevices("AB12"), -1);
    EXPECT_EQ(transfer->writes(), 0);
    EXPECT_EQ(mic->pairDevices("ABCDE12345"), 3);
    EXPECT_EQ(lastRequest().cmd, 0x26);
    EXPECT_EQ(lastRequest().functionType, 4);
    EXPECT_EQ(lastRequest().payload, (Bytes{0xA3, 0x05, 'A', 'B', 'C', 'D', 'E'}));
    emulator.setFault(Fault::BadStatus);
    // A refusal by the device gives -2, which callers can tell from the -1 for an id that was
    // never sent.
    EXPECT_EQ(mic->pairDevices("ABCDE"), -2);
}

TEST_F(Mic5126Test, PairedTransmittersAreListed)
{
    Mic::SubDeviceType type = Mic::Transmitter2;
    int count = 0;
    // The vectors start with an entry each because results are appended, not substituted. The
    // count covers only the transmitters of this reply, so it is 2 while each vector holds three
    // entries; the type is overwritten.
    std::vector<int> indexes{9};
    std::vector<std::string> ids{"kept"};
    ASSERT_TRUE(mic->getSubDevInfo(type, count, indexes, ids));
    EXPECT_EQ(lastRequest().cmd, 0x28);
    EXPECT_EQ(type, Mic::Receiver);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(indexes, (std::vector<int>{9, 1, 2}));
    EXPECT_EQ(ids, (std::vector<std::string>{"kept", "1122334455", "aabbccddee"}));
}

struct FaultCase {
    Fault fault;
    const char* name;
};

TEST_F(Mic5126Test, WrongAnswersFailAndLeaveOutValuesAlone)
{
    const FaultCase faults[] = {
        {Fault::OtherCommand, "another command's reply"},
        {Fault::BadStatus, "status not 0"},
        {Fault::CutItems, "items cut short"},
        {Fault::BadChecksum, "checksum"},
        {Fault::Silence, "silence"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        // A fault applies to one reply only, so it is set before each of the four calls. That is
        // also why the final query of each round succeeds without any reset.
        emulator.setFault(f.fault);
        short gain = 77;
        EXPECT_FALSE(mic->getMicGain(gain));
        EXPECT_EQ(gain, 77);
        emulator.setFault(f.fault);
        EXPECT_FALSE(mic->setSoundMode(Mic::Stereo));
        emulator.setFault(f.fault);
        unsigned char level = 77;
        EXPECT_FALSE(mic->getBatteryInfo(level));
        EXPECT_EQ(level, 77);
        emulator.setFault(f.fault);
        int count = 77;
        // Empty on entry, so an entry appended from a bad reply would show; the count must keep
        // its 77 as well.
        std::vector<int> indexes;
        std::vector<std::string> ids;
        Mic::SubDeviceType type = Mic::Transmitter1;
        EXPECT_FALSE(mic->getSubDevInfo(type, count, indexes, ids));
        EXPECT_EQ(count, 77);
        EXPECT_TRUE(indexes.empty());
        // The next request is answered normally again.
        EXPECT_TRUE(mic->getMicGain(gain));
        EXPECT_EQ(gain, -10);
    }
}

TEST_F(Mic5126Test, NegativeQueriedNumberIsAFailure)
{
    // An 8-byte item with the top bit set.
    auto odd = std::make_shared<hxemu::EmuReportTransfer>([](const uint8_t* data, size_t length) {
        hxemu::HostFrameDecoder decoder;
        std::vector<std::vector<uint8_t>> out;
        // Byte 0 is the report id and not part of the frame, so decoding starts behind it.
        decoder.feed(data + 1, length - 1, [&](const hxemu::HostFrame& f) {
            // The reply repeats the command with 0x800 set; with any other command it would be
            // dropped as another command's reply, and the test would fail for the wrong reason.
            auto frame = hxemu::deviceFrame(static_cast<uint16_t>(f.cmd | 0x800), 4, 0,
                                            {0x00, 0xA7, 0x08, 1, 2, 3, 4, 5, 6, 7, 0x80});
            // The report id has to lead the reply too, and matches the 3 given to the interface
            // below.
            frame.insert(frame.begin(), 3);
            out.push_back(frame);
        });
        return out;
    });
    Mic oddMic(odd, 3, nullptr);
    ASSERT_TRUE(odd->open());
    short gain = 5;
    EXPECT_FALSE(oddMic.getMicGain(gain));
    EXPECT_EQ(gain, 5);
}

TEST_F(Mic5126Test, DestroyingAnOpenInterfaceDisconnectsOnce)
{
    // SetUp opened only the transfer, so the one request recorded is the disconnect sent on
    // destruction.
    mic.reset();
    auto sent = emulator.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].cmd, 0x02);
    EXPECT_EQ(sent[0].functionType, 1);

    emulator.clearRequests();
    auto closed = std::make_unique<Mic>(transfer, 3, nullptr);
    // Closed while the second interface still exists: with no open transfer, its destruction must
    // not send anything.
    transfer->close();
    closed.reset();
    EXPECT_TRUE(emulator.requests().empty());
}

TEST_F(Mic5126Test, IdentityAndKeepAliveUseFunctionType1)
{
    // Undoes the open done by SetUp, so that the interface's own open runs in full and reads the
    // identity.
    transfer->close();
    ASSERT_TRUE(mic->open());
    EXPECT_EQ(mic->getSN(), "RX5126000123");
    EXPECT_EQ(mic->getFirmwareVersion(), "1.4.12");
    EXPECT_EQ(mic->getMac(), "0a1b2c3d4e5f");
    // The battery query also uses 0x29, and pairing also uses 0x26, but both with function type 4.
    // The type is what separates them from identity and pulse, so checking the command alone would
    // not be enough.
    EXPECT_EQ(lastRequest().cmd, 0x29);
    EXPECT_EQ(lastRequest().functionType, 1);
    EXPECT_TRUE(mic->devPulse());
    EXPECT_EQ(lastRequest().cmd, 0x26);
    EXPECT_EQ(lastRequest().functionType, 1);
    EXPECT_EQ(mic->connect(), 5);
}

} // namespace
