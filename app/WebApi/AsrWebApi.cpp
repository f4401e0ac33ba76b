#include "WebApi/AsrWebApi.h"

#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

AsrWebApi* AsrWebApi::GetInstance()
{
    static AsrWebApi* const instance = [] {
        auto* api = new AsrWebApi;
        WebApiInstances::Keep(api->Client());
        return api;
    }();
    return instance;
}

AsrModels::AsrGetUploadConfigResponse AsrWebApi::GetUploadConfig()
{
    return TypedGet<AsrModels::AsrGetUploadConfigResponse>(
        BaseUrl() + QStringLiteral("/asr/multipart_size"), Headers(), WebTimeouts::RequestMs());
}

AsrModels::AsrPresignResponse AsrWebApi::GetPresignUrl(AsrModels::AsrPresignRequest request)
{
    return TypedPost<AsrModels::AsrPresignResponse>(
        BaseUrl() + QStringLiteral("/asr/get_asr_presign_url"), request, Headers());
}

BaseHttpResponse AsrWebApi::CompleteUpload(AsrModels::CompleteUploadRequest request)
{
    return TypedPost<BaseHttpResponse>(BaseUrl() + QStringLiteral("/asr/complete_upload"), request,
                                       Headers());
}

BaseHttpResponse AsrWebApi::Async(AsrModels::AsrAsyncRequest request)
{
    return TypedPost<BaseHttpResponse>(BaseUrl() + QStringLiteral("/asr/async"), request,
                                       Headers());
}

BaseHttpResponse AsrWebApi::CancelOrder(AsrModels::CancelOrderRequest request)
{
    return TypedPost<BaseHttpResponse>(BaseUrl() + QStringLiteral("/asr/cancel_order"), request,
                                       Headers());
}

AsrModels::AsrGetAsrResultResponse AsrWebApi::GetAsrResult(QString asrId)
{
    return TypedGet<AsrModels::AsrGetAsrResultResponse>(
        BaseUrl() + QStringLiteral("/asr/") + PathSegment(asrId), Headers(),
        WebTimeouts::RequestMs());
}
