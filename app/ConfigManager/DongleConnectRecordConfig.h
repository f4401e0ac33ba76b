#pragma once
// The dongle's pairing history ("DongleConnectRecord.json"): one record per headset, in
// ascending order of connection time, the latest last.

#include "ConfigManager/DongleConnectRecord.h"
#include "ConfigManager/IConfig.h"
#include "ConfigManager/IJsonObject.h"

#include <vector>

namespace DongleModels {

struct DongleConnectRecordConfig : IConfig, Json::IJsonObject {
    using Json::IJsonObject::FromJson;
    using Json::IJsonObject::ToJson;

    std::vector<DongleConnectRecord> ConRecords;

    // "ConRecords" only when it is an array; its elements are appended in order.
    void FromJson(const QJsonObject& object) override;
    void ToJson(QJsonObject& object) const override;
};

} // namespace DongleModels
