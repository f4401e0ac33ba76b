#pragma once
// The business platform's network-configuration API: an HttpClient of its own, without the app
// API's default headers. Success is the platform's envelope: "code" 1 with "data".

#include "ConfigManager/IJsonObject.h"
#include "WebApi/HttpClient.h"

#include <QJsonObject>
#include <QString>

class NetworkConfigWebApi : public HttpClient {
    Q_OBJECT
public:
    using HttpClient::HttpClient;

    // The management console URL for the business region and environment; empty when none.
    static QString GetBaseUrl();

    // POSTs the body as indented JSON with exactly the caller's headers to the platform of the
    // region (empty: the business region), blocking for at most 5000 ms. True when the reply,
    // whatever its status, is an object with "code" the whole number 1 and a "data" member;
    // "data" (an empty object when it is no object) is then read into the model. False leaves the
    // model untouched.
    bool PostConfiguration(HttpHeaderMap headers, QJsonObject body, Json::IJsonObject& response,
                           QString region);

    // The envelope rule on a reply body.
    static bool ReadEnvelope(const QByteArray& body, Json::IJsonObject& response);
};
