/*
 * Joins the headset's three setting tabs to the device. Device calls go through the command queue,
 * and their replies update the pages, putting back the old value when the headset refuses.
 * Connecting a partner is a longer path: ask to drop another link, wait for its event, send the
 * request, wait for the connection event. The waits run on detached threads that share PartnerFlow
 * with the event handler and return to the page through the gate. m_connecting lets one such run
 * through at a time, so every end of it must clear the flag.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154SettingView.h"

#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXToastControl.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/ConnectionsView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Setting6154View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/Headphone6154.h>

#include <QEvent>
#include <QIcon>
#include <QStackedWidget>
#include <QVariantMap>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Permits released by the headset's partner events, taken by the waiting connection worker.
class ConfirmSemaphore {
public:
    // The permit stays if nobody is waiting yet, so an event that comes ahead of Acquire is not
    // lost.
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_permits;
        }
        m_changed.notify_all();
    }
    bool Acquire(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is tested before sleeping and after each wake-up, so a permit already
        // there returns at once and a spurious wake-up does not count. On a timeout no permit is
        // taken.
        if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_permits > 0; }))
            return false;
        --m_permits;
        return true;
    }
    // Forgets events that belong to an earlier operation.
    void Drain()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_permits = 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_permits = 0;
};

// The result of the one queued read that fills all tabs. If read is false, the reply uses none of
// the other fields.
struct Settings6154 {
    bool read = false;
    Headphone6154Types::DeviceInfo info;
    std::vector<uint8_t> dongle;
    std::vector<Headphone6154Types::PartnerInfo> partners;
};

constexpr const char* kIcons = ":/Images/Images/Headphone/ButtonIcons/DeviceControl/";

QString OnOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Shared with the device threads and the connection workers: the addresses being connected and
// disconnected, and the semaphores their partner events release.
struct Headphone6154SettingView::PartnerFlow {
    // Guards the two addresses; an empty one means that no event is awaited. The semaphores have a
    // mutex of their own, which the event handler takes while holding this one, so code inside a
    // semaphore must never take this one.
    std::mutex mutex;
    Mac connecting;
    Mac disconnecting;
    ConfirmSemaphore connected;
    ConfirmSemaphore disconnected;

    // Returns a copy, so the caller can use it after the lock is gone.
    Mac Disconnecting()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return disconnecting;
    }
    void SetConnecting(Mac mac)
    {
        std::lock_guard<std::mutex> lock(mutex);
        connecting = std::move(mac);
    }
    void SetDisconnecting(Mac mac)
    {
        std::lock_guard<std::mutex> lock(mutex);
        disconnecting = std::move(mac);
    }
};

Headphone6154SettingView::Headphone6154SettingView(std::shared_ptr<Headphone6154> device,
                                                   std::shared_ptr<IEventTrack> tracker, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands,
                                                   Headphone6154Timing timing)
    : TabSettingView(parent), m_device(std::move(device)), m_tracker(std::move(tracker)),
      m_commands(std::move(commands)), m_timing(timing), m_flow(std::make_shared<PartnerFlow>())
{
    setObjectName(QStringLiteral("Headphone6154SettingView"));
    m_gate = PagePostGate::Make(GetDispatcher().data());
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);

    m_settings = new Setting6154View(m_tracker);
    m_equalizer = new Headphone6154EqualizerView();
    m_connections = new ConnectionsView();
    m_notice = new DisableConnectionsView();
    m_connectionsStack = new QStackedWidget();
    // Page 0 is the notice and page 1 the list; FollowTransports uses these numbers. The notice
    // stays up until the headset reports a Bluetooth link.
    m_connectionsStack->addWidget(m_notice);
    m_connectionsStack->addWidget(m_connections);
    m_connectionsStack->setCurrentIndex(0);

    // The tab constants used for the texts and in OnTabChanged depend on this order.
    AddTabItem(QString::fromLatin1(kIcons) + "Connections.svg", m_connectionsStack);
    AddTabItem(QString::fromLatin1(kIcons) + "DeviceSetting.svg", m_settings);
    AddTabItem(QString::fromLatin1(kIcons) + "Equalizer.svg", m_equalizer);
    SetTabText(ConnectionsTab, tr("Connections"));
    SetTabText(MoreSettingsTab, tr("More Settings"));
    SetTabText(EqualizerTab, tr("Equalizer"));

    if (m_device) {
        // Keeps the user from changing values before the headset's own are shown. The reply of
        // ReadSettings enables both pages again.
        m_settings->setEnabled(false);
        m_equalizer->setEnabled(false);
        FollowTransports();
        ReadSettings();
    } else {
        // With no device there is nothing to wait for, so the read counts as done and the pages
        // stay enabled.
        m_read = true;
    }
    initConnect();

    m_loading = new HXLoadingControl(this, QString(), 100, 100, QSize(50, 50));
    m_loading->setObjectName(QStringLiteral("PartnerLoading"));
    m_loading->hide();
}

Headphone6154SettingView::~Headphone6154SettingView()
{
    // Closing the gate first keeps the waiting threads and late events from reaching a page that
    // is going away.
    m_gate->Close();
    m_transfers.unsubscribe();
    m_partners.unsubscribe();
    // The mask belongs to the main window and would outlive this page. isHidden is used because
    // isVisible is also false when just a parent is hidden.
    if (m_loading && !m_loading->isHidden())
        ShowLoading(false);
}

void Headphone6154SettingView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        SetTabText(ConnectionsTab, tr("Connections"));
        SetTabText(MoreSettingsTab, tr("More Settings"));
        SetTabText(EqualizerTab, tr("Equalizer"));
    }
    TabSettingView::changeEvent(event);
}

void Headphone6154SettingView::ReadSettings()
{
    m_commands->Call<Headphone6154>(
        this,
        [](Headphone6154& device) {
            Settings6154 settings;
            // All three reads share one queued call, so the tabs are filled from a single reply.
            settings.read = device.GetDeviceInfo(settings.info);
            settings.dongle = device.DongleMacAddress();
            settings.partners = device.GetPartnerInfos();
            return settings;
        },
        [this](std::optional<Settings6154> settings) {
            if (settings && settings->read) {
                const Headphone6154Types::DeviceInfo& info = settings->info;
                // Has to come before the partners, because their order and the dongle's title are
                // worked out from this address.
                m_connections->SetDongleAddress(settings->dongle);
                m_connections->SetPartnerInfos(settings->partners);
                m_settings->setAutoPowerOff(info.AutoPowerOff);
                m_settings->setMutePrompt(info.MuteVoicePrompt);
                m_settings->setPowerOnFlashingLight(info.PowerOnLight);
                m_settings->setMuteIndicator(info.MuteLight);
                m_settings->setBusyLight(info.BusyLight);
                m_equalizer->SetEQIndex(info.EqIndex);
                // These two hold the last values the headset is known to have, and a refused
                // change goes back to them. The switches need no such copy, as their old value is
                // just the opposite.
                m_lastEqIndex = info.EqIndex;
                m_lastAutoPowerOff = info.AutoPowerOff;
            }
            // Done after a failed read as well, so that the user can still try to change
            // something.
            m_settings->setEnabled(true);
            m_equalizer->setEnabled(true);
            m_read = true;
        });
}

// Asks the headset whatever transfer event came in. Without an answer the present page stays.
void Headphone6154SettingView::FollowTransports()
{
    m_commands->Call<Headphone6154>(
        this, [](Headphone6154& device) { return device.IsConnectByBluetooth(); },
        [this](std::optional<bool> bluetooth) {
            if (bluetooth)
                m_connectionsStack->setCurrentIndex(*bluetooth ? 1 : 0);
        });
}

void Headphone6154SettingView::initConnect()
{
    connect(this, &TabSettingView::CurrentItemChanged, this, &Headphone6154SettingView::OnTabChanged);
    if (m_device) {
        std::shared_ptr<PagePostGate> gate = m_gate;
        m_transfers = m_device->TransferChangedObservable().subscribe(
            [gate, this](const IHXMutilTransferDevice::TransferChangedEvent&) { gate->Post([this] { FollowTransports(); }); });
        std::shared_ptr<PartnerFlow> flow = m_flow;
        // The handler does two separate jobs: it posts the new state to the list for any partner,
        // and it releases a permit only for the partner a connection run is waiting for.
        m_partners = m_device->ConnectParterChangledObservable().subscribe(
            [gate, flow, this](const Headphone6154Types::PartnerInfo& partner) {
                gate->Post([this, partner] { m_connections->UpdatePartnerInfo(partner); });
                // Held over the comparison and the release, so an address cannot be changed or
                // cleared between the two.
                std::lock_guard<std::mutex> lock(flow->mutex);
                // Both state and address must match: a phone that connects by itself during the
                // wait must not confirm the connection to a laptop.
                if (partner.Connected && !flow->connecting.empty() && partner.Mac == flow->connecting)
                    flow->connected.Release();
                if (!partner.Connected && !flow->disconnecting.empty() && partner.Mac == flow->disconnecting)
                    flow->disconnected.Release();
            });
    }
    // Each switch passes its own queue key, the headset's setter, its tracking id and the page
    // setter that flips it back on failure.
    connect(m_settings, &Setting6154View::mutePromptChanged, this, [this](bool on) {
        SendSwitch(QStringLiteral("voicePrompts"), &Headphone6154::SetMuteVoicePrompt, on,
                   HXEventTrackType::EARPHONE_SETTING_PROMPT_SWITCH, &Setting6154View::setMutePrompt);
    });
    connect(m_settings, &Setting6154View::autoPowerOffChanged, this, &Headphone6154SettingView::OnAutoPowerOff);
    connect(m_settings, &Setting6154View::powerOnFlashingLightChanged, this, [this](bool on) {
        SendSwitch(QStringLiteral("powerOnLight"), &Headphone6154::SetPowerOnLight, on,
                   HXEventTrackType::EARPHONE_SETTING_STANDBY_LIGHT_SWITCH, &Setting6154View::setPowerOnFlashingLight);
    });
    connect(m_settings, &Setting6154View::muteIndicatorChanged, this, [this](bool on) {
        SendSwitch(QStringLiteral("muteLight"), &Headphone6154::SetMuteLight, on,
                   HXEventTrackType::EARPHONE_SETTING_MUTE_LIGHT_SWITCH, &Setting6154View::setMuteIndicator);
    });
    connect(m_settings, &Setting6154View::busyLightChanged, this, [this](bool on) {
        SendSwitch(QStringLiteral("busyLight"), &Headphone6154::SetBusyLight, on,
                   HXEventTrackType::EARPHONE_SETTING_BUSY_LIGHT_SWITCH, &Setting6154View::setBusyLight);
    });
    connect(m_equalizer, &EqualizerView::EQChanged, this, &Headphone6154SettingView::OnEQChanged);
    connect(m_connections, &ConnectionsView::addPartnerButtonClicked, this, &Headphone6154SettingView::OnAddPartner);
    connect(m_connections, &ConnectionsView::connectPartner, this, &Headphone6154SettingView::OnConnectPartner);
    connect(m_connections, &ConnectionsView::deletePartner, this, &Headphone6154SettingView::OnDeletePartner);
    connect(m_connections, &ConnectionsView::editButtonClicked, this,
            [this] { Track(HXEventTrackType::CONNECT_DEVICE_EDITOR_ENTER); });
}

void Headphone6154SettingView::OnTabChanged(int index)
{
    if (index == EqualizerTab) {
        Track(HXEventTrackType::EARPHONE_EQ_CLICK);
    } else if (index == ConnectionsTab) {
        QVariantMap value;
        value.insert(QStringLiteral("ENTRANCE"), 0);
        // Counts all listed partners, connected or not.
        value.insert(QStringLiteral("DEVICE"), static_cast<int>(m_connections->PartnerList().size()));
        Track(HXEventTrackType::CONNECT_DEVICE_LIST_CLICK, value);
    }
}

void Headphone6154SettingView::SendSwitch(const QString& setting, bool (Headphone6154::*setter)(bool), bool on,
                                          int eventId, void (Setting6154View::*show)(bool))
{
    // Tracked before the device is asked, so a refused change is recorded too.
    Track(eventId, OnOff(on));
    if (!m_device)
        return;
    m_commands->Set<Headphone6154>(
        setting, this, [setter, on](Headphone6154& device) { return (device.*setter)(on); },
        [this, show, on](std::optional<bool> accepted) {
            // A missing answer and a refusal are handled alike. The switch goes back to !on:
            // turning it on and being refused shows it off again.
            if (accepted && *accepted)
                return;
            // Not (m_settings->*show)(...): under gcc 12's sanitizers only the virtual branch
            // of that call read m_settings, a plain setter got an unset pointer.
            std::invoke(show, m_settings, !on);
            ShowSetupFailed();
        });
}

void Headphone6154SettingView::OnAutoPowerOff(int value)
{
    // 0 is tracked as "30m" and other values as hours, so 2 gives "2h".
    Track(HXEventTrackType::EARPHONE_SETTING_SHUTDOWN_TIME_CLICK,
          value == 0 ? QStringLiteral("30m") : QString::number(value) + QLatin1Char('h'));
    if (!m_device)
        return;
    m_commands->Set<Headphone6154>(
        QStringLiteral("autoPowerOff"), this, [value](Headphone6154& device) { return device.SetAutoPowerOff(value); },
        [this, value](std::optional<bool> accepted) {
            if (accepted && *accepted) {
                // Updated only once the headset has accepted, so a later refusal returns to a
                // value it really has.
                m_lastAutoPowerOff = value;
                return;
            }
            m_settings->setAutoPowerOff(m_lastAutoPowerOff);
            ShowSetupFailed();
        });
}

void Headphone6154SettingView::OnEQChanged(ushort index, QByteArray bands)
{
    if (!m_device)
        return;
    // The bands are copied into the closure, which runs after this method has returned.
    const std::vector<uint8_t> bytes(bands.begin(), bands.end());
    // On the queue's worker thread, never on the GUI thread.
    m_commands->Set<Headphone6154>(
        QStringLiteral("equalizer"), this, [index, bytes](Headphone6154& device) { return device.SwitchEQ(index, bytes); },
        [this, index](std::optional<bool> accepted) {
            if (!accepted || !*accepted) {
                // Returns to the last accepted index; the refused one was never stored.
                m_equalizer->SetEQIndex(static_cast<ushort>(m_lastEqIndex));
                ShowSetupFailed();
                return;
            }
            // Only presets have a name to track. An index at or above the count skips the
            // tracking, but is still remembered below. Unlike the switches, this is tracked after
            // the headset has accepted.
            if (index < kEqualizerPresetCount)
                Track(HXEventTrackType::EARPHONE_EQ_MODE_SWITH, QString::fromLatin1(EqualizerPresetNames[index]));
            m_lastEqIndex = index;
        });
}

// Switching off is a single request. Switching on runs through DisconnectOtherParter, a waiting
// thread, ConnectStep and WaitForConnection, and ends in ConnectionResult, or in ConnectionFailed
// if a step fails.
void Headphone6154SettingView::OnConnectPartner(bool on, Mac mac, std::string name)
{
    int connected = 0;
    for (const auto& partner : m_connections->PartnerList())
        connected += partner.Connected ? 1 : 0;
    QVariantMap value;
    // 1 if at least two partners are connected at the moment of the click, else 0.
    value.insert(QStringLiteral("DEVICE"), connected >= 2 ? 1 : 0);
    value.insert(QStringLiteral("STATE"), 1);
    Track(HXEventTrackType::CONNECT_DEVICE_ON_OFF, value);
    // Another click during a connection run is tracked but starts nothing.
    if (m_connecting || !m_device)
        return;
    (void)name;

    if (!on) {
        m_commands->Call<Headphone6154>(
            this, [mac](Headphone6154& device) { return device.DisconnectPartner(mac); },
            [this, mac](std::optional<bool> done) {
                // Done: the headset's partner event updates the list.
                if (done && *done)
                    return;
                ShowToast(tr("Something went wrong, please try again."));
                // The user has already flipped the toggle off; this rebuild shows the link as
                // still connected.
                m_connections->SetPartnerConnected(true, mac);
            });
        return;
    }

    // Stays set across all the asynchronous steps until the user declines, a step fails or the
    // result is in. An end that left it set would block each later connection.
    m_connecting = true;
    // A permit left by an earlier operation must not confirm this one.
    m_flow->connected.Drain();
    m_flow->disconnected.Drain();
    // The question in DisconnectOtherParter is modal and runs an event loop, so the page may be
    // gone when the callback is reached.
    QPointer<Headphone6154SettingView> self = this;
    DisconnectOtherParter([self, mac](bool goOn) {
        if (!self)
            return;
        // The user declined or the other link could not be dropped, so the wanted partner's toggle
        // goes back to off.
        if (!goOn) {
            self->m_connections->SetPartnerConnected(false, mac);
            self->m_connecting = false;
            return;
        }
        self->ShowLoading(true);
        // Waits for the other link to go, off the GUI thread.
        std::shared_ptr<PartnerFlow> flow = self->m_flow;
        std::shared_ptr<PagePostGate> gate = self->m_gate;
        const int waitMs = self->m_timing.confirmWaitMs;
        Headphone6154SettingView* page = self.data();
        // The thread owns shared pointers to the flow and the gate, so both outlive the page. It
        // never uses the page itself, just passes the pointer into closures posted through the
        // gate.
        std::thread([flow, gate, page, mac, waitMs] {
            // An empty address means that no link had to go, and the thread moves straight on to
            // connecting.
            if (!flow->Disconnecting().empty()) {
                // This wait and the one in WaitForConnection each have the full limit: with 10000
                // ms, a run may wait up to 20 seconds in all.
                const bool confirmed = flow->disconnected.Acquire(waitMs);
                // Cleared on success and on timeout, so that a late event releases no permit.
                flow->SetDisconnecting({});
                if (!confirmed) {
                    gate->Post([page, mac] { page->ConnectionFailed(mac); });
                    return;
                }
            }
            gate->Post([page, mac] { page->ConnectStep(mac); });
        }).detach();
    });
}

void Headphone6154SettingView::ConnectStep(Mac mac)
{
    std::shared_ptr<PartnerFlow> flow = m_flow;
    m_commands->Call<Headphone6154>(
        this,
        [flow, mac](Headphone6154& device) {
            // Set before the request: the confirming event may come right behind its reply.
            flow->SetConnecting(mac);
            const bool accepted = device.ConnectPartner(mac);
            if (!accepted)
                flow->SetConnecting({});
            return accepted;
        },
        [this, mac](std::optional<bool> accepted) {
            if (!accepted || !*accepted) {
                // Covers a missing answer too, where the device callback may not have cleared the
                // address.
                m_flow->SetConnecting({});
                ConnectionFailed(mac);
                return;
            }
            WaitForConnection(mac);
        });
}

// Waits on a thread of its own, so neither the GUI nor the command queue is held up. If the event
// came before the thread started, its permit is there and Acquire returns at once.
void Headphone6154SettingView::WaitForConnection(Mac mac)
{
    std::shared_ptr<PartnerFlow> flow = m_flow;
    std::shared_ptr<PagePostGate> gate = m_gate;
    const int waitMs = m_timing.confirmWaitMs;
    std::thread([flow, gate, this, mac, waitMs] {
        const bool confirmed = flow->connected.Acquire(waitMs);
        gate->Post([this, mac, confirmed] { ConnectionResult(mac, confirmed); });
    }).detach();
}

// Ends a run that failed before the wait for the connection. The rebuild in SetPartnerConnected
// flips the toggle back, and clearing the flag allows a new try.
void Headphone6154SettingView::ConnectionFailed(const Mac& mac)
{
    ShowLoading(false);
    ShowToast(tr("Something went wrong, please try again."));
    m_connections->SetPartnerConnected(false, mac);
    m_connecting = false;
}

void Headphone6154SettingView::ConnectionResult(const Mac& mac, bool confirmed)
{
    // From here a late event no longer releases a permit, though it still updates the list through
    // the other half of the handler.
    m_flow->SetConnecting({});
    ShowLoading(false);
    if (!confirmed)
        ShowToast(tr("Something went wrong, please try again."));
    m_connections->SetPartnerConnected(confirmed, mac);
    m_connecting = false;
}

// Makes room for a new link and reports through next: true if there is room or the other link is
// going, false if the user declined or the request failed. If the page is destroyed during the
// question, next is not called.
void Headphone6154SettingView::DisconnectOtherParter(std::function<void(bool)> next)
{
    // An address left from an earlier run would make the connection thread wait for an event that
    // never comes.
    m_flow->SetDisconnecting({});
    int connected = 0;
    Headphone6154Types::PartnerInfo other;
    bool haveOther = false;
    for (const auto& partner : m_connections->PartnerList()) {
        if (!partner.Connected)
            continue;
        ++connected;
        // The dongle's own link is never offered for disconnection. With the dongle and a phone
        // connected, the phone is chosen; with two phones, the later one in the list.
        if (partner.Mac != m_connections->DongleAddress()) {
            other = partner;
            haveOther = true;
        }
    }
    // Fewer than two links leave room for another, so the user is not asked.
    if (connected < 2 || !haveOther) {
        next(true);
        return;
    }
    QPointer<Headphone6154SettingView> self = this;
    const int answer =
        HXMessageBoxEx::Exec(this, tr("Switch Connection?"), tr("This will disconnect %1.").arg(QString::fromStdString(other.Name)),
                             4 | 8, {{4, tr("Continue")}});
    if (!self)
        return;
    if (answer != HXMessageBoxEx::OK) {
        next(false);
        return;
    }
    Track(HXEventTrackType::CONNECT_DEVICE_SWITCH);
    std::shared_ptr<PartnerFlow> flow = m_flow;
    const Mac otherMac = other.Mac;
    m_commands->Call<Headphone6154>(
        this,
        [flow, otherMac](Headphone6154& device) {
            // Set ahead of the request, because the event may arrive before the reply does.
            flow->SetDisconnecting(otherMac);
            const bool done = device.DisconnectPartner(otherMac);
            if (!done)
                flow->SetDisconnecting({});
            return done;
        },
        [this, otherMac, next](std::optional<bool> done) {
            if (done && *done) {
                // The list shows the link as gone right away, but the awaited address stays set so
                // that the connection thread waits for the headset's event. After OnAddPartner
                // nobody waits; a permit left over from it is drained by the next
                // OnConnectPartner.
                m_connections->SetPartnerConnected(false, otherMac);
                next(true);
                return;
            }
            m_flow->SetDisconnecting({});
            ShowToast(tr("Something went wrong, please try again."));
            m_connections->SetPartnerConnected(true, otherMac);
            next(false);
        });
}

void Headphone6154SettingView::OnAddPartner()
{
    if (!m_device)
        return;
    QPointer<Headphone6154SettingView> self = this;
    // A false answer needs no further work, as no toggle was flipped and a failure has already
    // shown its toast.
    DisconnectOtherParter([self](bool goOn) {
        if (!self || !goOn)
            return;
        self->m_commands->Call<Headphone6154>(
            self.data(), [](Headphone6154& device) { return device.SetMultiDeviceConnection(true); },
            [page = self.data()](std::optional<bool> done) {
                if (!done || !*done) {
                    page->ShowToast(tr("Something went wrong, please try again."));
                    return;
                }
                // The message box below is modal, so the page has to be checked again before it is
                // used.
                QPointer<Headphone6154SettingView> guard = page;
                bool toast = false;
                if (!AppConfig::GetDontShowA6154ConnectMessage()) {
                    // Stored before the box opens, so the guide appears once even if the page goes
                    // away while it is open.
                    AppConfig::SetDontShowA6154ConnectMessage(true);
                    const QPixmap picture(QStringLiteral(":/Images/Images/Headphone/A6154/TwoDeviceCanConnect@3x.png"));
                    const int answer = HXMessageBoxEx::ExecWithIcon(
                        page, picture, picture.width() / 3, picture.height() / 3, QString(),
                        tr("Your headset has entered pairing mode, please complete pairing on another Bluetooth device."),
                        4, {{4, tr("Got it")}});
                    if (!guard)
                        return;
                    if (answer == HXMessageBoxEx::OK)
                        page->Track(HXEventTrackType::CONNECT_DEVICE_FIRST_GUIDE_OK);
                } else {
                    page->ShowToast(tr("Your headset can now be discovered on another Bluetooth device."));
                    toast = true;
                }
                // The value tells the two ways apart: false after the first-time guide, true after
                // the toast.
                page->Track(HXEventTrackType::CONNECT_ADD_NEW_DEVICE, toast);
            });
    });
}

void Headphone6154SettingView::OnDeletePartner(Mac mac)
{
    if (!m_device)
        return;
    Track(HXEventTrackType::CONNECT_DEVICE_DELETE);
    const QString path = QStringLiteral(":/Images/Images/Common/Icons/MessageBoxIcon/warning.svg");
    const QIcon icon(path);
    // An icon that reports no sizes counts as 24 by 24. The pixmap is asked for at three times
    // that, 72 by 72, and shown at a third, which keeps it sharp on dense screens.
    const QSize natural = icon.availableSizes().value(0, QSize(24, 24));
    const QPixmap picture = icon.pixmap(natural * 3);
    QPointer<Headphone6154SettingView> self = this;
    const int answer = HXMessageBoxEx::ExecWithIcon(
        this, picture, picture.width() / 3, picture.height() / 3, QString(),
        tr("Your headset will not be able to reconnect to this device. Are you sure you want to remove it?"), 4 | 8,
        {{4, tr("Remove")}});
    // The test for the page comes first, since it may have been destroyed while the box was open.
    if (!self || answer != HXMessageBoxEx::OK)
        return;
    m_commands->Call<Headphone6154>(
        this, [mac](Headphone6154& device) { return device.DeletePartner(mac); },
        [this, mac](std::optional<bool> done) {
            // The row goes only after the headset has confirmed; on a failure the partner stays in
            // the list.
            if (done && *done)
                m_connections->RemovePartner(mac);
            else
                ShowSetupFailed();
        });
}

void Headphone6154SettingView::ShowLoading(bool shown)
{
    IMainWindowServices* window = CoreLinks::MainWindow();
    if (shown) {
        // Without a main window the indicator is not shown.
        if (!window)
            return;
        window->showMask(m_loading, false);
        m_loading->show();
    } else {
        // Works without a main window and when nothing is shown, so the ends of a run and the
        // destructor can call it freely.
        m_loading->hide();
        if (window)
            window->hidMask(m_loading);
    }
}

void Headphone6154SettingView::ShowToast(const QString& text)
{
    HXToastControl::ShowToast(this, text, m_timing.toastMs);
}

void Headphone6154SettingView::ShowSetupFailed()
{
    // Without a device there is no setup that could have failed, so no warning appears.
    if (!m_device)
        return;
    // The headsets' one setup warning (the 6150's and the dongle's too).
    ShowMessageBox(this, tr("Setup failed. Please try again or restart the device."), tr("Warning"));
}

void Headphone6154SettingView::Track(int eventId, const QVariant& value)
{
    // Callers need not check for a tracker; without one the event is dropped.
    if (m_tracker)
        m_tracker->Track(eventId, 0, value);
}
