/*
 * Sends one dump or device log to the service and reports the result by signal. submit fills in
 * missing identity values, builds the address and headers, then asks FileToSend which file may go
 * and reads that file whole into memory. The form parts go out through HelpUpload::Post, and
 * HelpUpload::Check turns the reply body into the outcome that finished carries. A missing or
 * unreadable file does not stop the request. The task keeps no members of its own, so one call
 * does not affect the next.
 */
#include "UI/Help/TaskSubmitDMP.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "UI/Help/HelpUpload.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/HttpExchange.h"
#include "WebApi/WebBase.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

namespace {

// Expects path to be canonical already, because only the folder is resolved here. The added slash
// keeps a sibling out: with the folder /data/Logs, the path /data/Logs2/a.txt does not match.
// canonicalFilePath is empty for a folder that does not exist, and without the isEmpty test the
// prefix would shrink to "/" and match every absolute path.
bool IsInside(const QString& path, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

} // namespace

TaskSubmitDMP::TaskSubmitDMP(QObject* parent) : QObject(parent)
{
}

QString TaskSubmitDMP::FileToSend(bool isDMP)
{
    CUtility* utility = CUtility::GetInstance();
    const QFileInfo given(isDMP ? utility->dumpFilePath() : utility->deviceLogPath());
    // Resolving symbolic links and ".." comes before the folder test, so a link placed in Logs is
    // judged by the file it points to. The result is empty when the file does not exist.
    const QString resolved = given.canonicalFilePath();
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile())
        return QString();
    if (!IsInside(resolved, DataPath::GetLogsPath()) && !IsInside(resolved, DataPath::GetCrashDumpPath()))
        return QString();
    return resolved;
}

void TaskSubmitDMP::submit(QString deviceSN, QString version, bool isDMP)
{
    // Both values are replaced as soon as one is missing: serial "A1" with an empty version goes
    // out as 888888 and 888. The real serial is then neither in the address nor in the device_sn
    // header.
    if (deviceSN.isEmpty() || version.isEmpty()) {
        deviceSN = QStringLiteral("888888");
        version = QStringLiteral("888");
    }
    QString productId;
    CUtility::readUserValue(QStringLiteral("user.ini"), QStringLiteral("productId"), productId);
    const QString url = CUtility::getApiBaseUrl() + QStringLiteral("/device/log/file/") +
                        WebBase::PathSegment(productId) + QLatin1Char('/') + WebBase::PathSegment(deviceSN);
    qDebug().noquote() << "TaskSubmitDMP::submit --- url: " + url;

    const QString modelCode = multiDevInf::GetInstance()->getModelCode();
    // value() gives an empty string when no token is stored, and the request then goes out with an
    // empty token header.
    const QString token = DeviceWebApi::GetInstance()->Headers().value(QStringLiteral("token"));
    const HelpUpload::Headers headers{
        {"TolvarBG", QByteArray("")},
        {"token", token.toLatin1()},
        {"uid", QByteArray("")},
        {"timestamp", CUtility::getTimestamp().toLatin1()},
        {"product_code", modelCode.toUtf8()},
        {"device_sn", deviceSN.toUtf8()},
        {"user-agent", CUtility::getUserAgent().toLatin1()},
    };
    const QString path = FileToSend(isDMP);
    const QString dashes(96, QLatin1Char('-'));
    qDebug().noquote() << "TaskSubmitDMP::timestamp :" << CUtility::getTimestamp();
    qDebug().noquote() << dashes << "\nproduct_code:" << modelCode << "\ndevice_sn:" << deviceSN
                       << "\ndevice_version:" << version << "\nsoftware_version:" << "11"
                       << "\nfileName:" << path << "\n" << dashes;

    // Stays empty when no file qualifies or opening fails; the form then carries a file part
    // without content, and finished is still emitted after the reply.
    QByteArray content;
    if (path.isEmpty()) {
        qDebug().noquote() << "Can't open the file! not a file of the Logs or CrashDump folder";
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            content = file.readAll();
            qDebug().noquote() << "file_path:" << path << content.size();
        } else {
            qDebug().noquote() << "Can't open the file!" << file.errorString();
        }
    }
    const QString name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    HelpUpload::AddFilePart(*body, name, content);
    qDebug().noquote() << QStringLiteral("form-data; name=\"file\";filename=\"%1\"").arg(name);
    const QString os = QSysInfo::prettyProductName();
    HelpUpload::AddTextPart(*body, QStringLiteral("firmware_version"), version.toLatin1());
    HelpUpload::AddTextPart(*body, QStringLiteral("software_version"),
                            QStringLiteral("V %1").arg(AppConfig::GetAppVersion()).toUtf8());
    HelpUpload::AddTextPart(*body, QStringLiteral("os_version"), os.toUtf8());
    HelpUpload::AddTextPart(*body, QStringLiteral("ext"),
                            QJsonDocument(QJsonObject{{QStringLiteral("os_version"), os}}).toJson(QJsonDocument::Indented));
    // The service reads "win" and the architecture here; the readable system name is os_version.
    HelpUpload::AddTextPart(*body, QStringLiteral("platform"),
                            (QStringLiteral("win") + QSysInfo::currentCpuArchitecture()).toUtf8());

    const HelpUpload::Reply reply = HelpUpload::Post(url, headers, body);
    qDebug().noquote() << "Dump/Log Reply: " << HttpExchange::BodyForLog(reply.body);
    const HelpUpload::Outcome outcome = HelpUpload::Check(reply.body, "TaskSubmitDMP");
    if (outcome.ok && !path.isEmpty()) {
        // Only a file the service has is deleted.
        qDebug().noquote() << "remove it:" << path;
        QFile::remove(path);
    }
    emit finished(outcome.ok, outcome.message);
}
