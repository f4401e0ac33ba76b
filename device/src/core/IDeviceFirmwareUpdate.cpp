/*
 * Supplies the defaults for firmware updates, so that a subclass overrides only the operations it
 * supports.
 */
#include <HXDevice/IDeviceFirmwareUpdate.h>

IDeviceFirmwareUpdate::~IDeviceFirmwareUpdate() = default;

// Neither callback is called here, so a caller must not wait for a result from a class that keeps
// this default.
void IDeviceFirmwareUpdate::Update(std::string, void*,
                                   std::function<void(HXFirmwareUpdateErrorCode, std::string)>,
                                   std::function<void(int)>)
{
}

// The in-memory and the file variant refuse with different codes, which tells a caller which kind
// of input is unsupported.
HXFirmwareUpdateErrorCode IDeviceFirmwareUpdate::Update(const std::vector<uint8_t>&, void*,
                                                        std::function<void(int)>)
{
    return HXFirmwareUpdateImageNotSupported;
}

HXFirmwareUpdateErrorCode IDeviceFirmwareUpdate::Update(const char*, void*, std::function<void(int)>)
{
    return HXFirmwareUpdateFileNotSupported;
}

void IDeviceFirmwareUpdate::Finish()
{
}

std::vector<std::string> IDeviceFirmwareUpdate::BatteryOver20Pct()
{
    return {};
}

bool IDeviceFirmwareUpdate::RestoreDevice()
{
    return false;
}

HXDevicePreUpgradeStatus IDeviceFirmwareUpdate::GetPreUpgradeStatus()
{
    return static_cast<HXDevicePreUpgradeStatus>(0);
}
