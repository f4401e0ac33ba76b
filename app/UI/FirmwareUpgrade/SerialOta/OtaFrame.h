#pragma once
// The host frames of the serial update ("08 EE 00 ..."): the control frame that announces a
// package and the data frames that carry it, 498 package bytes each. Numbers are little-endian
// except the command, a big-endian u32; the last byte is the sum modulo 256 of all before it.

#include <QByteArray>
#include <QtGlobal>

namespace LegacyOta {

class OtaFrame {
public:
    static constexpr int kDataBytes = 498;      // package bytes per data frame
    static constexpr int kDataFrameBytes = kDataBytes + 14;
    static constexpr int kControlFrameBytes = 26;
    static constexpr int kDefaultWindow = 2000; // frames the device takes per request

    struct Control {
        quint32 fileSize = 0;
        quint32 frameCount = 0;
        quint8 mode = 0x00;     // byte 9
        quint8 kind = 0x05;     // byte 10
        quint16 version = 0;    // bytes 21-22
        quint16 window = kDefaultWindow;
    };

    static QByteArray control(const Control& fields);
    // One data frame of length package bytes (at most kDataBytes) padded with zeros to
    // kDataBytes; empty when length is out of range or data is null.
    static QByteArray data(quint32 index, const uchar* bytes, int length);
    static quint8 checksum(const char* bytes, int length);
    // Data frames of a package: size / 498, rounded up.
    static int frameCount(qint64 fileSize);
};

} // namespace LegacyOta
