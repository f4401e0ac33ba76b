#pragma once
// Application-level calls: the version check and the online warranty page. Both block their
// caller (15000 ms).

#include "ConfigManager/AppVersionRequest.h"
#include "WebApi/Models/AppInfoModels.h"
#include "WebApi/WebBase.h"

class AppWebApi : public WebBase {
public:
    // The one instance, made on first use and never freed.
    static AppWebApi* GetInstance();

    // POST "/app/helmix/info" with the request's write form.
    AppInfoModels::AppVersionResponse GetAppInfo(AppInfoModels::AppVersionRequest request);
    // GET "/help/warranty/online".
    AppInfoModels::WarrantyResponse GetWarranty();

private:
    AppWebApi() = default;
};
