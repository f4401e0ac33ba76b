#include "BackService/AsrBackService/RecordingSalvage.h"

#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/AsrBackService/WaveFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr int kSampleRate = 16000;
constexpr qint64 kHeaderBytes = WaveFile::kHeaderBytes;
constexpr qint64 kSampleBytes = kBitsPerSample / 8 * kChannels;
constexpr qint64 kMaxDataBytes = 0xFFFFFFFFLL - 36;

// Whole samples of PCM behind the header; 0 for a missing or header-only file.
qint64 AudioBytes(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() <= kHeaderBytes)
        return 0;
    return (info.size() - kHeaderBytes) / kSampleBytes * kSampleBytes;
}

// Sets the file to a header for dataBytes followed by that much PCM: the samples already there
// stay, a part sample is cut and missing bytes become silence. The file is made when missing.
bool WriteChannel(const QString& path, qint64 dataBytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        *error = QString("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray header =
        WaveFile::Header(quint32(qMin(dataBytes, kMaxDataBytes)), kBitsPerSample, kChannels, kSampleRate);
    if (!file.resize(kHeaderBytes + dataBytes) || !file.seek(0) || file.write(header) != header.size() ||
        !file.flush()) {
        *error = QString("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void RemoveHeaderOnly(const QString& path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile() && info.size() <= kHeaderBytes)
        QFile::remove(path);
}

} // namespace

SalvageOutcome RepairInterruptedChannels(AsrModels::AsrRecordingInfo& record, QString* error)
{
    QString why;
    const auto failed = [&](SalvageOutcome outcome) {
        if (error)
            *error = why;
        return outcome;
    };
    if (record.RecordingMode == AsrModels::VoiceMemo) {
        const qint64 up = AudioBytes(record.UpPath);
        if (up == 0) {
            RemoveHeaderOnly(record.UpPath);
            return SalvageOutcome::NoAudio;
        }
        return WriteChannel(record.UpPath, up, &why) ? SalvageOutcome::Ready : failed(SalvageOutcome::Failed);
    }
    if (record.RecordingMode != AsrModels::Meeting) {
        why = QString("unknown recording mode %1").arg(record.RecordingMode);
        return failed(SalvageOutcome::UnknownMode);
    }
    const qint64 up = AudioBytes(record.UpPath);
    const qint64 down = AudioBytes(record.DownPath);
    if (up == 0 && down == 0) {
        RemoveHeaderOnly(record.UpPath);
        RemoveHeaderOnly(record.DownPath);
        return SalvageOutcome::NoAudio;
    }
    // A channel the record does not name is made beside the one that holds the audio.
    const QString folder = QFileInfo(up > 0 ? record.UpPath : record.DownPath).absolutePath();
    if (record.UpPath.isEmpty())
        record.UpPath = folder + "/" + CreateUpperUuid();
    if (record.DownPath.isEmpty())
        record.DownPath = folder + "/" + CreateUpperUuid();
    const qint64 length = qMax(up, down);
    // The down channel first, then the up channel, as the recording writes them.
    if (!WriteChannel(record.DownPath, length, &why) || !WriteChannel(record.UpPath, length, &why))
        return failed(SalvageOutcome::Failed);
    return SalvageOutcome::Ready;
}
