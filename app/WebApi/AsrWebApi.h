#pragma once
// The transcription service: upload configuration, presigned upload URLs, completing a multipart
// upload, starting, cancelling and polling a transcription. Every call blocks its caller (15000
// ms) and carries the signed-in user's token when there is one. A status-200 reply that is not a
// JSON object with a numeric res_code (not JSON, cut, over its size limit) reads as a failed
// transfer, res_code kUnreadableReply: only the service's own words refuse a request.

#include "WebApi/Models/AsrModels.h"
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/WebBase.h"

class AsrWebApi : public WebBase {
public:
    static constexpr qint64 kUnreadableReply = -0xFFFF02;

    // The one instance, made on first use and never freed.
    static AsrWebApi* GetInstance();

    // GET "/asr/multipart_size".
    AsrModels::AsrGetUploadConfigResponse GetUploadConfig();
    // POST "/asr/get_asr_presign_url".
    AsrModels::AsrPresignResponse GetPresignUrl(AsrModels::AsrPresignRequest request);
    // POST "/asr/complete_upload".
    BaseHttpResponse CompleteUpload(AsrModels::CompleteUploadRequest request);
    // POST "/asr/async".
    BaseHttpResponse Async(AsrModels::AsrAsyncRequest request);
    // POST "/asr/cancel_order" with {"AsrIdList": [...]} (an empty list gives an empty array).
    BaseHttpResponse CancelOrder(AsrModels::CancelOrderRequest request);
    // GET "/asr/" + the id, percent-encoded as one path segment.
    AsrModels::AsrGetAsrResultResponse GetAsrResult(QString asrId);

private:
    AsrWebApi() = default;

    // The reply model of one exchange, as described above.
    template <typename Response>
    static Response Read(const HttpResult& result);
};
