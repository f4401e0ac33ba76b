/*
 * Runs one network request and writes the body to a sink as it arrives. Start creates the reply
 * and the stall timer, OnReadyRead moves the data and enforces the size limit, and OnFinished
 * makes the closing checks. Fail, Abort and success all set m_done, and the handlers do nothing
 * once it is set, which keeps the outcome from being reported twice. An object serves one Start,
 * because m_done and m_receivedBytes are not reset.
 */
#include "HttpsFetch.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace AppUpdate {
HttpsFetch::HttpsFetch(QNetworkAccessManager* network, std::chrono::milliseconds stallTimeout,
                       QObject* parent)
    : QObject(parent)
    , m_network(network)
{
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(static_cast<int>(stallTimeout.count()));
    connect(&m_stallTimer, &QTimer::timeout, this, &HttpsFetch::OnStalled);
}

HttpsFetch::~HttpsFetch()
{
    Abort();
}

void HttpsFetch::Start(const QUrl& url, const QByteArray& userAgent, const QByteArray& language,
                       QIODevice* sink, qint64 maxBytes)
{
    m_sink = sink;
    m_maxBytes = maxBytes;
    if (!IsHttps(url)) {
        // Reported after Start returns, as every other outcome.
        QTimer::singleShot(0, this, [this, url] {
            Fail(QStringLiteral("not an https address: %1").arg(url.toDisplayString()));
        });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    if (!language.isEmpty())
        request.setRawHeader("Accept-Language", language);
    m_reply = m_network->get(request);
    connect(m_reply.data(), &QNetworkReply::readyRead, this, &HttpsFetch::OnReadyRead);
    connect(m_reply.data(), &QNetworkReply::finished, this, &HttpsFetch::OnFinished);
    m_stallTimer.start();
}

void HttpsFetch::Abort()
{
    m_done = true;
    m_stallTimer.stop();
    if (m_reply) {
        // The reply is forgotten and disconnected before abort(), which emits finished itself and
        // would otherwise re-enter OnFinished. It is deleted later because this can run inside one
        // of its own signals.
        QNetworkReply* reply = m_reply.data();
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpsFetch::OnReadyRead()
{
    if (m_done || !m_reply)
        return;
    // Restarted at each arrival, so the time-out limits the silence between blocks, not the whole
    // transfer.
    m_stallTimer.start();
    const QByteArray data = m_reply->readAll();
    // Tested before writing, so the sink never holds more than m_maxBytes; exactly that many still
    // pass.
    if (m_receivedBytes + data.size() > m_maxBytes) {
        Fail(QStringLiteral("more than %1 bytes").arg(m_maxBytes));
        return;
    }
    if (m_sink->write(data) != data.size()) {
        Fail(QStringLiteral("write: %1").arg(m_sink->errorString()));
        return;
    }
    m_receivedBytes += data.size();
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit progress(m_receivedBytes, announced.isValid() ? announced.toLongLong() : -1);
}

void HttpsFetch::OnFinished()
{
    if (m_done || !m_reply)
        return;
    // Fetches what is still buffered before the size is compared. This can fail and set m_done,
    // hence the second test.
    OnReadyRead();
    if (m_done)
        return;
    QNetworkReply* reply = m_reply.data();
    // Without a status attribute toInt gives 0, which the range test below rejects.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (reply->error() != QNetworkReply::NoError) {
        Fail(reply->errorString());
    } else if (status < 200 || status > 299) {
        Fail(QStringLiteral("HTTP status %1").arg(status));
    } else if (!IsHttps(reply->url())) {
        Fail(QStringLiteral("redirected to %1").arg(reply->url().toDisplayString()));
    } else if (announced.isValid() && announced.toLongLong() != m_receivedBytes) {
        Fail(QStringLiteral("received %1 of %2 bytes").arg(m_receivedBytes).arg(announced.toLongLong()));
    } else {
        // State is settled and the reply released before the signal, so an Abort from a receiver
        // finds nothing left to stop.
        m_done = true;
        m_stallTimer.stop();
        m_reply.clear();
        reply->deleteLater();
        emit finished(true, QString());
    }
}

void HttpsFetch::OnStalled()
{
    Fail(QStringLiteral("no data for %1 ms").arg(m_stallTimer.interval()));
}

void HttpsFetch::Fail(const QString& error)
{
    if (m_done)
        return;
    // Abort sets m_done, so the test above has to come before it.
    Abort();
    emit finished(false, error);
}

} // namespace AppUpdate
