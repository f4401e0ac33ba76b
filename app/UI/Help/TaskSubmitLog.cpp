/*
 * Sends one feedback form, with or without a device log, and reports the result by signal. submit
 * fills in placeholder identity values, copies or shares the log bytes, adds the text parts and
 * posts the form through HelpUpload, whose Check judges the reply. The only state is m_block,
 * which setLogBlock fills before a submit and submit empties at its end, so it has to be set again
 * for each upload.
 */
#include "UI/Help/TaskSubmitLog.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "UI/Help/HelpUpload.h"
#include "UI/Account/RememberedAccount.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/WebBase.h"

#include <QDateTime>
#include <QDebug>
#include <QHttpMultiPart>
#include <QSysInfo>

TaskSubmitLog::TaskSubmitLog(QObject* parent) : QObject(parent)
{
}

// Takes the local clock at the moment of the call, so two calls give different names; submit
// therefore calls it once and uses the result for both the form and the log line. The colons in
// the time are kept because the name is only a form field here and no file is created.
QString TaskSubmitLog::LogFileName()
{
    return QStringLiteral("TolvarParleoigV31") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz")) + QStringLiteral(".txt");
}

void TaskSubmitLog::submit(QString deviceSN, QString deviceVersion, QString productCode, QString email,
                           QString feedback, QString type, QString ext, const char* log, qlonglong logLength)
{
    Q_UNUSED(ext)
    if (productCode.isEmpty())
        productCode = QStringLiteral("A0000");
    // The placeholders keep both path segments of the address filled when the product or the
    // serial is unknown.
    if (deviceSN.isEmpty())
        deviceSN = QStringLiteral("88888888");
    const QString url = CUtility::getApiBaseUrl() + QStringLiteral("/help/feedback/file/") +
                        WebBase::PathSegment(productCode) + QLatin1Char('/') + WebBase::PathSegment(deviceSN);
    // Neither the comment nor the whole address goes to the log.
    qDebug().noquote() << "TaskSubmitLog::submit --- url: " + url << "\n"
                       << RememberedAccount::Masked(email) << "\n"
                       << QStringLiteral("feedback: %1 characters").arg(feedback.size()) << "\n"
                       << type << "\n"
                       << deviceVersion << "\n"
                       << logLength;

    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Either a pointer or a length is enough for a file part: null with length 10 adds an empty
    // file, while null with 0 adds none.
    if (log != nullptr || logLength != 0) {
        QByteArray bytes;
        // Clamps to what a QByteArray length of type int can hold: -5 becomes 0 and 3,000,000,000
        // becomes 2,147,483,647.
        const int length = int(qBound<qlonglong>(0, logLength, INT32_MAX));
        if (log != nullptr && length > 0) {
            // Bytes that start the held block are taken from it, which copies nothing when the
            // whole block is wanted. For a foreign pointer the bytes are copied, and log must then
            // point to at least length readable bytes.
            const bool held = m_block.constData() == log && m_block.size() >= length;
            bytes = held ? m_block.left(length) : QByteArray(log, length);
        }
        const QString name = LogFileName();
        HelpUpload::AddFilePart(*body, name, bytes);
        qDebug().noquote() << "log file name : " << QStringLiteral("form-data; name=\"file\";filename=\"%1\"").arg(name);
    }
    HelpUpload::AddTextPart(*body, QStringLiteral("email"), email.toUtf8());
    HelpUpload::AddTextPart(*body, QStringLiteral("feedback"), feedback.toUtf8());
    HelpUpload::AddTextPart(*body, QStringLiteral("os_version"), QSysInfo::prettyProductName().toUtf8());
    HelpUpload::AddTextPart(*body, QStringLiteral("firmware_version"), deviceVersion.toUtf8());
    HelpUpload::AddTextPart(*body, QStringLiteral("ext"), AppConfig::GetAppVersion().toUtf8());

    const QString token = DeviceWebApi::GetInstance()->Headers().value(QStringLiteral("token"));
    const HelpUpload::Headers headers{
        {"user-agent", CUtility::getUserAgent().toLatin1()},
        {"token", token.toLatin1()},
        {"uid", QByteArray("")},
        {"timestamp", CUtility::getTimestamp().toLatin1()},
    };
    qDebug().noquote() << "TaskSubmitLog::timestamp :" << CUtility::getTimestamp();
    const HelpUpload::Reply reply = HelpUpload::Post(url, headers, body);
    qDebug().noquote() << "feedback error response:" << reply.errorText;
    const HelpUpload::Outcome outcome = HelpUpload::Check(reply.body, "TaskSubmitLog");
    // Drops the task's share of the log once the request is over, so a large block is not kept
    // until the next upload.
    m_block = QByteArray();
    emit finished(outcome.ok, outcome.message);
}
