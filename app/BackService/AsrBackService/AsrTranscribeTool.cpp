/*
 * Runs one recording's transcription as a chain of resumable steps. InitTranscribe measures the
 * archive and obtains an order with upload addresses; the thread then uploads, completes the
 * upload, starts the transcription and polls until the transcript is stored. The steps mark their
 * progress in m_state, and SaveTranscribeInfo keeps it for the owner, so a job built from a saved
 * state skips what is done. netErrorRetryFunc repeats network errors, while other failures end the
 * chain. Stop wakes the waits and turns later saves off.
 */
#include "BackService/AsrBackService/AsrTranscribeTool.h"

#include "BackService/AsrBackService/AsrAudioInfoConfig.h"
#include "BackService/AsrBackService/AsrResultConfig.h"
#include "BackService/AsrBackService/FileMd5.h"
#include "BackService/AsrBackService/FilePartReader.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "BackService/UserConfig.h"
#include "Common/DurationText.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/AsrWebApi.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <limits>

using namespace AsrModels;

namespace {

// Retries count down from 2147483647, so in practice a step with this limit repeats until the
// network returns or the job is stopped.
constexpr int kUnlimited = std::numeric_limits<int>::max();
constexpr int kPrepareAttempts = 3;

// Guards the waits, which all jobs share; readers take a copy and hold the lock no longer.
std::mutex g_waitsLock;
AsrTranscribeTool::Waits g_waits;

std::string Text(const QString& text)
{
    return text.toStdString();
}

// Error texts of a transfer may quote the address; its query is the signature.
QString WithoutQueries(QString text)
{
    // The group keeps the address up to its question mark; the rest up to the next white space is
    // dropped, and the text after it stays.
    static const QRegularExpression query(QStringLiteral("(https?://[^\\s?]*)\\?\\S*"));
    return text.replace(query, QStringLiteral("\\1"));
}

enum class TransferFault { Network, SignIn, Refused };

// What a failed exchange's code (the client's code: QNetworkReply's error number for an HTTP
// error status) says. Only the service's answers refuse: HTTP 400, 403, 404, 405, 409, 410 and
// the other 4xx; 401 asks for a new sign-in; everything else (no connection, a proxy, a time-out,
// 5xx, an unreadable reply) is the transfer's and is tried again.
TransferFault ClassifyTransfer(qint64 code)
{
    switch (code) {
    case QNetworkReply::AuthenticationRequiredError:
        return TransferFault::SignIn;
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return TransferFault::Refused;
    default:
        return TransferFault::Network;
    }
}

bool IsHttps(const QString& url)
{
    // Strict parsing rejects malformed addresses instead of repairing them. QUrl lower-cases the
    // scheme, so an upper-case one passes as well.
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty();
}

} // namespace

void AsrModels::RegisterAsrTranscribeResult()
{
    // A local static is initialised once, even when several jobs are built on different threads at
    // the same time.
    static const bool registered = [] {
        qRegisterMetaType<AsrModels::AsrTranscribeResult>("AsrTranscribeResult");
        qRegisterMetaType<AsrModels::AsrTranscribeResult>("AsrModels::AsrTranscribeResult");
        return true;
    }();
    Q_UNUSED(registered);
}

void AsrTranscribeTool::SetWaits(const Waits& waits)
{
    std::lock_guard<std::mutex> lock(g_waitsLock);
    g_waits = waits;
}

AsrTranscribeTool::Waits AsrTranscribeTool::CurrentWaits()
{
    std::lock_guard<std::mutex> lock(g_waitsLock);
    return g_waits;
}

// For a new job: the state stays empty until InitTranscribe fills it. The owner is fixed here, so
// later saves go to this user even if someone else signs in meanwhile.
AsrTranscribeTool::AsrTranscribeTool(const AsrAudioInfo& recording, const QString& language,
                                     QObject* parent)
    : QThread(parent), m_recording(recording), m_language(language),
      m_owner(UserConfig::GetUserInfo()), m_logger(HXLog::CreateLogger("AsrTranscribe"))
{
    RegisterAsrTranscribeResult();
}

// For a resumed job: the language comes from the saved state. Start the thread without
// InitTranscribe, which would replace that state with an empty one.
AsrTranscribeTool::AsrTranscribeTool(const AsrAudioInfo& recording, const AsrTranscribeInfo& state,
                                     QObject* parent)
    : QThread(parent), m_recording(recording), m_language(state.Language), m_state(state),
      m_owner(UserConfig::GetUserInfo()), m_logger(HXLog::CreateLogger("AsrTranscribe"))
{
    RegisterAsrTranscribeResult();
}

AsrTranscribeTool::~AsrTranscribeTool()
{
    // A QThread must not be destroyed while it runs, so the destructor asks the job to stop and
    // blocks until run has returned.
    Stop();
    wait();
}

void AsrTranscribeTool::Stop()
{
    {
        // The flag changes under the lock, so a waiter that has just tested it cannot miss the
        // notification and sleep on.
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_stop = true;
    }
    m_waitCondition.notify_all();
}

void AsrTranscribeTool::ClearStop()
{
    std::lock_guard<std::mutex> lock(m_waitLock);
    m_stop = false;
}

// Returns true only when the time has passed without a stop. It sleeps in slices: 120 ms with a
// slice of 50 gives 50, 50 and 20. The slice is at least 1, or the loop would not advance; zero or
// negative times return at once.
bool AsrTranscribeTool::Wait(int milliseconds)
{
    const int slice = std::max(1, CurrentWaits().sliceMs);
    int left = std::max(0, milliseconds);
    std::unique_lock<std::mutex> lock(m_waitLock);
    while (left > 0) {
        if (m_stop)
            return false;
        const int step = std::min(slice, left);
        m_waitCondition.wait_for(lock, std::chrono::milliseconds(step), [this] { return m_stop.load(); });
        left -= step;
    }
    return !m_stop;
}

// The signals are emitted on the worker thread, while this object lives in its creator's thread;
// receivers there get them queued. TranscribeFinished follows each outcome, a stop included.
void AsrTranscribeTool::run()
{
    emit TranscribeStart();
    const AsrTranscribeResult result = Transcribe();
    LogAsrInfo();
    HXLOG_INFO(m_logger, "transcription ended with result {}", int(result));
    emit TranscribeFinished(result);
}

AsrTranscribeResult AsrTranscribeTool::netErrorRetryFunc(const std::function<AsrTranscribeResult()>& step,
                                                         int retries, int waitMs)
{
    for (;;) {
        if (m_stop)
            return Stopped;
        const AsrTranscribeResult result = step();
        // Tested again after the step, because a stop during a call can surface as some other
        // failure. A stop wins even over Success, though what the step has already saved stays.
        if (m_stop)
            return Stopped;
        if (result != NetworkError)
            return result;
        // With 3 attempts the step runs three times: the count goes to 2, 1 and 0, and
        // NetworkError is returned after the third wait.
        --retries;
        if (!Wait(waitMs))
            return Stopped;
        HXLOG_ERROR(m_logger, "network error, the call is repeated ({} attempts left)", retries);
        if (retries <= 0)
            return NetworkError;
    }
}

AsrTranscribeResult AsrTranscribeTool::LogErrorResponse(const BaseHttpResponse& response)
{
    if (response.res_code == 1)
        return Failed;
    HXLOG_ERROR(m_logger, "code:{0},message:{1}", response.res_code, Text(WithoutQueries(response.message)));
    // Negative codes are transfer errors with the sign turned: -204 is QNetworkReply's
    // AuthenticationRequiredError and gives LoginExpired, while -4, a time-out, gives NetworkError
    // and so is repeated.
    if (response.res_code < 0) {
        switch (ClassifyTransfer(-response.res_code)) {
        case TransferFault::SignIn:
            return LoginExpired;
        case TransferFault::Refused:
            return Refused;
        case TransferFault::Network:
            break;
        }
        return NetworkError;
    }
    // Codes from here on are the service's own. These two ask for a new sign-in; the rest, 0
    // included, count as refusals and are not repeated.
    if (response.res_code == 401 || response.res_code == 1005)
        return LoginExpired;
    return Refused;
}

// Tests the sign-in before the state is replaced, so a refused call leaves the old state alone.
// The new state carries the recording's Id, by which later saves find it.
AsrTranscribeResult AsrTranscribeTool::InitTranscribeConfig()
{
    if (!UserConfig::IsLoggedIn()) {
        HXLOG_ERROR(m_logger, "nobody is signed in: initialising the transcription configuration failed");
        return LoginExpired;
    }
    m_state = AsrTranscribeInfo();
    m_state.AsrAudioInfoId = m_recording.Id;
    m_state.Language = m_language;
    SaveTranscribeInfo();
    return Success;
}

void AsrTranscribeTool::SaveTranscribeInfo()
{
    // After a stop the stored state stays as last written, so status changes made while the job
    // winds down do not reach it.
    if (m_stop)
        return;
    UserConfig::UpdateAsrTranscribeInfoOf(m_owner, m_state);
}

void AsrTranscribeTool::LogAsrInfo()
{
    HXLOG_INFO(m_logger, "{}", std::string(139, '-'));
    if (m_state.AsrID.isEmpty())
        HXLOG_INFO(m_logger, "name:{0},audioid:{1}", Text(m_recording.Name), Text(m_state.AsrAudioInfoId));
    else
        HXLOG_INFO(m_logger, "name:{0},audioid:{1},asrid:{2}", Text(m_recording.Name),
                   Text(m_state.AsrAudioInfoId), Text(m_state.AsrID));
}

// Prepares a new job in the caller's thread and blocks it during the web calls and their waits.
// The order is fixed: the size limits decide how the file is measured, and its MD5 and part count
// go into the request for addresses.
AsrTranscribeResult AsrTranscribeTool::InitTranscribe()
{
    // Only the preparation clears an earlier stop. As run does not, a Stop between preparation and
    // start still ends the job.
    ClearStop();
    HXLOG_INFO(m_logger, "initialising the transcription of {}", Text(m_recording.Name));
    AsrTranscribeResult result = InitTranscribeConfig();
    if (result != Success)
        return result;
    if (AsrWebApi::GetInstance()->UserToken().isEmpty()) {
        LogAsrInfo();
        HXLOG_INFO(m_logger, "the user token is empty");
        return LoginExpired;
    }
    const int waitMs = CurrentWaits().prepareRetryMs;
    result = netErrorRetryFunc([this] { return Step0_GetUploadConfig(); }, kPrepareAttempts, waitMs);
    if (result != Success)
        return result;
    // Runs once without retries, since its failures concern the local file and not the network.
    result = InitFileConfig();
    if (result != Success)
        return result;
    return netErrorRetryFunc([this] { return Step1_GetPresignUrl(); }, kPrepareAttempts, waitMs);
}

AsrTranscribeResult AsrTranscribeTool::Step0_GetUploadConfig()
{
    // A marker of 1 makes a repeated call return without asking again; the later steps use the
    // same pattern.
    if (m_state.Step0_MultipartStatus == 1)
        return Success;
    HXLOG_INFO(m_logger, "fetching the upload configuration of {} ({})", Text(m_recording.Id),
               Text(m_recording.Name));
    const AsrGetUploadConfigResponse reply = AsrWebApi::GetInstance()->GetUploadConfig();
    LogAsrInfo();
    if (reply.res_code != 1) {
        HXLOG_ERROR(m_logger, "fetching the upload configuration failed");
        return LogErrorResponse(reply);
    }
    m_state.Step0_MultipartStatus = 1;
    // The service gives both sizes in units of 1048576 bytes: a part_size of 5 becomes 5242880
    // bytes.
    m_state.PartSize = reply.part_size * 1048576;
    m_state.MultipartMinSize = reply.size * 1048576;
    SaveTranscribeInfo();
    return Success;
}

// Decides between single and multipart upload and takes the checksum that identifies the file from
// here on. The state is changed only after everything has succeeded.
AsrTranscribeResult AsrTranscribeTool::InitFileConfig()
{
    const QString& path = m_recording.ZipPath;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        HXLOG_ERROR(m_logger, "upload file not found: {}", Text(path));
        return FileMissing;
    }
    qint64 size = 0;
    {
        QFile file(path);
        // Opening the file tells one that exists but cannot be read from a missing one, before any
        // checksum is tried.
        if (!file.open(QIODevice::ReadOnly)) {
            HXLOG_ERROR(m_logger, "upload file cannot be opened: {}", Text(path));
            return FileUnreadable;
        }
        size = file.size();
    }
    bool multipart = false;
    int parts = 1;
    QString md5;
    // A file of exactly the minimum size goes up in parts; one byte less and it is sent whole.
    if (size < m_state.MultipartMinSize) {
        md5 = GetFileMd5(path);
        HXLOG_INFO(m_logger, "single upload: file size {}, multipart from {}, part size {}", size,
                   m_state.MultipartMinSize, m_state.PartSize);
    } else {
        const FilePartReader reader(path, m_state.PartSize);
        multipart = true;
        // The multipart checksum comes from the reader, not from GetFileMd5. Step2_Upload compares
        // against the same call with the same part size.
        md5 = reader.MultipartMd5Text();
        parts = reader.PartCount();
        HXLOG_INFO(m_logger, "multipart upload: file size {}, multipart from {}, part size {}, {} parts",
                   size, m_state.MultipartMinSize, reader.PartSize(), parts);
    }
    if (md5.isEmpty()) {
        HXLOG_ERROR(m_logger, "the MD5 of {} cannot be computed", Text(path));
        return Failed;
    }
    m_state.IsMultipartUpload = multipart;
    m_state.PartCount = parts;
    m_state.MD5 = md5;
    SaveTranscribeInfo();
    return Success;
}

qint64 AsrTranscribeTool::DurationMinutes(qint64 milliseconds)
{
    // Milliseconds below a full second are dropped, then a started minute counts as whole: 61999
    // ms is 61 s and gives 2, 60999 ms is 60 s and gives 1, and 500 ms gives 0. Negative lengths
    // count as 0.
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    return seconds / 60 + (seconds % 60 > 0 ? 1 : 0);
}

QString AsrTranscribeTool::WithoutQuery(const QString& url)
{
    const int mark = url.indexOf(QLatin1Char('?'));
    // Without a question mark, or with one as the very first character, the text comes back
    // unchanged.
    return mark > 0 ? url.left(mark) : url;
}

// Obtains the order id and one upload address for each part, or a single one for a whole file.
// When the service already holds the file, only its address is taken.
AsrTranscribeResult AsrTranscribeTool::Step1_GetPresignUrl()
{
    LogAsrInfo();
    if (m_state.Step1_PresignStatus == 1) {
        HXLOG_INFO(m_logger, "the file is already presigned");
        return Success;
    }
    const qint64 minutes = DurationMinutes(m_recording.AudioDuration);
    const QString productCode = ProductCodeFromName(m_recording.DeviceProduct);
    HXLOG_INFO(m_logger, "presigning: duration {} min, product code {}", minutes, Text(productCode));

    AsrPresignRequest request;
    request.device_sn = m_recording.DeviceSNCode;
    request.file_md5 = m_state.MD5;
    // The archive is announced under its checksum; the display name travels in the separate name
    // field.
    request.file_name = m_state.MD5;
    request.name = m_recording.Name;
    request.product_code = productCode;
    request.is_multi_upload = m_state.IsMultipartUpload;
    request.number = m_state.PartCount;
    request.duration = minutes;
    const AsrPresignResponse reply = AsrWebApi::GetInstance()->GetPresignUrl(request);
    LogAsrInfo();
    if (reply.res_code != 1) {
        HXLOG_ERROR(m_logger, "presigning failed");
        return LogErrorResponse(reply);
    }
    // These ids are only in memory until the save at the end, so a failure below does not store
    // them through this step.
    m_state.AsrID = reply.asr_id;
    m_state.UploadID = reply.upload_id;

    std::vector<UploadResult> uploads;
    QString fileAddress;
    if (reply.is_file_exist) {
        HXLOG_INFO(m_logger, "the service already holds this file");
        if (reply.presign_url.isEmpty()) {
            HXLOG_ERROR(m_logger, "the upload address is empty");
            return Failed;
        }
        fileAddress = reply.presign_url;
    } else {
        if (m_state.IsMultipartUpload) {
            if (reply.presign_url_list.empty()) {
                HXLOG_ERROR(m_logger, "the list of upload addresses is empty");
                return Failed;
            }
            for (const PresignUrl& entry : reply.presign_url_list) {
                UploadResult upload;
                upload.Url = entry.presign_url;
                uploads.push_back(upload);
            }
        } else {
            if (reply.presign_url.isEmpty()) {
                HXLOG_ERROR(m_logger, "the upload address is empty");
                return Failed;
            }
            UploadResult upload;
            upload.Url = reply.presign_url;
            uploads.push_back(upload);
        }
        // Tested before any address is stored, since the recording is sent to them; one address
        // that is not https fails the whole step.
        for (const UploadResult& upload : uploads) {
            if (!IsHttps(upload.Url)) {
                HXLOG_ERROR(m_logger, "refused an upload address that is not https: {}",
                            Text(WithoutQuery(upload.Url)));
                return Failed;
            }
        }
        // The list cannot be empty here, as both branches return on a missing address. For several
        // parts, the first address without its query serves as the file's address.
        fileAddress = uploads.front().Url;
    }
    m_state.UploadResults = uploads;
    m_state.FileUrl = WithoutQuery(fileAddress);
    if (reply.is_file_exist) {
        // With the file already on the service, both upload steps are marked done and Transcribe
        // goes straight on to Step4_Async.
        m_state.Step2_UploadStatus = 2;
        m_state.Step3_CompleteUpload = 1;
    }
    // Stored in the same save as the addresses, so a resumed job that skips this step finds them
    // in its state.
    m_state.Step1_PresignStatus = 1;
    SaveTranscribeInfo();
    HXLOG_INFO(m_logger, "presigned");
    for (std::size_t index = 0; index < m_state.UploadResults.size(); ++index)
        HXLOG_INFO(m_logger, "upload url index: {0},url: {1}", index,
                   Text(WithoutQuery(m_state.UploadResults[index].Url)));
    return Success;
}

void AsrTranscribeTool::EmitProgress(int percent)
{
    // Progress calls come far more often than the whole percentage changes; repeats are dropped to
    // spare the receivers.
    if (percent == m_lastProgress)
        return;
    m_lastProgress = percent;
    emit TranscribeProgress(percent);
}

// Maps an upload to the range from 10 to 90. A whole file (parts 0) at half gives 0.5 * 80 + 10 =
// 50; the second of four parts (index 1) at half gives 20 + 10 + 10 = 40.
HttpProgressCallback AsrTranscribeTool::UploadProgress(int part, int parts)
{
    return [this, part, parts](qint64 done, qint64 total) {
        // An unknown or zero total would spoil the division, so no progress is reported then, but
        // the stop flag is still answered.
        if (total > 0) {
            const int p = int(double(done) / double(total) * 100.0);
            if (parts <= 0)
                EmitProgress(int(p / 100.0 * 80 + 10));
            else
                EmitProgress(int(part * (80.0 / parts) + 10 + p / 100.0 * 80 / parts));
        }
        return !m_stop.load();
    };
}

// Here success is 200 and errors are QNetworkReply's numbers with a positive sign, unlike the
// negative res_code that LogErrorResponse receives.
AsrTranscribeResult AsrTranscribeTool::UploadOutcome(const HttpResult& result, const QString& what)
{
    if (result.code == 200)
        return Success;
    const std::string message = Text(WithoutQueries(result.message));
    // The code is the transfer's error number; HTTP error statuses arrive as such numbers.
    const TransferFault fault = ClassifyTransfer(result.code);
    if (fault == TransferFault::Network) {
        HXLOG_ERROR(m_logger, "uploading {} failed on the network, code:{},message:{}", Text(what),
                    result.code, message);
        return NetworkError;
    }
    if (fault == TransferFault::SignIn) {
        HXLOG_ERROR(m_logger, "uploading {} failed, the sign-in expired, code:{},message:{}", Text(what),
                    result.code, message);
        return LoginExpired;
    }
    // This is QNetworkReply's ContentAccessDenied, which stands for HTTP 403, not the HTTP status
    // 201.
    if (result.code == 201)
        HXLOG_ERROR(m_logger, "Step2_UploadStatus failed,Need to re-acquire the upload connection code:{0},message:{1}",
                    result.code, message);
    else
        HXLOG_ERROR(m_logger, "uploading {} failed, code:{},message:{}", Text(what), result.code, message);
    return Refused;
}

AsrTranscribeResult AsrTranscribeTool::Upload(const QString& url, const QByteArray& bytes,
                                              const HttpProgressCallback& progress, const QString& what)
{
    const HttpResult result =
        AsrWebApi::GetInstance()->Client().Upload(QStringLiteral("PUT"), url, bytes, progress);
    LogAsrInfo();
    return UploadOutcome(result, what);
}

// Sends the archive whole or in parts. A retry after a network error enters here again and repeats
// the checks, but skips parts that are already up.
AsrTranscribeResult AsrTranscribeTool::Step2_Upload()
{
    LogAsrInfo();
    // The status is 0 before the upload, 1 once some parts are up and 2 when the whole file is.
    if (m_state.Step2_UploadStatus == 2) {
        HXLOG_INFO(m_logger, "the file is already on the server");
        return Success;
    }
    HXLOG_INFO(m_logger, "uploading {}", Text(m_recording.ZipPath));
    // A file gone or changed since the preparation is never reported as uploaded.
    if (!QFileInfo(m_recording.ZipPath).isFile()) {
        HXLOG_ERROR(m_logger, "upload file not found: {}", Text(m_recording.ZipPath));
        return FileMissing;
    }
    if (m_state.IsMultipartUpload) {
        const FilePartReader reader(m_recording.ZipPath, m_state.PartSize);
        const int parts = reader.PartCount();
        // Without this comparison a resumed job could join parts of two different contents into
        // one file.
        if (parts != m_state.PartCount || reader.MultipartMd5Text() != m_state.MD5) {
            HXLOG_ERROR(m_logger, "the upload file {} changed since it was prepared", Text(m_recording.ZipPath));
            return FileUnreadable;
        }
        if (int(m_state.UploadResults.size()) < parts) {
            HXLOG_ERROR(m_logger, "{} upload addresses for {} parts", m_state.UploadResults.size(), parts);
            return Failed;
        }
        QByteArray buffer;
        for (int index = 0; index < parts; ++index) {
            UploadResult& entry = m_state.UploadResults[std::size_t(index)];
            // Done in an earlier attempt or run. Progress still moves to the part's end: the first
            // of four gives 80 / 4 * 1 + 10 = 30.
            if (entry.Result) {
                EmitProgress(int(80.0 / parts * (index + 1) + 10));
                continue;
            }
            if (reader.ReadPart(index, buffer) != FilePartReader::Read) {
                HXLOG_ERROR(m_logger, "Can't open file {}", Text(m_recording.ZipPath));
                return Failed;
            }
            const AsrTranscribeResult result =
                Upload(entry.Url, buffer, UploadProgress(index, parts), QStringLiteral("part %1").arg(index));
            if (result != Success)
                return result;
            HXLOG_INFO(m_logger, "part {} uploaded", index);
            // Saved after each part, so an interruption costs at most the part in transfer.
            entry.Result = true;
            m_state.Step2_UploadStatus = 1;
            SaveTranscribeInfo();
        }
    } else {
        if (m_state.UploadResults.empty()) {
            HXLOG_ERROR(m_logger, "the upload link is empty");
            return Failed;
        }
        QFile file(m_recording.ZipPath);
        if (!file.open(QIODevice::ReadOnly)) {
            HXLOG_ERROR(m_logger, "upload file cannot be opened: {}", Text(m_recording.ZipPath));
            return Failed;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        // The bytes hashed are the very ones sent below, so a change on disk after the reading
        // cannot slip between check and upload.
        if (QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()) != m_state.MD5) {
            HXLOG_ERROR(m_logger, "the upload file {} changed since it was prepared", Text(m_recording.ZipPath));
            return FileUnreadable;
        }
        const AsrTranscribeResult result =
            Upload(m_state.UploadResults.front().Url, bytes, UploadProgress(0, 0), QStringLiteral("the file"));
        if (result != Success)
            return result;
        HXLOG_INFO(m_logger, "{} uploaded", Text(m_recording.ZipPath));
        m_state.UploadResults.front().Result = true;
        SaveTranscribeInfo();
    }
    m_state.Step2_UploadStatus = 2;
    SaveTranscribeInfo();
    return Success;
}

// Tells the service that the upload is done, naming the order, the checksum and the file's address
// without its signed query.
AsrTranscribeResult AsrTranscribeTool::Step3_CompleteUpload()
{
    LogAsrInfo();
    if (m_state.Step3_CompleteUpload == 1) {
        HXLOG_INFO(m_logger, "the upload is already completed");
        return Success;
    }
    HXLOG_INFO(m_logger, "begin CompleteUpload");
    HXLOG_INFO(m_logger, "audio file Url{}", Text(m_state.FileUrl));
    CompleteUploadRequest request;
    request.asr_id = m_state.AsrID;
    request.file_md5 = m_state.MD5;
    request.file_url = m_state.FileUrl;
    request.operation = QStringLiteral("asr");
    request.upload_id = m_state.UploadID;
    const BaseHttpResponse reply = AsrWebApi::GetInstance()->CompleteUpload(request);
    LogAsrInfo();
    if (reply.res_code != 1) {
        HXLOG_ERROR(m_logger, "CompleteUpload failed");
        return LogErrorResponse(reply);
    }
    HXLOG_INFO(m_logger, "CompleteUpload Successfully.");
    m_state.Step3_CompleteUpload = 1;
    SaveTranscribeInfo();
    return Success;
}

AsrTranscribeResult AsrTranscribeTool::Step4_Async()
{
    LogAsrInfo();
    if (m_state.StepT1_AsyncStatus == 1) {
        HXLOG_INFO(m_logger, "the transcription is already started");
        return Success;
    }
    HXLOG_INFO(m_logger, "starting the transcription of {}", Text(m_state.FileUrl));
    AsrAsyncRequest request;
    request.asr_id = m_state.AsrID;
    request.audio_language = m_state.Language;
    // A meeting (0) has two channels, the user's voice and the far end; other recordings are
    // announced with one.
    request.audio_num = m_recording.RecordingMode == 0 ? 2 : 1;
    request.audio_pkg_md5 = m_state.MD5;
    request.audio_pkg_name = m_state.MD5;
    request.audio_pkg_url = m_state.FileUrl;
    request.config.codec = QStringLiteral("pcm");
    request.config.format = QStringLiteral("wav");
    request.config.sample_rate = QStringLiteral("16000");
    request.device_sn = m_recording.DeviceSNCode;
    request.product_code = ProductCodeFromName(m_recording.DeviceProduct);
    request.need_vad = 0;
    const BaseHttpResponse reply = AsrWebApi::GetInstance()->Async(request);
    LogAsrInfo();
    if (reply.res_code != 1) {
        HXLOG_ERROR(m_logger, "starting the transcription failed");
        return LogErrorResponse(reply);
    }
    HXLOG_INFO(m_logger, "the transcription started");
    m_state.StepT1_AsyncStatus = 1;
    SaveTranscribeInfo();
    return Success;
}

// Success means only that the query worked; how far the transcription is stands in status, which
// is left untouched when the query fails.
AsrTranscribeResult AsrTranscribeTool::Step5_GetAsrResult(int& status)
{
    LogAsrInfo();
    if (m_state.StepT2_AsrResultStatus == 2) {
        HXLOG_INFO(m_logger, "the recording is already transcribed");
        status = 2;
        return Success;
    }
    HXLOG_INFO(m_logger, "fetching the transcription result");
    const AsrGetAsrResultResponse reply = AsrWebApi::GetInstance()->GetAsrResult(m_state.AsrID);
    LogAsrInfo();
    if (reply.res_code != 1) {
        HXLOG_ERROR(m_logger, "fetching the transcription result failed");
        return LogErrorResponse(reply);
    }
    // A plain cast could turn a large value into a valid status: 4294967298 would become 2 and
    // read as transcribed. Clamped, it ends up as an unknown status.
    status = int(std::clamp<qint64>(reply.status, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (status == 2) {
        HXLOG_INFO(m_logger, "the recording is transcribed");
        // The status is kept only with the stored result, so a failed save fetches it again.
        if (StoreResult(reply) != Success)
            return Failed;
        m_state.StepT2_AsrResultStatus = 2;
        SaveTranscribeInfo();
        return Success;
    }
    // Status 2 never gets here, so the stored state does not claim a transcript that was not
    // saved.
    m_state.StepT2_AsrResultStatus = status;
    SaveTranscribeInfo();
    switch (status) {
    case -1:
        HXLOG_ERROR(m_logger, "the service reports a failed transcription");
        HXLOG_ERROR(m_logger, "AsrResultStatus error code:{0},message:{1}", Text(reply.error.code),
                    Text(reply.error.message));
        break;
    case 0:
        HXLOG_ERROR(m_logger, "the transcription is waiting");
        break;
    case 3:
        HXLOG_INFO(m_logger, "the transcription is being prepared");
        break;
    case 1:
        HXLOG_INFO(m_logger, "the transcription is running");
        break;
    default:
        HXLOG_ERROR(m_logger, "unknown transcription status {}", status);
        break;
    }
    return Success;
}

// Writes the transcript twice: as JSON under the recording's Id and as readable text beside its
// WAV. Only then does the state get the JSON's path.
AsrTranscribeResult AsrTranscribeTool::StoreResult(const AsrGetAsrResultResponse& reply)
{
    const QString path = DataPath::GetConfigsPath() + QStringLiteral("/AsrResult/") + m_recording.Id +
                         QStringLiteral(".json");
    ConfigManager<AsrResultConfig> result(path);
    if (QFileInfo::exists(path))
        result.LoadConfig();
    auto record = std::make_shared<AsrResultConfig>(*result.GetConfig());
    record->audio_url = reply.audio_url;
    record->audio_language = reply.audio_language;
    record->utterances = reply.utterances;
    result.SetConfig(record);

    {
        // Beside the recording as it is named now: it may have been renamed since the job began.
        std::lock_guard<std::mutex> names(RecordingNamesLock());
        // The lock covers both the lookup and the writing, so a rename that takes it cannot move
        // the recording in between.
        const QString textPath = TranscriptPath(CurrentMixPath());
        // A failed text file is only logged; the JSON saved below decides whether the result
        // counts as stored.
        if (!SaveTranscriptText(reply.utterances, textPath))
            HXLOG_ERROR(m_logger, "the transcription result cannot be saved to {}", Text(textPath));
    }
    if (!result.SaveConfig()) {
        HXLOG_ERROR(m_logger, "the transcription result file {} cannot be saved", Text(path));
        return Failed;
    }
    m_state.AsrResultPath = path;
    SaveTranscribeInfo();
    return Success;
}

// Looks the recording up by Id in the stored list. If the list cannot be read or has no path for
// it, the path known when the job was built is used.
QString AsrTranscribeTool::CurrentMixPath() const
{
    ConfigManager<AsrAudioInfoConfig> list(DataPath::GetConfigsPath() + QStringLiteral("/AsrAudioInfoConfig.json"));
    if (QFileInfo::exists(list.FilePath()) && list.LoadConfig()) {
        for (const AsrAudioInfo& entry : list.GetConfig()->AsrAudioInfos) {
            if (entry.Id == m_recording.Id && !entry.MixPath.isEmpty())
                return entry.MixPath;
        }
    }
    return m_recording.MixPath;
}

QString AsrTranscribeTool::TranscriptPath(const QString& mixPath)
{
    // The extension is matched in either case: "a.WAV" becomes "a.txt", while "a.mp3" becomes
    // "a.mp3.txt".
    if (mixPath.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return mixPath.left(mixPath.size() - 4) + QStringLiteral(".txt");
    return mixPath + QStringLiteral(".txt");
}

QString AsrTranscribeTool::TranscriptText(const std::vector<AsrUtterance>& utterances)
{
    QString text;
    for (const AsrUtterance& utterance : utterances) {
        if (utterance.text.isEmpty())
            continue;
        QString time = DurationText::HoursMinutesSeconds(utterance.start_time);
        // Drops the hours when they are zero: "00:01:05" becomes "01:05", and "01:02:03" stays.
        if (time.startsWith(QLatin1String("00:")) && time.size() >= 4)
            time.remove(0, 3);
        // Only the type "down" is the far end; a missing or unknown type is shown as the user's
        // own speech.
        const QString speaker = utterance.type == QLatin1String("down") ? tr("Others") : tr("Me");
        text += speaker + QLatin1Char(' ') + time + QLatin1Char('\n') + utterance.text + QLatin1Char('\n');
    }
    return text;
}

bool AsrTranscribeTool::SaveTranscriptText(const std::vector<AsrUtterance>& utterances, const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old text only on commit, which also
    // returns false if the writing failed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(TranscriptText(utterances).toUtf8());
    return file.commit();
}

AsrTranscribeResult AsrTranscribeTool::CancelAsrOrder()
{
    LogAsrInfo();
    HXLOG_INFO(m_logger, "cancelling the order");
    CancelOrderRequest request;
    request.AsrIdList.append(m_state.AsrID);
    const BaseHttpResponse reply = AsrWebApi::GetInstance()->CancelOrder(request);
    if (reply.res_code != 1) {
        HXLOG_ERROR(m_logger, "cancelling the order failed");
        return LogErrorResponse(reply);
    }
    HXLOG_INFO(m_logger, "the order is cancelled");
    return Success;
}

// Ends a job whose order is not to be resumed: marks it with -1, saves that and passes the result
// through.
AsrTranscribeResult AsrTranscribeTool::EndPolling(AsrTranscribeResult result)
{
    m_state.Status = -1;
    SaveTranscribeInfo();
    return result;
}

AsrTranscribeResult AsrTranscribeTool::Transcribe()
{
    // Saved before the first step, so a program that ends midway leaves a job marked as resumable.
    m_state.Status = 1;
    SaveTranscribeInfo();
    // A value outside the percentages, so the first EmitProgress is sent even when the thread is
    // started a second time.
    m_lastProgress = -1;
    EmitProgress(5);
    const int retryMs = CurrentWaits().retryMs;
    AsrTranscribeResult result = netErrorRetryFunc([this] { return Step2_Upload(); }, kUnlimited, retryMs);
    if (result == Success)
        result = netErrorRetryFunc([this] { return Step3_CompleteUpload(); }, kUnlimited, retryMs);
    if (result == Success) {
        EmitProgress(92);
        result = netErrorRetryFunc([this] { return Step4_Async(); }, kUnlimited, retryMs);
    }
    if (result != Success) {
        bool cancelled = false;
        // After a stop or an expired sign-in the order is kept, so that the job can go on later.
        // Other failures cancel it; if that fails too, its result replaces the step's, as when a
        // refused upload is followed by LoginExpired.
        if (result != NetworkError && result != Stopped && result != LoginExpired) {
            const AsrTranscribeResult cancel =
                netErrorRetryFunc([this] { return CancelAsrOrder(); }, kUnlimited, retryMs);
            if (cancel == Success)
                cancelled = true;
            else
                result = cancel;
        }
        // A cancelled order cannot resume; anything else stays resumable.
        m_state.Status = cancelled ? -1 : 1;
        SaveTranscribeInfo();
        return result;
    }
    EmitProgress(95);
    for (;;) {
        // The wait comes before the first query too. A stop ends here as NoResult, but its -1 is
        // not stored because saves are off by then.
        if (!Wait(CurrentWaits().pollMs))
            return EndPolling(NoResult);
        int status = 0;
        result = netErrorRetryFunc([this, &status] { return Step5_GetAsrResult(status); }, kUnlimited, retryMs);
        // The transcript could not be stored or a new sign-in is needed. Status 1 keeps the job
        // resumable: its next run skips the finished steps and fetches the result again.
        if (result == Failed || result == LoginExpired) {
            m_state.Status = 1;
            SaveTranscribeInfo();
            return result;
        }
        // A refusal, or a stop during the query, ends the polling.
        if (result != Success)
            return EndPolling(NoResult);
        switch (status) {
        case 2:
            m_state.Status = 2;
            SaveTranscribeInfo();
            return Success;
        // Waiting, running or being prepared: the next round follows after pollMs, with no limit
        // on the number of rounds.
        case 0:
        case 1:
        case 3:
            continue;
        case -2:
            return EndPolling(TranscribeStatusMinus2);
        case -3:
            return EndPolling(TranscribeStatusMinus3);
        // Takes the service's -1 and values it does not know, so an unexpected status ends the job
        // instead of polling on.
        default:
            return EndPolling(TranscribeFailed);
        }
    }
}
