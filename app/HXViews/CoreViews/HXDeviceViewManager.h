#pragma once
// Connects the device library's device manager to the user interface: one device page per
// device (built on the GUI thread by the view factory), kept in a table keyed by the device
// object, pages of related devices linked into groups, and the control centre told which pages
// appeared, changed or went away. Along the way it records the connected devices in the
// configuration, reports connection usage events, publishes DeviceDetectedEvent on the event bus
// and binds the known devices to the account at sign-in.
//
// The device manager's events arrive on the device library's threads. Work on pages runs on the
// GUI thread; a device thread waits for it, but never once the view manager is closing: from
// then on events are dropped, so that destroying it (at exit, mid-connect) never waits for a
// device thread that waits for the GUI.

#include "ConfigManager/EventModels.h"

#include <HXDevice/HXType.h>
#include <HXEventBus/EventHandler.h>
#include <HXRx/Subject.h>

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace HXLog {
class HXLogger;
}
class Dispatcher;
class GuiThreadGate;
class HXDeviceManager;
class IEventTrack;
class IHXDevice;
class IHXDeviceView;

class HXDeviceViewManager : public QObject, public EventHandler<EventModels::LoginEvent> {
    Q_OBJECT
public:
    // The creator hands over the device manager (the control centre a default one). Runs
    // InitDeviceViews at once when the user has dismissed both first-connection guides.
    explicit HXDeviceViewManager(std::shared_ptr<HXDeviceManager> deviceManager, QObject* parent = nullptr);
    ~HXDeviceViewManager() override;

    // Starts the device manager and follows its events; GUI thread, acts once.
    void InitDeviceViews();

    // Every page of the table, in the order they were made; taken under the table lock.
    QList<std::shared_ptr<IHXDeviceView>> GetDeviceViews() const;
    // The pages that are listed and hosted (view kind 0 or 1).
    QList<std::shared_ptr<IHXDeviceView>> GetConnectedDeviceViews() const;

    // Pages made outside the view factory: stored and announced like the factory's pages (their
    // device, when they have one, is their key). GUI thread.
    void AddOutsideView(const std::shared_ptr<IHXDeviceView>& view);
    void RemoveOutsideView(const std::shared_ptr<IHXDeviceView>& view);

    // The device manager's flag that its device list changed.
    bool hasDeviceConnectedChanged() const;
    void setDeviceConnectedChanged(bool changed);

    // Sign-in: binds the recorded devices to the account in the background.
    void onEvent(EventModels::LoginEvent& event) override;

public slots:
    // The device manager's streams call these directly on the device library's threads.
    void OnDeviceConnectedChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDevice> device);
    void OnDeviceStateChanged(int state, QString productCode, QString sn, std::shared_ptr<IHXDevice> device);
    void OnDeviceConnectFailed(QString productCode, int code);

signals:
    // A page was added (0), removed (1) or updated (2); emitted on the GUI thread.
    void DeviceViewChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> view);
    // A device-connected report of the device manager, passed on (the path comes first).
    void DeviceConnected(ushort vendorId, ushort productId, QString path, QString productCode, QString productName);

private:
    enum class Origin { InitialList, Event };
    struct Entry {
        IHXDevice* device;
        std::shared_ptr<IHXDeviceView> view;
    };
    struct Reported {
        std::weak_ptr<IHXDevice> device;
        bool listedAtInit = false;
        bool reportedByEvent = false;
    };

    void Subscribe();
    void Keep(hxrx::subscription subscription);
    void InitDeviceManager();
    std::shared_ptr<IHXDeviceView> AddDeviceView(const std::shared_ptr<IHXDevice>& device, Origin origin);
    // Whether this report of the device is the one to record (the first report of a device that
    // both the initial list and an event report is recorded once).
    bool TakeReport(const std::shared_ptr<IHXDevice>& device, Origin origin, bool& skip);
    void RecordLastDevice(const QString& sn, const QString& productCode, const QString& firmwareVersion);
    // GUI thread: the table's page for the device, or a new one stored in the table.
    std::shared_ptr<IHXDeviceView> CreateDeviceView(const std::shared_ptr<IHXDevice>& device, QString& mac);
    std::shared_ptr<IHXDeviceView> RemoveDeviceView(const std::shared_ptr<IHXDevice>& device);
    void RefreshDeviceViews();
    // GUI thread: rebuilds the group links of every page from the device list.
    void LinkDeviceViews(const std::vector<std::shared_ptr<IHXDevice>>& devices);
    std::shared_ptr<IHXDeviceView> FindView(const IHXDevice* device) const;
    bool Closing() const;

    std::shared_ptr<HXDeviceManager> m_deviceManager;
    QList<Entry> m_views;
    std::map<const IHXDevice*, Reported> m_reported;
    mutable std::mutex m_viewsMutex; // m_views, m_reported
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::mutex m_subscriptionsMutex;
    std::vector<hxrx::subscription> m_subscriptions;
    QPointer<Dispatcher> m_dispatcher;
    std::unique_ptr<GuiThreadGate> m_gate;
    bool m_initialised = false;
};

Q_DECLARE_METATYPE(HXType::ConnectEventType)
