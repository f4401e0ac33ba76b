#include "UI/MainWindow/HomeFirmwarePackage.h"

#include "Common/AppTables.h"
#include "Common/DeploymentSettings.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"

#include <QDebug>
#include <QJsonObject>
#include <QUrl>

namespace {

// "host" or "host:port" as the deployment settings name a host.
QString HostAndPort(const QUrl& url)
{
    const QString host = url.host().toLower();
    return url.port() < 0 ? host : host + QLatin1Char(':') + QString::number(url.port());
}

// A package is fetched only over https from a host the deployment settings name: one of the
// app API's hosts or the object storage.
bool IsAcceptedPackageUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString candidate = HostAndPort(url);
    for (const char* key : {"WebHosts/AppApiCi", "WebHosts/AppApiBeta", "WebHosts/AppApiMp", "WebHosts/AppApiChinaCi",
                            "WebHosts/AppApiChinaMp"}) {
        const QString host = DeploymentSettings::Value(QString::fromLatin1(key)).trimmed().toLower();
        if (!host.isEmpty() && host == candidate)
            return true;
    }
    const QUrl storage(AppTables::ObjectStorageBaseUrl());
    return storage.scheme() == QLatin1String("https") && !storage.host().isEmpty() && HostAndPort(storage) == candidate;
}

} // namespace

bool HomeFirmwarePackage::Read(const QJsonObject& package, HomeFirmwarePackage& read)
{
    const QString url = package.value(QStringLiteral("url")).toString();
    if (!IsAcceptedPackageUrl(QUrl(url))) {
        qWarning().noquote() << "firmware package refused, not an https address of the service:"
                             << QUrl(url).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                    .toString();
        return false;
    }
    // Without its MD5 a package can't be checked once downloaded: not an offer.
    const QString md5 = package.value(QStringLiteral("md5")).toString().trimmed();
    if (!FirmwarePackage::IsMd5Text(md5)) {
        qWarning().noquote() << "firmware package refused, no valid MD5:" << FirmwarePackage::UrlForLog(url);
        return false;
    }
    read.md5 = md5;
    read.changeLog = package.value(QStringLiteral("change_log")).toString();
    read.version = package.value(QStringLiteral("version")).toString();
    read.size = package.value(QStringLiteral("size")).toInt();
    read.url = url;
    return true;
}
