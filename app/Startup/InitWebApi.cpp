/*
 * Builds one base address and passes the same string to all five singletons; a repeated call hands
 * them whatever GetBaseUrl(0) returns by then.
 */
#include "Startup/InitWebApi.h"

#include "WebApi/AppWebApi.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/FirmwareWebApi.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/UserWebApi.h"

#include <QDebug>

void InitWebApi()
{
    qInfo().noquote() << "init web api";
    const QString base = GetBaseUrl(0) + QStringLiteral("/v1");
    UserWebApi::GetInstance()->SetBaseUrl(base);
    AsrWebApi::GetInstance()->SetBaseUrl(base);
    DeviceWebApi::GetInstance()->SetBaseUrl(base);
    AppWebApi::GetInstance()->SetBaseUrl(base);
    FirmwareWebApi::GetInstance()->SetBaseUrl(base);
}
