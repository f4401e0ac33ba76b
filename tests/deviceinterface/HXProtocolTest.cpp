/*
 * Checks the framing layer by itself, without a transport: HXProtocol builds host frames and
 * parses device frames, and the emulator's codec serves as the opposite end. Outgoing frames are
 * compared with literal bytes or fed to the emulator's decoder. Incoming ones are handed to
 * parseData whole, cut, damaged or joined together. parseData keeps unconsumed bytes inside the
 * protocol object between calls, so most cases start with a fresh object. Its result is the
 * payload length or one of the error codes.
 */
#include "CommandFrames.h"

#include <HXProtocol/HXProtocol.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The frame checksum is the low byte of the sum of the bytes before it. For the first frame tested
// below the sum is 492, or 0x1EC, so the last byte is 0xEC.
uint8_t sum(const Bytes& bytes, size_t count)
{
    unsigned s = 0;
    for (size_t i = 0; i < count; ++i)
        s += bytes[i];
    return static_cast<uint8_t>(s);
}

// The head size already includes the trailing checksum and, when enabled, the report id, so
// payload plus head size is the exact frame length, which assembleData must also return.
Bytes assemble(HXProtocol& protocol, uint16_t cmd, const Bytes& payload)
{
    Bytes out(payload.size() + static_cast<size_t>(protocol.getProtocolHeadSize()));
    EXPECT_EQ(protocol.assembleData(cmd, payload.data(), static_cast<int>(payload.size()), out.data(),
                                    static_cast<int>(out.size()), 0),
              static_cast<int>(out.size()));
    return out;
}

TEST(HXProtocolTest, HostFrameBytesFollowTheWireLayout)
{
    HXProtocol protocol(0, nullptr);
    protocol.setFunctionType(4);
    protocol.setSlaveID(5);
    EXPECT_EQ(protocol.getProtocolHeadSize(), 10);
    Bytes frame = assemble(protocol, 0x0025, {0xA3, 0x04, 0x01, 0x02, 0x03, 0x04});
    Bytes expected = {0xFF, 0x08, 0x04, 0x05, 0x00, 0x25, 0x00, 0x06, 0x00, 0xA3, 0x04, 0x01, 0x02, 0x03, 0x04};
    expected.push_back(sum(expected, expected.size()));
    EXPECT_EQ(frame, expected);

    protocol.setReportID(3, true);
    EXPECT_EQ(protocol.getProtocolHeadSize(), 11);
    Bytes withId = assemble(protocol, 0x0025, {0xA3, 0x04, 0x01, 0x02, 0x03, 0x04});
    ASSERT_EQ(withId.size(), expected.size() + 1);
    EXPECT_EQ(withId[0], 3);
    // The rest of the report equals the frame without an id, checksum included, so the report id
    // is not part of the sum.
    EXPECT_EQ(Bytes(withId.begin() + 1, withId.end()), expected);
}

TEST(HXProtocolTest, EmulatorDecodesWhatTheHostAssembles)
{
    HXProtocol protocol(0, nullptr);
    protocol.setFunctionType(1);
    Bytes frame = assemble(protocol, 0x0123, {1, 2, 3});
    // One decoder takes all the bytes, because it has to carry a partial frame from one feed to
    // the next.
    hxemu::HostFrameDecoder decoder;
    std::vector<hxemu::HostFrame> frames;
    // Byte by byte, as a slow line delivers it.
    for (uint8_t b : frame)
        decoder.feed(&b, 1, [&](const hxemu::HostFrame& f) { frames.push_back(f); });
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].cmd, 0x0123);
    EXPECT_EQ(frames[0].functionType, 1);
    EXPECT_EQ(frames[0].payload, (Bytes{1, 2, 3}));
    EXPECT_EQ(decoder.badFrames(), 0);
}

TEST(HXProtocolTest, DeviceFrameSplitAtEveryPointIsJoined)
{
    Bytes frame = hxemu::deviceFrame(0x0829, 1, 0, {0x00, 0xA1, 0x01, 0x0A});
    // Runs from 1 to one less than the frame size, so both parts hold at least one byte. The first
    // call must report kIncomplete and a positive number of missing bytes; the second completes
    // the frame from what was kept.
    for (size_t cut = 1; cut < frame.size(); ++cut) {
        SCOPED_TRACE(cut);
        HXProtocol protocol(0, nullptr);
        unsigned short cmd = 0;
        unsigned char extra = 0;
        uint8_t out[64] = {};
        EXPECT_EQ(protocol.parseData(cmd, extra, frame.data(), static_cast<int>(cut), out, 64), HXProtocol::kIncomplete);
        EXPECT_GT(protocol.missingBytes(), 0);
        EXPECT_EQ(protocol.parseData(cmd, extra, frame.data() + cut, static_cast<int>(frame.size() - cut), out, 64), 4);
        EXPECT_EQ(cmd, 0x0829);
        EXPECT_EQ(Bytes(out, out + 4), (Bytes{0x00, 0xA1, 0x01, 0x0A}));
        EXPECT_EQ(protocol.remainingSize(), 0);
    }
}

TEST(HXProtocolTest, FurtherFramesStayForTheNextParseAndRemainingData)
{
    Bytes first = hxemu::deviceFrame(0x0829, 1, 0, {0x00, 0xA4, 0x01, 'A'});
    Bytes second = hxemu::deviceFrame(0x0829, 1, 0, {0x00, 0xA4, 0x01, 'B'});
    Bytes both = first;
    both.insert(both.end(), second.begin(), second.end());

    HXProtocol protocol(0, nullptr);
    unsigned short cmd = 0;
    unsigned char extra = 0;
    uint8_t out[64] = {};
    ASSERT_EQ(protocol.parseData(cmd, extra, both.data(), static_cast<int>(both.size()), out, 64), 4);
    EXPECT_EQ(out[3], 'A');
    EXPECT_EQ(protocol.remainingSize(), static_cast<int>(second.size()));
    uint8_t rest[64] = {};
    // remainingData hands the queued bytes over and empties the queue. The parse further down
    // relies on that, or it would find the old second frame first.
    EXPECT_EQ(protocol.remainingData(rest, 64), static_cast<int>(second.size()));
    EXPECT_EQ(Bytes(rest, rest + second.size()), second);
    EXPECT_EQ(protocol.remainingSize(), 0);

    // Without remainingData, the next parse takes the queued frame.
    ASSERT_EQ(protocol.parseData(cmd, extra, both.data(), static_cast<int>(both.size()), out, 64), 4);
    // A null pointer with length 0 adds no input, so the call works only on the bytes left over
    // from the previous parse.
    ASSERT_EQ(protocol.parseData(cmd, extra, nullptr, 0, out, 64), 4);
    EXPECT_EQ(out[3], 'B');
}

struct BadInputCase {
    const char* name;
    Bytes stream;
    int result;
};

TEST(HXProtocolTest, BadInputIsRefusedAndGoodFramesAfterItSurvive)
{
    Bytes good = hxemu::deviceFrame(0x0826, 1, 0, {0x00});
    Bytes corrupt = good;
    corrupt.back() ^= 0x5A;
    Bytes hostEcho = good;
    // The checksum is not recomputed, yet the expected result is kIncomplete and not kBadChecksum:
    // the direction byte is judged first, and the bytes never count as the start of a frame.
    hostEcho[1] = 0x08; // a frame in the host's direction is no reply
    auto cat = [](Bytes a, const Bytes& b) { a.insert(a.end(), b.begin(), b.end()); return a; };
    // A result of 1 is the payload length of the good frame. The garbage contains a lone 0xFF with
    // the wrong byte after it, which must not be taken for a frame start, and a frame with a bad
    // checksum must not swallow the good one behind it.
    const BadInputCase cases[] = {
        {"garbage before the sync", cat({0x00, 0x12, 0xFF, 0x00}, good), 1},
        {"bad checksum alone", corrupt, HXProtocol::kBadChecksum},
        {"bad checksum then good", cat(corrupt, good), 1},
        {"host direction", hostEcho, HXProtocol::kIncomplete},
        {"empty payload", hxemu::deviceFrame(0x0826, 1, 0, {}), HXProtocol::kEmptyPayload},
        {"payload larger than the buffer", hxemu::deviceFrame(0x0826, 1, 0, Bytes(80, 0)), HXProtocol::kTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HXProtocol protocol(0, nullptr);
        unsigned short cmd = 0;
        unsigned char extra = 0;
        uint8_t out[64] = {};
        EXPECT_EQ(protocol.parseData(cmd, extra, c.stream.data(), static_cast<int>(c.stream.size()), out, 64), c.result);
    }
}

TEST(HXProtocolTest, ReportIdIsStrippedFromEveryReport)
{
    Bytes frame = hxemu::deviceFrame(0x0829, 1, 0, Bytes(70, 0x41));
    HXProtocol protocol(0, nullptr);
    protocol.setReportID(3, true);
    unsigned short cmd = 0;
    unsigned char extra = 0;
    uint8_t out[128] = {};
    int result = HXProtocol::kIncomplete;
    // A 64-byte report carries 63 frame bytes after its id. The 70-byte payload needs more than
    // one report, so an id left in place would end up in the middle of the data. The last report
    // is padded with zeros.
    for (size_t off = 0; off < frame.size(); off += 63) {
        Bytes report(64, 0);
        report[0] = 3;
        size_t n = std::min<size_t>(63, frame.size() - off);
        std::copy(frame.begin() + static_cast<long>(off), frame.begin() + static_cast<long>(off + n), report.begin() + 1);
        result = protocol.parseData(cmd, extra, report.data(), 64, out, 128);
    }
    EXPECT_EQ(result, 70);
    EXPECT_EQ(Bytes(out, out + 70), Bytes(70, 0x41));
}

TEST(HXProtocolTest, LongPayloadIsSplitIntoPackagesOfTheLimit)
{
    HXProtocol protocol(0, nullptr);
    protocol.setFunctionType(4);
    Bytes certificate(1200);
    for (size_t i = 0; i < certificate.size(); ++i)
        certificate[i] = static_cast<uint8_t>(i * 7);
    // The limit covers the whole frame. With 10 bytes of head a package holds at most 502 payload
    // bytes, so 1200 bytes need three.
    auto packages = protocol.assembleData(0x41, certificate.data(), 1200, 0, 512);
    ASSERT_EQ(packages.size(), 3u);
    hxemu::HostFrameDecoder decoder;
    Bytes joined;
    std::vector<uint8_t> flags;
    for (auto* p : packages) {
        EXPECT_LE(p->length, 512);
        decoder.feed(p->data, static_cast<size_t>(p->length), [&](const hxemu::HostFrame& f) {
            EXPECT_EQ(f.cmd, 0x41);
            flags.push_back(f.flags);
            joined.insert(joined.end(), f.payload.begin(), f.payload.end());
        });
        // The caller owns both the package objects and their data arrays, and must free the array
        // before the object that points to it.
        delete[] p->data;
        delete p;
    }
    EXPECT_EQ(joined, certificate);
    // Bit 0x80 marks a package that has more to follow; the last one carries 0.
    EXPECT_EQ(flags, (std::vector<uint8_t>{0x80, 0x80, 0x00}));
    // A limit of 10 is used up by the head alone, so no payload fits and the result is an empty
    // list.
    EXPECT_TRUE(protocol.assembleData(0x41, certificate.data(), 1200, 0, 10).empty());
}

TEST(HXProtocolTest, TraceShowsFramesButNeverThePayloadOfSecretCommands)
{
    std::vector<std::string> lines;
    HXProtocol protocol(0, [&](std::string line) { lines.push_back(line); });
    protocol.setDebugInfoEnable(true);
    protocol.addSecretCommand(0x40);
    Bytes secret = {0xA6, 0x07, 'h', 'u', 'n', 't', 'e', 'r', '2'};
    assemble(protocol, 0x40, secret);
    assemble(protocol, 0x29, {0xA6, 0x01, 0x68});
    // The reply command is 0x0840 while only 0x40 was registered as secret, so withholding must
    // cover the answer to a secret command as well as the request.
    Bytes reply = hxemu::deviceFrame(0x0840, 4, 0, {0x00, 0xA6, 0x02, 'h', 'u'});
    unsigned short cmd = 0;
    unsigned char extra = 0;
    uint8_t out[64];
    protocol.parseData(cmd, extra, reply.data(), static_cast<int>(reply.size()), out, 64);
    // One line is traced per frame, in order: the secret request, the ordinary request, the secret
    // reply.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : {lines[0], lines[2]}) {
        EXPECT_EQ(line.find("68 75"), std::string::npos) << line; // "hu"
        EXPECT_NE(line.find("withheld"), std::string::npos) << line;
    }
    EXPECT_NE(lines[1].find("A6 01 68"), std::string::npos) << lines[1];
}

} // namespace
