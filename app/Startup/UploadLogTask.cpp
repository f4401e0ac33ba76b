/*
 * Sends the tail of the program's log to the device service together with details of the device
 * and the system. UploadLog runs the whole path: Upload copies the tail into a temporary file, and
 * Send reports that file with the task's fields. A failure at any step ends as false and is only
 * logged.
 */
#include "Startup/UploadLogTask.h"

#include "Startup/AppLogFile.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "WebApi/DeviceWebApi.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <spdlog/spdlog.h>

UploadLogTask::UploadLogTask(int logCategory, QString description, QString productCode,
                             QString deviceSn, QString deviceMac, QString firmwareVersion,
                             QString email)
    : logCategory(logCategory), description(std::move(description)),
      productCode(std::move(productCode)), deviceSn(std::move(deviceSn)),
      deviceMac(std::move(deviceMac)), firmwareVersion(std::move(firmwareVersion)),
      email(std::move(email))
{
}

QString UploadLogTask::CopyFileName()
{
    // Uses local time to the second, so two names can be equal; the separate folder in Upload
    // keeps the files apart.
    return QStringLiteral("Helmix-%1.log")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")));
}

bool UploadLogTask::Upload(const QString& logPath)
{
    const QFileInfo log(logPath);
    if (!log.exists())
        return false;
    // A folder of its own per upload: two uploads in the same second keep their copies apart.
    const QString tempRoot = DataPath::GetTempPath();
    if (tempRoot.isEmpty())
        return false;
    // Qt replaces XXXXXX with a unique part and deletes the folder with its contents when this
    // object goes out of scope, on the early returns too.
    QTemporaryDir folder(tempRoot + QStringLiteral("/upload-XXXXXX"));
    if (!folder.isValid())
        return false;
    const QString copyPath = folder.filePath(CopyFileName());

    // The log is read as bytes: what goes out is the log's tail byte for byte.
    QByteArray bytes;
    // kWholeLimitBytes caps how much of the log is read into memory and sent.
    if (!AppLogFile::ReadTail(logPath, kWholeLimitBytes, AppLogFile::ReadMode::Bytes, bytes))
        return false;
    QFile copy(copyPath);
    // A write shorter than the data counts as a failure, so a cut-off copy is not sent.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return false;
    // Flushes buffered bytes to disk; Send passes on only the path, so the file must be complete
    // before it.
    copy.close();
    const bool sent = Send(copyPath);
    // The copy goes away whether or not sending worked, so ReportLog must be done with the file
    // when it returns.
    QFile::remove(copyPath);
    return sent;
}

bool UploadLogTask::Send(const QString& copyPath)
{
    DeviceWebModels::UploadLogRequest request;
    request.guid = AppConfig::GetTerminalId();
    request.channel = 1;
    request.log_ctg = logCategory;
    request.file = copyPath;
    request.software_version = AppConfig::GetAppVersion();
    request.description = description;
    request.platform = AppConfig::GetPlatform();
    request.ext.email = email;
    request.ext.os_version = AppConfig::GetPlatform() + QLatin1Char(' ') + AppConfig::GetOsVersion();
    request.product_code = productCode;
    request.device_sn = deviceSn;
    request.device_mac = deviceMac;
    request.firmware_version = firmwareVersion;
    // Only a res_code of 1 counts as sent.
    return DeviceWebApi::GetInstance()->ReportLog(request).res_code == 1;
}

// Takes the device's details from user.ini; category is 0, and description, MAC address and email
// stay empty.
UploadLogTask UploadLogTask::ForLastDevice()
{
    const QString userFile = QStringLiteral("user.ini");
    QString deviceSn;
    QString deviceVersion;
    QString productId;
    CUtility::readUserValue(userFile, QStringLiteral("deviceSn"), deviceSn);
    CUtility::readUserValue(userFile, QStringLiteral("deviceVer"), deviceVersion);
    CUtility::readUserValue(userFile, QStringLiteral("productId"), productId);
    return UploadLogTask(0, QString(), productId, deviceSn, QString(), deviceVersion, QString());
}

void UploadLog(const UploadLogTask& task)
{
    // A copy of the default logger: the exit may drop the registry's while this runs.
    const auto logger = spdlog::default_logger();
    if (logger)
        SPDLOG_LOGGER_INFO(logger, "开始上传日志");
    // Upload is not const, so it is called on a copy of the task.
    UploadLogTask upload = task;
    const bool uploaded = upload.Upload(GetAppLogFilePath());
    if (logger) {
        if (uploaded)
            SPDLOG_LOGGER_INFO(logger, "日志上传成功");
        else
            SPDLOG_LOGGER_INFO(logger, "日志上传失败");
    }
}
