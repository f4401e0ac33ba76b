/*
 * Finds names that do not take another file's place and derives a duration from a file's size. The
 * two path functions answer with an empty string on failure, so a caller must test the result
 * before using it as a path.
 */
#include "BackService/AsrBackService/RecordingFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr int kMaxUniqueSuffix = 32767;
constexpr qint64 kWaveHeaderBytes = 44;

} // namespace

QString CreateUpperUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString MakeUniqueFilePath(const QString& path)
{
    const QFileInfo info(path);
    // For a dangling link exists() is false, yet its name is taken, so isSymLink() is tested as
    // well.
    if (!info.exists() && !info.isSymLink())
        return path;
    const QString folder = info.absolutePath();
    const QString base = info.baseName();
    const QString suffix = info.completeSuffix();
    for (int i = 1; i <= kMaxUniqueSuffix; ++i) {
        QString candidate = folder + "/" + base + " (" + QString::number(i) + ")";
        if (!suffix.isEmpty())
            candidate += "." + suffix;
        const QFileInfo candidateInfo(candidate);
        if (!candidateInfo.exists() && !candidateInfo.isSymLink())
            return candidate;
    }
    return QString();
}

QString KeepUnreadableFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QString();
    QString aside = path + QStringLiteral(".unreadable");
    for (int i = 1; QFileInfo::exists(aside) && i <= kMaxUniqueSuffix; ++i)
        aside = path + QStringLiteral(".unreadable-") + QString::number(i);
    // With every name taken, aside still exists here; QFile::rename refuses it and the answer is
    // empty.
    return QFile::rename(path, aside) ? aside : QString();
}

std::mutex& RecordingNamesLock()
{
    static std::mutex lock;
    return lock;
}

qint64 GetWaveDuration(qint64 sizeBytes, int sampleRate, int bitsPerSample, int channels)
{
    const qint64 bytesPerSecond = qint64(sampleRate) * bitsPerSample * channels / 8;
    if (bytesPerSecond <= 0 || sizeBytes <= kWaveHeaderBytes)
        return 0;
    // At 16000 Hz, 16 bits and one channel a second is 32000 bytes: a file of 80044 bytes gives
    // 80000 / 32000 = 2, so 2000, and the half second is dropped.
    return (sizeBytes - kWaveHeaderBytes) / bytesPerSecond * 1000;
}
