#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"

#include <mutex>

namespace {
std::mutex g_lock;
LegacyUpgradeTiming g_timing;
} // namespace

LegacyUpgradeTiming LegacyUpgradeTiming::Get()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_timing;
}

void LegacyUpgradeTiming::Set(const LegacyUpgradeTiming& timing)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_timing = timing;
}
