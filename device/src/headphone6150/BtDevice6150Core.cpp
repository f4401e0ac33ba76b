/*
 * Joins the 6150 frame parser with the caller's transfer and logger in one TransferSyncCore, which
 * the IDeviceCore base receives ready made.
 */
#include <HXDevice/BtDevice6150Core.h>

#include <HXDevice/BtDevice6150Praser.h>
#include <HXDevice/TransferSyncCore.h>

BtDevice6150Core::BtDevice6150Core(std::shared_ptr<IHXTransfer> dongle, std::shared_ptr<HXLog::HXLogger> logger)
    : IDeviceCore(std::make_shared<TransferSyncCore<Cmd6150Headphone, Event6150Headphone>>(
          std::make_shared<BtDevice6150Praser>(), std::move(dongle), std::move(logger)))
{
}
