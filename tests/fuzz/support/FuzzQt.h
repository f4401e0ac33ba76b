#pragma once
// Helpers of the fuzz targets of the program's Qt code.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace hxfuzz {

// Drops Qt's log output: parsers log every input they refuse.
inline void QuietQt()
{
    static const bool installed = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)installed;
}

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// An address the program accepted as https, as the code that opens or fetches it reads it
// (QNetworkRequest and the desktop take it tolerantly): https, a host, the same host the check
// saw, no user info.
inline bool OpensAsHttps(const QString& address)
{
    const QUrl strict(address, QUrl::StrictMode);
    const QUrl opened(address, QUrl::TolerantMode);
    return opened.isValid() && opened.scheme() == QLatin1String("https") && !opened.host().isEmpty() &&
           opened.host() == strict.host() && opened.port() == strict.port();
}

} // namespace hxfuzz
