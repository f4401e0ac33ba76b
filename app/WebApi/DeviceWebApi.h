#pragma once
// The device service: binding devices to the signed-in account, the MAC address of a serial
// number, the smart-mute switch-off of a headset and log uploads. Every call blocks its caller
// (15000 ms). Bindings run on threads of their own; the one instance is never freed, so none of
// them can outlive it, and the exit's abort ends those still waiting.

#include "ConfigManager/DeviceInfoRequest.h"
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/Models/DeviceWebModels.h"
#include "WebApi/Models/SmartMuteModels.h"
#include "WebApi/WebBase.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class DeviceWebApi : public WebBase {
public:
    // The one instance, made on first use and never freed.
    static DeviceWebApi* GetInstance();

    // The core's binding link: binds through the instance and gives res_code and message.
    static std::function<std::pair<int, QString>(const DeviceWebModels::DeviceInfoRequest&)>
    BindDeviceLink();

    // PUT "/device/bind" with the request's write form (an empty list gives "device":[]).
    BaseHttpResponse BindDevice(DeviceWebModels::DeviceInfoRequest request);
    // POST "/device/get_device_mac" with {"product_code", "device_sn"}.
    DeviceWebModels::SerialNumberCheckRespone CheckSerialNumber(QString serialNumber,
                                                                QString productCode);
    // POST "/smart_mute/close" with {"device_mac", "product_code"}.
    SmartMuteResponse CloseSmartMute(SmartMuteRequest request);
    // Multipart POST "/device/log/report": twelve text fields, then the file. The default
    // headers go without their "Content-Type"; the form sets its own.
    BaseHttpResponse ReportLog(DeviceWebModels::UploadLogRequest request);

    // The form items of ReportLog, in the order they go out.
    QList<HttpFormItem> LogReportItems(const DeviceWebModels::UploadLogRequest& request) const;

private:
    DeviceWebApi() = default;
};
