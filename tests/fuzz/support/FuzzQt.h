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

// The bytes as UTF-8 text, NUL characters included (the QByteArray overload stops at the first).
inline QString Text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
}

// An address the program accepted as https, as the code that opens or fetches it reads it
// (QNetworkRequest and the desktop take it tolerantly, and it goes out encoded): https, a host,
// the same host and port the check saw.
inline bool OpensAsHttps(const QString& address)
{
    const QUrl strict(address, QUrl::StrictMode);
    const QUrl opened(address, QUrl::TolerantMode);
    const QUrl sent = QUrl::fromEncoded(opened.toEncoded(), QUrl::TolerantMode);
    for (const QUrl& url : {opened, sent}) {
        if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
            url.host() != strict.host() || url.port() != strict.port())
            return false;
    }
    return true;
}

} // namespace hxfuzz
