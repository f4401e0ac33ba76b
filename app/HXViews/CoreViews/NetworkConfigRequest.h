#pragma once
// The signed request of the business platform's network configuration: its signature, headers
// and body, and the device data of the connectivity check.

#include "WebApi/HttpTypes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace NetworkConfigRequest {

struct Request {
    HttpHeaderMap headers;
    QJsonObject body;
};

// SHA-256 (32 raw bytes) of constant&productCode&traceId&region&timestamp&sn, as UTF-8 bytes
// (the platform's fields are ASCII, where that is the same as the local 8-bit form).
QByteArray Signature(const QString& constant, const QString& productCode, const QString& traceId,
                     const QString& region, const QString& timestamp, const QString& sn);
// Headers "token" (lower-case hex of the signature; empty without one), "trace-id", "region",
// "timestamp"; body "product_code", "device_sn".
Request Build(const QByteArray& signature, const QString& traceId, const QString& region,
              const QString& timestamp, const QString& productCode, const QString& sn);
// Whole seconds since 1970-01-01 UTC, decimal.
QString Timestamp();
// The connectivity check's device data (deployment settings).
QString CheckProductCode();
QString CheckSerialNumber();

} // namespace NetworkConfigRequest
