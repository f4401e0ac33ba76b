/*
 * Builds one request to the account service and waits for its reply on the calling thread.
 * AccountBody collects the members of a JSON body and AccountRequest the further headers; Send
 * turns both into a Qt request, starts it by its method and runs a local event loop until the
 * reply finishes or something ends the wait. The limits and the lookup host come from the
 * deployment settings.
 */
#include "UI/Account/AccountTransfer.h"

#include "Common/CUtility.h"
#include "Common/DeploymentSettings.h"
#include "WebApi/SendOnceBody.h"
#include "WebApi/ThreadNetwork.h"
#include "WebApi/WebSecurity.h"

#include <json/json.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <memory>

void AccountRequest::AddHeader(const char* name, const std::string& value)
{
    // Qt leaves out a header whose value is a null byte array: an empty value still goes out.
    QByteArray bytes = QByteArray::fromStdString(value);
    // The empty literal makes the array empty but not null, which is the difference setRawHeader
    // looks at.
    if (bytes.isNull())
        bytes = QByteArray("");
    headers.append(qMakePair(QByteArray(name), bytes));
}

AccountBody& AccountBody::Text(const char* key, const std::string& value)
{
    m_members.push_back(Member{key, value, false, false});
    return *this;
}

AccountBody& AccountBody::Truth(const char* key, bool value)
{
    m_members.push_back(Member{key, std::string(), true, value});
    return *this;
}

QByteArray AccountBody::Bytes() const
{
    // An object from the start, so a body without members is still written as "{}". A key added
    // twice keeps its later value. Truth members go out as bare true or false, texts in quotes.
    Json::Value root(Json::objectValue);
    for (const Member& member : m_members)
        root[member.key] = member.isTruth ? Json::Value(member.truth) : Json::Value(member.text);
    Json::StreamWriterBuilder builder;
    return QByteArray::fromStdString(Json::writeString(builder, root));
}

namespace AccountTransfer {
namespace {

// A setting counts only as a positive whole number: "8000" gives 8000, while "0", "-5", "abc" or a
// missing value gives the fallback.
int SettingMs(const char* key, int fallbackMs)
{
    bool ok = false;
    const int value = DeploymentSettings::Value(QLatin1String(key)).toInt(&ok);
    return ok && value > 0 ? value : fallbackMs;
}

QNetworkReply* Start(QNetworkAccessManager& manager, const QNetworkRequest& request,
                     const AccountRequest& call)
{
    if (call.method == "POST")
        return SendOnceBody::Post(manager, request, call.body);
    if (call.method == "PUT")
        return manager.put(request, call.body);
    if (call.method == "DELETE")
        return manager.deleteResource(request);
    // A method other than the three above is sent as GET. GET and DELETE leave call.body unused.
    return manager.get(request);
}

QNetworkRequest BuildRequest(const AccountRequest& call)
{
    // Comes before the default configuration is copied below, so that a change to that default
    // reaches this request too.
    WebSecurity::TrustConfiguredCa();
    QNetworkRequest request(QUrl(CUtility::getApiBaseUrl() + call.path, QUrl::TolerantMode));
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("user-agent", CUtility::getUserAgent().toLatin1());
    // Set last: setRawHeader replaces a header of the same name, so a further header can override
    // the two above, and of two with one name the later wins.
    for (const auto& header : call.headers)
        request.setRawHeader(header.first, header.second);
    return request;
}

} // namespace

AccountReply Send(const AccountRequest& call, int timeoutMs)
{
    AccountReply outcome;
    QNetworkAccessManager& manager = ThreadNetwork::Manager();
    // The pointer owns the reply and deletes it on every return path.
    std::unique_ptr<QNetworkReply> reply(Start(manager, BuildRequest(call), call));

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                     &QEventLoop::quit);
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer); // a coarse timer may end the request early
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A reply that is already finished skips the wait, since a quit() given before exec() is lost
    // and the loop would then run until the deadline.
    if (!reply->isFinished()) {
        deadline.start(timeoutMs);
        // Also ends when the thread is told to quit (every event loop of the thread ends then).
        loop.exec();
    }

    if (!reply->isFinished()) {
        // A single-shot timer is inactive once it has fired. Still active, it shows that the loop
        // was ended by something else, such as the application quitting.
        outcome.failure = deadline.isActive() ? QStringLiteral("ended before the reply")
                                              : QStringLiteral("no reply within %1 ms").arg(timeoutMs);
        // abort() emits finished(), so the connections are dropped first and nothing reacts to it.
        reply->disconnect();
        reply->abort();
        return outcome;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP status no answer came from a server, for instance after a failed connection.
    // A 404 or 500 has a status and counts as received, with its body.
    if (!status.isValid()) {
        outcome.failure = reply->errorString();
        return outcome;
    }
    outcome.received = true;
    outcome.httpStatus = status.toInt();
    outcome.body = reply->readAll();
    return outcome;
}

QString PathSegment(const std::string& text)
{
    const QString segment = QString::fromStdString(text);
    // Dots alone would climb the path; a URL reads "%2E" as a dot, so each goes out as "%252E".
    if (!segment.isEmpty() && segment.count(QLatin1Char('.')) == segment.size())
        return QStringLiteral("%252E").repeated(segment.size());
    // Unreserved characters, "@" and "+" stay: what an e-mail address or phone number holds.
    return QString::fromLatin1(QUrl::toPercentEncoding(segment, QByteArray("@+")));
}

int RequestTimeoutMs()
{
    return SettingMs("Account/RequestTimeoutMs", 15000);
}

int LookupTimeoutMs()
{
    return SettingMs("Account/LookupTimeoutMs", 5000);
}

QString OnlineCheckHost()
{
    return DeploymentSettings::Value(QStringLiteral("Account/OnlineCheckHost"),
                                     QStringLiteral("api.example.com"));
}

} // namespace AccountTransfer
