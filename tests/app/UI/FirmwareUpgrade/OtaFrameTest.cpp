// The serial update's frames and its reply parser, on byte fixtures written from the frame
// layouts.
#include "UI/FirmwareUpgrade/SerialOta/OtaFrame.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaReplyParser.h"

#include "hxtest/QtTestMain.h"

#include <QtTest>

#include <vector>

using LegacyOta::OtaFrame;
using LegacyOta::OtaReply;
using LegacyOta::OtaReplyParser;

namespace {

// Takes ints so that a brace list can hold values such as 0xFF without a narrowing error; each
// value is cut to one byte by the cast.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Appends the sum of all bytes modulo 256. For example FF 02 adds up to 0x101, so 0x01 is
// appended. An existing last byte is summed like the rest, so a frame must come in without its
// checksum.
QByteArray withSum(QByteArray frame)
{
    unsigned sum = 0;
    for (char c : frame)
        sum += quint8(c);
    frame.append(char(sum & 0xFF));
    return frame;
}

// A reply: 09 FF, a free byte, command 00 01 07 sub, length, payload, checksum.
QByteArray reply(int sub, const QByteArray& payload, int lengthField = -1)
{
    // The length field counts the whole reply: nine bytes up to and including the field itself,
    // the payload and one checksum byte. A four-byte payload gives 14. A lengthField of 0 or more
    // replaces the computed value, which lets a test announce a wrong length under a correct
    // checksum.
    const int length = lengthField >= 0 ? lengthField : payload.size() + 10;
    return withSum(bytes({0x09, 0xFF, 0x5A, 0x00, 0x01, 0x07, sub, length & 0xFF, length >> 8}) + payload);
}

// The two values by which the tests tell replies apart. The equality operator is what lets whole
// vectors be compared.
struct Seen {
    int sub;
    quint32 value;
    bool operator==(const Seen& o) const { return sub == o.sub && value == o.value; }
};

// Feeds the stream to one parser in pieces and collects the replies of all calls in order. The
// cuts are offsets from the start of the stream and must ascend, since each piece runs from the
// previous cut to the next.
std::vector<Seen> feedInChunks(OtaReplyParser& parser, const QByteArray& stream, const QList<int>& cuts)
{
    std::vector<Seen> seen;
    int from = 0;
    QList<int> ends = cuts;
    // The end of the stream closes the last piece, so an empty cut list means a single feed of
    // everything.
    ends.append(stream.size());
    for (int end : ends) {
        const auto* data = reinterpret_cast<const uchar*>(stream.constData() + from);
        for (const OtaReply& r : parser.feed(data, end - from))
            seen.push_back({r.subCommand(), r.payloadU32()});
        from = end;
    }
    return seen;
}

} // namespace

// Lets the vector be a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Seen>)

class OtaFrameTest : public QObject {
    Q_OBJECT
private slots:
    void framesCoverThePackage_data();
    void framesCoverThePackage();
    void controlFramesByModel_data();
    void controlFramesByModel();
    void dataFrameCarries498BytesAndItsIndex();
    void dataFrameRefusesOverlongData();
    void repliesSurviveEverySplit();
    void repliesInAStream_data();
    void repliesInAStream();
};

void OtaFrameTest::framesCoverThePackage_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("frames");
    QTest::newRow("empty") << qint64(0) << 0;
    QTest::newRow("one byte") << qint64(1) << 1;
    QTest::newRow("one frame") << qint64(498) << 1;
    QTest::newRow("996: two full frames") << qint64(996) << 2;
    QTest::newRow("997: a third with one byte") << qint64(997) << 3;
    // 2008 full frames hold 999,984 bytes; the remaining 16 need one more frame.
    QTest::newRow("1,000,000") << qint64(1000000) << 2009;
}

void OtaFrameTest::framesCoverThePackage()
{
    QFETCH(qint64, size);
    QTEST(OtaFrame::frameCount(size), "frames");
}

void OtaFrameTest::controlFramesByModel_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("window");
    // Multi-byte fields are written low byte first: the file size 0x000F4240 becomes 40 42 0F 00
    // and a window of 2000, 0x07D0, becomes D0 07. The 25 listed bytes and the checksum make 26,
    // the 0x1A in the frame's own length field.
    QTest::addColumn<QByteArray>("expected");
    // 1,000,000 = 0x000F4240, 2009 = 0x07D9.
    QTest::newRow("camera, 1,000,000 bytes")
        << 1000000 << 2009 << 0 << 0x05 << 2000
        << withSum(bytes({0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01, 0x1A, 0x00, 0x00, 0x05, 0xF2, 0x01, 0x40, 0x42,
                          0x0F, 0x00, 0xD9, 0x07, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x07}));
    QTest::newRow("webcam, 1,000,000 bytes")
        << 1000000 << 2009 << 0 << 0x1F << 1000
        << withSum(bytes({0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01, 0x1A, 0x00, 0x00, 0x1F, 0xF2, 0x01, 0x40, 0x42,
                          0x0F, 0x00, 0xD9, 0x07, 0x00, 0x00, 0x00, 0x00, 0xE8, 0x03}));
    // Mode 1 lands in the tenth byte, just before the kind; file size and frame count are zero
    // while the window is still sent.
    QTest::newRow("speakerphone abandon")
        << 0 << 0 << 1 << 0x05 << 2000
        << withSum(bytes({0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01, 0x1A, 0x00, 0x01, 0x05, 0xF2, 0x01, 0, 0, 0, 0, 0,
                          0, 0, 0, 0x00, 0x00, 0xD0, 0x07}));
}

void OtaFrameTest::controlFramesByModel()
{
    QFETCH(int, fileSize);
    QFETCH(int, frames);
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, window);
    OtaFrame::Control control;
    control.fileSize = quint32(fileSize);
    control.frameCount = quint32(frames);
    control.mode = quint8(mode);
    control.kind = quint8(kind);
    control.window = quint16(window);
    const QByteArray frame = OtaFrame::control(control);
    QCOMPARE(frame.size(), 26);
    QTEST(frame, "expected");
}

void OtaFrameTest::dataFrameCarries498BytesAndItsIndex()
{
    // The multiplier 7 is odd, so the pattern repeats only after 256 bytes, and a piece shifted by
    // a few bytes would not compare equal.
    QByteArray data(498, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    const QByteArray frame = OtaFrame::data(2008, reinterpret_cast<const uchar*>(data.constData()), 498);
    // 2008 = 0x07D8; 512 = 0x0200.
    QCOMPARE(frame.size(), 512);
    // 13 header bytes, 498 data bytes and one checksum byte make 512. The length stands as 00 02
    // and the index as D8 07 00 00.
    QCOMPARE(frame.left(13), bytes({0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x03, 0x00, 0x02, 0xD8, 0x07, 0x00, 0x00}));
    QCOMPARE(frame.mid(13, 498), data);
    QCOMPARE(frame, withSum(frame.left(511)));

    // A short piece is padded with zeros to a full frame.
    const QByteArray shortFrame = OtaFrame::data(0, reinterpret_cast<const uchar*>(data.constData()), 1);
    QCOMPARE(shortFrame.size(), 512);
    QCOMPARE(shortFrame[13], data[0]);
    // The padding starts after the header and the single data byte, at 14, and runs for 497 bytes;
    // the last byte of the frame is the checksum and is left out.
    QCOMPARE(shortFrame.mid(14, 497), QByteArray(497, '\0'));
}

void OtaFrameTest::dataFrameRefusesOverlongData()
{
    const QByteArray data(600, 'x');
    // 499 is one byte over the capacity. The buffer is larger than that, so the refusal is about
    // the frame size and not about the source running out.
    QVERIFY(OtaFrame::data(0, reinterpret_cast<const uchar*>(data.constData()), 499).isEmpty());
    QVERIFY(OtaFrame::data(0, nullptr, 10).isEmpty());
}

void OtaFrameTest::repliesSurviveEverySplit()
{
    // Two replies back to back, cut once at every position: both come out, in order.
    const QByteArray stream = reply(2, bytes({0xD0, 0x07, 0, 0})) + reply(6, bytes({3, 4}));
    // The first payload D0 07 00 00 reads as 2000. The second has only two bytes, 03 04, and reads
    // as 0x0403 with the upper half zero.
    const std::vector<Seen> expected{{2, 2000}, {6, 0x0403}};
    // The replies take 14 and 12 bytes, so the cuts run from 0 to 26. The first and last cut
    // produce an empty piece, which must yield no reply and no error.
    for (int cut = 0; cut <= stream.size(); ++cut) {
        // A new parser for each cut keeps leftover bytes and the error count of one cut out of the
        // next.
        OtaReplyParser parser;
        QVERIFY2(feedInChunks(parser, stream, {cut}) == expected, qPrintable(QString::number(cut)));
        QCOMPARE(parser.errors(), 0);
    }
    // And byte by byte.
    OtaReplyParser parser;
    QList<int> everyByte;
    for (int i = 1; i < stream.size(); ++i)
        everyByte.append(i);
    QVERIFY(feedInChunks(parser, stream, everyByte) == expected);
}

void OtaFrameTest::repliesInAStream_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<std::vector<Seen>>("expected");
    QTest::addColumn<int>("errors");
    const QByteArray accepted = reply(4, bytes({1}));
    const QByteArray next = reply(2, bytes({0, 0, 0, 0}));
    QByteArray corrupt = reply(5, bytes({1}));
    // XOR with a nonzero value is certain to change the checksum, whatever it was.
    corrupt[corrupt.size() - 1] = char(corrupt.back() ^ 0x5A);
    // The noise holds a 09 that is not followed by FF and an FF that does not follow a 09.
    // Skipping such bytes is not counted as an error.
    QTest::newRow("noise in front") << bytes({0x00, 0x09, 0x42, 0xFF}) + accepted << std::vector<Seen>{{4, 1}} << 0;
    QTest::newRow("two in one read") << accepted + next << std::vector<Seen>{{4, 1}, {2, 0}} << 0;
    QTest::newRow("a bad checksum drops that reply only")
        << accepted + corrupt + next << std::vector<Seen>{{4, 1}, {2, 0}} << 1;
    // Ten bytes is the length of a reply without payload, so 9 cannot be valid.
    QTest::newRow("a length below 10 drops at once") << reply(5, QByteArray(), 9) + next << std::vector<Seen>{{2, 0}}
                                                     << 1;
    // A parser that waited for 600 bytes would swallow the good reply behind this one, and the
    // stream would end without a result.
    QTest::newRow("an overlong length drops at once")
        << reply(5, QByteArray(), 600) + next << std::vector<Seen>{{2, 0}} << 1;
    // In 09 09 FF the second 09 has to count as a new start; dropping it with the first would lose
    // the reply.
    QTest::newRow("a repeated sync byte") << bytes({0x09}) + accepted << std::vector<Seen>{{4, 1}} << 0;
    QTest::newRow("an empty payload") << reply(5, QByteArray()) << std::vector<Seen>{{5, 0}} << 0;
}

void OtaFrameTest::repliesInAStream()
{
    QFETCH(QByteArray, stream);
    OtaReplyParser parser;
    QTEST(feedInChunks(parser, stream, {}), "expected");
    QTEST(parser.errors(), "errors");
}

HX_QTEST_MAIN(OtaFrameTest)
#include "OtaFrameTest.moc"
