#pragma once
// One https GET into a sink: https only (a redirect to a less safe address fails), a 2xx status,
// at most maxBytes, the announced Content-Length received whole, and an end after the stall
// time-out without data. finished comes once, after Start returned; Abort ends it silently.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace AppUpdate {

class HttpsFetch : public QObject {
    Q_OBJECT
public:
    HttpsFetch(QNetworkAccessManager* network, std::chrono::milliseconds stallTimeout,
               QObject* parent = nullptr);
    ~HttpsFetch() override;

    // sink: open for writing, owned by the caller, kept until finished or Abort.
    void Start(const QUrl& url, const QByteArray& userAgent, const QByteArray& language,
               QIODevice* sink, qint64 maxBytes);
    void Abort();
    qint64 ReceivedBytes() const { return m_receivedBytes; }

    // An absolute https address with a host.
    static bool IsHttps(const QUrl& url)
    {
        return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    }

signals:
    // totalBytes is -1 while the size is unknown.
    void progress(qint64 receivedBytes, qint64 totalBytes);
    void finished(bool ok, const QString& error);

private:
    void OnReadyRead();
    void OnFinished();
    void OnStalled();
    void Fail(const QString& error);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QIODevice* m_sink = nullptr;
    QTimer m_stallTimer;
    qint64 m_maxBytes = 0;
    qint64 m_receivedBytes = 0;
    bool m_done = false;
};

} // namespace AppUpdate
