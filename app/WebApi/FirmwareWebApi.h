#pragma once
// Asks the cloud whether a newer firmware package exists for one device. Never carries a user
// token: its requests always go out with the signed token.

#include "WebApi/Models/FirmWareModels.h"
#include "WebApi/WebBase.h"

class FirmwareWebApi : public WebBase {
public:
    // The one instance, made on first use and never freed.
    static FirmwareWebApi* GetInstance();

    // The default headers with "Content-Type" application/json (which they already carry).
    HttpHeaderMap Headers() override;

    // POST base URL + "/device/helmix/" + product code + "/firmware/update"; blocking, 15000 ms.
    FirmWareModels::FirmWareVersionInfoRespone GetFirmwareVersionInfo(QString serialNumber,
                                                                      QString productCode,
                                                                      QString firmwareVersion);

private:
    FirmwareWebApi() = default;
};
