/*
 * Builds the byte frames that the host sends to the device. control and data each allocate a
 * zeroed frame of fixed size, let head write the common nine bytes, fill in their own fields and
 * finish with seal. The fixed offsets must agree with the frame sizes declared in the class.
 */
#include "UI/FirmwareUpgrade/SerialOta/OtaFrame.h"

#include <cstring>

namespace LegacyOta {

namespace {

void head(QByteArray& frame, quint8 command, int length)
{
    frame[0] = char(0x08);
    frame[1] = char(0xEE);
    frame[2] = 0x00;
    frame[3] = 0x00;
    frame[4] = 0x00;
    frame[5] = 0x07;
    frame[6] = char(command);
    // The length covers the whole frame, low byte first: 512 is stored as 00 02.
    frame[7] = char(length & 0xFF);
    frame[8] = char((length >> 8) & 0xFF);
}

void putU16(QByteArray& frame, int at, quint16 value)
{
    frame[at] = char(value & 0xFF);
    frame[at + 1] = char(value >> 8);
}

void putU32(QByteArray& frame, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        frame[at + i] = char((value >> (8 * i)) & 0xFF);
}

void seal(QByteArray& frame)
{
    // Sealing has to be the last step, since a field changed afterwards would no longer match the
    // sum.
    frame[frame.size() - 1] = char(OtaFrame::checksum(frame.constData(), frame.size() - 1));
}

} // namespace

quint8 OtaFrame::checksum(const char* bytes, int length)
{
    unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum += quint8(bytes[i]);
    return quint8(sum & 0xFF);
}

int OtaFrame::frameCount(qint64 fileSize)
{
    // Adding 497 before the division rounds up: 498 bytes give 1 frame, 499 give 2.
    return fileSize <= 0 ? 0 : int((fileSize + kDataBytes - 1) / kDataBytes);
}

QByteArray OtaFrame::control(const Control& fields)
{
    QByteArray frame(kControlFrameBytes, '\0');
    head(frame, 0x01, kControlFrameBytes);
    frame[9] = char(fields.mode);
    frame[10] = char(fields.kind);
    putU16(frame, 11, kDataBytes);
    putU32(frame, 13, fields.fileSize);
    putU32(frame, 17, fields.frameCount);
    putU16(frame, 21, fields.version);
    putU16(frame, 23, fields.window);
    seal(frame);
    return frame;
}

QByteArray OtaFrame::data(quint32 index, const uchar* bytes, int length)
{
    if (!bytes || length < 0 || length > kDataBytes)
        return QByteArray();
    // The frame is 9 head bytes, 4 index bytes, 498 package bytes and the checksum, 512 together.
    // Zero filling supplies the padding when length is shorter.
    QByteArray frame(kDataFrameBytes, '\0');
    head(frame, 0x03, kDataFrameBytes);
    putU32(frame, 9, index);
    std::memcpy(frame.data() + 13, bytes, size_t(length));
    seal(frame);
    return frame;
}

} // namespace LegacyOta
