#pragma once
// The one place where the program performs an HTTP exchange and waits for it. Every operation
// sends one request through the calling thread's QNetworkAccessManager (ThreadNetwork), so calls
// of one thread reuse their connections, and blocks the calling thread in a local event loop
// until the reply finishes, a limit expires, the client is aborted or the application quits.
// Operations may be called from any thread, several at once.

#include "WebApi/HttpTypes.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include <atomic>

class QHttpMultiPart;
class QIODevice;
class QNetworkReply;

class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);

    // Any method other than exactly "POST" or "PUT" goes out as GET. A reply body longer than
    // InputLimits::JsonReplyBytes() ends the exchange at once and gives the status and no body. Redirects are followed only
    // within the same origin (scheme, host, port). With peerCheck the server certificate must
    // also pass CheckCertificate.
    HttpResult Request(QString method, QString url, HttpHeaderMap headers, QByteArray body,
                       bool peerCheck, int timeoutMs);
    // As Request, with its own limit on the reply body in place of InputLimits::JsonReplyBytes().
    HttpResult Request(QString method, QString url, HttpHeaderMap headers, QByteArray body,
                       bool peerCheck, int timeoutMs, qint64 maxBodyBytes);
    // A multipart/form-data body built from the items; upload progress goes to the callback.
    HttpResult RequestMultipart(QString method, QString url, HttpHeaderMap headers,
                                QList<HttpFormItem> items, HttpProgressCallback progress,
                                bool peerCheck, int timeoutMs);

    HttpResult Get(QString url, HttpHeaderMap headers, int timeoutMs);
    HttpResult Post(QString url, HttpHeaderMap headers, QByteArray body, int timeoutMs);
    HttpResult Put(QString url, HttpHeaderMap headers, QByteArray body);
    HttpResult PostMultipart(QString url, HttpHeaderMap headers, QList<HttpFormItem> items,
                             HttpProgressCallback progress);

    // Writes the body of a 2xx reply to the open device as it arrives; nothing else reaches it.
    // Redirects are not followed. Ends on completion, abort, quit, or when no byte moved for
    // WebTimeouts::TransferIdleMs().
    HttpResult Download(QString url, QIODevice* device, HttpProgressCallback progress);
    // As Download with an overall deadline (0 for none): code 4 when it expires or the transfer
    // stalls, and "Downlod timeout" in the log.
    HttpResult DownloadWithTimeout(QString url, QIODevice* device, HttpProgressCallback progress,
                                   int timeoutMs);
    // Sends data as POST when the method is exactly "POST", otherwise as PUT.
    HttpResult Upload(QString method, QString url, QByteArray data, HttpProgressCallback progress);
    HttpHeadResult Head(QString url);

    // Ends every running exchange of this client; every later call returns "Exit processed"
    // without sending anything.
    void Abort();
    bool IsExiting() const { return m_exiting.load(); }

    // The authority key identifier of the server certificate must be the configured one, the
    // chain must verify for the app API host, and the certificate must not have expired.
    static CertificateCheckResult CheckCertificate(QNetworkReply* reply);
    // The same check on given values.
    static CertificateCheckResult CheckCertificateChain(const QSslCertificate& peer,
                                                        const QList<QSslCertificate>& chain,
                                                        const QString& expectedKeyId,
                                                        const QString& hostName,
                                                        const QDateTime& now);
    // A form-data multipart owned by the caller; a file item that cannot be read is left out.
    static QHttpMultiPart* BuildMultipart(const QList<HttpFormItem>& items);

signals:
    void abortAllRequest();

private:
    HttpResult Transfer(const QString& url, QIODevice* device, HttpProgressCallback progress,
                        int deadlineMs);

    std::atomic<bool> m_exiting{false};
};
