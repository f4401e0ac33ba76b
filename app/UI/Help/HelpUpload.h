#pragma once
// What the help page's two upload tasks share: one multipart POST run in a local event loop on
// the calling thread, through a network manager of its own, that fails when the transfer moves
// no byte for WebTimeouts::TransferIdleMs, and the reading of the service's reply.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QHttpMultiPart;

namespace HelpUpload {

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Reply {
    QByteArray body;
    QString errorText; // the transfer's error; empty after a success
};

// Posts the body (taken over) with the headers in order; returns when the reply finished or the
// transfer stood still too long (then aborted).
Reply Post(const QString& url, const Headers& headers, QHttpMultiPart* body);

// The outcome of a reply body: {"res_code": 1, "message": m} is (true, m); another res_code is
// (false, message); a body that is not JSON, not an object or has no res_code is false with a
// text that says why. logPrefix starts the log lines.
struct Outcome {
    bool ok = false;
    QString message;
};
Outcome Check(const QByteArray& body, const char* logPrefix);

// A text part: Content-Disposition form-data; name="<name>" and the UTF-8 (or given) bytes.
void AddTextPart(QHttpMultiPart& body, const QString& name, const QByteArray& bytes);
// The file part: Content-Type application/octet-stream, then
// Content-Disposition form-data; name="file";filename="<fileName>".
void AddFilePart(QHttpMultiPart& body, const QString& fileName, const QByteArray& bytes);

} // namespace HelpUpload
