/*
 * Combines the 5110 decoder with the given transport into a ready request core, so that
 * BtDevice5110 supplies only transport and logger.
 */
#include <HXDevice/BtDevice5110Core.h>

#include <HXDevice/BtDevice5110Praser.h>
#include <HXDevice/TransferSyncCore.h>

BtDevice5110Core::BtDevice5110Core(std::shared_ptr<IHXTransfer> transport, std::shared_ptr<HXLog::HXLogger> logger)
    : IDeviceCore(std::make_shared<TransferSyncCore<Cmd5110Speakerphone, Event5110Speakerphone>>(
          std::make_shared<BtDevice5110Praser>(), std::move(transport), std::move(logger)))
{
}
