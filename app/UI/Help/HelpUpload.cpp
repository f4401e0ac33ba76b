/*
 * Sends a multipart form and waits for the answer, then judges the JSON that came back. A caller
 * fills a body with AddTextPart and AddFilePart, gives it to Post, and can pass the returned bytes
 * to Check. Post reports transport trouble in errorText, while Check looks only at the reply's
 * content, so both results matter. Post blocks its thread in a local event loop, which still
 * delivers that thread's other events meanwhile.
 */
#include "UI/Help/HelpUpload.h"

#include "Common/InputLimits.h"
#include "WebApi/HttpExchange.h"
#include "WebApi/SendOnceBody.h"
#include "WebApi/WebSecurity.h"
#include "WebApi/WebTimeouts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace HelpUpload {

Reply Post(const QString& url, const Headers& headers, QHttpMultiPart* body)
{
    WebSecurity::TrustConfiguredCa();
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    // Qt drops a header whose value is a null byte array, so an empty, non-null one is passed to
    // keep the header in the request.
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second.isNull() ? QByteArray("") : header.second);
    QNetworkAccessManager manager;
    // The reply is declared after the manager and so destroyed before it, while the manager it
    // belongs to still exists.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    // The reply now owns the body, which must therefore come from the heap and must not be used by
    // the caller after this call.
    body->setParent(reply.get());

    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(WebTimeouts::TransferIdleMs());
    bool stalled = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Progress in either direction restarts the timer, so a long upload is not cut off while bytes
    // keep moving; only a silent stretch ends it.
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &idle, [&idle] { idle.start(); });
    // A reply longer than any JSON answer ends the exchange at once.
    const qint64 maxBytes = InputLimits::JsonReplyBytes();
    bool tooLong = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &idle,
                     [&](qint64 received, qint64 total) {
                         idle.start();
                         // The total is -1 while the length is unknown and passes this test, so
                         // the bytes received so far are checked as well.
                         if (received <= maxBytes && total <= maxBytes)
                             return;
                         tooLong = true;
                         loop.quit();
                     });
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        stalled = true;
        loop.quit();
    });
    // A reply that has already finished will not signal again, and waiting for it would last until
    // the idle timer ran out.
    if (!reply->isFinished()) {
        idle.start();
        loop.exec();
    }
    Reply result;
    if (tooLong) {
        // abort() itself emits finished, so the connections are cut first.
        reply->disconnect();
        reply->abort();
        result.errorText = QStringLiteral("reply longer than %1 bytes").arg(maxBytes);
        return result;
    }
    if (!reply->isFinished()) {
        reply->disconnect();
        reply->abort();
        // Without a stall the loop was ended from outside, for example by the thread being told to
        // quit.
        result.errorText = stalled ? QStringLiteral("no transfer for %1 ms").arg(WebTimeouts::TransferIdleMs())
                                   : QStringLiteral("ended before the reply");
        return result;
    }
    if (reply->error() != QNetworkReply::NoError)
        result.errorText = reply->errorString();
    // The body is read even after an error, because a server can explain an HTTP failure in it.
    result.body = reply->readAll();
    return result;
}

Outcome Check(const QByteArray& body, const char* logPrefix)
{
    qDebug().noquote() << QString::fromLatin1(logPrefix) + QStringLiteral("::checkSubmit --- reply: ") +
                              HttpExchange::BodyForLog(body);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << "error:" + error.errorString();
        return {false, QStringLiteral("error:") + error.errorString()};
    }
    if (!document.isObject()) {
        qDebug().noquote() << "error, shoud json object";
        return {false, QStringLiteral("error, should json object")};
    }
    const QJsonObject reply = document.object();
    const QString message = reply.value(QStringLiteral("message")).toString();
    if (!reply.contains(QStringLiteral("res_code"))) {
        qDebug().noquote() << "error, no res_code";
        return {false, message.isEmpty() ? QStringLiteral("error, no res_code") : message};
    }
    const QJsonValue code = reply.value(QStringLiteral("res_code"));
    // Only the JSON number 1 counts as success; the string "1" or the value true is a failure that
    // still carries the server's message.
    if (code.isDouble() && code.toDouble() == 1.0)
        return {true, message};
    qDebug().noquote() << QStringLiteral("res_code : %1").arg(code.toVariant().toString());
    return {false, message};
}

void AddTextPart(QHttpMultiPart& body, const QString& name, const QByteArray& bytes)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", QStringLiteral("form-data; name=\"%1\"").arg(name).toUtf8());
    SendOnceBody::SetPartBody(part, bytes, &body);
    body.append(part);
}

// The form field is always named "file"; the caller chooses only the file name reported with it.
void AddFilePart(QHttpMultiPart& body, const QString& fileName, const QByteArray& bytes)
{
    QHttpPart part;
    part.setRawHeader("Content-Type", "application/octet-stream");
    part.setRawHeader("Content-Disposition",
                      QStringLiteral("form-data; name=\"file\";filename=\"%1\"").arg(fileName).toUtf8());
    SendOnceBody::SetPartBody(part, bytes, &body);
    body.append(part);
}

} // namespace HelpUpload
