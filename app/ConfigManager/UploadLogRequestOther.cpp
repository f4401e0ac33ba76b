/*
 * Maps the e-mail and system version to and from JSON; neither text is checked for form, and an
 * empty one is still written.
 */
#include "ConfigManager/UploadLogRequestOther.h"

namespace DeviceWebModels {

void UploadLogRequestOther::FromJson(const QJsonObject& object)
{
    Json::Read(object, QStringLiteral("email"), email);
    Json::Read(object, QStringLiteral("os_version"), os_version);
}

void UploadLogRequestOther::ToJson(QJsonObject& object) const
{
    object.insert(QStringLiteral("email"), email);
    object.insert(QStringLiteral("os_version"), os_version);
}

} // namespace DeviceWebModels
