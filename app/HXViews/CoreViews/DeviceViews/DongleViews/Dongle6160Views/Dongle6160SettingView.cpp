/*
 * Pairs the dongle with a headset and keeps the pairing history. Both ways in, a picked history
 * row and a typed serial number, pass through ConfirmPairing to SendAddress, which writes six
 * bytes and restarts the dongle in the command queue. Dongle events and the serial-number check
 * bring their results to the page through m_gate, which the destructor closes first. After
 * construction m_records changes only in updataConnectedItemList, which also saves it, and
 * ShowRecords rebuilds the rows from it.
 */
#include "HXViews/CoreViews/DeviceViews/DongleViews/Dongle6160Views/Dongle6160SettingView.h"

#include "Common/HandOff.h"

#include "ConfigManager/DataPath.h"
#include "Controls/BaseMessageBox.h"
#include "Controls/ComboBoxDongleItem.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/SNInputBox.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/PagePostGate.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/Dongle6160.h>
#include <HXDevice/IDongle.h>

#include <QDateTime>
#include <QDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <algorithm>

namespace {

// What the serial-number check ends with; the tip is translated on the GUI thread.
enum class SerialTip { None, Network, Server, Unknown, BadMac };

// What one queued read of the dongle brings back. With connected false, mac and name stay empty
// and are not looked at.
struct Link {
    bool connected = false;
    QByteArray mac;
    QString name;
};

std::vector<uint8_t> Bytes(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

// Outcome of one write-and-restart. restarted can be true only if addressTaken is, and crashed is
// asked for only when no restart happened.
struct Dongle6160SettingView::PairResult {
    bool addressTaken = false;
    bool restarted = false;
    bool crashed = false;
};

Dongle6160SettingView::Dongle6160SettingView(std::shared_ptr<IDongle> dongle, std::shared_ptr<IEventTrack> tracker,
                                             QWidget* parent, std::shared_ptr<DeviceCommandQueue> commands,
                                             Dongle6160Timing timing)
    : BlockWidget(parent), m_dongle(std::move(dongle)), m_tracker(std::move(tracker)), m_commands(std::move(commands)),
      m_timing(timing)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(QStringLiteral("Dongle6160SettingView"));
    // Made before the subscriptions below, because their callbacks copy it.
    m_gate = PagePostGate::Make(GetDispatcher().data());
    m_logger = HXLog::CreateLogger("Dongle6160SettingView");
    // The queue is built over the device interface, so the dongle pointer is cast to it; a null
    // dongle gives a null device.
    if (!m_commands)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), std::dynamic_pointer_cast<IHXDevice>(m_dongle));

    m_history = std::make_shared<HistoryManager>(HistoryFilePath());
    m_history->LoadConfig();
    // A copy: the page works on this list and hands changes back through UpdateConfig.
    m_records = m_history->GetConfig()->ConRecords;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 0, 0);
    auto* panel = new HXListPanel(this);
    panel->SetItemSpacing(8);
    panel->SetContentsMargins(0, 0, 6, 0);
    m_historyRow = new ComboBoxDongleItem(panel);
    m_serialInput = new SNInputBox(panel);
    panel->AddItem(m_historyRow);
    panel->AddItem(m_serialInput);
    layout->addWidget(panel);
    RetranslateUi();
    // Runs before the row's signal is connected, so filling the list here cannot start a pairing.
    ShowRecords(QString());

    connect(m_historyRow, &ComboBoxDongleItem::currentIndexChanged, this,
            &Dongle6160SettingView::onHisDeviceConnectClicked);
    connect(m_serialInput, &SNInputBox::ButtonClicked, this, &Dongle6160SettingView::onSNInputBoxClicked);

    if (m_dongle) {
        // The callbacks hold their own reference, so the gate still exists for an event that
        // arrives while the page is being destroyed. They use the page only inside what they post.
        std::shared_ptr<PagePostGate> gate = m_gate;
        m_deviceChanged = m_dongle->ConnectDeviceChangedObservable().subscribe(
            [gate, this](const BtDeviceChangedEvent&) { gate->Post([this] { OnBtDeviceConnectChanged(); }); });
        m_connectFailed = m_dongle->BtDeviceConnectFailedObservable().subscribe(
            [gate, this](const BtDeviceConnectFailedEvent& event) {
                // Other connection failures leave the page as it is.
                if (event.sppNotConnected != 1)
                    return;
                gate->Post([this] {
                    // Set even while the page is hidden. ShowConnectedElsewhereWarning then
                    // returns at once, and showEvent tries again later.
                    m_connectedElsewherePending = true;
                    ShowConnectedElsewhereWarning();
                });
            });
    }
    // A link made before this page existed may bring no event, so the state is read once here.
    OnBtDeviceConnectChanged();
}

// The gate closes before the subscriptions end, so an event arriving between the two finds it
// closed.
Dongle6160SettingView::~Dongle6160SettingView()
{
    // The serial-number check reaches the page only through the gate, so it is not waited for.
    m_gate->Close();
    m_deviceChanged.unsubscribe();
    m_connectFailed.unsubscribe();
}

QString Dongle6160SettingView::HistoryFilePath()
{
    return QDir(DataPath::GetConfigsPath()).filePath(QStringLiteral("DongleConnectRecord.json"));
}

// Uses both rows unchecked, so the constructor calls it only after creating them.
void Dongle6160SettingView::RetranslateUi()
{
    m_historyRow->SetTitle(tr("Historical Paired Device"));
    m_serialInput->SetTitle(tr("Mannual input"));
    m_serialInput->SetDescription(tr("Enter the Serial Number of the device and click Connect to complete pairing."));
}

std::vector<DongleModels::DongleConnectRecord> Dongle6160SettingView::Records() const
{
    return m_records;
}

// Before the first check the future is default-constructed, which does not count as running.
bool Dongle6160SettingView::IsCheckingSerial() const
{
    return m_macCheckFuture.isRunning();
}

// The bytes 0x0A 0xFF become "0A:FF", and an empty array gives an empty text. The cast to uint8_t
// keeps 0xFF from turning negative where char is signed.
QString Dongle6160SettingView::MacBytesToText(const QByteArray& bytes)
{
    QStringList parts;
    for (char byte : bytes)
        parts << QStringLiteral("%1").arg(static_cast<uint8_t>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

// "0A:1B:2C:3D:4E:5F" gives 0A 1B 2C 3D 4E 5F. A part above 0xFF, such as "1FF", also becomes 0,
// so only a wrong number of parts makes the result empty.
QByteArray Dongle6160SettingView::MacTextToBytes(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return QByteArray();
    QByteArray bytes;
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        bytes.append(static_cast<char>(ok && value <= 0xFF ? value : 0));
    }
    return bytes;
}

// Pairs are read from the left: "0A1B2C3D4E5F" gives 0A 1B 2C 3D 4E 5F. The serial-number check
// calls this only after IsHexMac has passed, so on that path no pair falls back to 0.
QByteArray Dongle6160SettingView::QStringToMacAdressV2(const QString& text)
{
    if (text.size() != 12)
        return QByteArray();
    qDebug() << "QStringToMacAdressV2" << text;
    QByteArray bytes;
    for (int i = 0; i < 12; i += 2) {
        bool ok = false;
        const uint value = text.mid(i, 2).toUInt(&ok, 16);
        qDebug() << text.mid(i, 2);
        bytes.append(static_cast<char>(ok ? value : 0));
    }
    return bytes;
}

// Each character is tested, not just the length: "AA:BB:CC:DD:" has twelve characters and still
// fails because of its separators.
bool Dongle6160SettingView::IsHexMac(const QString& text)
{
    if (text.size() != 12)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

// The first lambda touches only the dongle and the second only the page. Address and name are read
// in one queued call, so both belong to the same answer.
void Dongle6160SettingView::OnBtDeviceConnectChanged()
{
    if (!m_dongle)
        return;
    m_commands->Call<IDongle>(
        this,
        [](IDongle& dongle) {
            Link link;
            if (!dongle.ConnectDevice())
                return link;
            link.connected = true;
            const std::vector<uint8_t> mac = dongle.ConnectBtMacAddress();
            // Copies the bytes, since the vector ends with this lambda.
            link.mac = QByteArray(reinterpret_cast<const char*>(mac.data()), static_cast<int>(mac.size()));
            link.name = QString::fromStdString(dongle.ConnectBtName());
            return link;
        },
        [this](std::optional<Link> link) {
            // Without an answer the list and its mark stay as they are.
            if (!link)
                return;
            // A lost link only clears the mark; no record is removed.
            if (!link->connected)
                updataConnectedItemList(false, QString(), QString());
            else
                updataConnectedItemList(true, MacBytesToText(link->mac), link->name);
        });
}

// Puts the linked headset at the end of the list as the latest. With A at 10:00 and B at 11:00, A
// linking again at 12:00 is taken out and appended, giving B, A, which the page shows as A, B. A
// known address keeps its stored name, whatever name is passed in. An empty address or name on a
// link changes nothing, not even the rows.
void Dongle6160SettingView::updataConnectedItemList(bool connected, const QString& mac, const QString& name)
{
    std::vector<DongleModels::DongleConnectRecord> records = m_records;
    // Year first and fixed width, so comparing these texts in the sort below also compares the
    // times.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (connected) {
        if (mac.isEmpty() || name.isEmpty())
            return;
        DongleModels::DongleConnectRecord latest;
        auto known = std::find_if(records.begin(), records.end(),
                                  [&mac](const DongleModels::DongleConnectRecord& r) { return r.macAddr == mac; });
        if (known != records.end()) {
            latest.deviceName = known->deviceName;
            latest.macAddr = known->macAddr;
            records.erase(known);
        } else {
            latest.deviceName = name;
            latest.macAddr = mac;
        }
        latest.conTime = now;
        std::stable_sort(records.begin(), records.end(),
                         [](const DongleModels::DongleConnectRecord& a, const DongleModels::DongleConnectRecord& b) {
                             return a.conTime < b.conTime;
                         });
        // Appended after the sort, so the headset linked now is last even if the clock was set
        // back and older records carry later times.
        records.push_back(latest);
        // Taken over before saving: if the file cannot be written, the page still shows the new
        // list.
        m_records = records;
        // The file follows the list, a reconnect's new time included.
        if (!m_history->UpdateConfig([&records](DongleModels::DongleConnectRecordConfig& config) {
                config.ConRecords = records;
            }))
            HXLOG_ERROR(m_logger, "updataConnectedItemList: the history could not be saved");
    }

    ShowRecords(mac);
}

// Walks m_records from the back, so row 0 is the latest. With three records and mac belonging to
// the first one stored, marked becomes 2. When nothing matches, the checked index is -1 and the
// current one 0; with no records both are -1.
void Dongle6160SettingView::ShowRecords(const QString& mac)
{
    m_historyRow->Clear();
    int marked = -1;
    int row = 0;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it, ++row) {
        m_historyRow->AddDevice(*it);
        HXLOG_INFO(m_logger, "updataConnectedItemList name:{} mac:{}", it->deviceName.toStdString(),
                   it->macAddr.toStdString());
        // Only the first match counts, which is the latest record of that address.
        if (marked < 0 && !mac.isEmpty() && it->macAddr == mac)
            marked = row;
    }
    // With no headset linked the box keeps showing the latest one, unmarked.
    m_historyRow->SetCurrentIndex(marked >= 0 || m_records.empty() ? marked : 0);
    m_historyRow->SetCheckedIndex(marked);
}

// Any answer other than OK refuses, and then nothing is sent to the dongle.
bool Dongle6160SettingView::ConfirmPairing()
{
    const int answer = HXMessageBoxEx::Exec(this, QString(),
                                            tr("Please make sure the device is in pairing mode. Pairing requires a "
                                               "restart of the dongle. Are you sure you want to continue?"),
                                            4 | 8);
    if (answer != HXMessageBoxEx::OK) {
        HXLOG_INFO(m_logger, "the user cancelled writing the MAC address");
        return false;
    }
    return true;
}

// Pairs with a headset from the history. The click is tracked before the checks, so a refused one
// counts too. Nothing is sent unless the dongle, the address and the name are there, the address
// splits into six parts and the user agrees.
void Dongle6160SettingView::onHisDeviceConnectClicked(int index, QString mac, QString name)
{
    HXLOG_INFO(m_logger, "onButtomDeviceConnected index:{} mac:{} name:{}", index, mac.toStdString(),
               name.toStdString());
    Track(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_CLICK, 0);
    if (!m_dongle) {
        HXLOG_WARN(m_logger, "onButtomDeviceConnected the dongle disconnnected");
        return;
    }
    if (mac.isEmpty()) {
        HXLOG_WARN(m_logger, "onButtomDeviceConnected mac id empty");
        return;
    }
    if (name.isEmpty())
        return;
    const QByteArray bytes = MacTextToBytes(mac);
    if (bytes.isEmpty()) {
        // No address to write: the dongle is neither given an empty one nor restarted.
        HXLOG_ERROR(m_logger, "onButtomDeviceConnected mac error: {}", mac.toStdString());
        ShowPairingFailed(false);
        return;
    }
    // Events go on while the question is open and the page may be deleted meanwhile, so the
    // pointer is tested after the answer.
    QPointer<Dongle6160SettingView> self = this;
    if (!ConfirmPairing() || !self)
        return;
    // The history gets its new time only once the dongle has taken both the address and the
    // restart.
    SendAddress(bytes, [this, mac, name] {
        Track(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_SUCCESS, 1);
        updataConnectedItemList(true, mac, name);
    });
}

// The order matters: the dongle is restarted only after it has accepted the address. Whether it
// has crashed is asked only when no restart happened, a refused address included, and decides
// which warning is shown. The address is copied into the queued call, so the caller's array need
// not live on.
void Dongle6160SettingView::SendAddress(const QByteArray& mac, std::function<void()> paired)
{
    m_commands->Call<Dongle6160>(
        this,
        [address = Bytes(mac)](Dongle6160& dongle) {
            PairResult result;
            result.addressTaken = dongle.SetPartMacAddress(address);
            if (result.addressTaken)
                result.restarted = dongle.Reboot();
            if (!result.restarted)
                result.crashed = dongle.IsCrashed();
            return result;
        },
        [this, paired](std::optional<PairResult> result) {
            // No result means neither paired nor the warning runs.
            if (!result)
                return;
            // A refused address or restart: the dongle will not pair, and the user is told.
            if (!result->addressTaken || !result->restarted) {
                ShowPairingFailed(result->crashed);
                return;
            }
            if (paired)
                paired();
        });
}

// One check runs at a time, and a click during it is dropped before it is tracked. The worker asks
// the server, turns the reply into an address or a tip, and posts both steps back to the page.
void Dongle6160SettingView::onSNInputBoxClicked(QString sn)
{
    if (m_macCheckFuture.isRunning()) {
        HXLOG_WARN(m_logger, "m_macCheckFuture is running");
        return;
    }
    Track(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_CLICK, 0);
    HXLOG_INFO(m_logger, "onMannualButtomDeviceConnected SN Check: {}", sn.toStdString());
    if (!m_dongle) {
        HXLOG_WARN(m_logger, "onMannualButtomDeviceConnected the dongle disconnnected");
        return;
    }
    if (sn.isEmpty()) {
        HXLOG_WARN(m_logger, "onMannualButtomDeviceConnected mac id empty");
        return;
    }
    // The posted step at the end sets this back to 0, whatever the tip.
    m_serialInput->SetConnectState(1);
    // The worker gets its own references and a copy of sn, so it reads no member of the page while
    // it runs.
    std::shared_ptr<PagePostGate> gate = m_gate;
    std::shared_ptr<HXLog::HXLogger> logger = m_logger;
    m_macCheckFuture = QtConcurrent::run(HandOff::Post([gate, logger, sn, this] {
        HXLOG_INFO(logger, "fetching the MAC address of {} from the server", sn.toStdString());
        const DeviceWebModels::SerialNumberCheckRespone reply =
            DeviceWebApi::GetInstance()->CheckSerialNumber(sn, QString());
        SerialTip tip = SerialTip::None;
        QByteArray mac;
        // A negative code is a network error and any other code but 1 a server error: -3 gives
        // Network, 0 gives Server. The reply's remaining fields are read only after code 1.
        if (reply.res_code != 1 && reply.res_code < 0) {
            HXLOG_ERROR(logger, "get_device_mac failed, network error: {}", reply.res_code);
            tip = SerialTip::Network;
        } else if (reply.res_code != 1) {
            HXLOG_ERROR(logger, "get_device_mac failed, server error: {}", reply.res_code);
            tip = SerialTip::Server;
        } else if (!reply.is_existed) {
            HXLOG_WARN(logger, "the server says serial number {} does not exist", sn.toStdString());
            tip = SerialTip::Unknown;
        } else if (!IsHexMac(reply.device_mac)) {
            // Only twelve hexadecimal digits reach the dongle.
            HXLOG_ERROR(logger, "the server's MAC cannot be parsed: {}", reply.device_mac.toStdString());
            tip = SerialTip::BadMac;
        } else {
            mac = QStringToMacAdressV2(reply.device_mac);
            HXLOG_INFO(logger, "get_device_mac succeeded: {}", MacBytesToText(mac).toStdString());
        }
        // Success posts twice, the pairing first and then the reset of the input. After a failed
        // check mac is empty and only the reset is posted.
        if (!mac.isEmpty())
            gate->Post([this, mac] { PairWithMac(mac); });
        gate->Post([this, tip] {
            // Stays empty for None, which replaces the tip of an earlier attempt.
            QString text;
            switch (tip) {
            case SerialTip::Network: text = tr("Network errors"); break;
            case SerialTip::Server: text = tr("Something went wrong, please try again."); break;
            case SerialTip::Unknown: text = tr("This serial number does not exist. Please try again."); break;
            case SerialTip::BadMac: text = tr("Server is temporarily unavailable, please try again later."); break;
            case SerialTip::None: break;
            }
            m_serialInput->SetConnectState(0);
            m_serialInput->SetTipText(text);
        });
    }));
}

// Only an address is known here, not a name, so no history record can be made yet. The dongle is
// tested again along with the page, after the question has been answered.
void Dongle6160SettingView::PairWithMac(QByteArray mac)
{
    QPointer<Dongle6160SettingView> self = this;
    if (!ConfirmPairing() || !self || !m_dongle)
        return;
    Track(HXEventTrackType::EARPHONE_DONGLE_MAC_WRITE_SUCCESS, 1);
    // The history follows when the dongle announces the new link.
    SendAddress(mac, nullptr);
}

// The history path passes false when the stored address does not split, as the dongle has not been
// asked anything by then.
void Dongle6160SettingView::ShowPairingFailed(bool dongleCrashed)
{
    ShowMessageBox(this,
                   dongleCrashed ? tr("The dongle is not working correctly. Please unplug the dongle and try again.")
                                 : tr("Setup failed. Please try again or restart the device."),
                   tr("Warning"));
}

// Called from the failure event and from the timer of showEvent; whichever first finds the page
// visible shows the warning. Several failures before that give one warning.
void Dongle6160SettingView::ShowConnectedElsewhereWarning()
{
    if (!isVisible() || !m_connectedElsewherePending)
        return;
    // Cleared before the box opens: events go on during Exec, and a second call would otherwise
    // open the same warning again.
    m_connectedElsewherePending = false;
    HXMessageBoxEx::Exec(this, tr("Warning"), tr("Connected to another device, please disconnect first"), 4);
}

// The timer has this page as its context, so it does not fire once the page is destroyed. If the
// page is hidden again before it fires, the warning stays pending for the next showing.
void Dongle6160SettingView::showEvent(QShowEvent* event)
{
    BlockWidget::showEvent(event);
    QTimer::singleShot(m_timing.warningDelayMs, this, [this] { ShowConnectedElsewhereWarning(); });
}

// The tracker may be null; then nothing is recorded.
void Dongle6160SettingView::Track(int eventId, int operation)
{
    if (m_tracker)
        m_tracker->Track(eventId, operation, QString());
}
