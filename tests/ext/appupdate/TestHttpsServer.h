#pragma once
// A small https server on 127.0.0.1 for the update checker's tests: GET requests routed by raw
// path, each answered from a script (status, body, how much of it to send, then close or hold
// the connection open), every request recorded.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

class QSslSocket;

namespace hxtest {

class TestHttpsServer : public QTcpServer {
    Q_OBJECT
public:
    enum class End { Close, Hold };
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        qint64 sendBytes = -1; // of the body; -1 all. Content-Length always announces the whole body.
        End end = End::Close;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray Header(const QByteArray& name) const;
    };

    TestHttpsServer(QSslCertificate certificate, QSslKey key, QObject* parent = nullptr);

    bool Start();
    QUrl Url(const QString& path) const;
    void Route(const QByteArray& path, const Reply& reply) { m_routes[path] = reply; }
    const QVector<Request>& Requests() const { return m_requests; }
    int RequestCount(const QByteArray& path) const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void OnReadable(QSslSocket* socket);
    void Answer(QSslSocket* socket, const Request& request);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QMap<QByteArray, Reply> m_routes;
    QVector<Request> m_requests;
    QMap<QSslSocket*, QByteArray> m_pending;
};

} // namespace hxtest
