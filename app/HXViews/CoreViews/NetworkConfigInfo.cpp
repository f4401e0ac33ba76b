#include "HXViews/CoreViews/NetworkConfigInfo.h"

#include <cmath>

void NetworkConfigInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("host"), host);
    const auto portValue = object.constFind(QStringLiteral("port"));
    if (portValue != object.constEnd()) {
        // Some platforms send the port as a number; a whole number keeps its digits.
        const double number = portValue->toDouble(std::nan(""));
        if (portValue->isDouble() && std::isfinite(number) && number == std::floor(number))
            port = QString::number(static_cast<qint64>(number));
        else
            port = portValue->toString();
    }
    Json::Read(object, QStringLiteral("user_name"), userName);
    Json::Read(object, QStringLiteral("password"), password);
    Json::Read(object, QStringLiteral("cert_ca"), certificate);
}

void NetworkConfigInfo::ToJson(QJsonObject&) const {}
