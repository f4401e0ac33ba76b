/*
 * Reads each help setting by its key on every call and supplies a built-in default, keeping no
 * copy of its own.
 */
#include "UI/Help/HelpSettings.h"

#include "Common/DeploymentSettings.h"

namespace HelpSettings {

QString SupportPhone()
{
    return DeploymentSettings::Value(QStringLiteral("Help/SupportPhone"), QStringLiteral("+1 (800) 555-0100"));
}

QString SupportEmail()
{
    return DeploymentSettings::Value(QStringLiteral("Help/SupportEmail"), QStringLiteral("support@example.com"));
}

QString WhatsAppLink()
{
    return DeploymentSettings::Value(QStringLiteral("Help/WhatsAppLink"), QStringLiteral("https://wa.me/18005550100"));
}

qint64 LogLimitBytes()
{
    bool ok = false;
    const qint64 value = DeploymentSettings::Value(QStringLiteral("Help/LogLimitBytes")).toLongLong(&ok);
    // Text that is not a number, zero and negative values all give the default of 64 * 1024 * 1024
    // = 67108864 bytes.
    return ok && value > 0 ? value : qint64(64) * 1024 * 1024;
}

} // namespace HelpSettings
