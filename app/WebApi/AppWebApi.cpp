/*
 * Wraps two application-level endpoints as typed calls on one shared WebBase client. Each call
 * joins the base URL and a path, adds the default headers and returns the parsed reply model.
 */
#include "WebApi/AppWebApi.h"

#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

AppWebApi* AppWebApi::GetInstance()
{
    static AppWebApi* const instance = [] {
        auto* api = new AppWebApi;
        // The client is registered inside the initializer, so it happens once and before any
        // caller gets the pointer.
        WebApiInstances::Keep(api->Client());
        return api;
    }();
    return instance;
}

AppInfoModels::AppVersionResponse AppWebApi::GetAppInfo(AppInfoModels::AppVersionRequest request)
{
    return TypedPost<AppInfoModels::AppVersionResponse>(
        BaseUrl() + QStringLiteral("/app/helmix/info"), request, Headers());
}

AppInfoModels::WarrantyResponse AppWebApi::GetWarranty()
{
    return TypedGet<AppInfoModels::WarrantyResponse>(
        BaseUrl() + QStringLiteral("/help/warranty/online"), Headers(), WebTimeouts::RequestMs());
}
