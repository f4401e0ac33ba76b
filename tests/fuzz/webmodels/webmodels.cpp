// The typed JSON models of the web client and the core: the first byte picks a model, the rest
// is a reply body read as the typed calls read it (WebBase::ParseResponse). Whatever was read
// writes out (ToJson) and reads back into a fresh model to the same write form.
#include "ConfigManager/AppVersionRequest.h"
#include "ConfigManager/ConnnectedDeviceInfoConfig.h"
#include "ConfigManager/DebugConfig.h"
#include "ConfigManager/DeviceInfo.h"
#include "ConfigManager/DeviceInfoRequest.h"
#include "ConfigManager/DongleConnectRecord.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "ConfigManager/NormalConfig.h"
#include "ConfigManager/UploadLogRequestOther.h"
#include "WebApi/Models/AppInfoModels.h"
#include "WebApi/Models/AsrModels.h"
#include "WebApi/Models/BaseHttpResponse.h"
#include "WebApi/Models/DeviceWebModels.h"
#include "WebApi/Models/FirmWareModels.h"
#include "WebApi/Models/SmartMuteModels.h"
#include "WebApi/Models/SolutionCouponInfo.h"
#include "WebApi/Models/SolutionModels.h"
#include "WebApi/Models/UserMessageModels.h"
#include "WebApi/Models/UserWebModels.h"
#include "WebApi/WebBase.h"

#include "FuzzQt.h"
#include "QtJsonLeak.h"

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

template <typename Model>
QJsonObject WriteForm(const Model& model)
{
    QJsonObject object;
    static_cast<const Json::IJsonObject&>(model).ToJson(object);
    return object;
}

template <typename Model>
void RoundTrip(const QByteArray& body)
{
    Model first;
    if (!WebBase::ParseResponse(first, body))
        return;
    const QJsonObject written = WriteForm(first);
    Model second;
    static_cast<Json::IJsonObject&>(second).FromJson(written);
    if (WriteForm(second) != written) {
        std::fprintf(stderr, "read back differs: %s\n", QJsonDocument(written).toJson().constData());
        std::abort();
    }
}

using Check = void (*)(const QByteArray&);

// One row per model; a new model is one more row (the seeds name the row by its index).
const Check kModels[] = {
    RoundTrip<BaseHttpResponse>,
    RoundTrip<AppInfoModels::AppVersionResponse>,
    RoundTrip<AppInfoModels::WarrantyResponse>,
    RoundTrip<AsrModels::AsrGetUploadConfigResponse>,
    RoundTrip<AsrModels::AsrPresignResponse>,
    RoundTrip<AsrModels::AsrGetAsrResultResponse>,
    RoundTrip<DeviceWebModels::SerialNumberCheckRespone>,
    RoundTrip<FirmWareModels::FirmWareVersionInfoRespone>,
    RoundTrip<SmartMuteResponse>,
    RoundTrip<SolutionDevResponse>,
    RoundTrip<SolutionCouponResponse>,
    RoundTrip<UserMessageDotResponse>,
    RoundTrip<UserMessageResponse>,
    RoundTrip<UserMenu>,
    RoundTrip<UserMessageItem>,
    RoundTrip<SolutionCouponInfo>,
    RoundTrip<AsrModels::AsrConfig>,
    RoundTrip<AsrModels::AsrAsyncRequest>,
    RoundTrip<AsrModels::AsrPresignRequest>,
    RoundTrip<AsrModels::CompleteUploadRequest>,
    RoundTrip<AsrModels::CancelOrderRequest>,
    RoundTrip<DeviceWebModels::SerialNumberCheckRequest>,
    RoundTrip<FirmWareModels::FirmWareVersionInfoRequest>,
    RoundTrip<SmartMuteRequest>,
    RoundTrip<UserMessageRequest>,
    RoundTrip<AppInfoModels::AppVersionRequest>,
    RoundTrip<DeviceWebModels::DeviceInfoRequest>,
    RoundTrip<DeviceWebModels::UploadLogRequestOther>,
    RoundTrip<DeviceWebModels::DeviceInfo>,
    RoundTrip<HXDeviceInfo>,
    RoundTrip<DongleModels::DongleConnectRecord>,
    RoundTrip<NormalConfig>,
    RoundTrip<DebugConfig>,
    RoundTrip<ConnnectedDeviceInfoConfig>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t count = sizeof(kModels) / sizeof(kModels[0]);
    kModels[data[0] % count](hxfuzz::Bytes(data + 1, size - 1));
    return 0;
}
