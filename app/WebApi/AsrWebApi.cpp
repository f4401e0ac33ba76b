/*
 * Sends the transcription requests through the shared client and turns each raw result into a
 * reply model. Every call goes through Read instead of the base class's typed helpers, so a
 * malformed status-200 body cannot pass for an answer of the service. The instance is created once
 * and its client registered with WebApiInstances.
 */
#include "WebApi/AsrWebApi.h"

#include "Common/InputLimits.h"
#include "WebApi/WebApiInstances.h"
#include "WebApi/WebTimeouts.h"

namespace {

// Accepts a JSON number or a string that parses as a whole number: 200 and " 200 " pass, while
// "12a", null or a missing key fail.
bool HoldsResultCode(const QJsonObject& object)
{
    const QJsonValue code = object.value(QStringLiteral("res_code"));
    if (code.isDouble())
        return true;
    bool number = false;
    // toString() gives an empty string for a value that is not a string, so the parse fails for
    // those too.
    code.toString().trimmed().toLongLong(&number);
    return code.isString() && number;
}

} // namespace

template <typename Response>
Response AsrWebApi::Read(const HttpResult& result)
{
    // Any other status is left to the general conversion; the strict check below applies to 200
    // only.
    if (result.code != 200)
        return ToResponse<Response>(result);
    Response response;
    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    // A parse error gives a null document, so isObject() rejects broken JSON as well as a
    // top-level array.
    if (!document.isObject() || !HoldsResultCode(document.object())) {
        // The model is still default-built at this point, so a caller gets the code and message
        // but no half-read fields.
        response.res_code = kUnreadableReply;
        response.message = result.body.isEmpty() ? QStringLiteral("empty reply or a reply over its size limit")
                                                 : QStringLiteral("unreadable reply");
        return response;
    }
    response.FromJson(document.object());
    return response;
}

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
    return Read<AsrModels::AsrGetUploadConfigResponse>(
        Client().Get(BaseUrl() + QStringLiteral("/asr/multipart_size"), Headers(), WebTimeouts::RequestMs()));
}

AsrModels::AsrPresignResponse AsrWebApi::GetPresignUrl(AsrModels::AsrPresignRequest request)
{
    return Read<AsrModels::AsrPresignResponse>(Client().Post(BaseUrl() + QStringLiteral("/asr/get_asr_presign_url"), Headers(),
                                               CompactBody(request), WebTimeouts::RequestMs()));
}

BaseHttpResponse AsrWebApi::CompleteUpload(AsrModels::CompleteUploadRequest request)
{
    return Read<BaseHttpResponse>(Client().Post(BaseUrl() + QStringLiteral("/asr/complete_upload"), Headers(),
                                               CompactBody(request), WebTimeouts::RequestMs()));
}

BaseHttpResponse AsrWebApi::Async(AsrModels::AsrAsyncRequest request)
{
    return Read<BaseHttpResponse>(Client().Post(BaseUrl() + QStringLiteral("/asr/async"), Headers(),
                                               CompactBody(request), WebTimeouts::RequestMs()));
}

BaseHttpResponse AsrWebApi::CancelOrder(AsrModels::CancelOrderRequest request)
{
    return Read<BaseHttpResponse>(Client().Post(BaseUrl() + QStringLiteral("/asr/cancel_order"), Headers(),
                                               CompactBody(request), WebTimeouts::RequestMs()));
}

// Calls Request directly because the reply's size limit is passed explicitly. An id holding a
// slash, such as "a/b", goes out as "a%2Fb" and stays one path segment.
AsrModels::AsrGetAsrResultResponse AsrWebApi::GetAsrResult(QString asrId)
{
    // A long meeting's transcript passes the limit of other replies.
    return Read<AsrModels::AsrGetAsrResultResponse>(
        Client().Request(QStringLiteral("GET"), BaseUrl() + QStringLiteral("/asr/") + PathSegment(asrId), Headers(),
                         QByteArray(), false, WebTimeouts::RequestMs(), InputLimits::AsrResultBytes()));
}
