/*
 * Carries device arrivals and removals from the event bus to the network configuration page, and
 * holds arrivals that come before that page is attached. Each event becomes a queued signal, so
 * the slot does its work later on this object's own thread. Attach hands over what was held; from
 * then on notices go straight to the page.
 */
#include "HXViews/CoreViews/NetworkDeviceFeed.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/HandOff.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/ServiceHosts.h"

#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <algorithm>

NetworkDeviceFeed::NetworkDeviceFeed(QObject* parent) : QObject(parent)
{
    // A queued signal stores copies of its arguments, so this type must be registered under the
    // name the signal uses.
    qRegisterMetaType<std::shared_ptr<IHXDevice>>("std::shared_ptr<IHXDevice>");
    HandOff::ConnectOwn(this, &NetworkDeviceFeed::deviceNotify, &NetworkDeviceFeed::onDeviceNotify,
                        Qt::QueuedConnection);
    // The platform region the page sets from the stored settings when it is made.
    QString region;
    CUtility::readUserValue(QStringLiteral("user.ini"), QStringLiteral("RegionAbbrToB"), region);
    SetRegionToB(region);
    // Registered last, so that the queued connection and the region are in place before the first
    // event.
    EventBus::Global().AddHandler<EventModels::DeviceDetectedEvent>(*this);
}

NetworkDeviceFeed::~NetworkDeviceFeed()
{
    RemoveRegistrations();
}

void NetworkDeviceFeed::onEvent(EventModels::DeviceDetectedEvent& event)
{
    // Touches no member, so the list of held devices is left to the slot whatever thread publishes
    // the event.
    emit deviceNotify(event.Detected, QString::fromStdString(event.ProductCode), QString::fromStdString(event.SN),
                      event.Device);
}

void NetworkDeviceFeed::Attach(HXConfigDevNetworkView* page)
{
    m_page = page;
    m_attached = true;
    // The list is copied and emptied before the loop, so nothing that AdoptDevice sets off can
    // disturb the walk or find a device still held.
    const QList<Held> held = m_held;
    m_held.clear();
    // A device that has gone meanwhile locks to null; the page is still called with its product
    // code and serial number.
    for (const Held& device : held)
        page->AdoptDevice(device.productCode, device.sn, device.device.lock());
}

QStringList NetworkDeviceFeed::HeldSerials() const
{
    QStringList serials;
    for (const Held& device : m_held)
        serials.append(device.sn);
    return serials;
}

void NetworkDeviceFeed::onDeviceNotify(bool isConnected, QString productCode, QString sn,
                                       std::shared_ptr<IHXDevice> device)
{
    // Once attached, nothing is held again: without a page the notice is dropped.
    if (m_attached) {
        if (m_page)
            m_page->onDeviceNotify(isConnected, productCode, sn, device);
        return;
    }
    if (sn.isEmpty())
        return;
    static const std::shared_ptr<HXLog::HXLogger> logger = HXLog::CreateLogger("HXConfigDevNetworkView");
    HXLOG_INFO(logger, "[DeviceNotify] {} {}", isConnected, sn.toStdString());
    const auto it = std::find_if(m_held.begin(), m_held.end(), [&sn](const Held& held) { return held.sn == sn; });
    if (!isConnected) {
        if (it != m_held.end())
            m_held.erase(it);
        return;
    }
    // The serial number is the key, so a repeated arrival adds no second entry while the first is
    // held.
    if (it != m_held.end() || !HXConfigDevNetworkView::IsNetworkable(productCode) || !device)
        return;
    // The entry holds the device weakly, so waiting for the page does not keep it alive.
    m_held.append({productCode, sn, device});
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->updateDeviceViewsActivity();
}
