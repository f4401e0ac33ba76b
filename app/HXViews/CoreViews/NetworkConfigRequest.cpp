/*
 * Hashes six fields into a signature and lays out the request's headers and body. The caller must
 * pass Build the same trace id, region, timestamp, product code and serial number that it gave
 * Signature, since Build neither recomputes nor compares the digest.
 */
#include "HXViews/CoreViews/NetworkConfigRequest.h"

#include "Common/DeploymentSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QStringList>

namespace NetworkConfigRequest {

QByteArray Signature(const QString& constant, const QString& productCode, const QString& traceId,
                     const QString& region, const QString& timestamp, const QString& sn)
{
    // Order and separators are part of the signed text, and an empty field keeps its place: k, p,
    // t, an empty region, 5 and s join to "k&p&t&&5&s".
    const QString joined = QStringList{constant, productCode, traceId, region, timestamp, sn}.join('&');
    return QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256);
}

Request Build(const QByteArray& signature, const QString& traceId, const QString& region,
              const QString& timestamp, const QString& productCode, const QString& sn)
{
    Request request;
    // Hex turns the 32 raw bytes into 64 ASCII characters, so the Latin-1 conversion loses
    // nothing.
    request.headers.insert(QStringLiteral("token"), QString::fromLatin1(signature.toHex()));
    request.headers.insert(QStringLiteral("trace-id"), traceId);
    request.headers.insert(QStringLiteral("region"), region);
    request.headers.insert(QStringLiteral("timestamp"), timestamp);
    request.body.insert(QStringLiteral("product_code"), productCode);
    request.body.insert(QStringLiteral("device_sn"), sn);
    return request;
}

QString Timestamp()
{
    // Integer division drops the milliseconds: 1999 gives "1".
    return QString::number(QDateTime::currentMSecsSinceEpoch() / 1000);
}

QString CheckProductCode()
{
    return DeploymentSettings::Value(QStringLiteral("WebBusiness/CheckProductCode"));
}

QString CheckSerialNumber()
{
    return DeploymentSettings::Value(QStringLiteral("WebBusiness/CheckSerialNumber"));
}

} // namespace NetworkConfigRequest
