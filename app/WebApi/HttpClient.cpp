/*
 * Runs HTTP exchanges to their end on the calling thread and turns each into a result value. Every
 * operation follows one path: refuse if the client is exiting, build the request, start it on the
 * thread's own network manager, wait in HttpExchange::Run, read the outcome and discard the reply.
 * Get, Post, Put and PostMultipart are presets of the two request methods, and both downloads
 * share Transfer. The only state shared between calls is m_exiting, which Abort sets before it
 * signals the running exchanges.
 */
#include "WebApi/HttpClient.h"

#include "Common/InputLimits.h"
#include "WebApi/HttpExchange.h"
#include "WebApi/SendOnceBody.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/ThreadNetwork.h"
#include "WebApi/WebSecurity.h"
#include "WebApi/WebTimeouts.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificateExtension>
#include <QSslConfiguration>
#include <QUrl>

#include <memory>

using HttpExchange::End;

namespace {

// Set as the result code only when the caller gave Transfer a deadline.
constexpr int kDownloadTimedOut = 4;

// The comparison is case-sensitive: "post" goes out as GET, and the body is then dropped.
QNetworkReply* SendByMethod(QNetworkAccessManager& manager, const QString& method,
                            const QNetworkRequest& request, const QByteArray& body)
{
    if (method == QLatin1String("POST"))
        return SendOnceBody::Post(manager, request, body);
    if (method == QLatin1String("PUT"))
        return manager.put(request, body);
    return manager.get(request);
}

// The form stays the caller's and must live until the reply has finished, because Qt reads the
// parts while sending. A GET ignores it.
QNetworkReply* SendByMethod(QNetworkAccessManager& manager, const QString& method,
                            const QNetworkRequest& request, QHttpMultiPart* form)
{
    if (method == QLatin1String("POST"))
        return manager.post(request, form);
    if (method == QLatin1String("PUT"))
        return manager.put(request, form);
    return manager.get(request);
}

QString AuthorityKeyId(const QSslCertificate& certificate)
{
    const QList<QSslCertificateExtension> extensions = certificate.extensions();
    for (const QSslCertificateExtension& extension : extensions) {
        if (extension.oid() == QLatin1String("2.5.29.35"))
            return extension.value().toMap().value(QStringLiteral("keyid")).toString();
    }
    return QString();
}

// The scheme is put in front so that QUrl reads the text as an authority: "host:8443" gives
// "host".
QString HostWithoutPort(const QString& host)
{
    return QUrl(QStringLiteral("https://") + host).host();
}

// Before a status line has arrived the attribute is invalid and converts to 0, which counts as no
// success.
bool IsSuccessStatus(QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

HttpResult HttpClient::Request(QString method, QString url, HttpHeaderMap headers,
                               QByteArray body, bool peerCheck, int timeoutMs)
{
    return Request(method, url, headers, body, peerCheck, timeoutMs, InputLimits::JsonReplyBytes());
}

HttpResult HttpClient::Request(QString method, QString url, HttpHeaderMap headers,
                               QByteArray body, bool peerCheck, int timeoutMs, qint64 maxBodyBytes)
{
    if (m_exiting)
        return HttpExchange::ExitResult();
    // A QNetworkAccessManager may be used only on the thread it belongs to, hence one per thread
    // and not one per client.
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    const QNetworkRequest request =
        HttpExchange::BuildRequest(url, headers, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = SendByMethod(manager, method, request, body);
    // A negative timeout is raised to 0, so it cannot become the -1 that Transfer and Upload pass
    // for no overall limit.
    const End end = HttpExchange::Run(reply, *this, {qMax(0, timeoutMs), 0, maxBodyBytes});
    // The check comes before Outcome, so when it fails its message replaces whatever the exchange
    // itself gave, and no status or body is returned.
    if (peerCheck) {
        const CertificateCheckResult check = CheckCertificate(reply);
        if (check.failed) {
            HttpExchange::Discard(reply);
            HttpResult result;
            result.message = check.message;
            return result;
        }
    }
    // The outcome must be read while the reply is still held, so Discard comes last. There is no
    // progress callback here and so no cancel state to pass.
    const HttpResult result = HttpExchange::Outcome(reply, end, nullptr);
    HttpExchange::Discard(reply);
    return result;
}

HttpResult HttpClient::RequestMultipart(QString method, QString url, HttpHeaderMap headers,
                                        QList<HttpFormItem> items, HttpProgressCallback progress,
                                        bool peerCheck, int timeoutMs)
{
    if (m_exiting)
        return HttpExchange::ExitResult();
    // Qt does not take ownership of the form. It is released on return, after Discard has been
    // called on either path below.
    std::unique_ptr<QHttpMultiPart> form(BuildMultipart(items));
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    const QNetworkRequest request =
        HttpExchange::BuildRequest(url, headers, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = SendByMethod(manager, method, request, form.get());
    // The last argument selects upload progress; Transfer passes false for download progress. The
    // returned state goes to Outcome below.
    const auto cancelled = HttpExchange::ReportProgress(reply, progress, true);
    const End end =
        HttpExchange::Run(reply, *this, {qMax(0, timeoutMs), 0, InputLimits::JsonReplyBytes()});

    // Both attributes are invalid if the exchange ended before a response arrived, and then
    // nothing is logged for them.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        qDebug() << "status code=" << status.toInt();
    const QVariant reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute);
    if (reason.isValid())
        qDebug() << "reason=" << reason.toString();
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << "Failed: " << HttpExchange::ErrorTextForLog(reply);

    if (peerCheck) {
        const CertificateCheckResult check = CheckCertificate(reply);
        if (check.failed) {
            HttpExchange::Discard(reply);
            HttpResult result;
            result.message = check.message;
            return result;
        }
    }
    const HttpResult result = HttpExchange::Outcome(reply, end, cancelled);
    HttpExchange::Discard(reply);
    return result;
}

HttpResult HttpClient::Get(QString url, HttpHeaderMap headers, int timeoutMs)
{
    return Request(QStringLiteral("GET"), url, headers, QByteArray(), false, timeoutMs);
}

HttpResult HttpClient::Post(QString url, HttpHeaderMap headers, QByteArray body, int timeoutMs)
{
    return Request(QStringLiteral("POST"), url, headers, body, false, timeoutMs);
}

HttpResult HttpClient::Put(QString url, HttpHeaderMap headers, QByteArray body)
{
    // Unlike Get and Post, this takes no timeout from the caller and uses the configured one.
    return Request(QStringLiteral("PUT"), url, headers, body, false, WebTimeouts::RequestMs());
}

HttpResult HttpClient::PostMultipart(QString url, HttpHeaderMap headers, QList<HttpFormItem> items,
                                     HttpProgressCallback progress)
{
    return RequestMultipart(QStringLiteral("POST"), url, headers, items, progress, false,
                            WebTimeouts::RequestMs());
}

HttpResult HttpClient::Download(QString url, QIODevice* device, HttpProgressCallback progress)
{
    // A deadline of 0 means none, so only the idle limit can end a download that has stopped
    // moving.
    return Transfer(url, device, progress, 0);
}

HttpResult HttpClient::DownloadWithTimeout(QString url, QIODevice* device,
                                           HttpProgressCallback progress, int timeoutMs)
{
    // Zero and negative timeouts both become 0, which makes the call behave exactly like Download.
    return Transfer(url, device, progress, qMax(0, timeoutMs));
}

// Runs both kinds of download. The device is checked before the exit flag, so a null or closed
// device gets its own message even after Abort. The device stays the caller's and is neither
// closed nor rewound here, so after a failure it keeps the bytes already written.
HttpResult HttpClient::Transfer(const QString& url, QIODevice* device,
                                HttpProgressCallback progress, int deadlineMs)
{
    HttpResult result;
    if (!device) {
        result.message = QStringLiteral("QIODevice is null");
        return result;
    }
    if (!device->isOpen()) {
        result.message = QStringLiteral("QIODevice is closed");
        return result;
    }
    if (m_exiting)
        return HttpExchange::ExitResult();

    HttpHeaderMap headers;
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/octet-stream"));
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    QNetworkReply* reply = manager.get(
        HttpExchange::BuildRequest(url, headers, QNetworkRequest::ManualRedirectPolicy));
    const auto cancelled = HttpExchange::ReportProgress(reply, progress, false);
    // Only a 2xx body reaches the device; an error page stays in the reply and is dropped.
    bool writeFailed = false;
    // The lambda holds a reference to the local writeFailed. That works because Run keeps this
    // function on the stack for the whole exchange, and the direct connection runs the lambda on
    // this same thread.
    QObject::connect(
        reply, &QNetworkReply::readyRead, reply,
        [reply, device, &writeFailed] {
            // The headers come before the first body bytes, so the status is known here. After a
            // failed write later data is ignored, so the device gets no bytes beyond the gap.
            if (writeFailed || !IsSuccessStatus(reply))
                return;
            const QByteArray bytes = reply->readAll();
            // A short write counts as a failure too: 4096 bytes received and 1000 accepted stops
            // the download. Aborting finishes the reply, so the wait below ends without the
            // remaining body.
            if (device->write(bytes) != bytes.size()) {
                writeFailed = true;
                reply->abort();
            }
        },
        Qt::DirectConnection);

    // A deadline of 5000 is passed on as 5000 and one of 0 as -1. The idle limit applies in both
    // cases.
    const End end = HttpExchange::Run(
        reply, *this, {deadlineMs > 0 ? deadlineMs : -1, WebTimeouts::TransferIdleMs()});
    // Without a deadline a stall is not caught here and goes through Outcome like any other end.
    if (deadlineMs > 0 && (end == End::TimedOut || end == End::Stalled)) {
        qDebug() << "Downlod timeout";
        HttpExchange::Discard(reply);
        result.code = kDownloadTimedOut;
        return result;
    }
    // This must come before Outcome, because the reply itself knows only that it was aborted, not
    // that the device refused the data.
    if (writeFailed) {
        result.message = QStringLiteral("QIODevice write failed: ") + device->errorString();
        HttpExchange::Discard(reply);
        return result;
    }
    result = HttpExchange::Outcome(reply, end, cancelled);
    HttpExchange::Discard(reply);
    return result;
}

HttpResult HttpClient::Upload(QString method, QString url, QByteArray data,
                              HttpProgressCallback progress)
{
    if (m_exiting)
        return HttpExchange::ExitResult();
    HttpHeaderMap headers;
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/octet-stream"));
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    const QNetworkRequest request =
        HttpExchange::BuildRequest(url, headers, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = method == QLatin1String("POST") ? SendOnceBody::Post(manager, request, data)
                                                           : manager.put(request, data);
    const auto cancelled = HttpExchange::ReportProgress(reply, progress, true);
    // An upload has no overall limit, so a large one may take as long as it needs while bytes keep
    // moving.
    const End end = HttpExchange::Run(reply, *this, {-1, WebTimeouts::TransferIdleMs()});
    const HttpResult result = HttpExchange::Outcome(reply, end, cancelled);
    HttpExchange::Discard(reply);
    return result;
}

HttpHeadResult HttpClient::Head(QString url)
{
    HttpHeadResult result;
    if (m_exiting) {
        result.message = HttpExchange::ExitResult().message;
        return result;
    }
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    QNetworkReply* reply = manager.head(
        HttpExchange::BuildRequest(url, HttpHeaderMap(), QNetworkRequest::ManualRedirectPolicy));
    const End end = HttpExchange::Run(reply, *this, {-1, WebTimeouts::TransferIdleMs()});
    if (end == End::Finished) {
        const HttpResult outcome = HttpExchange::ReadOutcome(reply);
        result.code = outcome.code;
        result.message = outcome.message;
        // An HTTP error status such as 404 is an error to Qt as well, so such a reply gives its
        // code and message but no headers.
        if (reply->error() == QNetworkReply::NoError) {
            for (const QNetworkReply::RawHeaderPair& pair : reply->rawHeaderPairs())
                result.headers.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
        }
    }
    HttpExchange::Discard(reply);
    return result;
}

void HttpClient::Abort()
{
    // The flag is set before the signal, so a call started in response to the signal is already
    // refused. Nothing clears it again, so an aborted client cannot be reused.
    m_exiting = true;
    emit abortAllRequest();
}

// The host name comes from GetHost(0) and not from the reply's own address, so the check suits
// only requests to that host.
CertificateCheckResult HttpClient::CheckCertificate(QNetworkReply* reply)
{
    const QSslConfiguration configuration = reply->sslConfiguration();
    return CheckCertificateChain(configuration.peerCertificate(),
                                 configuration.peerCertificateChain(),
                                 WebSecurity::ExpectedAuthorityKeyId(), HostWithoutPort(GetHost(0)),
                                 QDateTime::currentDateTime());
}

CertificateCheckResult HttpClient::CheckCertificateChain(const QSslCertificate& peer,
                                                         const QList<QSslCertificate>& chain,
                                                         const QString& expectedKeyId,
                                                         const QString& hostName,
                                                         const QDateTime& now)
{
    CertificateCheckResult check;
    // Failure is the starting value, so each early return below reports one; only passing all
    // three tests clears it.
    check.failed = true;
    if (AuthorityKeyId(peer) != expectedKeyId) {
        check.message = QStringLiteral("certificate err");
        return check;
    }
    // Several errors are joined into one message with no separator between them.
    const QList<QSslError> errors = QSslCertificate::verify(chain, hostName);
    if (!errors.isEmpty()) {
        for (const QSslError& error : errors)
            check.message += error.errorString();
        return check;
    }
    // The moment of expiry itself already counts as expired: with an expiry at 12:00:00, a check
    // at exactly 12:00:00 fails.
    if (!(now < peer.expiryDate())) {
        check.message = QStringLiteral("certificate is expire");
        return check;
    }
    check.failed = false;
    return check;
}

// Builds the parts in the order of the items. For a file item, value is a path and the field name
// is "file" whatever item.name holds, so two files arrive under the same name. For a text item,
// value is the content itself.
QHttpMultiPart* HttpClient::BuildMultipart(const QList<HttpFormItem>& items)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpFormItem& item : items) {
        QHttpPart part;
        if (!item.contentType.isEmpty())
            part.setHeader(QNetworkRequest::ContentTypeHeader, item.contentType);
        if (item.isFile) {
            QFile file(item.value);
            if (!file.open(QIODevice::ReadOnly)) {
                qDebug() << "Can't open the file!" << file.errorString();
                // Only this part is skipped; the form still goes out with the others, and the log
                // line is the one trace of it.
                continue;
            }
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"file\";filename=\"%1\"")
                               .arg(QFileInfo(item.value).fileName()));
            // The file closes at the end of this block, before anything is sent, so its whole
            // content is read into memory now.
            SendOnceBody::SetPartBody(part, file.readAll(), form);
        } else {
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(item.name));
            SendOnceBody::SetPartBody(part, item.value.toUtf8(), form);
        }
        form->append(part);
    }
    return form;
}
