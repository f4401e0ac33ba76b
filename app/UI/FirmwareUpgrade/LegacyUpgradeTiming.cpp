/*
 * Supplies the dialogs' wait times from one mutex-guarded copy. The first Get fills it from the
 * deployment settings, unless Set has already stored values, in which case the settings are not
 * read.
 */
#include "UI/FirmwareUpgrade/LegacyUpgradeTiming.h"

#include "Common/DeploymentSettings.h"

#include <QString>

#include <mutex>

namespace {

LegacyUpgradeTiming FromSettings()
{
    LegacyUpgradeTiming timing;
    bool ok = false;
    const int seconds = DeploymentSettings::Value(QStringLiteral("Firmware/InstallSilenceLimitSeconds")).toInt(&ok);
    // Text that is not a number, zero and negative values keep the default of 600000 ms; a setting
    // of 90 gives 90000 ms.
    if (ok && seconds > 0)
        timing.installSilenceMs = seconds * 1000;
    return timing;
}

std::mutex g_lock;
bool g_set = false;
LegacyUpgradeTiming g_timing;

} // namespace

LegacyUpgradeTiming LegacyUpgradeTiming::Get()
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_set) {
        g_timing = FromSettings();
        g_set = true;
    }
    return g_timing;
}

void LegacyUpgradeTiming::Set(const LegacyUpgradeTiming& timing)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_timing = timing;
    g_set = true;
}
