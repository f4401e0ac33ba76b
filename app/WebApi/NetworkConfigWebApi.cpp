/*
 * Posts JSON to the network configuration service and unwraps its reply, an envelope with "code"
 * and "data"; the caller's object is filled only when the code is 1 and "data" is present.
 */
#include "WebApi/NetworkConfigWebApi.h"

#include "ConfigManager/AppConfig.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"

#include <QJsonDocument>

QString NetworkConfigWebApi::GetBaseUrl()
{
    return ServiceHosts::NetworkConfigConsoleUrl(AppConfig::GetAppEnvironment());
}

bool NetworkConfigWebApi::PostConfiguration(HttpHeaderMap headers, QJsonObject body,
                                            Json::IJsonObject& response, QString region)
{
    const HttpResult result = Post(GetNetworkConfigApiUrl(region), headers,
                                   QJsonDocument(body).toJson(QJsonDocument::Indented),
                                   WebTimeouts::ShortRequestMs());
    return ReadEnvelope(result.body, response);
}

bool NetworkConfigWebApi::ReadEnvelope(const QByteArray& body, Json::IJsonObject& response)
{
    // Decoding and encoding again replaces invalid UTF-8 bytes, which would otherwise make the
    // parser reject the whole body.
    const QJsonObject envelope =
        QJsonDocument::fromJson(QString::fromUtf8(body).toUtf8()).object();
    const auto code = envelope.constFind(QStringLiteral("code"));
    // toInt gives 0 for text, so "1" in quotes is refused.
    if (code == envelope.constEnd() || code->toInt() != 1)
        return false;
    const auto data = envelope.constFind(QStringLiteral("data"));
    if (data == envelope.constEnd())
        return false;
    response.FromJson(data->toObject());
    return true;
}
