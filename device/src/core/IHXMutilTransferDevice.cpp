/*
 * Hands out the two ends of one transfer-changed subject: events pushed in through the subscriber
 * reach those who subscribed to the observable.
 */
#include <HXDevice/IHXMutilTransferDevice.h>

IHXMutilTransferDevice::IHXMutilTransferDevice() = default;

IHXMutilTransferDevice::~IHXMutilTransferDevice() = default;

hxrx::observable<IHXMutilTransferDevice::TransferChangedEvent> IHXMutilTransferDevice::TransferChangedObservable() const
{
    return m_transferChanged.get_observable();
}

hxrx::subscriber<IHXMutilTransferDevice::TransferChangedEvent> IHXMutilTransferDevice::TransferChangedSubscriber() const
{
    return m_transferChanged.get_subscriber();
}
