/*
 * Polls the web API for the warranty page address: a failed reply asks for another round, the
 * first success emits the address and ends polling.
 */
#include "BackService/WarrantyService.h"

#include "WebApi/AppWebApi.h"

WarrantyService::WarrantyService(QObject* parent) : BackServiceBase(parent)
{
    SetInterval(10);
}

WarrantyService::~WarrantyService()
{
    // Stopped here because DoService is this class's override, which is gone once the base
    // destructor runs.
    StopAndWait();
}

bool WarrantyService::DoService()
{
    const AppInfoModels::WarrantyResponse reply = AppWebApi::GetInstance()->GetWarranty();
    if (reply.res_code != 1)
        return true;
    emit warrantyInfoChanged(reply.data.warranty_url);
    return false;
}
