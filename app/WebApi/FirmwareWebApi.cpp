/*
 * Asks for a device's firmware update with one blocking POST, using its own Headers override. The
 * product code goes into both the path and the body.
 */
#include "WebApi/FirmwareWebApi.h"

#include "WebApi/WebApiInstances.h"

FirmwareWebApi* FirmwareWebApi::GetInstance()
{
    static FirmwareWebApi* const instance = [] {
        auto* api = new FirmwareWebApi;
        WebApiInstances::Keep(api->Client());
        return api;
    }();
    return instance;
}

HttpHeaderMap FirmwareWebApi::Headers()
{
    // The qualified call is needed: a plain Headers() would call this override again without end.
    HttpHeaderMap headers = WebBase::Headers();
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    return headers;
}

FirmWareModels::FirmWareVersionInfoRespone
FirmwareWebApi::GetFirmwareVersionInfo(QString serialNumber, QString productCode,
                                       QString firmwareVersion)
{
    // The code is encoded for the path only, and the body carries it unchanged. For "AB1" the path
    // is /device/helmix/AB1/firmware/update.
    const QString url = BaseUrl() + QStringLiteral("/device/helmix/") + PathSegment(productCode) +
                        QStringLiteral("/firmware/update");
    FirmWareModels::FirmWareVersionInfoRequest request;
    request.product_code = productCode;
    request.product_component = QStringLiteral("");
    request.sn = serialNumber;
    request.version = firmwareVersion;
    return TypedPost<FirmWareModels::FirmWareVersionInfoRespone>(url, request, Headers());
}
