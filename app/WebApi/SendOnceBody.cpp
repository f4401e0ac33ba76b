/*
 * Serves a byte array as a seekable read-only device whose rewind works only until the first bytes
 * are copied out. readData sets the flag that reset and seek check. Post, Put and SetPartBody each
 * wrap the bytes in a new device and hand it to the reply or form, so callers free nothing.
 */
#include "WebApi/SendOnceBody.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

SendOnceBody::SendOnceBody(QByteArray bytes, QObject* parent) : QIODevice(parent), m_bytes(std::move(bytes))
{
    // Unbuffered keeps pos() equal to the offset readData copies from; a read-ahead buffer would
    // part the two.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool SendOnceBody::reset()
{
    return !m_read && QIODevice::reset();
}

bool SendOnceBody::seek(qint64 position)
{
    // Moving forward or staying put is still allowed after a read.
    if (m_read && position < pos())
        return false;
    return QIODevice::seek(position);
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize)
{
    const qint64 position = pos();
    const qint64 count = qMin<qint64>(maxSize, m_bytes.size() - position);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + position, size_t(count));
    m_read = true;
    return count;
}

qint64 SendOnceBody::writeData(const char*, qint64)
{
    return -1;
}

QNetworkReply* SendOnceBody::Post(QNetworkAccessManager& manager, const QNetworkRequest& request,
                                  const QByteArray& bytes)
{
    auto* body = new SendOnceBody(bytes);
    QNetworkReply* reply = manager.post(request, body);
    // The reply exists only once the request is posted, so ownership passes here.
    body->setParent(reply);
    return reply;
}

QNetworkReply* SendOnceBody::Put(QNetworkAccessManager& manager, const QNetworkRequest& request,
                                 const QByteArray& bytes)
{
    auto* body = new SendOnceBody(bytes);
    QNetworkReply* reply = manager.put(request, body);
    body->setParent(reply);
    return reply;
}

void SendOnceBody::SetPartBody(QHttpPart& part, const QByteArray& bytes, QHttpMultiPart* form)
{
    part.setBodyDevice(new SendOnceBody(bytes, form));
}
