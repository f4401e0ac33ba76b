/*
 * Asks the server for a firmware package and turns the reply into an offer. A dialog calls
 * Restart(), which replaces a check still running and sends a new one through Send(), then passes
 * the finished reply to Take(), which reads it with Read(). The dialog's QPointer to the current
 * reply ties the two together, so that the end of an older check can't clear a newer one. The
 * outcome starts as Failed and moves on only as the reply proves usable.
 */
#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"
#include "WebApi/WebSecurity.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

// Leaves packageUrl and packageMd5 as they are, so they have to be set separately to match the
// offer shown.
void LegacyOfferState::setInfo(const QString& current, const QString& latest, const QString& size,
                               const QString& log, int sizeBytes)
{
    currentVersion = current;
    latestVersion = latest;
    sizeText = size;
    changeLog = log;
    announcedSize = sizeBytes;
}

namespace LegacyFirmwareCheck {

QNetworkReply* Send(QNetworkAccessManager& manager, const QString& sn, const QString& version,
                    bool withUserAgent)
{
    WebSecurity::TrustConfiguredCa();
    const QString modelCode = multiDevInf::GetInstance()->getModelCode();
    // The parts are joined without a separator, so the base URL has to end with a slash. The model
    // code is read once and goes into both the path and the body, which therefore agree.
    const QString url = CUtility::getApiBaseUrl() + QStringLiteral("device/helmix/") + modelCode +
                        QStringLiteral("/firmware/update");
    QNetworkRequest request{QUrl(url)};
    // Takes a copy of the default configuration as it stands now; a change made to the default
    // after this line doesn't reach the request.
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setRawHeader("Content-Type", "application/json");
    // One reading of the clock: the token signs the time stamp sent.
    const QString timestamp = CUtility::getTimestamp();
    request.setRawHeader("token", CUtility::getSignToken(timestamp).toUtf8());
    request.setRawHeader("uid", QByteArrayLiteral(""));
    request.setRawHeader("language", AppConfig::GetLanguage().toUtf8());
    request.setRawHeader("timestamp", timestamp.toUtf8());
    // Without this header Qt puts in its own default user agent, so the request still carries one.
    if (withUserAgent)
        request.setRawHeader("user-agent", CUtility::getUserAgent().toUtf8());

    QJsonObject body;
    body.insert(QStringLiteral("product_code"), modelCode);
    body.insert(QStringLiteral("product_component"), QString());
    body.insert(QStringLiteral("sn"), sn);
    body.insert(QStringLiteral("version"), version);
    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Indented);
    qDebug().noquote() << "start post request : sn - " << sn;
    qDebug().noquote() << "start post request : version - " << version;
    qDebug().noquote() << "checkFirmwareUpdate data:" << QString::fromUtf8(data);
    return manager.post(request, data);
}

LegacyFirmwareOffer Read(QNetworkReply* reply)
{
    qDebug().noquote() << "REQUEST finished";
    LegacyFirmwareOffer offer;
    // Without an HTTP response the attribute is missing and gives 0, which passes as a status
    // below 400. The reply's error therefore has to be checked beside it.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        offer.error = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                               : QStringLiteral("HTTP status %1").arg(status);
        qDebug().noquote() << "REQUEST ERROR" << offer.error;
        return offer;
    }
    const QByteArray text = reply->readAll();
    qDebug().noquote() << "REQUEST success" << ReplyForLog(status, text);
    offer.outcome = LegacyFirmwareOffer::Outcome::Latest;
    // Text that isn't JSON gives a null document and from it an empty object; a missing
    // "lastPackage" gives an empty object as well. Both leave through the check below with Latest.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const QJsonObject package = object.value(QStringLiteral("lastPackage")).toObject();
    if (package.isEmpty())
        return offer;
    offer.outcome = LegacyFirmwareOffer::Outcome::Offered;
    offer.url = QUrl(package.value(QStringLiteral("url")).toString());
    offer.changeLog = package.value(QStringLiteral("change_log")).toString();
    offer.version = package.value(QStringLiteral("version")).toString();
    offer.md5 = package.value(QStringLiteral("md5")).toString();
    // Through the variant, the size may come as a number or as text: 3145728 and "3145728" give
    // the same value. A missing size gives 0.
    offer.sizeBytes = package.value(QStringLiteral("size")).toVariant().toLongLong();
    qDebug().noquote() << "otaPkgDownloadUrl : " << FirmwarePackage::UrlForLog(offer.url.toString());
    // A refused offer keeps its URL, version and the other fields, so callers have to go by the
    // outcome and not by whether a URL is there.
    if (!FirmwarePackage::IsMd5Text(offer.md5.trimmed())) {
        qWarning().noquote() << "firmware package refused, no valid MD5";
        offer.outcome = LegacyFirmwareOffer::Outcome::Refused;
        offer.error = QStringLiteral("no valid MD5");
    }
    offer.md5 = offer.md5.trimmed();
    return offer;
}

QString RefusedText()
{
    return QCoreApplication::translate("LegacyFirmwareCheck",
                                       "The update package can't be checked. Please try again later.");
}

QString ReplyForLog(int status, const QByteArray& body)
{
    constexpr int kMaxChars = 300;
    QString line = QStringLiteral("status %1").arg(status);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A valid JSON array ends here too. Of such a body only the length is logged, not the content.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        line += QStringLiteral(", not a JSON object (%1 bytes)").arg(body.size());
        return line.left(kMaxChars);
    }
    const QJsonObject object = document.object();
    // Texts, numbers and booleans as they are; anything else by its kind only.
    auto field = [](const QJsonObject& from, const char* key) {
        // A missing key adds nothing to the line, while a key that is there with the value null is
        // written as "null".
        const QJsonValue value = from.value(QLatin1String(key));
        if (value.isUndefined())
            return QString();
        const QString text = value.isObject() ? QStringLiteral("{...}")
                             : value.isArray() ? QStringLiteral("[...]")
                             : value.isNull()  ? QStringLiteral("null")
                                               : value.toVariant().toString();
        // Both values are filled in by one arg() call, so a "%1" inside a text of the reply is not
        // replaced again. A version 1.0.4 becomes ", version 1.0.4"; longer texts are cut at 40
        // characters.
        return QStringLiteral(", %1 %2").arg(QLatin1String(key), text.left(40));
    };
    // These two are for the log only: Read() decides by "lastPackage" alone.
    line += field(object, "res_code") + field(object, "needUpdate");
    const QJsonValue packageValue = object.value(QStringLiteral("lastPackage"));
    if (!packageValue.isObject() || packageValue.toObject().isEmpty()) {
        line += QStringLiteral(", no package");
        return line.left(kMaxChars);
    }
    const QJsonObject package = packageValue.toObject();
    line += field(package, "version") + field(package, "size") + field(package, "md5") + field(package, "is_forced");
    line += QStringLiteral(", url %1").arg(FirmwarePackage::UrlForLog(package.value(QStringLiteral("url")).toString()).left(160));
    line += QStringLiteral(", change log %1 characters").arg(package.value(QStringLiteral("change_log")).toString().size());
    // The cut takes from the end, so long fields cost the length of the change log first and the
    // status last.
    return line.left(kMaxChars);
}

QString SizeText(qint64 bytes)
{
    // Dividing as double keeps the fraction: 1572864 bytes give "1.50M". A package of 1000 bytes
    // rounds to "0.00M".
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + QStringLiteral("M");
}

QNetworkReply* Restart(QPointer<QNetworkReply>& current, QObject* receiver, QNetworkAccessManager& manager,
                       const QString& sn, const QString& version, bool withUserAgent)
{
    if (current) {
        // The receiver is disconnected first because abort() emits finished from within the call;
        // its handler would otherwise take the dropped check for a failed one.
        current->disconnect(receiver);
        current->abort();
        current->deleteLater();
    }
    QNetworkReply* reply = Send(manager, sn, version, withUserAgent);
    current = reply;
    return reply;
}

LegacyFirmwareOffer Take(QPointer<QNetworkReply>& current, QNetworkReply* reply)
{
    // The reply is deleted only when control returns to the event loop, so Read() can still use it
    // below.
    reply->deleteLater();
    // If a newer check has taken its place, current stays on that one.
    if (current == reply)
        current = nullptr;
    return Read(reply);
}

} // namespace LegacyFirmwareCheck
