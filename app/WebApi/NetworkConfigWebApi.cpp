#include "WebApi/NetworkConfigWebApi.h"

#include "ConfigManager/AppConfig.h"
#include "WebApi/ServiceHosts.h"

QString NetworkConfigWebApi::GetBaseUrl()
{
    return ServiceHosts::NetworkConfigConsoleUrl(AppConfig::GetAppEnvironment());
}
