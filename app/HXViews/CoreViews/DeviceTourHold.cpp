/*
 * Keeps at most one device in the Upgrading state and sets it back to Normal on release or
 * destruction.
 */
#include "HXViews/CoreViews/DeviceTourHold.h"

#include <HXDevice/IHXDevice.h>

#include <QThreadPool>

DeviceTourHold::~DeviceTourHold()
{
    Release();
}

void DeviceTourHold::Hold(const std::shared_ptr<IHXDevice>& device)
{
    if (device == m_device)
        return;
    Release();
    if (!device || device->GetDeviceState() != IHXDevice::Normal)
        return;
    device->SetDeviceState(IHXDevice::Upgrading);
    m_device = device;
}

void DeviceTourHold::Release(bool updateRunning)
{
    std::shared_ptr<IHXDevice> device = std::move(m_device);
    m_device.reset();
    // A state changed by someone else meanwhile is left as it is.
    if (!device || updateRunning || device->GetDeviceState() != IHXDevice::Upgrading)
        return;
    // The captured pointer keeps the device alive until the pool thread has run.
    QThreadPool::globalInstance()->start([device] { device->SetDeviceState(IHXDevice::Normal); });
}
