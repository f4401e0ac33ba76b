/*
 * Stores the records in vector order both ways; nothing is sorted here, so whoever fills the list
 * must keep it ordered.
 */
#include "ConfigManager/DongleConnectRecordConfig.h"

namespace DongleModels {

void DongleConnectRecordConfig::FromJson(const QJsonObject& object)
{
    Json::ReadList(object, QStringLiteral("ConRecords"), ConRecords);
}

void DongleConnectRecordConfig::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("ConRecords"), Json::WriteList(ConRecords));
}

} // namespace DongleModels
