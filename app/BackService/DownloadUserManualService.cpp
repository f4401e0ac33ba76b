/*
 * Runs a compare, download, check and rename cycle on the service thread. Each step derives the
 * names afresh from the product code and the UI language, asks the storage for the ETag, and then
 * ends, renames a finished temporary file or downloads a new one. The temporary file must pass a
 * PDF check before its rename, and a second comparison decides whether success is signalled. The
 * mutex guards the product code, which the owner may set while a step runs.
 */
#include "BackService/DownloadUserManualService.h"

#include "BackService/AsrBackService/FileMd5.h"
#include "BackService/TransferWatch.h"
#include "Common/AppTables.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/HttpClient.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Letters, digits, "-" and "_" only: such a text can neither leave the folder nor change the URL.
bool IsNamePart(const QString& text)
{
    // Anchored at both ends: "$" alone would also match before a final line break.
    static const QRegularExpression allowed(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    return allowed.match(text).hasMatch();
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    // The default logger can be null, for instance after spdlog::shutdown(); the message is then
    // dropped.
    if (auto logger = spdlog::default_logger())
        logger->error(format, std::forward<Args>(args)...);
}

// True when the ETag names the file's MD5 (a file that cannot be read matches nothing).
bool MatchesETag(const QString& path, const QString& etag)
{
    const QString md5 = GetFileMd5(path);
    // HTTP writes an ETag in quotation marks, so the hash is searched for within it. The empty
    // check comes first because every string contains the empty one, and an unreadable file would
    // otherwise match.
    return !md5.isEmpty() && etag.contains(md5);
}

} // namespace

DownloadUserManualService::DownloadUserManualService(QObject* parent) : BackServiceBase(parent)
{
    SetInterval(10);
}

DownloadUserManualService::~DownloadUserManualService()
{
    StopAndWait();
}

void DownloadUserManualService::SetProductCode(const QString& productCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_productCode = productCode;
}

QString DownloadUserManualService::ProductCode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_productCode;
}

QString DownloadUserManualService::GetFileName() const
{
    const QString productCode = ProductCode();
    const QString language = AppConfig::GetLanguage().replace(QLatin1Char('-'), QLatin1Char('_'));
    if (!IsNamePart(productCode) || !IsNamePart(language))
        return QString();
    // Product code AB1 and language en-US give UM_AB1_en_US.pdf. The parts checked above are the
    // same local copies used here, so a SetProductCode in between cannot bring in an unchecked
    // text.
    return QStringLiteral("UM_") + productCode + QLatin1Char('_') + language + QStringLiteral(".pdf");
}

QString DownloadUserManualService::GetLocalFilePath() const
{
    const QString fileName = GetFileName();
    if (fileName.isEmpty())
        return QString();
    return DataPath::GetUserManualPath() + QLatin1Char('/') + fileName;
}

QString DownloadUserManualService::GetRemoteBaseUrl() const
{
    return AppTables::ObjectStorageBaseUrl() + AppConfig::GetAppEnvironment().toLower() + QStringLiteral("/help/um/");
}

QString DownloadUserManualService::TemporaryFilePath() const
{
    const QString local = GetLocalFilePath();
    return local.isEmpty() ? QString() : local + QStringLiteral(".tmp");
}

QString DownloadUserManualService::RemoteUrl() const
{
    const QString fileName = GetFileName();
    return fileName.isEmpty() ? QString() : GetRemoteBaseUrl() + fileName;
}

int DownloadUserManualService::CompareWithRemote()
{
    const QString local = GetLocalFilePath();
    // Without a local manual the answer needs no request, and a temporary file left from before is
    // not looked at.
    if (local.isEmpty() || !QFileInfo::exists(local))
        return DownloadNeeded;
    HttpClient client;
    // Declared after the client so that it is destroyed first, as it keeps a reference to it. The
    // limit 0 leaves only a service stop as its reason to abort the HEAD request.
    TransferWatch watch(client, [this] { return IsStopped(); }, 0);
    const HttpHeadResult head = client.Head(RemoteUrl());
    if (head.code != 200)
        return RemoteUnreachable;
    const QString etag = head.ETag();
    if (MatchesETag(local, etag))
        return LocalCurrent;
    const QString temporary = TemporaryFilePath();
    if (QFileInfo::exists(temporary) && MatchesETag(temporary, etag))
        return TemporaryCurrent;
    return DownloadNeeded;
}

bool DownloadUserManualService::IsWholePdf(const QString& path, qint64 announcedBytes)
{
    static const QByteArray header("%PDF-");
    static const QByteArray trailer("%%EOF");
    constexpr qint64 kTrailerWindow = 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if ((announcedBytes >= 0 && size != announcedBytes) || size < header.size() + trailer.size())
        return false;
    if (file.read(header.size()) != header)
        return false;
    // A file of 3000 bytes is read from offset 1976, one of 500 bytes from offset 0; without the
    // minimum the second offset would be negative and the seek would fail.
    const qint64 tail = std::min(size, kTrailerWindow);
    return file.seek(size - tail) && file.read(tail).contains(trailer);
}

bool DownloadUserManualService::DownloadToTemporary(int idleLimitMs, int& resultCode)
{
    const QString temporary = TemporaryFilePath();
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LogError("user manual: cannot create {}: {}", temporary.toStdString(),
                 file.errorString().toStdString());
        return false;
    }
    HttpClient client;
    TransferWatch watch(client, [this] { return IsStopped(); }, idleLimitMs);
    // Stays -1 when no progress call comes; IsWholePdf then skips the comparison with the
    // announced size.
    qint64 announcedBytes = -1;
    const HttpResult result = client.Download(RemoteUrl(), &file, [this, &watch, &announcedBytes](qint64, qint64 total) {
        watch.Moved();
        announcedBytes = total;
        return !IsStopped();
    });
    resultCode = result.code;
    // The data is forced to disk before the rename that may follow, lest a power loss leave the
    // manual's name on a file whose contents were not yet written.
    if (file.flush())
        ::fsync(file.handle());
    file.close();
    if (resultCode == 200 && !IsWholePdf(temporary, announcedBytes)) {
        LogError("user manual: the download of {} is not a whole PDF ({} bytes, {} announced); not used",
                 GetFileName().toStdString(), QFileInfo(temporary).size(), announcedBytes);
        QFile::remove(temporary);
        resultCode = kNotWholePdf;
    }
    // True says only that the file could be created; the caller must read resultCode for the
    // transfer itself. The partial file of a failed transfer is still there and is left to the
    // caller or the next attempt to remove.
    return true;
}

bool DownloadUserManualService::MoveTemporaryIntoPlace()
{
    const QString temporary = TemporaryFilePath();
    const QString local = GetLocalFilePath();
    // The file may stem from an earlier run whose announced size is no longer known, hence -1.
    if (!IsWholePdf(temporary, -1)) {
        LogError("user manual: {} is not a whole PDF; not used", temporary.toStdString());
        QFile::remove(temporary);
        return false;
    }
    // rename(2) replaces the manual at once; QFile::rename would refuse an existing target.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(local).constData()) != 0) {
        LogError("user manual: cannot rename {} to {}: {}", temporary.toStdString(),
                 local.toStdString(), std::strerror(errno));
        return false;
    }
    return true;
}

bool DownloadUserManualService::DoService()
{
    // Keeps the service alive, so that a product code set later is picked up by a following step.
    if (GetFileName().isEmpty())
        return true;
    const int comparison = CompareWithRemote();
    if (comparison == RemoteUnreachable)
        return true;
    // Current at the first look: the service ends without emitting DownloadFinished.
    if (comparison == LocalCurrent)
        return false;
    if (comparison == TemporaryCurrent) {
        MoveTemporaryIntoPlace();
    } else {
        int code = 0;
        if (DownloadToTemporary(0, code) && code == 200)
            MoveTemporaryIntoPlace();
    }
    // Asks the storage again instead of relying on the results above: a failed download or rename,
    // or an object replaced meanwhile, gives another answer and leads to a new step after the
    // interval.
    if (CompareWithRemote() == LocalCurrent) {
        emit DownloadFinished();
        return false;
    }
    return true;
}
