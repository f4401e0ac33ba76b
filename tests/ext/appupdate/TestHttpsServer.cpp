/*
 * Accepts TLS connections on a local port and answers them from a table of scripted replies. A
 * connection's bytes gather in m_pending until the blank line after the headers arrives; the
 * request is then parsed, recorded and answered. Start has to succeed before Url is of use,
 * because the system picks the port. The work is driven by socket signals, so the server's thread
 * must run its event loop.
 */
#include "TestHttpsServer.h"

#include <QHostAddress>
#include <QSslSocket>

#include <utility>

namespace hxtest {

// Returns the first match; a missing header and an empty one look the same to the caller.
QByteArray TestHttpsServer::Request::Header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

TestHttpsServer::TestHttpsServer(QSslCertificate certificate, QSslKey key, QObject* parent)
    : QTcpServer(parent)
    , m_certificate(std::move(certificate))
    , m_key(std::move(key))
{
}

bool TestHttpsServer::Start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QUrl TestHttpsServer::Url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

int TestHttpsServer::RequestCount(const QByteArray& path) const
{
    int count = 0;
    for (const Request& request : m_requests)
        count += request.path == path ? 1 : 0;
    return count;
}

void TestHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The certificate and key must be in place before startServerEncryption begins the handshake.
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { OnReadable(socket); });
    // The buffer is keyed by the socket's address, so it goes before the socket does. deleteLater
    // is used because the socket is still emitting this signal.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_pending.remove(socket);
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void TestHttpsServer::OnReadable(QSslSocket* socket)
{
    // Headers may arrive in several reads; the first read creates an empty buffer.
    QByteArray& buffer = m_pending[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() removes
    // below.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    Request request;
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // Recorded before answering, so a client that has its reply is already counted.
    m_requests.append(request);
    Answer(socket, request);
}

void TestHttpsServer::Answer(QSslSocket* socket, const Request& request)
{
    Reply reply;
    if (m_routes.contains(request.path)) {
        reply = m_routes.value(request.path);
    } else {
        reply.status = 404;
        reply.body = "not found";
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    // With a body of 100 bytes and sendBytes 10, the client is promised 100 and receives 10.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& header : reply.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "\r\n";
    socket->write(head);
    socket->write(reply.sendBytes < 0 ? reply.body : reply.body.left(reply.sendBytes));
    // disconnectFromHost sends what is still queued before closing. With Hold the client is left
    // waiting on an open connection.
    if (reply.end == End::Close)
        socket->disconnectFromHost();
}

} // namespace hxtest
