/*
 * Builds the headset's page and fills its status line from two sources. With a device, the
 * constructor queues a read of the transports and a paced read of microphone, battery and charge
 * state, then subscribes to the headset's events. Device calls run in the command queue's first
 * callback, and the widgets are touched only in the second. Events reach the widgets through a
 * gate that the destructor closes. The microphone and the transport labels stay hidden until a
 * read or an event shows them.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Headphone6154ContentView.h"

#include "Controls/HXBatteryControl.h"
#include "Controls/HXMicrophoneControl.h"
#include "Controls/IconLabel.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"
#include "HXViews/CoreViews/HXUserManualView.h"

#include <HXDevice/Headphone6154.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace {

// Carries both answers of one queued read back to the page, so that the two labels change
// together.
struct Transports {
    bool usb = false;
    bool bluetooth = false;
};

// Collects the answers of ReadStatus over its separate steps; nothing is shown until the last one
// is in.
struct Status {
    bool microphoneOn = false;
    int level = 0;
    bool usb = false;
};

} // namespace

Headphone6154ContentView::Headphone6154ContentView(std::shared_ptr<Headphone6154> device, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands,
                                                   Headphone6154Timing timing)
    : BaseDeviceContentView(parent), m_device(std::move(device)), m_commands(std::move(commands)), m_timing(timing)
{
    setObjectName(QStringLiteral("Headphone6154ContentView"));
    m_gate = PagePostGate::Make(GetDispatcher().data());
    // A caller may pass in a queue to share it with its other pages; otherwise this page makes one
    // of its own.
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);

    m_statusLine = new QWidget(this);
    m_statusLine->setObjectName(QStringLiteral("HeadsetStatusRow"));
    m_statusLine->setFixedHeight(32);
    auto* row = new QHBoxLayout(m_statusLine);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    m_battery = new HXBatteryControl(m_statusLine, 5);
    m_microphone = new HXMicrophoneControl(m_statusLine);
    m_microphone->hide();
    m_usb = new IconLabel(m_statusLine);
    m_usb->SetObjectName(QStringLiteral("UsbTransportLabel"));
    m_usb->SetIcon(QStringLiteral(":/Images/Images/Headphone/Icons/ConnectType/usb.svg"));
    m_usb->SetText(QStringLiteral("USB"));
    m_usb->hide();
    m_bluetooth = new IconLabel(m_statusLine);
    m_bluetooth->SetObjectName(QStringLiteral("BluetoothTransportLabel"));
    m_bluetooth->SetIcon(QStringLiteral(":/Images/Images/Headphone/Icons/ConnectType/bluetooth.svg"));
    m_bluetooth->SetText(QStringLiteral("Bluetooth"));
    m_bluetooth->hide();
    row->addWidget(m_battery);
    row->addWidget(m_microphone);
    row->addWidget(m_usb);
    row->addWidget(m_bluetooth);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* manual = new HXUserManualView(this);
    manual->hide();
    manual->SetProductCode(QStringLiteral("A6154"));
    m_userManualView = manual;

    SetDeviceImage(QStringLiteral(":/Images/Images/Common/DeviceImage/Headphone6154/ProductImage@3x.png"), 3);
    SetTitle(QStringLiteral("Helmix E33 Mono Headset"));
    // Comes last because the replies and events use the widgets made above. Without a device the
    // page shows just its picture, its title and the battery control.
    if (m_device) {
        ReadTransports();
        ReadStatus();
        Subscribe();
    }
}

Headphone6154ContentView::~Headphone6154ContentView()
{
    // The gate closes before the subscriptions end, so an event that arrives between the two steps
    // already finds it closed. The posted handlers use a plain this and depend on that.
    m_gate->Close();
    for (const hxrx::subscription& subscription : m_subscriptions)
        subscription.unsubscribe();
}

void Headphone6154ContentView::ReadTransports()
{
    m_commands->Call<Headphone6154>(
        this,
        [](Headphone6154& device) {
            Transports transports;
            transports.usb = device.IsConnectByHID();
            transports.bluetooth = device.IsConnectByBluetooth();
            return transports;
        },
        [this](std::optional<Transports> transports) {
            // Without an answer the labels keep their present state; a later transfer event can
            // still set them.
            if (!transports)
                return;
            m_usb->setVisible(transports->usb);
            m_bluetooth->setVisible(transports->bluetooth);
        });
}

// Each step is started by the reply of the one before, and a missing answer ends the chain,
// leaving IsStatusRead false. With a pause of 100 ms, the values appear after at least 100 ms over
// the cable and at least 200 ms without it.
void Headphone6154ContentView::ReadStatus()
{
    // Microphone, a pause, the battery; without the cable a second pause and the charge state.
    auto status = std::make_shared<Status>();
    m_commands->Call<Headphone6154>(
        this,
        [status](Headphone6154& device) {
            // Written in the device callback and read later in the reply. The shared pointer keeps
            // the values alive through the pauses between the steps.
            status->microphoneOn = device.MicrophoneState();
            status->usb = device.IsConnectByHID();
            return true;
        },
        [this, status](std::optional<bool> done) {
            if (!done)
                return;
            // With the page as its context, the timer is dropped if the page is destroyed during
            // the pause.
            QTimer::singleShot(m_timing.statusPauseMs, this, [this, status] {
                m_commands->Call<Headphone6154>(
                    this, [status](Headphone6154& device) { status->level = device.GetBatteryLevel(); return true; },
                    [this, status](std::optional<bool> read) {
                        if (!read)
                            return;
                        // The one place where the first read reaches the widgets. It sets all of
                        // them together and marks the read as done last.
                        auto show = [this, status](bool charging) {
                            m_microphone->show();
                            m_microphone->SetState(status->microphoneOn);
                            m_battery->SetChargeStatus(charging ? 1 : 0);
                            m_battery->SetBattery(status->level, QString::fromLatin1(kBatteryIcons));
                            m_statusRead = true;
                        };
                        // A headset on the cable is taken as charging without being asked, as in
                        // the transfer event below.
                        if (status->usb) {
                            show(true);
                            return;
                        }
                        QTimer::singleShot(m_timing.statusPauseMs, this, [this, show] {
                            m_commands->Call<Headphone6154>(
                                this, [](Headphone6154& device) { return device.GetChargeStatus(); },
                                [show](std::optional<bool> charging) {
                                    // No answer means nothing is shown at all, not even the
                                    // microphone and level already read.
                                    if (charging)
                                        show(*charging);
                                });
                        });
                    });
            });
        });
}

// The handlers copy the event's value and post the widget work, since events need not arrive on
// the GUI thread. The captured shared pointer keeps the gate itself alive for a handler still
// running while the page goes away.
void Headphone6154ContentView::Subscribe()
{
    std::shared_ptr<PagePostGate> gate = m_gate;
    m_subscriptions.push_back(m_device->BatteryLevelChangedObservable().subscribe([gate, this](const int& level) {
        gate->Post([this, level] { m_battery->SetBattery(level, QString::fromLatin1(kBatteryIcons)); });
    }));
    m_subscriptions.push_back(m_device->ChargeStatusChangedObservable().subscribe([gate, this](const bool& charging) {
        gate->Post([this, charging] { m_battery->SetChargeStatus(charging ? 1 : 0); });
    }));
    m_subscriptions.push_back(m_device->MicrophoneStateChangledObservable().subscribe([gate, this](const bool& on) {
        gate->Post([this, on] {
            // An event may come before the first status read is done, so it has to reveal the
            // control as well as set it.
            m_microphone->show();
            m_microphone->SetState(on);
        });
    }));
    m_subscriptions.push_back(m_device->TransferChangedObservable().subscribe(
        [gate, this](const IHXMutilTransferDevice::TransferChangedEvent& event) {
            gate->Post([this, event] {
                // Plugging the cable in marks the battery as charging at once. Unplugging only
                // hides the label and leaves the charge mark to the charge event. Other transport
                // types are ignored.
                if (event.type == HXDeviceType::UsbHid) {
                    m_usb->setVisible(event.added);
                    if (event.added)
                        m_battery->SetChargeStatus(1);
                } else if (event.type == HXDeviceType::Bluetooth) {
                    m_bluetooth->setVisible(event.added);
                }
            });
        }));
}

void Headphone6154ContentView::resizeEvent(QResizeEvent* event)
{
    BaseDeviceContentView::resizeEvent(event);
    // The line is placed by hand, after the base has done its own layout. It starts 24 from the
    // left and runs to the right edge: a page 800 wide gives it 776, and one narrower than 24
    // gives 0 instead of a negative width.
    m_statusLine->setGeometry(24, 113, qMax(0, width() - 24), m_statusLine->sizeHint().height());
}
