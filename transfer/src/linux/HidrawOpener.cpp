/*
 * Keeps the process-wide device opener behind a mutex. HidDeviceOpener hands out the installed one
 * or a HidrawOpener made on first need, whose Open forwards to HidrawDevice.
 */
#include "HidrawOpener.h"

#include "HidrawDevice.h"

#include <mutex>

namespace HXHid {

namespace {

std::mutex g_openerMutex;
std::shared_ptr<IHidDeviceOpener> g_opener;

} // namespace

std::unique_ptr<IHidDevice> HidrawOpener::Open(const std::string& nodePath)
{
    return HidrawDevice::Open(nodePath);
}

void SetHidDeviceOpener(std::shared_ptr<IHidDeviceOpener> opener)
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    g_opener = std::move(opener);
}

std::shared_ptr<IHidDeviceOpener> HidDeviceOpener()
{
    std::lock_guard<std::mutex> lock(g_openerMutex);
    // Setting a null opener leads here too and restores the default.
    if (!g_opener)
        g_opener = std::make_shared<HidrawOpener>();
    return g_opener;
}

} // namespace HXHid
