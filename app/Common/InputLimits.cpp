#include "Common/InputLimits.h"

#include "Common/DeploymentSettings.h"

#include <QString>

namespace InputLimits {
namespace {

qint64 Setting(const char* key)
{
    bool ok = false;
    const qint64 bytes = DeploymentSettings::Value(QString::fromLatin1(key)).toLongLong(&ok);
    return ok && bytes > 0 ? bytes : kDefaultBytes;
}

} // namespace

qint64 JsonReplyBytes()
{
    return Setting("Limits/JsonReplyMaxBytes");
}

qint64 ConfigFileBytes()
{
    return Setting("Limits/ConfigFileMaxBytes");
}

} // namespace InputLimits
