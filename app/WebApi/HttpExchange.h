#pragma once
// The steps every HttpClient operation shares: building the request, running the local loop with
// its limits, reading the outcome and dropping the reply.

#include "WebApi/HttpTypes.h"

#include <QNetworkRequest>

#include <memory>

class HttpClient;
class QNetworkReply;

namespace HttpExchange {

enum class End { Finished, TimedOut, Stalled, Aborted, Quit, TooLarge };

struct Limits {
    int timeoutMs = -1; // overall, not restarted by progress; negative for none
    int idleMs = 0;     // restarted whenever bytes move or headers arrive; 0 for none
    // The reply ends as TooLarge once its announced length or the bytes received pass it; 0 for
    // none.
    qint64 maxBodyBytes = 0;
};

// The default SSL configuration (with the configured extra CA), the URL parsed tolerantly, the
// redirect policy, then the headers in map order as Latin-1.
QNetworkRequest BuildRequest(const QString& url, const HttpHeaderMap& headers,
                             QNetworkRequest::RedirectPolicy redirects);

// Runs a local loop until the reply finishes, a limit expires, the client is aborted or the
// application quits. A reply that finished counts as finished whatever else happened, unless it
// holds more than its size limit.
End Run(QNetworkReply* reply, const HttpClient& client, Limits limits);

// Status and reason phrase when they arrived; the error number and text when the reply failed,
// otherwise the bytes it holds.
HttpResult ReadOutcome(QNetworkReply* reply);

// Calls the callback on every progress signal; a false answer aborts the reply. The returned
// flag tells whether the callback cancelled.
std::shared_ptr<bool> ReportProgress(QNetworkReply* reply, const HttpProgressCallback& progress,
                                     bool upload);

// The outcome once the loop ended. A reply cut short by a limit, an abort or the quit gives the
// no-status code and nothing of what had arrived; one its callback cancelled gives code 5, even
// when its last bytes had arrived with the cancelling report. One over its size limit gives its
// status and no body, as a reply whose body is malformed reads.
HttpResult Outcome(QNetworkReply* reply, End end, const std::shared_ptr<bool>& cancelled);

// The reply's error text with its URL's query, fragment and user info left out, for the log.
QString ErrorTextForLog(QNetworkReply* reply);

// What a log line tells of a reply: its HTTP status, the body's length and, for a JSON object,
// its "res_code" and "message", cut to a few hundred characters with the query of every address
// left out. Never the whole body: a reply may carry links with presigned queries.
QString ReplyForLog(QNetworkReply* reply, const QByteArray& body);
// The same without the status.
QString BodyForLog(const QByteArray& body);

// Disconnects, aborts and deletes the reply.
void Discard(QNetworkReply* reply);

HttpResult ExitResult();

} // namespace HttpExchange
