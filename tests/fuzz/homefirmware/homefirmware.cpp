// The camera frame's firmware query replies: the reply body's "lastPackage" as the check and the
// recovery query read it, with the deployment settings naming the app API host
// "app.example.com" and the object storage "storage.example.com". A package kept has an https
// address on one of them and a valid MD5.
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/FirmwarePackage.h"
#include "UI/MainWindow/HomeFirmwarePackage.h"

#include "Common/DeploymentSettings.h"

#include "FuzzFiles.h"
#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    static const bool configured = [] {
        const char settings[] = "[WebHosts]\nAppApiMp=app.example.com\n[Storage]\nBaseUrl=https://storage.example.com/\n";
        const std::string path = hxfuzz::writeFile("deployment.ini", reinterpret_cast<const uint8_t*>(settings),
                                                   std::strlen(settings));
        DeploymentSettings::SetFilePath(QString::fromStdString(path));
        return true;
    }();
    (void)configured;
    const QJsonObject package =
        QJsonDocument::fromJson(hxfuzz::Bytes(data, size)).object().value(QStringLiteral("lastPackage")).toObject();
    HomeFirmwarePackage read;
    if (!HomeFirmwarePackage::Read(package, read))
        return 0;
    const QUrl url(read.url);
    if (url.scheme() != QLatin1String("https") || !FirmwarePackage::IsMd5Text(read.md5) ||
        (url.host() != QLatin1String("app.example.com") && url.host() != QLatin1String("storage.example.com")))
        std::abort();
    return 0;
}
