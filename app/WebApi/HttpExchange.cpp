/*
 * Turns Qt's asynchronous network replies into blocking calls that end in one HttpResult. The
 * steps go in order: BuildRequest for the request, then, on the reply it leads to, ReportProgress,
 * Run, Outcome and Discard. Run waits in a local event loop and names the way the wait ended;
 * Outcome combines that with the cancel flag from ReportProgress to choose what the caller gets.
 * Discard comes last, since Outcome and the log helpers read from the reply. While Run waits, its
 * loop delivers the thread's other events too, so unrelated handlers can run before it returns.
 */
#include "WebApi/HttpExchange.h"

#include "WebApi/HttpClient.h"
#include "WebApi/WebSecurity.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace HttpExchange {

QNetworkRequest BuildRequest(const QString& url, const HttpHeaderMap& headers,
                             QNetworkRequest::RedirectPolicy redirects)
{
    // Has to come before the default configuration is read: the request takes a copy, so a CA
    // added afterwards would not reach it.
    WebSecurity::TrustConfiguredCa();
    QNetworkRequest request;
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setUrl(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        // Qt drops a header whose value is a null byte array: an empty value still goes out.
        QByteArray value = it.value().toLatin1();
        if (value.isNull())
            value = QByteArray("");
        // Characters outside Latin-1 do not survive this conversion, in names or in values.
        request.setRawHeader(it.key().toLatin1(), value);
    }
    return request;
}

// The watchers are connected before the state checks further down, so an abort or a finish cannot
// slip in between check and connection. The handlers only record a reason and quit the loop; the
// reply is not aborted here, so after TimedOut or Stalled it may still be running until Discard.
End Run(QNetworkReply* reply, const HttpClient& client, Limits limits)
{
    QEventLoop loop;
    // A loop ended from outside (QThread::quit ends every event loop of its thread, and later
    // ones at once) is a quit: the reply is not finished, whatever status it already shows.
    End end = End::Quit;
    const auto stop = [&loop, &end](End why) {
        end = why;
        loop.quit();
    };
    // Leaves end at Quit; the last return asks the reply itself whether it finished.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // With the loop as context object, the handlers run in the waiting thread and their
    // connections end with the loop, which matters because they refer to locals of this call.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                     [&stop] { stop(End::Quit); });
    QObject::connect(&client, &HttpClient::abortAllRequest, &loop,
                     [&stop] { stop(End::Aborted); });

    // Precise timers: a coarse one may fire up to 5 % early (a 20 s one up to a second), and a
    // limit never ends a request before its time.
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&stop] { stop(End::TimedOut); });
    QTimer idle;
    idle.setTimerType(Qt::PreciseTimer);
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &loop, [&stop] { stop(End::Stalled); });
    if (limits.idleMs > 0) {
        // start() without an argument counts the interval set by the first start below anew: with
        // 5000 ms, bytes arriving after 4 s move the expiry to 9 s.
        const auto moved = [&idle] { idle.start(); };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &idle, moved);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &idle, moved);
        QObject::connect(reply, &QNetworkReply::uploadProgress, &idle, moved);
    }

    if (limits.maxBodyBytes > 0) {
        const qint64 limit = limits.maxBodyBytes;
        // With a limit of 1000, an announced length of 1001 stops the wait once the headers are
        // in, while 1000 passes. Without a length header announced stays false, and the byte count
        // below decides.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [reply, limit, &stop] {
            bool announced = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
            if (announced && length > limit)
                stop(End::TooLarge);
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                         [limit, &stop](qint64 received, qint64) {
                             if (received > limit)
                                 stop(End::TooLarge);
                         });
    }

    // Abort sets the flag before it signals: a call that connected after the signal sees the flag.
    if (client.IsExiting())
        return reply->isFinished() ? End::Finished : End::Aborted;
    if (reply->isFinished())
        return End::Finished;
    // 0 is a real limit that expires as soon as the loop runs; a negative value leaves the timer
    // off.
    if (limits.timeoutMs >= 0)
        deadline.start(limits.timeoutMs);
    if (limits.idleMs > 0)
        idle.start(limits.idleMs);
    loop.exec();
    // A reply that finished within one read still counts its bytes against the limit.
    if (end == End::TooLarge ||
        (limits.maxBodyBytes > 0 && reply->bytesAvailable() > limits.maxBodyBytes))
        return End::TooLarge;
    return reply->isFinished() ? End::Finished : end;
}

// A failed reply has its HTTP status overwritten by Qt's error number: a 404 first sets code to
// 404, then ends as 203 (ContentNotFoundError) with the error text and an empty body.
HttpResult ReadOutcome(QNetworkReply* reply)
{
    HttpResult result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        result.code = status.toInt();
    const QVariant reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute);
    if (reason.isValid())
        result.message = reason.toString();
    if (reply->error() == QNetworkReply::ContentReSendError) {
        // A request whose body is sent once met a connection that closed before the reply.
        result.code = QNetworkReply::RemoteHostClosedError;
        result.message = QStringLiteral("Connection closed before the reply (not sent again)");
    } else if (reply->error() != QNetworkReply::NoError) {
        result.code = reply->error();
        result.message = reply->errorString();
    } else {
        result.body = reply->readAll();
    }
    return result;
}

// The flag is shared by the signal handler and the caller, so it lasts as long as either needs it.
// Without a callback nothing is connected and the flag stays false.
std::shared_ptr<bool> ReportProgress(QNetworkReply* reply, const HttpProgressCallback& progress,
                                     bool upload)
{
    auto cancelled = std::make_shared<bool>(false);
    if (!progress)
        return cancelled;
    const auto report = [reply, progress, cancelled](qint64 done, qint64 total) {
        // Once the callback has declined, later signals no longer reach it.
        if (*cancelled || progress(done, total))
            return;
        *cancelled = true;
        // abort() emits finished before it returns, so the flag must already be set for whatever
        // reacts to that signal.
        reply->abort();
    };
    if (upload)
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, report);
    else
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, report);
    return cancelled;
}

// The order of the checks is the precedence: a cancel wins over the size limit, and both win over
// a reply that finished.
HttpResult Outcome(QNetworkReply* reply, End end, const std::shared_ptr<bool>& cancelled)
{
    if (cancelled && *cancelled) {
        HttpResult result;
        result.code = QNetworkReply::OperationCanceledError;
        // abort() does not change a reply that had already finished, so such a reply holds no
        // cancel text and Qt's own translated wording is used.
        result.message = reply->error() == QNetworkReply::OperationCanceledError
                             ? reply->errorString()
                             : QCoreApplication::translate("QNetworkReply", "Operation canceled");
        return result;
    }
    if (end == End::TooLarge) {
        qWarning().noquote() << "reply of" << reply->url().adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString()
                             << "is over its size limit, refused";
        HttpResult result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            result.code = status.toInt();
        return result;
    }
    if (end != End::Finished)
        return HttpResult();
    return ReadOutcome(reply);
}

QString ErrorTextForLog(QNetworkReply* reply)
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    const QString full = url.toString();
    const QString bare =
        url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
    // The guard matters for an empty URL: an empty search text would match at every position.
    if (!full.isEmpty() && full != bare)
        text.replace(full, bare);
    return text;
}

QString ReplyForLog(QNetworkReply* reply, const QByteArray& body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return QStringLiteral("HTTP %1, ").arg(status.isValid() ? QString::number(status.toInt()) : QStringLiteral("-")) +
           BodyForLog(body);
}

// Text that is not JSON, or JSON that is not an object, yields the length alone, for example "512
// bytes".
QString BodyForLog(const QByteArray& body)
{
    constexpr int kMessageChars = 200;
    QString text = QStringLiteral("%1 bytes").arg(body.size());
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return text;
    const QJsonObject object = document.object();
    // Going through a variant gives text for a number as well as for a string.
    if (object.contains(QStringLiteral("res_code")))
        text += QStringLiteral(", res_code ") + object.value(QStringLiteral("res_code")).toVariant().toString().left(20);
    QString message = object.value(QStringLiteral("message")).toString();
    if (!message.isEmpty()) {
        static const QRegularExpression query(QStringLiteral("([a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)[?#]\\S*"));
        message.replace(query, QStringLiteral("\\1"));
        // Measured after the queries are gone, so they use up none of the 200 characters; a
        // message of 250 ends as 200 plus the dots.
        if (message.size() > kMessageChars)
            message = message.left(kMessageChars) + QStringLiteral("...");
        text += QStringLiteral(", message \"") + message + QLatin1Char('"');
    }
    return text;
}

// Disconnecting first keeps the finished signal of abort() from reaching handlers. The reply is
// deleted at once, not deferred, so this must not be called from a handler of the reply's own
// signals, and the pointer is dead afterwards.
void Discard(QNetworkReply* reply)
{
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    if (!reply->isFinished())
        reply->abort();
    delete reply;
}

// Keeps the default code kHttpNoStatus; the message is what tells it from a reply that was cut
// short.
HttpResult ExitResult()
{
    HttpResult result;
    result.message = QStringLiteral("Exit processed");
    return result;
}

} // namespace HttpExchange
