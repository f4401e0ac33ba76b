#pragma once
// Base of the JSON web API classes: base URL, the signed-in user's token and id, the user agent,
// an HttpClient of its own, the default request headers, and the typed calls that turn one
// exchange into a response model. Base URL, token and id are read and written under a lock:
// sign-in and region changes write them on the GUI thread while workers build requests.

#include "ConfigManager/IJsonObject.h"
#include "WebApi/HttpClient.h"
#include "WebApi/WebTimeouts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>
#include <type_traits>

class WebBase {
public:
    WebBase();
    // Aborts the client first, so that calls still waiting on it end at once.
    virtual ~WebBase();

    WebBase(const WebBase&) = delete;
    WebBase& operator=(const WebBase&) = delete;

    void SetBaseUrl(const QString& url);
    QString BaseUrl() const;
    void SetUserToken(const QString& token);
    QString UserToken() const;
    void SetUserId(const QString& id);
    QString UserId() const;
    QString UserAgent() const { return m_userAgent; }
    HttpClient& Client() { return m_client; }

    // The eight default headers, computed now: "token" (the user token unless it is blank, else
    // the signed token), "timestamp", "uid", "User-Agent", "terminal-id", "language", "country",
    // "Content-Type" application/json.
    virtual HttpHeaderMap Headers();

    template <typename Response>
    Response TypedGet(const QString& url, const HttpHeaderMap& headers, int timeoutMs)
    {
        return ToResponse<Response>(m_client.Get(url, headers, timeoutMs));
    }

    template <typename Response, typename Request>
    Response TypedPost(const QString& url, const Request& request, const HttpHeaderMap& headers)
    {
        return ToResponse<Response>(
            m_client.Post(url, headers, CompactBody(request), WebTimeouts::RequestMs()));
    }

    template <typename Response, typename Request>
    Response TypedPut(const QString& url, const Request& request, const HttpHeaderMap& headers)
    {
        return ToResponse<Response>(m_client.Put(url, headers, CompactBody(request)));
    }

    template <typename Response>
    Response TypedPostMultipart(const QString& url, const QList<HttpFormItem>& items,
                                const HttpHeaderMap& headers)
    {
        return ToResponse<Response>(
            m_client.PostMultipart(url, headers, items, HttpProgressCallback()));
    }

    // Reads a body that is a JSON object (read form) or array (array read form) into the model;
    // false, the model untouched, for a null or empty document.
    static bool ParseResponse(Json::IJsonObject& response, const QByteArray& body);

    // A path segment made from data, percent-encoded so that it stays one segment, never climbs
    // ("..") and carries no query or fragment.
    static QString PathSegment(const QString& text);

    // The request model's write form as compact JSON.
    static QByteArray CompactBody(const Json::IJsonObject& request);

    // Status 200: the body read into a fresh model. Anything else: res_code the negated client
    // code, message the client's message, the body ignored.
    template <typename Response>
    static Response ToResponse(const HttpResult& result)
    {
        Response response;
        if (result.code == 200) {
            ParseResponse(response, result.body);
        } else {
            using Code = std::decay_t<decltype(response.res_code)>;
            response.res_code = static_cast<Code>(-static_cast<qint64>(result.code));
            response.message = result.message;
        }
        return response;
    }

private:
    mutable std::mutex m_mutex;
    QString m_baseUrl;
    QString m_userToken;
    QString m_userId;
    const QString m_userAgent;
    HttpClient m_client;
};
