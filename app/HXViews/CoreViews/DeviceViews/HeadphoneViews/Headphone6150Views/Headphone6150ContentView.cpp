/*
 * Shows the headset's battery, microphone, name and picture, and opens the beginner guide. The
 * constructor queues one read of the device's state and then subscribes to its changes; both paths
 * end in the same controls. Device events pass through a gate that the destructor closes before it
 * unsubscribes. The guide runs from showEvent through a delay to ShowGuide, with one flag shared
 * by all pages so that a second page starts no guide while one is pending.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150ContentView.h"

#include "ConfigManager/AppConfig.h"
#include "Controls/BaseMaskWidget.h"
#include "Controls/HXBatteryControl.h"
#include "Controls/HXMicrophoneControl.h"
#include "Controls/MaskOwnerRef.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"
#include "HXViews/CoreViews/HXUserManualView.h"
#include "HXViews/GuideViews/BeginnerGuidview.h"

#include <HXDevice/BtDevice6150.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTimer>

namespace {

constexpr const char* kBatteryFolder = ":/Images/Images/Dongle6150/icons/Battery/";
// A guide is pending or open somewhere in this run.
bool g_guidePending = false;

// Carries the values of one device read from the queue's work step to the step that updates the
// controls.
struct FirstState {
    bool microphoneOn = true;
    bool microphoneAvailable = false;
    int charging = 0;
    int level = 0;
};

} // namespace

Headphone6150ContentView::Headphone6150ContentView(std::shared_ptr<BtDevice6150> device, QWidget* parent,
                                                   std::shared_ptr<DeviceCommandQueue> commands,
                                                   Headphone6150Timing timing)
    : BaseDeviceContentView(parent), m_device(std::move(device)), m_commands(std::move(commands)), m_timing(timing)
{
    setObjectName(QStringLiteral("Headphone6150ContentView"));
    m_gate = PagePostGate::Make(GetDispatcher().data());
    // Without a queue from the caller the page makes its own. It uses m_device, as the parameter
    // has already been moved from.
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);

    m_battery = new HXBatteryControl(this, 5);
    m_battery->setObjectName(QStringLiteral("HeadsetBattery"));
    m_microphone = new HXMicrophoneControl(this);
    m_microphone->setObjectName(QStringLiteral("HeadsetMicrophone"));
    m_statusRow = new QWidget(this);
    m_statusRow->setObjectName(QStringLiteral("HeadsetStatusRow"));
    m_statusRow->setFixedHeight(32);
    auto* row = new QHBoxLayout(m_statusRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(23);
    m_battery->setParent(m_statusRow);
    m_microphone->setParent(m_statusRow);
    row->addWidget(m_battery);
    row->addWidget(m_microphone);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    const QString productCode = m_device ? QString::fromStdString(m_device->ProductCode()) : QString();
    auto* manual = new HXUserManualView(this);
    manual->hide();
    manual->SetProductCode(productCode);
    m_userManualView = manual;

    // The factor 3 goes with the @3x picture. Product code A6152 selects the Headphone6152 folder.
    SetDeviceImage(QStringLiteral(":/Images/Images/Common/DeviceImage/") + ImageFolder(productCode) +
                       QStringLiteral("/ProductImage@3x.png"),
                   3);
    // Without a device the page is still built, with an empty product code and therefore the
    // Headphone6150 picture, but reads and subscribes to nothing.
    if (m_device) {
        ReadFirstState();
        Subscribe();
    }
}

Headphone6150ContentView::~Headphone6150ContentView()
{
    // Closed first, so an event that arrives while the subscriptions are being dropped no longer
    // posts to this page.
    m_gate->Close();
    for (const hxrx::subscription& subscription : m_subscriptions)
        subscription.unsubscribe();
}

QString Headphone6150ContentView::ImageFolder(const QString& productCode)
{
    if (productCode == QLatin1String("A6152"))
        return QStringLiteral("Headphone6152");
    if (productCode == QLatin1String("A6150B"))
        return QStringLiteral("Headphone6150B");
    return QStringLiteral("Headphone6150");
}

bool Headphone6150ContentView::IsGuidePending()
{
    return g_guidePending;
}

void Headphone6150ContentView::ReadFirstState()
{
    // The first function only talks to the device and returns plain values; the second alone
    // touches the widgets.
    m_commands->Call<BtDevice6150>(
        this,
        [](BtDevice6150& device) {
            FirstState state;
            state.microphoneOn = device.MicrophoneState();
            state.charging = device.GetChargeStatus();
            state.level = device.GetBattatyLevel();
            state.microphoneAvailable = device.MicrophoneAvailable();
            return state;
        },
        [this](std::optional<FirstState> state) {
            // An empty result leaves the controls as they are, and the name is asked for all the
            // same.
            if (state) {
                m_microphone->setVisible(state->microphoneAvailable);
                // The device reports microphone on while the control takes mute, hence the
                // negation here and in Subscribe.
                m_microphone->SetMute(!state->microphoneOn);
                m_battery->SetChargeStatus(state->charging);
                m_battery->SetBattery(state->level, QLatin1String(kBatteryFolder));
            }
            // The name was read by the device manager before the page was built.
            m_commands->Call<BtDevice6150>(
                this, [](BtDevice6150& device) { return QString::fromStdString(device.Name()); },
                [this](std::optional<QString> name) {
                    if (name)
                        SetTitle(*name);
                });
        });
}

void Headphone6150ContentView::Subscribe()
{
    // Each callback holds its own reference to the gate, so the gate outlives the page for as long
    // as a callback exists.
    std::shared_ptr<PagePostGate> gate = m_gate;
    QPointer<Headphone6150ContentView> self = this;
    m_subscriptions.push_back(m_device->ChargeStatusChangedObservable().subscribe([gate, self](const bool& charging) {
        // The page may go away between posting and running, so self is tested inside the posted
        // call and not before it.
        gate->Post([self, charging] {
            if (self)
                self->m_battery->SetChargeStatus(charging ? 1 : 0);
        });
    }));
    m_subscriptions.push_back(m_device->BatteryLevelChangedObservable().subscribe([gate, self](const int& level) {
        gate->Post([self, level] {
            if (self)
                self->m_battery->SetBattery(level, QLatin1String(kBatteryFolder));
        });
    }));
    m_subscriptions.push_back(
        m_device->MicrophoneAvailableChangedObservable().subscribe([gate, self](const bool& available) {
            gate->Post([self, available] {
                if (!self)
                    return;
                self->m_microphone->setVisible(available);
                self->update();
            });
        }));
    m_subscriptions.push_back(m_device->MicrophoneStateChangledObservable().subscribe([gate, self](const bool& on) {
        gate->Post([self, on] {
            if (self)
                self->m_microphone->SetMute(!on);
        });
    }));
}

void Headphone6150ContentView::resizeEvent(QResizeEvent* event)
{
    BaseDeviceContentView::resizeEvent(event);
    // The row is placed by hand, from x 24 to the right edge: a width of 800 gives it 776, and a
    // width below 24 gives 0 instead of a negative size.
    m_statusRow->setGeometry(24, 113, qMax(0, width() - 24), m_statusRow->sizeHint().height());
}

void Headphone6150ContentView::showEvent(QShowEvent* event)
{
    BaseDeviceContentView::showEvent(event);
    if (g_guidePending)
        return;
    // Taken before the delay starts, so another page shown in the meantime returns above.
    g_guidePending = true;
    if (AppConfig::GetDontShowA6150BeginnerGuidview()) {
        g_guidePending = false;
        return;
    }
    QTimer::singleShot(m_timing.guideDelayMs, this, [this] { ShowGuide(); });
}

void Headphone6150ContentView::ShowGuide()
{
    // The page may have been hidden during the delay. The flag is released and the setting stays
    // unwritten, so a later show can try again.
    if (!isVisible()) {
        g_guidePending = false;
        return;
    }
    // Stored before the guide opens, so it counts as shown however it ends.
    AppConfig::SetDontShowA6150BeginnerGuidview(true);
    // exec() runs a nested event loop in which the page, its mask and the guide may be destroyed.
    // Each is therefore held by a guarded reference and tested again afterwards.
    QPointer<Headphone6150ContentView> self = this;
    MaskOwnerRef owner(BaseMaskWidget::FindParentMaskWidget(this));
    if (BaseMaskWidget* mask = owner.Get())
        mask->showMask();
    QPointer<BeginnerGuidview> guide = new BeginnerGuidview(this);
    guide->exec();
    if (BaseMaskWidget* mask = owner.Get())
        mask->hidMask();
    if (guide)
        guide->deleteLater();
    // A global, so it can be written even when the page is gone; it is cleared before the signal,
    // so directly connected slots see no guide pending.
    g_guidePending = false;
    if (self)
        emit self->guideClosed();
}
