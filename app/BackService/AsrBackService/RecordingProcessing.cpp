/*
 * Mixes a recording's channels, packs them into an archive and only then deletes them.
 * ProcessRecordingFiles runs WriteMix, then PackChannels; both build their product under a ".part"
 * name and rename it over the final path, so that no half-written product stands there. The helper
 * names derive from MixPath and ZipPath alone, which lets RemoveProcessingLeftovers find the
 * remains of an attempt without any stored state. PadChannels stands apart: it works on channels
 * still open for writing.
 */
#include "BackService/AsrBackService/RecordingProcessing.h"

#include "BackService/AsrBackService/WaveFile.h"

#include <quazip5/JlCompress.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <unistd.h>

namespace {

// Must stay even: the mixing loop reads and writes two bytes at each step.
constexpr int kMixBlockBytes = 1024;
constexpr qint16 kMaxSample = 32767;

// Fills the buffer from the device as far as it goes; the bytes read.
qint64 ReadBlock(QIODevice& device, char* buffer, qint64 size)
{
    qint64 total = 0;
    // One read may return less than was asked for; without the loop a short read would shift one
    // channel against the other in the mix.
    while (total < size) {
        const qint64 read = device.read(buffer + total, size - total);
        if (read <= 0)
            break;
        total += read;
    }
    return total;
}

// Replaces the target at once (rename(2)); QFile::rename refuses an existing target.
bool RenameOver(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString Aside(const QString& path)
{
    return path + QStringLiteral(".part");
}

// A hard link where the file system allows one, else a copy.
bool LinkOrCopy(const QString& from, const QString& to)
{
    // Neither link() nor QFile::copy replaces an existing file, so an entry left in the folder
    // under the same name makes this fail.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

} // namespace

// The channels' headers are skipped, not read: both devices must be open, seekable and hold 16-bit
// mono PCM at 16000 Hz, the format the mix is given.
int MixWaveFiles(const QString& mixPath, QIODevice& down, QIODevice& up)
{
    down.seek(WaveFile::kHeaderBytes);
    up.seek(WaveFile::kHeaderBytes);
    WaveFile mix(16, 1, 16000);
    // Create can fail with only an error text set and error() still NoError. That value is 0,
    // which callers take as success, so another code replaces it.
    if (!mix.Create(mixPath))
        return mix.error() == QFileDevice::NoError ? int(QFileDevice::OpenError) : int(mix.error());
    char first[kMixBlockBytes];
    char second[kMixBlockBytes];
    char out[kMixBlockBytes];
    for (;;) {
        // Cleared for each block, so that a channel that has ended or comes up short adds silence
        // instead of samples from the block before.
        memset(first, 0, sizeof(first));
        memset(second, 0, sizeof(second));
        const qint64 countA = ReadBlock(down, first, kMixBlockBytes);
        const qint64 countB = ReadBlock(up, second, kMixBlockBytes);
        if (countA <= 0 && countB <= 0)
            break;
        for (int i = 0; i < kMixBlockBytes; i += 2) {
            const int sum = int(qFromLittleEndian<qint16>(first + i)) + int(qFromLittleEndian<qint16>(second + i));
            // Without the clamp a loud sum would wrap round: 30000 + 10000 = 40000 becomes 32767,
            // not -25536.
            qToLittleEndian(qint16(qBound(-int(kMaxSample), sum, int(kMaxSample))), out + i);
        }
        // The larger count keeps the tail of the longer channel: 1024 and 300 bytes read give 1024
        // bytes of mix. fromRawData does not copy, so out must stay unchanged until the call
        // returns.
        if (!mix.AppendPcm(QByteArray::fromRawData(out, int(qMax(countA, countB))))) {
            const int error = mix.error() == QFileDevice::NoError ? int(QFileDevice::WriteError) : int(mix.error());
            mix.Finalise();
            return error;
        }
    }
    return mix.Finalise() ? 0 : int(QFileDevice::WriteError);
}

// Both sizes are read once, so nothing may append to either channel meanwhile. With 96000 bytes up
// and 64000 down, the down channel gets 32000 zero bytes.
bool PadChannels(WaveFile& up, WaveFile& down)
{
    const qint64 upBytes = up.DataBytes();
    const qint64 downBytes = down.DataBytes();
    if (upBytes < downBytes)
        return up.AppendSilence(downBytes - upBytes);
    if (downBytes < upBytes)
        return down.AppendSilence(upBytes - downBytes);
    return true;
}

// The folder must serve this packing alone: whatever lies in it goes into the archive, and it is
// deleted with its contents on success and failure alike, once it could be created.
bool PackChannels(const AsrModels::AsrAudioInfo& info, const QString& temporaryFolder, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QDir folder(temporaryFolder);
    if (!QDir().mkpath(folder.absolutePath()) || !QFileInfo(folder.absolutePath()).isDir())
        return fail("cannot create the folder " + folder.absolutePath());
    const bool meeting = info.RecordingMode == AsrModels::Meeting;
    QStringList channels{info.UpPath};
    QStringList entries{"up.wav"};
    if (meeting) {
        channels.append(info.DownPath);
        entries.append("down.wav");
    }
    bool packed = true;
    QString why;
    for (int i = 0; i < channels.size() && packed; ++i) {
        if (!LinkOrCopy(channels.at(i), folder.filePath(entries.at(i)))) {
            packed = false;
            why = "cannot place " + channels.at(i) + " in " + folder.absolutePath();
        }
    }
    const QString partial = Aside(info.ZipPath);
    if (packed) {
        // An archive left aside by an earlier attempt is dropped before a new one is written to
        // the same name.
        QFile::remove(partial);
        if (!JlCompress::compressDir(partial, folder.absolutePath(), true)) {
            packed = false;
            why = "cannot write the archive " + partial;
        }
    }
    if (packed) {
        if (!RenameOver(partial, info.ZipPath)) {
            packed = false;
            why = "cannot rename the archive to " + info.ZipPath;
        }
    }
    // Removing a hard link takes away only that name; the channel's data stays reachable under its
    // own path.
    folder.removeRecursively();
    if (!packed) {
        QFile::remove(partial);
        return fail(why);
    }
    // Reached only with the archive in place under ZipPath. The result of a removal is not
    // checked, so a channel that cannot be deleted does not turn the packing into a failure.
    for (const QString& channel : channels)
        QFile::remove(channel);
    return true;
}

namespace {

// Needs a non-null error, unlike the public functions; ProcessRecordingFiles passes its own
// string.
bool WriteMix(const AsrModels::AsrAudioInfo& info, QString* error)
{
    if (info.RecordingMode == AsrModels::VoiceMemo) {
        // Copied aside and renamed, so that a failed copy leaves nothing at MixPath.
        const QString partial = Aside(info.MixPath);
        // QFile::copy refuses an existing target, so a partial file from an earlier attempt has to
        // go first.
        QFile::remove(partial);
        if (!QFile::copy(info.UpPath, partial) || !RenameOver(partial, info.MixPath)) {
            QFile::remove(partial);
            *error = "Unable to save recording file " + info.MixPath;
            return false;
        }
        return true;
    }
    if (info.RecordingMode != AsrModels::Meeting) {
        *error = "unknown recording mode " + QString::number(info.RecordingMode);
        return false;
    }
    QFile down(info.DownPath);
    QFile up(info.UpPath);
    const bool downOpen = down.open(QIODevice::ReadOnly);
    const bool upOpen = up.open(QIODevice::ReadOnly);
    // Both opens are tried before this test, so that the message can give the reason for either
    // channel or for both.
    if (!downOpen || !upOpen) {
        *error = QString("Cannot open recording file ,WaveFileDown:%1,WaveFileUp:%2")
                     .arg(downOpen ? QString() : down.errorString(), upOpen ? QString() : up.errorString());
        return false;
    }
    // Written aside: a mix cut short never stands under the recording's name.
    const QString partial = Aside(info.MixPath);
    const int code = MixWaveFiles(partial, down, up);
    if (code != 0) {
        QFile::remove(partial);
        *error = "Unable to save recording file ,code:" + QString::number(code);
        return false;
    }
    if (!RenameOver(partial, info.MixPath)) {
        QFile::remove(partial);
        *error = "Unable to save recording file " + info.MixPath;
        return false;
    }
    return true;
}

} // namespace

bool ProcessRecordingFiles(const AsrModels::AsrAudioInfo& info, const QString& temporaryFolder, QString* error)
{
    QString why;
    if (!WriteMix(info, &why)) {
        if (error)
            *error = why;
        return false;
    }
    if (!PackChannels(info, temporaryFolder, &why)) {
        // PackChannels fails only before it removes channels, so the mix can be made again from
        // them; without this a mix would stand with no archive to match.
        QFile::remove(info.MixPath);
        if (error)
            *error = why;
        return false;
    }
    return true;
}

QString PackingFolder(const AsrModels::AsrAudioInfo& info)
{
    return info.ZipPath + QStringLiteral(".tmp/");
}

bool ProcessedFilesComplete(const AsrModels::AsrAudioInfo& info)
{
    return !info.MixPath.isEmpty() && !info.ZipPath.isEmpty() && QFileInfo(info.MixPath).isFile() &&
           QFileInfo(info.ZipPath).isFile();
}

void RemoveProcessingLeftovers(const AsrModels::AsrAudioInfo& info)
{
    if (!info.MixPath.isEmpty())
        QFile::remove(Aside(info.MixPath));
    // With an empty ZipPath the names below would be a bare ".part" and ".tmp/", relative to the
    // working directory, and would delete things that belong to no recording.
    if (info.ZipPath.isEmpty())
        return;
    QFile::remove(Aside(info.ZipPath));
    QDir(PackingFolder(info)).removeRecursively();
}
