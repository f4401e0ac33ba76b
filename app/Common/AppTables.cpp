/*
 * Hands out two constant lists, built on first use, and one address read from the deployment
 * settings.
 */
#include "Common/AppTables.h"

#include "Common/DeploymentSettings.h"

namespace AppTables {

const QStringList& DongleModels()
{
    static const QStringList models{QStringLiteral("A6150"), QStringLiteral("A6150B"), QStringLiteral("A6152")};
    return models;
}

const QStringList& Regions()
{
    static const QStringList regions{QStringLiteral("CN"), QStringLiteral("JP")};
    return regions;
}

QString ObjectStorageBaseUrl()
{
    QString base = DeploymentSettings::Value(QStringLiteral("Storage/BaseUrl"));
    // Callers can append a relative path directly: "host/docs" becomes "host/docs/", and
    // "host/docs/" stays as it is.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

} // namespace AppTables
