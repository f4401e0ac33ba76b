/*
 * Holds the identity sent with web API requests and converts between models and JSON. Setters and
 * getters copy strings under one mutex, so a sign-in on one thread cannot tear a value another is
 * reading. Headers takes its snapshot the same way; CompactBody writes the outgoing model and
 * ParseResponse reads the reply.
 */
#include "WebApi/WebBase.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"

#include <QUrl>

#include <mutex>

// The user agent is fixed here and const, which is why it is read without the lock.
WebBase::WebBase() : m_userAgent(CUtility::getUserAgent()) {}

WebBase::~WebBase()
{
    m_client.Abort();
}

void WebBase::SetBaseUrl(const QString& url)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_baseUrl = url;
}

QString WebBase::BaseUrl() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_baseUrl;
}

void WebBase::SetUserToken(const QString& token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userToken = token;
}

QString WebBase::UserToken() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_userToken;
}

void WebBase::SetUserId(const QString& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_userId = id;
}

QString WebBase::UserId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_userId;
}

HttpHeaderMap WebBase::Headers()
{
    QString token;
    QString userId;
    {
        // Token and id are copied under a single lock, so they belong together; the lock is
        // released before the calls into other classes below.
        std::lock_guard<std::mutex> lock(m_mutex);
        token = m_userToken;
        userId = m_userId;
    }
    HttpHeaderMap headers;
    // One reading of the clock: the signed token is that of the time stamp sent.
    const QString timestamp = CUtility::getTimestamp();
    // Trimming serves only the blank test: a token "  " is replaced by the signed one, while "
    // abc" is sent with its space.
    headers.insert(QStringLiteral("token"),
                   token.trimmed().isEmpty() ? CUtility::getSignToken(timestamp) : token);
    headers.insert(QStringLiteral("timestamp"), timestamp);
    headers.insert(QStringLiteral("uid"), userId);
    headers.insert(QStringLiteral("User-Agent"), m_userAgent);
    headers.insert(QStringLiteral("terminal-id"), AppConfig::GetTerminalId());
    headers.insert(QStringLiteral("language"), AppConfig::GetLanguage());
    headers.insert(QStringLiteral("country"), AppConfig::GetCountry());
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    return headers;
}

bool WebBase::ParseResponse(Json::IJsonObject& response, const QByteArray& body)
{
    // Malformed JSON parses to a null document and is refused below with the model unchanged.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull() || document.isEmpty())
        return false;
    if (document.isArray())
        response.FromJson(document.array());
    else
        response.FromJson(document.object());
    return true;
}

QString WebBase::PathSegment(const QString& text)
{
    // A segment of dots alone ("..") would climb the path, and a URL takes "%2E" for a dot: such
    // a segment goes out as the text "%2E" per dot, which stays where it is.
    if (!text.isEmpty() && text.count(QLatin1Char('.')) == text.size())
        return QStringLiteral("%252E").repeated(text.size());
    // Slashes, question marks and hashes are encoded too: "a/b?c" becomes "a%2Fb%3Fc".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QByteArray WebBase::CompactBody(const Json::IJsonObject& request)
{
    QJsonObject object;
    request.ToJson(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
