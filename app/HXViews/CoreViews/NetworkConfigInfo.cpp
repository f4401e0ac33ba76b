#include "HXViews/CoreViews/NetworkConfigInfo.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// A host name (letters, digits and inner "-" in dot-separated labels) or an IP address: nothing
// a device could not resolve, such as a URL, blanks or control characters.
bool IsHost(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    if (QHostAddress().setAddress(host))
        return true;
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*")));
    return name.match(host).hasMatch();
}

bool IsLatin1(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

QString NetworkConfigInfo::Fault() const
{
    if (!IsHost(host))
        return QStringLiteral("host");
    bool ok = false;
    const uint number = port.toUInt(&ok);
    if (!ok || number < 1 || number > 65535)
        return QStringLiteral("port");
    if (userName.toUtf8().size() > 255)
        return QStringLiteral("user_name");
    if (password.toUtf8().size() > 255)
        return QStringLiteral("password");
    if (certificate.isEmpty() || certificate.size() > std::numeric_limits<short>::max() || !IsLatin1(certificate))
        return QStringLiteral("cert_ca");
    return QString();
}

void NetworkConfigInfo::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("host"), host);
    const auto portValue = object.constFind(QStringLiteral("port"));
    if (portValue != object.constEnd()) {
        // Some platforms send the port as a number; a whole number keeps its digits (one beyond
        // the 64-bit range reads as no port, as a fraction does).
        const double number = portValue->toDouble(std::nan(""));
        if (portValue->isDouble() && std::isfinite(number) && number == std::floor(number) &&
            std::fabs(number) < 9223372036854775808.0)
            port = QString::number(static_cast<qint64>(number));
        else
            port = portValue->toString();
    }
    Json::Read(object, QStringLiteral("user_name"), userName);
    Json::Read(object, QStringLiteral("password"), password);
    Json::Read(object, QStringLiteral("cert_ca"), certificate);
}

void NetworkConfigInfo::ToJson(QJsonObject&) const {}
