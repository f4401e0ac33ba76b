#pragma once
// The device arrivals and removals the network page follows, taken from the event bus from start
// so that the page can be made when it is first shown: until then each notification is logged as
// the page logs it and the networkable devices that stay are held; the page takes them when it
// is made, and every later notification as it comes. GUI thread, except onEvent.

#include "ConfigManager/EventModels.h"

#include <HXEventBus/EventHandler.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class HXConfigDevNetworkView;
class IHXDevice;

class NetworkDeviceFeed : public QObject, public EventHandler<EventModels::DeviceDetectedEvent> {
    Q_OBJECT
public:
    explicit NetworkDeviceFeed(QObject* parent = nullptr);
    ~NetworkDeviceFeed() override;

    void onEvent(EventModels::DeviceDetectedEvent& event) override;

    // The page takes the held devices now and the later notifications from here on.
    void Attach(HXConfigDevNetworkView* page);
    // The serial numbers of the devices held for the page, in the order they came.
    QStringList HeldSerials() const;

signals:
    void deviceNotify(bool isConnected, QString productCode, QString sn, std::shared_ptr<IHXDevice> device);

private:
    struct Held {
        QString productCode;
        QString sn;
        std::weak_ptr<IHXDevice> device;
    };

    void onDeviceNotify(bool isConnected, QString productCode, QString sn, std::shared_ptr<IHXDevice> device);

    QList<Held> m_held;
    QPointer<HXConfigDevNetworkView> m_page;
    bool m_attached = false;
};
