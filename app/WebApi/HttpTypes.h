#pragma once
// Values of one HTTP exchange: results, form items, progress callback, header map.

#include <QMap>
#include <QString>

#include <functional>

// Request headers, put on the request in this map's order (names compared as plain text, so
// upper-case names come first); names and values go out as Latin-1.
using HttpHeaderMap = QMap<QString, QString>;

// The result code when no status line arrived (time-out, abort, quit, exiting client, failed
// certificate check).
constexpr int kHttpNoStatus = 0xFFFF01;

// The outcome of one exchange. code: the HTTP status, the QNetworkReply::NetworkError number when
// the reply failed (every HTTP 4xx/5xx status is one), kHttpNoStatus, or 4 when a download ran
// out of time. body: the reply body of a reply without error; empty otherwise.
struct HttpResult {
    int code = kHttpNoStatus;
    QByteArray body;
    QString message;
};

// The outcome of a HEAD request. headers keeps the names exactly as the server sent them; Header()
// finds a name in any case.
struct HttpHeadResult {
    int code = kHttpNoStatus;
    QString message;
    QMap<QString, QString> headers;

    // The value of the first header whose name matches in any case; empty when none does.
    QString Header(const QString& name) const;
    QString ETag() const { return Header(QStringLiteral("ETag")); }
};

// One part of a multipart form: a text field, or with isFile set a file whose path is value.
struct HttpFormItem {
    QString name;
    QString value;
    QString contentType;
    bool isFile = false;
};

// Bytes done and bytes total (-1 before the size is known); returning false cancels the transfer.
using HttpProgressCallback = std::function<bool(qint64 bytesDone, qint64 bytesTotal)>;

struct CertificateCheckResult {
    int code = kHttpNoStatus;
    QByteArray body;
    QString message;
    bool failed = false;
};
