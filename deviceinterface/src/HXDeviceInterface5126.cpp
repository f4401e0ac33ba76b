/*
 * Reads and changes the audio, receiver, pairing and sound-processing settings of a HID device
 * through the base class's executeCmd, using function type 4. Audio and receiver queries send a
 * mask that selects the wanted values, and getInfo or a combined getter picks them out of the
 * reply by tag. Changes are built as tagged items and go through sendSetting, which succeeds when
 * the device's reply is accepted. No setting is cached here, so each getter costs one exchange and
 * needs an open link.
 */
#include <HXDeviceInterface/HXDeviceInterface5126.h>

#include "TaggedItems.h"

#include <cstdio>

using hxdi::ItemWriter;
using hxdi::TaggedItems;

namespace {
constexpr unsigned char kTagged = 4;
constexpr unsigned char kAudioQuery = 0x21;
constexpr unsigned char kAudioSet = 0x22;
constexpr unsigned char kReceiverQuery = 0x23;
constexpr unsigned char kReceiverSet = 0x24;
constexpr int kReplyBytes = 64;

// Keeps the low byte of a possibly negative number: a gain of -3 is sent as 0xFD, which getMicGain
// turns back into -3.
unsigned char low(int value) { return static_cast<unsigned char>(value & 0xFF); }
} // namespace

HXDeviceInterface5126::HXDeviceInterface5126(unsigned short vid, unsigned short pid, unsigned short usagePage,
                                             unsigned char reportId, LogCallBack logCallBack)
    : HXDeviceInterface(vid, pid, usagePage, reportId, std::move(logCallBack), 0)
{
}

HXDeviceInterface5126::HXDeviceInterface5126(std::string path, unsigned char reportId, LogCallBack logCallBack)
    : HXDeviceInterface(std::move(path), reportId, std::move(logCallBack), 0)
{
}

// reportId is an unsigned char and so never negative when the base tests it; this class therefore
// runs in report mode with an ID.
HXDeviceInterface5126::HXDeviceInterface5126(std::shared_ptr<IHXTransfer> transfer, unsigned char reportId,
                                             LogCallBack logCallBack)
    : HXDeviceInterface(std::move(transfer), reportId, std::move(logCallBack), 0)
{
}

// The disconnect must be sent here, while the protocol and transfer held by the base still exist.
// It waits for a reply, so destruction can take as long as the reply timeout.
HXDeviceInterface5126::~HXDeviceInterface5126()
{
    if (isOpened())
        disconnect();
}

// Failure is -1 and callers test for a negative value, so a number with bit 63 set would count as
// failed. The widest value unpacked from it, six bytes in getNoiseModeData, stays below that.
int64_t HXDeviceInterface5126::getInfo(unsigned char cmd, unsigned int mask, unsigned char tag)
{
    ItemWriter payload;
    payload.u32(0xA3, mask);
    unsigned char reply[kReplyBytes] = {};
    int got = executeCmd(cmd, kTagged, payload.data(), payload.size(), reply, sizeof reply, false);
    if (!TaggedItems::replyOk(reply, got, 4))
        return -1;
    return static_cast<int64_t>(TaggedItems::number(reply, got, tag));
}

// out is written only on success. The template is defined in this source file, so other files
// cannot instantiate it themselves.
template <typename T>
bool HXDeviceInterface5126::queryInto(unsigned char cmd, unsigned int mask, unsigned char tag, T& out)
{
    int64_t value = getInfo(cmd, mask, tag);
    if (value < 0)
        return false;
    out = static_cast<T>(value);
    return true;
}

bool HXDeviceInterface5126::sendSetting(unsigned char cmd, unsigned char* payload, int length)
{
    unsigned char reply[kReplyBytes] = {};
    return TaggedItems::replyOk(reply, executeCmd(cmd, kTagged, payload, length, reply, sizeof reply, false));
}

// One item with a one-byte value: tag 0xA3 and value 2 go out as A3 01 02.
bool HXDeviceInterface5126::setFunc(unsigned char cmd, unsigned char tag, unsigned char value)
{
    unsigned char payload[3] = {tag, 0x01, value};
    return sendSetting(cmd, payload, sizeof payload);
}

// For queries without a mask. Success is returned apart from the value, so the full 64 bits can be
// used.
bool HXDeviceInterface5126::queryEmpty(unsigned char cmd, unsigned char tag, uint64_t& value)
{
    unsigned char reply[kReplyBytes] = {};
    int got = executeCmd(cmd, kTagged, nullptr, 0, reply, sizeof reply, false);
    if (!TaggedItems::replyOk(reply, got, 4))
        return false;
    value = TaggedItems::number(reply, got, tag);
    return true;
}

// ---- Audio ----

bool HXDeviceInterface5126::getSoundMode(SoundModeType& mode) { return queryInto(kAudioQuery, 0x001, 0xA1, mode); }
// Mask and tag belong together: bit k of the mask asks for tag 0xA1 + k. Here 0x002 is bit 1 and
// its value comes in 0xA2; 0x100 is bit 8 and comes in 0xA9. Change one and the other has to
// follow.
bool HXDeviceInterface5126::getSafeMode(AudioFuncState& state) { return queryInto(kAudioQuery, 0x002, 0xA2, state); }
bool HXDeviceInterface5126::getNoiseMode(NoiseModes& mode) { return queryInto(kAudioQuery, 0x004, 0xA3, mode); }
bool HXDeviceInterface5126::getMicState(AudioFuncState& state) { return queryInto(kAudioQuery, 0x080, 0xA8, state); }
bool HXDeviceInterface5126::getRecordState(AudioFuncState& state) { return queryInto(kAudioQuery, 0x100, 0xA9, state); }
bool HXDeviceInterface5126::getRecordOverrideState(AudioFuncState& state)
{
    return queryInto(kAudioQuery, 0x200, 0xAA, state);
}

bool HXDeviceInterface5126::getMicGain(short& gain)
{
    int64_t value = getInfo(kAudioQuery, 0x040, 0xA7);
    if (value < 0)
        return false;
    // The cast to signed char restores the sign: 0xFD becomes -3, where a direct cast to short
    // would give 253.
    gain = static_cast<short>(static_cast<signed char>(value & 0xFF));
    return true;
}

bool HXDeviceInterface5126::getLightingState(bool& state)
{
    int64_t value = getInfo(kAudioQuery, 0x400, 0xAB);
    if (value < 0)
        return false;
    state = value != 0;
    return true;
}

bool HXDeviceInterface5126::getNoiseModeData(NoiseModes mode, unsigned char& p1, unsigned char& p2,
                                             unsigned char& p3, unsigned char& p4, unsigned char& p5,
                                             LowCutFreqType& lowCut)
{
    // Modes 1 and 2 have their own mask and tag; any other value reads the set behind 0x008 and
    // 0xA4.
    unsigned int mask = mode == 1 ? 0x010 : mode == 2 ? 0x020 : 0x008;
    unsigned char tag = mode == 1 ? 0xA5 : mode == 2 ? 0xA6 : 0xA4;
    int64_t value = getInfo(kAudioQuery, mask, tag);
    if (value < 0)
        return false;
    // byte(0) is the lowest byte. A value of 0x060504030201 gives p1 = 1 up to p5 = 5, and lowCut
    // = 6.
    auto byte = [value](int k) { return static_cast<unsigned char>((static_cast<uint64_t>(value) >> (8 * k)) & 0xFF); };
    p1 = byte(0);
    p2 = byte(1);
    p3 = byte(2);
    p4 = byte(3);
    p5 = byte(4);
    lowCut = static_cast<LowCutFreqType>(byte(5));
    return true;
}

bool HXDeviceInterface5126::getAudioInfo(SoundModeType& sound, AudioFuncState& safe, NoiseModes& noise,
                                         unsigned char& gain, AudioFuncState& mic, AudioFuncState& record)
{
    ItemWriter payload;
    // 0x1C7 sets bits 0, 1, 2, 6, 7 and 8, which ask for tags 0xA1, 0xA2, 0xA3, 0xA7, 0xA8 and
    // 0xA9, the ones read below. gain comes out as the raw byte, so -3 shows as 253, unlike in
    // getMicGain.
    payload.u32(0xA3, 0x1C7);
    unsigned char reply[kReplyBytes] = {};
    int got = executeCmd(kAudioQuery, kTagged, payload.data(), payload.size(), reply, sizeof reply, false);
    if (!TaggedItems::replyOk(reply, got))
        return false;
    sound = static_cast<SoundModeType>(TaggedItems::number(reply, got, 0xA1));
    safe = static_cast<AudioFuncState>(TaggedItems::number(reply, got, 0xA2));
    noise = static_cast<NoiseModes>(TaggedItems::number(reply, got, 0xA3));
    gain = static_cast<unsigned char>(TaggedItems::number(reply, got, 0xA7) & 0xFF);
    mic = static_cast<AudioFuncState>(TaggedItems::number(reply, got, 0xA8));
    record = static_cast<AudioFuncState>(TaggedItems::number(reply, got, 0xA9));
    return true;
}

// In the set commands a value's tag is two higher than in the query: sound mode is read from 0xA1
// and written to 0xA3, mic gain is read from 0xA7 and written to 0xA9. The receiver commands are
// shifted in the same way.
bool HXDeviceInterface5126::setSoundMode(const SoundModeType& mode) { return setFunc(kAudioSet, 0xA3, low(mode)); }
bool HXDeviceInterface5126::setSafeMode(const AudioFuncState& state) { return setFunc(kAudioSet, 0xA4, low(state)); }
bool HXDeviceInterface5126::setNoiseMode(const NoiseModes& mode) { return setFunc(kAudioSet, 0xA5, low(mode)); }
bool HXDeviceInterface5126::setMicGain(const short& gain) { return setFunc(kAudioSet, 0xA9, low(gain)); }
bool HXDeviceInterface5126::setMicState(const AudioFuncState& state) { return setFunc(kAudioSet, 0xAA, low(state)); }
bool HXDeviceInterface5126::setRecordState(const AudioFuncState& state) { return setFunc(kAudioSet, 0xAB, low(state)); }
bool HXDeviceInterface5126::setRecordOverrideState(const AudioFuncState& state)
{
    return setFunc(kAudioSet, 0xAC, low(state));
}

bool HXDeviceInterface5126::setNoiseModeData(const NoiseModes& mode, const unsigned char& p1, const unsigned char& p2,
                                             const unsigned char& p3, const unsigned char& p4, const unsigned char& p5,
                                             const LowCutFreqType& lowCut)
{
    // Modes 0, 1 and 2 give tags 0xA6, 0xA7 and 0xA8. mode is not checked and must stay in that
    // range, since 3 would give 0xA9, the mic gain's tag. The length 0x06 covers the five
    // parameters and lowCut.
    unsigned char payload[8] = {low(0xA6 + mode), 0x06, p1, p2, p3, p4, p5, low(lowCut)};
    return sendSetting(kAudioSet, payload, sizeof payload);
}

bool HXDeviceInterface5126::setAudioFunc(const SoundModeType&, const AudioFuncState&, const NoiseModes&,
                                         const unsigned char& gain, const AudioFuncState& mic,
                                         const AudioFuncState& record)
{
    unsigned char payload[18] = {0xA9, 0x01, gain, 0xAA, 0x01, low(mic), 0xAB, 0x01, low(record)};
    return sendSetting(kAudioSet, payload, sizeof payload);
}

// ---- Receiver ----

bool HXDeviceInterface5126::getLanguage(DeviceLanguage& language)
{
    return queryInto(kReceiverQuery, 0x1, 0xA1, language);
}

bool HXDeviceInterface5126::getMonitorOffTime(unsigned short& offTime)
{
    int64_t value = getInfo(kReceiverQuery, 0x2, 0xA2);
    if (value < 0)
        return false;
    // This getter and setMonitorOffTime carry 16 bits, while getMonitorInfo and setMonitorInfo
    // carry one byte. A time above 255 therefore needs the single-value methods.
    offTime = static_cast<unsigned short>(value & 0xFFFF);
    return true;
}

bool HXDeviceInterface5126::getMonitorInfo(DeviceLanguage& language, unsigned char& offTime)
{
    ItemWriter payload;
    payload.u32(0xA3, 0x3);
    unsigned char reply[kReplyBytes] = {};
    int got = executeCmd(kReceiverQuery, kTagged, payload.data(), payload.size(), reply, sizeof reply, false);
    if (!TaggedItems::replyOk(reply, got))
        return false;
    language = static_cast<DeviceLanguage>(TaggedItems::number(reply, got, 0xA1));
    offTime = static_cast<unsigned char>(TaggedItems::number(reply, got, 0xA2) & 0xFF);
    return true;
}

bool HXDeviceInterface5126::setLanguage(const DeviceLanguage& language)
{
    return setFunc(kReceiverSet, 0xA3, low(language));
}

bool HXDeviceInterface5126::setMonitorOffTime(const unsigned short& offTime)
{
    ItemWriter payload;
    payload.u16(0xA4, offTime);
    return sendSetting(kReceiverSet, payload.data(), payload.size());
}

bool HXDeviceInterface5126::setMonitorInfo(const DeviceLanguage& language, const unsigned char& offTime)
{
    unsigned char payload[6] = {0xA3, 0x01, low(language), 0xA4, 0x01, offTime};
    return sendSetting(kReceiverSet, payload, sizeof payload);
}

// ---- Pairing, battery, button ----

int HXDeviceInterface5126::pairDevices(const std::string& id)
{
    // Exactly the first five bytes of id are sent and the rest is ignored. -1 means the id was too
    // short and nothing was sent; -2 means no accepted reply; otherwise the device's own number is
    // returned. devPulse uses the same command number 0x26, but with function type 1.
    if (id.size() < 5)
        return -1;
    ItemWriter payload;
    payload.item(0xA3, id.data(), 5);
    unsigned char reply[kReplyBytes] = {};
    int got = executeCmd(0x26, kTagged, payload.data(), payload.size(), reply, sizeof reply, false);
    if (!TaggedItems::replyOk(reply, got, 4))
        return -2;
    return static_cast<int>(TaggedItems::number(reply, got, 0xA1));
}

bool HXDeviceInterface5126::getSubDevInfo(SubDeviceType& type, int& count, std::vector<int>& indexes,
                                          std::vector<std::string>& ids)
{
    unsigned char reply[kReplyBytes] = {};
    int got = executeCmd(0x28, kTagged, nullptr, 0, reply, sizeof reply, false);
    // Seven bytes are one leading byte and two items of three bytes each, for type and count.
    if (!TaggedItems::replyOk(reply, got, 7))
        return false;
    type = static_cast<SubDeviceType>(TaggedItems::number(reply, got, 0xA1));
    count = static_cast<int>(TaggedItems::number(reply, got, 0xA2) & 0x7FFFFFFF);
    // Record tags run from 0xA3 up to 0xFF.
    const int records = std::min(count, 0x100 - 0xA3);
    // At most 93 records can be tagged, so fewer entries than count may be added. indexes and ids
    // are appended to, not cleared.
    for (int i = 0; i < records; ++i) {
        // The low byte is the index and the next five are the id, lowest first: 0x050403020107
        // gives index 7 and "0102030405". Ten digits and the terminator fill id exactly.
        uint64_t value = TaggedItems::number(reply, got, static_cast<unsigned char>(0xA3 + i));
        indexes.push_back(static_cast<int>(value & 0xFF));
        char id[11];
        std::snprintf(id, sizeof id, "%02x%02x%02x%02x%02x", static_cast<unsigned>((value >> 8) & 0xFF),
                      static_cast<unsigned>((value >> 16) & 0xFF), static_cast<unsigned>((value >> 24) & 0xFF),
                      static_cast<unsigned>((value >> 32) & 0xFF), static_cast<unsigned>((value >> 40) & 0xFF));
        ids.push_back(id);
    }
    return true;
}

bool HXDeviceInterface5126::getBatteryInfo(unsigned char& level)
{
    uint64_t value = 0;
    if (!queryEmpty(0x29, 0xA1, value))
        return false;
    level = static_cast<unsigned char>(value & 0xFF);
    return true;
}

bool HXDeviceInterface5126::getDevButtonFunction(DevButtonFuncType& function)
{
    uint64_t value = 0;
    if (!queryEmpty(0x2A, 0xA1, value))
        return false;
    function = static_cast<DevButtonFuncType>(value);
    return true;
}

bool HXDeviceInterface5126::setDevButtonFunction(const DevButtonFuncType& function)
{
    return setFunc(0x2B, 0xA3, low(function));
}

// ---- Equaliser and DSP ----

bool HXDeviceInterface5126::setEQ(std::map<FrequencyType, unsigned char> bands)
{
    // Band i uses tags 0xA4 + 2i and 0xA5 + 2i. Band 45 ends at 0xFF and band 46 would wrap to
    // 0x00, so kMaxEqBands must not go above 46.
    if (bands.size() > static_cast<size_t>(kMaxEqBands)) {
        printMsg("setEQ: %zu bands, at most %d fit", bands.size(), kMaxEqBands);
        return false;
    }
    ItemWriter payload;
    payload.u8(0xA3, static_cast<unsigned char>(bands.size()));
    int i = 0;
    // A std::map is walked in key order, so the bands go out sorted by frequency key, whatever
    // order they were inserted in.
    for (const auto& band : bands) {
        payload.u8(low(0xA4 + 2 * i), low(band.first));
        payload.u8(low(0xA5 + 2 * i), band.second);
        ++i;
    }
    return sendSetting(0x2A, payload.data(), payload.size());
}

// Packs all values into one item, low byte first. Eight values give a length byte of 32; the
// length has to fit one byte, so at most 63 values are possible.
static ItemWriter intsItem(std::initializer_list<int> values)
{
    ItemWriter payload;
    unsigned char header[2] = {0xA3, static_cast<unsigned char>(4 * values.size())};
    payload.raw(header, 2);
    for (int v : values)
        payload.le32(static_cast<uint32_t>(v));
    return payload;
}

bool HXDeviceInterface5126::setDRC(int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8)
{
    ItemWriter payload = intsItem({v1, v2, v3, v4, v5, v6, v7, v8});
    return sendSetting(0x2B, payload.data(), payload.size());
}

bool HXDeviceInterface5126::setNoiseSuppression(int v1, int v2, int v3, int v4, int v5, int v6)
{
    ItemWriter payload = intsItem({v1, v2, v3, v4, v5, v6});
    return sendSetting(0x2C, payload.data(), payload.size());
}

bool HXDeviceInterface5126::setEQHighLow(int v1, int v2, int v3, int v4)
{
    ItemWriter payload = intsItem({v1, v2, v3, v4});
    return sendSetting(0x2D, payload.data(), payload.size());
}

bool HXDeviceInterface5126::setEQBand(unsigned char a, unsigned char b, int c, int d, int e)
{
    ItemWriter payload;
    payload.u8(0xA3, a).u8(0xA4, b);
    // 0x0C is 12, the size of the three 32-bit values that follow; adding or removing one means
    // changing this length.
    unsigned char header[2] = {0xA5, 0x0C};
    payload.raw(header, 2).le32(static_cast<uint32_t>(c)).le32(static_cast<uint32_t>(d)).le32(static_cast<uint32_t>(e));
    return sendSetting(0x2E, payload.data(), payload.size());
}

bool HXDeviceInterface5126::setDspGain(int gain)
{
    ItemWriter payload;
    // A negative gain is sent as its 32-bit two's complement: -1 becomes 0xFFFFFFFF.
    payload.u32(0xA3, static_cast<uint32_t>(gain));
    return sendSetting(0x2F, payload.data(), payload.size());
}

// ---- Reset and update mode ----

bool HXDeviceInterface5126::restoreDevice() { return sendSetting(0x27, nullptr, 0); }
// Sends no payload, like restoreDevice. True means that the reply to the command was accepted;
// nothing here waits for what the device does next.
bool HXDeviceInterface5126::setADFU() { return sendSetting(0x30, nullptr, 0); }
