#pragma once
// A file cut into upload parts: every part has the part size except the last, which also takes
// the remainder. The part size is at least 5 MiB. A file smaller than one part is one part.
// Offsets are 64-bit, so files of 4 GiB and more work too.

#include <QByteArray>
#include <QString>

class FilePartReader {
public:
    static constexpr qint64 kMinimumPartSize = 5 * 1024 * 1024;

    enum ReadResult { Read = 0, IndexOutOfRange = 1, CannotOpen = 2 };

    // The file size is read once, here.
    FilePartReader(QString path, qint64 partSize);

    qint64 PartSize() const { return m_partSize; }
    int PartCount() const { return m_partCount; }
    qint64 FileSize() const { return m_fileSize; }
    qint64 PartOffset(int index) const { return qint64(index) * m_partSize; }
    qint64 PartLength(int index) const;

    // Resizes the buffer to the part's length and fills it; the file is opened and closed here.
    ReadResult ReadPart(int index, QByteArray& buffer) const;
    // The raw 16-byte MD5 of the part; empty when it cannot be read or the index is out of range.
    QByteArray GetPartMd5(int index) const;
    // The raw 16-byte MD5 over the concatenated part MD5s; empty when a part cannot be read.
    QByteArray GetMultipartMd5() const;
    // hex(GetMultipartMd5()) + "-" + the part count; empty when a part cannot be read.
    QString MultipartMd5Text() const;

private:
    QString m_path;
    qint64 m_partSize = kMinimumPartSize;
    qint64 m_fileSize = 0;
    int m_partCount = 0;
};
