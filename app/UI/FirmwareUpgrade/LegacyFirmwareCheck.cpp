#include "UI/FirmwareUpgrade/LegacyFirmwareCheck.h"

#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"
#include "WebApi/WebSecurity.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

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
    const QString url = CUtility::getApiBaseUrl() + QStringLiteral("device/helmix/") + modelCode +
                        QStringLiteral("/firmware/update");
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("token", CUtility::getSignToken().toUtf8());
    request.setRawHeader("uid", QByteArrayLiteral(""));
    request.setRawHeader("language", AppConfig::GetLanguage().toUtf8());
    request.setRawHeader("timestamp", CUtility::getTimestamp().toUtf8());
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
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status >= 400) {
        offer.error = reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                               : QStringLiteral("HTTP status %1").arg(status);
        qDebug().noquote() << "REQUEST ERROR" << offer.error;
        return offer;
    }
    const QByteArray text = reply->readAll();
    qDebug().noquote() << "REQUEST success" << QString::fromUtf8(text).left(2000);
    offer.outcome = LegacyFirmwareOffer::Outcome::Latest;
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const QJsonObject package = object.value(QStringLiteral("lastPackage")).toObject();
    if (package.isEmpty())
        return offer;
    offer.outcome = LegacyFirmwareOffer::Outcome::Offered;
    offer.url = QUrl(package.value(QStringLiteral("url")).toString());
    offer.changeLog = package.value(QStringLiteral("change_log")).toString();
    offer.version = package.value(QStringLiteral("version")).toString();
    offer.md5 = package.value(QStringLiteral("md5")).toString();
    offer.sizeBytes = package.value(QStringLiteral("size")).toVariant().toLongLong();
    qDebug().noquote() << "otaPkgDownloadUrl : " << FirmwarePackage::UrlForLog(offer.url.toString());
    return offer;
}

QString SizeText(qint64 bytes)
{
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + QStringLiteral("M");
}

QNetworkReply* Restart(QPointer<QNetworkReply>& current, QObject* receiver, QNetworkAccessManager& manager,
                       const QString& sn, const QString& version, bool withUserAgent)
{
    if (current) {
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
    reply->deleteLater();
    if (current == reply)
        current = nullptr;
    return Read(reply);
}

} // namespace LegacyFirmwareCheck
