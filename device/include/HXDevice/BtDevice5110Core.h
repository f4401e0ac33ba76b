#pragma once
#include <HXDevice/IDeviceCore.h>
#include <HXDevice/Speakerphone5110Types.h>
#include <HXLogger/HXLogger.h>

#include <memory>

class IHXTransfer;

// The 5110's protocol core over the dongle: typed requests, serialised, with the last result.
class BtDevice5110Core : public IDeviceCore<Cmd5110Speakerphone, Event5110Speakerphone> {
public:
    BtDevice5110Core(std::shared_ptr<IHXTransfer> transport, std::shared_ptr<HXLog::HXLogger> logger);
};
