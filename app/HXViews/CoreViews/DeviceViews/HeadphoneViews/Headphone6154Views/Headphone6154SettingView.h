#pragma once
// The 6154 headset's settings page: the tabs "Connections" (the partner list, or its notice
// while the headset has no Bluetooth link), "More Settings" and "Equalizer". It owns the device
// calls of the three tabs, all through the page's command queue: the settings are read once,
// a change the headset refuses puts its control back with a warning, and the partner flows
// (connect, switch, disconnect, remove, pairing mode) wait off the GUI thread for the
// headset's partner event that confirms them.

#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154Timing.h"
#include "HXViews/CoreViews/DeviceViews/TabSettingView.h"

#include <HXDevice/Headphone6154Types.h>
#include <HXRx/Subject.h>

#include <QByteArray>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ConnectionsView;
class DeviceCommandQueue;
class DisableConnectionsView;
class Headphone6154;
class Headphone6154EqualizerView;
class HXLoadingControl;
class IEventTrack;
class PagePostGate;
class QStackedWidget;
class Setting6154View;

class Headphone6154SettingView : public TabSettingView {
    Q_OBJECT
public:
    enum Tab { ConnectionsTab = 0, MoreSettingsTab = 1, EqualizerTab = 2 };

    // Without commands the page makes its own queue over the device.
    Headphone6154SettingView(std::shared_ptr<Headphone6154> device, std::shared_ptr<IEventTrack> tracker,
                             QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = {},
                             Headphone6154Timing timing = {});
    ~Headphone6154SettingView() override;

    Setting6154View* Settings() const { return m_settings; }
    Headphone6154EqualizerView* Equalizer() const { return m_equalizer; }
    ConnectionsView* Connections() const { return m_connections; }
    DisableConnectionsView* ConnectionsNotice() const { return m_notice; }
    QStackedWidget* ConnectionsStack() const { return m_connectionsStack; }
    HXLoadingControl* Loading() const { return m_loading; }
    // True from a connect click until its result is shown.
    bool IsConnecting() const { return m_connecting; }
    // The initial read has come back.
    bool IsRead() const { return m_read; }

protected:
    void changeEvent(QEvent* event) override;

private:
    struct PartnerFlow;
    using Mac = std::vector<unsigned char>;

    void initConnect();
    void ReadSettings();
    void FollowTransports();
    void OnTabChanged(int index);
    void SendSwitch(const QString& setting, bool (Headphone6154::*setter)(bool), bool on, int eventId,
                    void (Setting6154View::*show)(bool));
    void OnAutoPowerOff(int value);
    void OnEQChanged(ushort index, QByteArray bands);

    void OnConnectPartner(bool on, Mac mac, std::string name);
    void OnDeletePartner(Mac mac);
    void OnAddPartner();
    // Asks to free a link when both are taken; next(true) when the caller may go on.
    void DisconnectOtherParter(std::function<void(bool)> next);
    void ConnectStep(Mac mac);
    void WaitForConnection(Mac mac);
    void ConnectionFailed(const Mac& mac);
    void ConnectionResult(const Mac& mac, bool confirmed);
    void ShowLoading(bool shown);
    void ShowToast(const QString& text);
    void ShowSetupFailed();
    void Track(int eventId, const QVariant& value = QVariant());

    std::shared_ptr<Headphone6154> m_device;
    std::shared_ptr<IEventTrack> m_tracker;
    std::shared_ptr<DeviceCommandQueue> m_commands;
    Headphone6154Timing m_timing;
    std::shared_ptr<PagePostGate> m_gate;
    std::shared_ptr<PartnerFlow> m_flow;
    Setting6154View* m_settings = nullptr;
    Headphone6154EqualizerView* m_equalizer = nullptr;
    ConnectionsView* m_connections = nullptr;
    DisableConnectionsView* m_notice = nullptr;
    QStackedWidget* m_connectionsStack = nullptr;
    HXLoadingControl* m_loading = nullptr;
    int m_lastAutoPowerOff = 0;
    int m_lastEqIndex = 0;
    bool m_connecting = false;
    bool m_read = false;
    hxrx::subscription m_transfers;
    hxrx::subscription m_partners;
};
