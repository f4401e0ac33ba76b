/*
 * Joins four settings tabs to one headset and keeps the controls in step with what the device
 * accepted. On construction a pool task reads the headset's state and posts it to ApplyInfo, while
 * ShowIdentity fetches name, address and version through the command queue and then starts the
 * smart-mute check. A user's change goes through Send, which ends in either an accepted or a
 * restore callback; the m_last values are what restore puts back for settings with more than two
 * states. The pool tasks and the noise-mode subscription reach the page through m_gate, which the
 * destructor closes first.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"

#include "Common/HandOff.h"

#include "Controls/BaseMessageBox.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/RollStackWidget.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/DeviceInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/HeadphoneSettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/NoiseCancellingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/BtDevice6150.h>

#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Shared by the page and the information read, so that the destructor can end the read during its
// retry pause. The mutex guards stop, and wake cuts the pause short.
struct SettingContainerView::ReadState {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
};

namespace {

// Carries the headset's texts from the queue's device call to the page in one result, so the page
// needs no device calls of its own to show them.
struct Identity {
    QString name;
    QString mac;
    QString productCode;
    QString firmwareVersion;
};

QString Decimal(int value)
{
    return QString::number(value);
}

} // namespace

SettingContainerView::SettingContainerView(std::shared_ptr<BtDevice6150> device, std::shared_ptr<IEventTrack> tracker,
                                           QWidget* parent, std::shared_ptr<DeviceCommandQueue> commands,
                                           Headphone6150Timing timing)
    : HXWidgetBase(parent), m_device(std::move(device)), m_tracker(std::move(tracker)),
      m_commands(std::move(commands)), m_timing(timing), m_readState(std::make_shared<ReadState>())
{
    setAttribute(Qt::WA_StyledBackground, true);
    m_gate = PagePostGate::Make(GetDispatcher().data());
    // Without a device there is no product code to name the logger after, so a fixed name is used.
    m_logger = HXLog::CreateLogger(m_device ? m_device->ProductCode() : std::string("A6150_6152"));
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);

    m_deviceSettings = new HeadphoneSettingView(this);
    m_noiseCancelling = new NoiseCancellingView(this, m_tracker);
    m_equalizer = new EqualizerView(this);
    m_deviceInfo = new DeviceInfoView(this);
    m_pages = new RollStackWidget(this);
    // The order of adding gives the indexes 0 to 3 and must match the Tab enum, which SwitchPage
    // compares with the current index.
    m_pages->addWidget(m_deviceSettings);
    m_pages->addWidget(m_noiseCancelling);
    m_pages->addWidget(m_equalizer);
    m_pages->addWidget(m_deviceInfo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    if (m_device) {
        std::shared_ptr<PagePostGate> gate = m_gate;
        QPointer<NoiseCancellingView> noise = m_noiseCancelling;
        // The subscription callback does not touch the view itself but posts the value through the
        // gate. It captures the gate and a QPointer instead of the page, and the pointer is tested
        // when the posted call runs, since the view may be gone by then.
        m_ancSubscription = m_device->ANCModeChangledObservable().subscribe([gate, noise](const int& value) {
            gate->Post([noise, value] {
                if (noise)
                    noise->SetANCValue(value);
            });
        });
    }

    HeadphoneSettingView* settings = m_deviceSettings;
    connect(settings, &HeadphoneSettingView::PromptVoiceChanged, this, &SettingContainerView::OnPromptVoice);
    connect(settings, &HeadphoneSettingView::MuteindicatorChanged, this, &SettingContainerView::OnMuteindicator);
    connect(settings, &HeadphoneSettingView::BusylightChanged, this, &SettingContainerView::OnBusylight);
    connect(settings, &HeadphoneSettingView::SmartMuteChanged, this, &SettingContainerView::OnSmartMute);
    connect(settings, &HeadphoneSettingView::AutophonecallpickupChanged, this,
            &SettingContainerView::OnAutophonecallpickup);
    connect(settings, &HeadphoneSettingView::AutoaudiopauseChanged, this, &SettingContainerView::OnAutoaudiopause);
    connect(settings, &HeadphoneSettingView::AutoaudioplayChanged, this, &SettingContainerView::OnAutoaudioplay);
    connect(settings, &HeadphoneSettingView::SidetoneChanged, this, &SettingContainerView::OnSidetone);
    connect(settings, &HeadphoneSettingView::WearingSensitivityChanged, this,
            &SettingContainerView::OnWearingSensitivityChanged);
    // SetANCValue does not emit this signal, so a value reported by the headset is not sent back
    // to it.
    connect(m_noiseCancelling, &NoiseCancellingView::ANCValueChanged, this, &SettingContainerView::OnANCChanged);
    connect(m_equalizer, &EqualizerView::EQChanged, this, &SettingContainerView::OnEQChanged);

    // Comes after the tabs, the gate and the queue are set up, because the read disables the tabs
    // and uses the other two.
    StartInfoRead();
}

SettingContainerView::~SettingContainerView()
{
    // The gate is closed and the subscription ended before the read is stopped, since both sources
    // post to the page through that gate.
    m_gate->Close();
    m_ancSubscription.unsubscribe();
    {
        // Setting stop under the mutex means the worker cannot miss it between testing the flag
        // and going to sleep.
        std::lock_guard<std::mutex> lock(m_readState->mutex);
        m_readState->stop = true;
    }
    m_readState->wake.notify_all();
    // Waits for the information read. The smart-mute task is not waited for; it holds its own
    // references to the device, logger and gate.
    m_infoRead.waitForFinished();
}

// The flag passed to the stack depends on direction: going from tab 0 to 2 passes false, from 2 to
// 1 passes true. Asking for the current tab does nothing, except for the device information tab,
// which is set and reported on each request.
void SettingContainerView::SwitchPage(int index)
{
    const int current = m_pages->currentIndex();
    if (index > current && index < DeviceInfoTab)
        m_pages->setCurrentIndex(index, false);
    if (index < current)
        m_pages->setCurrentIndex(index, true);
    if (index == DeviceInfoTab) {
        m_pages->setCurrentIndex(index, false);
        Track(HXEventTrackType::EARPHONE_SETTING_DEVICE_INFO_CLICK, 0, QString());
    }
}

void SettingContainerView::StartInfoRead()
{
    // Without a device the tabs stay enabled and no identity is fetched; the setting handlers then
    // return without sending.
    if (!m_device)
        return;
    // Keeps the user from changing settings whose current values are not known yet. ApplyInfo
    // enables these three tabs again; the device information tab is never disabled here.
    m_deviceSettings->setDisabled(true);
    m_noiseCancelling->setDisabled(true);
    m_equalizer->setDisabled(true);
    // A read that is still running is left to finish, so two do not poll the headset at once.
    if (!m_infoRead.isRunning()) {
        std::shared_ptr<BtDevice6150> device = m_device;
        std::shared_ptr<ReadState> state = m_readState;
        std::shared_ptr<PagePostGate> gate = m_gate;
        QPointer<SettingContainerView> self = this;
        const int retryMs = m_timing.infoRetryMs;
        // The task captures shared pointers and a QPointer by value, so what it uses stays valid
        // whatever happens to the page.
        m_infoRead = QtConcurrent::run(HandOff::Post([device, state, gate, self, retryMs] {
            BtDevice6150Info info;
            for (;;) {
                {
                    // The lock is released before the headset is asked, so the destructor can set
                    // stop while a reply is being awaited.
                    std::lock_guard<std::mutex> lock(state->mutex);
                    if (state->stop)
                        return;
                }
                if (device->GetHeadphoneInfo(info))
                    break;
                std::unique_lock<std::mutex> lock(state->mutex);
                // The predicate is tested before sleeping as well, so a stop set during the
                // headset call ends the pause at once; otherwise the next attempt follows after
                // retryMs.
                state->wake.wait_for(lock, std::chrono::milliseconds(retryMs), [&] { return state->stop; });
            }
            const QString productCode = QString::fromStdString(device->ProductCode());
            // The widgets belong to the page's thread, so the worker passes on a copy of the
            // information and the page applies it.
            gate->Post([self, productCode, info] {
                if (self)
                    self->ApplyInfo(productCode, info);
            });
        }));
    }
    ShowIdentity();
}

// The first function runs with the device and collects the texts; the second receives them and
// updates the page. This is separate from the information read, so either may finish first.
void SettingContainerView::ShowIdentity()
{
    QPointer<SettingContainerView> self = this;
    m_commands->Call<BtDevice6150>(
        this,
        [](BtDevice6150& device) {
            Identity identity;
            identity.name = QString::fromStdString(device.Name());
            identity.mac = QString::fromStdString(device.MacAddressString());
            identity.productCode = QString::fromStdString(device.ProductCode());
            identity.firmwareVersion = QString::fromStdString(device.FirmwareVersion());
            return identity;
        },
        [this](std::optional<Identity> identity) {
            // An empty result means there is no identity to show, and the smart-mute check is not
            // started either.
            if (!identity)
                return;
            // The test is for a part of the code, so both A6150 and A6150B show the
            // noise-cancelling button, while a code without that text hides it.
            m_noiseCancelling->ShowNoiseCancellingMode(identity->productCode.contains(QLatin1String("A6150")));
            m_deviceInfo->SetDeviceName(identity->name);
            m_deviceInfo->SetMacAddress(identity->mac);
            m_deviceInfo->SetFirmwareVersion(identity->firmwareVersion);
            // Started from here because the request needs the product code and address that have
            // just arrived.
            StartSmartMuteCheck(identity->productCode, identity->mac);
        });
}

void SettingContainerView::ApplyInfo(const QString& productCode, const BtDevice6150Info& info)
{
    // An exact match, unlike the one in ShowIdentity: A6150B loses these two settings, a plain
    // A6150 keeps them.
    if (productCode == QLatin1String("A6150B")) {
        m_deviceSettings->SetSmartMuteVisible(false);
        m_deviceSettings->SetWearingSensitivitySupported(false);
    }
    m_deviceSettings->SetHeadphoneInfo(info);
    m_noiseCancelling->SetANCConfig(info.ModeFlags);
    m_noiseCancelling->SetANCValue(info.Mode);
    m_equalizer->SetEQIndex(static_cast<ushort>(info.EqIndex));
    // These become the values to return to if the headset refuses the user's first change.
    m_lastNoiseValue = info.Mode;
    m_lastEqIndex = info.EqIndex;
    m_lastWearingSensitivity = info.WearingSensitivity;
    // The tabs are enabled after their controls show the headset's values, and the signal follows
    // last, so a listener finds the page complete and IsInfoApplied() true.
    m_deviceSettings->setDisabled(false);
    m_noiseCancelling->setDisabled(false);
    m_equalizer->setDisabled(false);
    m_infoApplied = true;
    emit InfoApplied();
}

void SettingContainerView::StartSmartMuteCheck(const QString& productCode, const QString& mac)
{
    if (!m_device)
        return;
    SmartMuteRequest request;
    request.device_mac = mac;
    request.product_code = productCode;
    std::shared_ptr<BtDevice6150> device = m_device;
    std::shared_ptr<HXLog::HXLogger> logger = m_logger;
    std::shared_ptr<PagePostGate> gate = m_gate;
    QPointer<SettingContainerView> self = this;
    const int pauseMs = m_timing.smartMutePauseMs;
    // The service call and the pause both block, so they run on the pool and not on the page's
    // thread.
    QtConcurrent::run(HandOff::Post([request, device, logger, gate, self, pauseMs] {
        const SmartMuteResponse response = DeviceWebApi::GetInstance()->CloseSmartMute(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        HXLOG_INFO(logger, "smart mute answer: message:{} res_code:{} is_close:{} is_exist:{}",
                   response.message.toStdString(), response.res_code, response.is_close, response.is_exist);
        // Smart mute is switched off when the service knows the entry and does not report it
        // closed: is_exist true with is_close false goes on, other combinations end here.
        if (!response.is_exist || response.is_close || !device)
            return;
        // If the headset refuses, the page is left alone and no success event is reported.
        if (!device->SetSmartMute(0))
            return;
        HXLOG_INFO(logger, "smart mute switched off on the service's answer");
        // The page may have been destroyed during the request and the pause, so self is tested
        // inside the posted call before it is used.
        gate->Post([self] {
            if (!self)
                return;
            self->m_deviceSettings->SetSmartMute(false);
            self->Track(HXEventTrackType::EARPHONE_SETTING_AUTO_SILENT_SUCCESS, 1, QString());
            emit self->SmartMuteSwitchedOff();
        });
    }));
}

// The first function makes the device call and sums it up as a SetResult; the second acts on that
// for the page. Exactly one of accepted and restore runs for a delivered result, also when the
// result is empty.
void SettingContainerView::Send(const QString& setting, std::function<bool(BtDevice6150&)> call,
                                std::function<void()> accepted, std::function<void()> restore)
{
    m_commands->Set<BtDevice6150>(
        setting, this,
        [call](BtDevice6150& device) {
            SetResult result;
            // Tested before the call so that a headset connected elsewhere gets its own message
            // and is not taken for a refusal.
            if (!device.IsConnected()) {
                result.outcome = Outcome::NotConnected;
                return result;
            }
            if (call(device)) {
                result.outcome = Outcome::Accepted;
                return result;
            }
            result.outcome = Outcome::Refused;
            // Asked after a refusal, where it decides which of the two failure messages
            // ShowSetupFailed shows.
            result.dongleCrashed = device.IsDongleCrashed();
            return result;
        },
        [this, accepted, restore](std::optional<SetResult> result) {
            if (result && result->outcome == Outcome::Accepted) {
                accepted();
                return;
            }
            // The control goes back before a message box opens, so the user does not see the
            // refused value behind it.
            restore();
            // A device that went away leaves with its page: nothing to tell.
            if (!result)
                return;
            if (result->outcome == Outcome::NotConnected)
                ShowNotConnected();
            else
                ShowSetupFailed(result->dongleCrashed);
        });
}

// Shares one path among the on/off settings, with the device setter as a member pointer and the
// page setter as show. Turning a switch on sends 1 and reports "1" if accepted; if refused, show
// receives false. Having two states, a switch needs no stored last value: the opposite of the
// request is the old one.
void SettingContainerView::SendSwitch(const char* logText, const QString& setting, Setter setter, bool checked,
                                      int eventId, std::function<void(HeadphoneSettingView&, bool)> show)
{
    HXLOG_INFO(m_logger, "{} checked:{}", logText, checked);
    // The request is logged even without a device, but nothing is sent and the switch is not put
    // back.
    if (!m_device)
        return;
    const uint8_t value = checked ? 1 : 0;
    Send(
        setting, [setter, value](BtDevice6150& device) { return (device.*setter)(value); },
        [this, eventId, value] { Track(eventId, 0, Decimal(value)); },
        [this, show = std::move(show), checked] { show(*m_deviceSettings, !checked); });
}

// This and the seven switch handlers below differ in their log text, queue key, device setter,
// event and page setter. The page setter must belong to the same switch as the device setter, or a
// refusal would put back the wrong control.
void SettingContainerView::OnPromptVoice(bool checked)
{
    SendSwitch("onPromptVoice", QStringLiteral("promptTone"), &BtDevice6150::SetPromptTone, checked,
               HXEventTrackType::EARPHONE_SETTING_PROMPT_SWITCH, &HeadphoneSettingView::SetPromptVoice);
}

void SettingContainerView::OnMuteindicator(bool checked)
{
    SendSwitch("onMuteindicator", QStringLiteral("muteIndicator"), &BtDevice6150::SetMuteindicator, checked,
               HXEventTrackType::EARPHONE_SETTING_MUTE_LIGHT_SWITCH, &HeadphoneSettingView::SetMuteindicator);
}

void SettingContainerView::OnBusylight(bool checked)
{
    SendSwitch("onBusylight", QStringLiteral("busyLight"), &BtDevice6150::SetBusylight, checked,
               HXEventTrackType::EARPHONE_SETTING_BUSY_LIGHT_SWITCH, &HeadphoneSettingView::SetBusylight);
}

void SettingContainerView::OnSmartMute(bool checked)
{
    SendSwitch("onSmartMute", QStringLiteral("smartMute"), &BtDevice6150::SetSmartMute, checked,
               HXEventTrackType::EARPHONE_SETTING_AUTO_SILENT_SWITCH, &HeadphoneSettingView::SetSmartMute);
}

void SettingContainerView::OnAutophonecallpickup(bool checked)
{
    SendSwitch("onAutophonecallpickup", QStringLiteral("autoCall"), &BtDevice6150::SetAutophonecallpickup, checked,
               HXEventTrackType::EARPHONE_SETTING_AUTO_CALL_SWITCH, &HeadphoneSettingView::SetAutophonecallpickup);
}

void SettingContainerView::OnAutoaudiopause(bool checked)
{
    SendSwitch("onAutoaudiopause", QStringLiteral("autoPause"), &BtDevice6150::SetAutoaudiopause, checked,
               HXEventTrackType::EARPHONE_SETTING_AUTO_PAUSE_SWITCH, &HeadphoneSettingView::SetAutoaudiopause);
}

void SettingContainerView::OnAutoaudioplay(bool checked)
{
    SendSwitch("onAutoaudioplay", QStringLiteral("autoPlay"), &BtDevice6150::SetAutoaudioplay, checked,
               HXEventTrackType::EARPHONE_SETTING_AUTO_PLAY_SWITCH, &HeadphoneSettingView::SetAutoaudioplay);
}

void SettingContainerView::OnSidetone(bool checked)
{
    SendSwitch("onSidetone", QStringLiteral("sidetone"), &BtDevice6150::SetSidetone, checked,
               HXEventTrackType::EARPHONE_SETTING_SIDETONE_SWITCH, &HeadphoneSettingView::SetSidetone);
}

void SettingContainerView::OnANCChanged(int value)
{
    HXLOG_INFO(m_logger, "onANCChanged value:{}", value);
    if (!m_device)
        return;
    Send(
        QStringLiteral("noiseCancelling"),
        [value](BtDevice6150& device) { return device.SetNoiseleveladjustment(static_cast<uint8_t>(value)); },
        [this, value] { m_lastNoiseValue = value; },
        [this] { m_noiseCancelling->SetANCValue(m_lastNoiseValue); });
}

void SettingContainerView::OnEQChanged(ushort index, QByteArray bands)
{
    HXLOG_INFO(m_logger, "onEQChanged index:{}", index);
    if (!m_device)
        return;
    // A copy the queued call can own, in the vector type handed to SwitchEqualizer.
    std::vector<uint8_t> bytes(bands.begin(), bands.end());
    Send(
        QStringLiteral("equalizer"), [index, bytes](BtDevice6150& device) { return device.SwitchEqualizer(index, bytes); },
        [this, index] {
            // An index at or beyond the preset count has no entry in the name table, so it is
            // remembered but not reported; the test also keeps the array access in range.
            if (index < kEqualizerPresetCount)
                Track(HXEventTrackType::EARPHONE_EQ_MODE_SWITH, 0, QString::fromLatin1(EqualizerPresetNames[index]));
            m_lastEqIndex = index;
        },
        [this] { m_equalizer->SetEQIndex(static_cast<ushort>(m_lastEqIndex)); });
}

void SettingContainerView::OnWearingSensitivityChanged(uchar value)
{
    HXLOG_INFO(m_logger, "onWearingSensitivityChanged value:{}", value);
    // Choosing the value already in force needs neither the question nor a command.
    if (value == m_lastWearingSensitivity || !m_device)
        return;
    // The connection is checked before the question, so the user is not told to take off the
    // headset for a change that cannot be made. Send checks again, since the connection may drop
    // while the box is open.
    m_commands->Call<BtDevice6150>(
        this, [](BtDevice6150& device) { return device.IsConnected(); },
        [this, value](std::optional<bool> connected) {
            if (connected && *connected) {
                AskWearingSensitivity(value);
                return;
            }
            // Covers both a missing result and a headset that is not connected; the message below
            // is for the second case.
            m_deviceSettings->SetWearingSensitivity(m_lastWearingSensitivity);
            if (connected)
                ShowNotConnected();
        });
}

void SettingContainerView::AskWearingSensitivity(uchar value)
{
    // The box runs its own event loop, in which the page can be destroyed, so self must be tested
    // before any member is used after it closes.
    QPointer<SettingContainerView> self = this;
    const QPixmap picture(
        QStringLiteral(":/Images/Images/Headphone/Icons/MessageBoxIcons/WearingSensitivityMessageImage@3x.png"));
    const QString text = tr("Take off the headset to modify this setting.") + QStringLiteral("<br>") +
                         QStringLiteral("<a style=\"text-decoration:none;color:#BABABA;font-size:14px;\">") +
                         tr("This will take about 15 seconds.") + QStringLiteral("</a>");
    // The picture is loaded from the triple-resolution file, so a third of its pixels is the size
    // to show: 360 pixels become 120.
    const int answer = HXMessageBoxEx::ExecWithIcon(this, picture, picture.width() / 3, picture.height() / 3,
                                                    QString(), text, 4 | 8, {{4, tr("Continue")}});
    if (!self)
        return;
    // Any answer but OK counts as cancelling, and the control returns to the last accepted value
    // without a command being sent.
    if (answer != HXMessageBoxEx::OK) {
        HXLOG_INFO(m_logger, "wearing sensitivity: the user cancelled");
        m_deviceSettings->SetWearingSensitivity(m_lastWearingSensitivity);
        return;
    }
    Send(
        QStringLiteral("wearingSensitivity"), [value](BtDevice6150& device) { return device.SetWearingSensitivity(value); },
        [this, value] {
            // Updated on acceptance, so a refused value can be chosen again without being dropped
            // as unchanged.
            m_lastWearingSensitivity = value;
            Track(HXEventTrackType::EARPHONE_SETTING_WEAR_SENSITIVITY, 0, Decimal(value));
        },
        [this] { m_deviceSettings->SetWearingSensitivity(m_lastWearingSensitivity); });
}

void SettingContainerView::ShowNotConnected()
{
    ShowMessageBox(this, tr("Connected to another device, please disconnect first"), tr("Warning"));
}

void SettingContainerView::ShowSetupFailed(bool dongleCrashed)
{
    if (!m_device)
        return;
    ShowMessageBox(this,
                   dongleCrashed ? tr("The dongle is not working correctly. Please unplug the dongle and try again.")
                                 : tr("Setup failed. Please try again or restart the device."),
                   tr("Warning"));
}

void SettingContainerView::Track(int eventId, int operation, const QString& value) const
{
    // The tracker is optional; without one the settings still work and no events are reported.
    if (m_tracker)
        m_tracker->Track(eventId, operation, value);
}
