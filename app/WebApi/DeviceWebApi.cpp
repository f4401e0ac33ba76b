/*
 * Sends device requests through one shared client and returns typed replies. Most calls pass a
 * request model to a WebBase helper; ReportLog instead builds a multipart form through
 * LogReportItems. BindDeviceLink wraps BindDevice in a plain function, so its user needs no
 * knowledge of this class.
 */
#include "WebApi/DeviceWebApi.h"

#include "WebApi/WebApiInstances.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds a text part: no content type, and the last flag false where the file part has true.
HttpFormItem TextItem(const char* name, const QString& value)
{
    return HttpFormItem{QString::fromLatin1(name), value, QString(), false};
}

} // namespace

// The initializer of a function-local static runs once even when several threads arrive together,
// so only one client is made and registered.
DeviceWebApi* DeviceWebApi::GetInstance()
{
    static DeviceWebApi* const instance = [] {
        auto* api = new DeviceWebApi;
        WebApiInstances::Keep(api->Client());
        return api;
    }();
    return instance;
}

std::function<std::pair<int, QString>(const DeviceWebModels::DeviceInfoRequest&)>
DeviceWebApi::BindDeviceLink()
{
    // The lambda captures nothing and looks the instance up when called, so making the link does
    // not create the instance. The call blocks whichever thread runs it.
    return [](const DeviceWebModels::DeviceInfoRequest& request) {
        const BaseHttpResponse reply = GetInstance()->BindDevice(request);
        return std::make_pair(static_cast<int>(reply.res_code), reply.message);
    };
}

BaseHttpResponse DeviceWebApi::BindDevice(DeviceWebModels::DeviceInfoRequest request)
{
    return TypedPut<BaseHttpResponse>(BaseUrl() + QStringLiteral("/device/bind"), request,
                                      Headers());
}

DeviceWebModels::SerialNumberCheckRespone DeviceWebApi::CheckSerialNumber(QString serialNumber,
                                                                          QString productCode)
{
    // The arguments come in as serial number, then product code; both are QString, so the compiler
    // does not notice a swap.
    DeviceWebModels::SerialNumberCheckRequest request;
    request.product_code = productCode;
    request.device_sn = serialNumber;
    return TypedPost<DeviceWebModels::SerialNumberCheckRespone>(
        BaseUrl() + QStringLiteral("/device/get_device_mac"), request, Headers());
}

SmartMuteResponse DeviceWebApi::CloseSmartMute(SmartMuteRequest request)
{
    return TypedPost<SmartMuteResponse>(BaseUrl() + QStringLiteral("/smart_mute/close"), request,
                                        Headers());
}

BaseHttpResponse DeviceWebApi::ReportLog(DeviceWebModels::UploadLogRequest request)
{
    HttpHeaderMap headers = Headers();
    // A multipart type must name the boundary that separates the parts. A leftover JSON type would
    // keep the server from splitting the form. Only the local copy of the headers changes.
    headers.remove(QStringLiteral("Content-Type"));
    return TypedPostMultipart<BaseHttpResponse>(BaseUrl() + QStringLiteral("/device/log/report"),
                                                LogReportItems(request), headers);
}

QList<HttpFormItem> DeviceWebApi::LogReportItems(const DeviceWebModels::UploadLogRequest& request) const
{
    // The nested ext values travel as compact JSON text in a single form field, like
    // {"email":"a@b","os_version":"11"}, since form fields cannot nest.
    QJsonObject ext;
    ext.insert(QStringLiteral("email"), request.ext.email);
    ext.insert(QStringLiteral("os_version"), request.ext.os_version);
    const QString extText =
        QString::fromUtf8(QJsonDocument(ext).toJson(QJsonDocument::Compact));
    // Numbers go out as decimal text, so channel 2 becomes "2". user_id comes from UserId(), not
    // from the request, so a caller cannot set it there.
    return {
        TextItem("channel", QString::number(request.channel)),
        TextItem("description", request.description),
        TextItem("device_mac", request.device_mac),
        TextItem("device_sn", request.device_sn),
        TextItem("ext", extText),
        TextItem("firmware_version", request.firmware_version),
        TextItem("guid", request.guid),
        TextItem("log_ctg", QString::number(request.log_ctg)),
        TextItem("platform", request.platform),
        TextItem("product_code", request.product_code),
        TextItem("software_version", request.software_version),
        TextItem("user_id", UserId()),
        HttpFormItem{QStringLiteral("file"), request.file,
                     QStringLiteral("application/octet-stream"), true},
    };
}
