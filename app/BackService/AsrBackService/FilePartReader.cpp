/*
 * Cuts a file into parts by arithmetic on the size read in the constructor, then reads or hashes
 * single parts on request. Each read opens the file anew, so no handle is shared between calls.
 * The multipart checksum is built from the part hashes, and one unreadable part empties the whole
 * result.
 */
#include "BackService/AsrBackService/FilePartReader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// Hashing reads in pieces of this size, so memory stays flat whatever the part size.
constexpr qint64 kHashChunkBytes = 1024 * 1024;

} // namespace

FilePartReader::FilePartReader(QString path, qint64 partSize)
    : m_path(std::move(path)), m_partSize(std::max(partSize, kMinimumPartSize))
{
    const QFileInfo info(m_path);
    m_fileSize = info.exists() ? std::max<qint64>(info.size(), 0) : 0;
    // Rounds down, leaving the remainder to the last part: 12 MiB at 5 MiB gives 2 parts, of 5 and
    // 7 MiB. 3 MiB gives 0, raised to 1. An empty file keeps 0 parts.
    const qint64 count = m_fileSize / m_partSize;
    if (m_fileSize > 0)
        m_partCount = int(std::clamp<qint64>(count, 1, std::numeric_limits<int>::max()));
}

qint64 FilePartReader::PartLength(int index) const
{
    if (index < 0 || index >= m_partCount)
        return 0;
    if (index == m_partCount - 1)
        return m_fileSize - PartOffset(index);
    return m_partSize;
}

FilePartReader::ReadResult FilePartReader::ReadPart(int index, QByteArray& buffer) const
{
    if (index < 0 || index >= m_partCount)
        return IndexOutOfRange;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(PartOffset(index)))
        return CannotOpen;
    const qint64 length = PartLength(index);
    buffer.resize(int(std::min<qint64>(length, std::numeric_limits<int>::max())));
    qint64 done = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the buffer is full.
    while (done < buffer.size()) {
        const qint64 got = file.read(buffer.data() + done, buffer.size() - done);
        // Zero means the file has become shorter since its size was taken; without this exit the
        // loop would never end.
        if (got <= 0)
            return CannotOpen;
        done += got;
    }
    return Read;
}

QByteArray FilePartReader::GetPartMd5(int index) const
{
    if (index < 0 || index >= m_partCount)
        return QByteArray();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(PartOffset(index)))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray chunk(int(kHashChunkBytes), Qt::Uninitialized);
    qint64 left = PartLength(index);
    while (left > 0) {
        const qint64 got = file.read(chunk.data(), std::min(left, kHashChunkBytes));
        if (got <= 0)
            return QByteArray();
        hash.addData(chunk.constData(), int(got));
        left -= got;
    }
    return hash.result();
}

QByteArray FilePartReader::GetMultipartMd5() const
{
    // Holds raw digests of 16 bytes, not their hex text, which would give another checksum.
    QByteArray digests;
    digests.reserve(m_partCount * 16);
    for (int index = 0; index < m_partCount; ++index) {
        const QByteArray digest = GetPartMd5(index);
        if (digest.isEmpty())
            return QByteArray();
        digests.append(digest);
    }
    return QCryptographicHash::hash(digests, QCryptographicHash::Md5);
}

QString FilePartReader::MultipartMd5Text() const
{
    const QByteArray digest = GetMultipartMd5();
    if (digest.isEmpty())
        return QString();
    // The 12 MiB file above ends in "-2".
    return QString::fromLatin1(digest.toHex()) + QLatin1Char('-') + QString::number(m_partCount);
}
