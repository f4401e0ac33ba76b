#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6150Types.h>
#include <HXDevice/IDeviceCore.h>
#include <HXLogger/HXLogger.h>

#include <memory>

class IHXTransfer;

// The dongle headset's protocol core over the dongle: requests serialised, the last result kept.
class HXDEVICE_EXPORT BtDevice6150Core : public IDeviceCore<Cmd6150Headphone, Event6150Headphone> {
public:
    BtDevice6150Core(std::shared_ptr<IHXTransfer> dongle, std::shared_ptr<HXLog::HXLogger> logger);
};
