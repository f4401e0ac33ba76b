/*
 * Builds the settings page of one transmitter and keeps its widgets in step with the device.
 * Settings are read once through the command queue, and each later change by the user is sent
 * through the same queue. Members such as m_gain and m_function hold the last value the device
 * reported or accepted, and a refused change puts its widget back to that value before a warning
 * appears. Storage takes another path: a worker looks for the drive and measures its free space,
 * then posts the result back for display. The destructor stops that worker and waits for it.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TxSettingPage.h"

#include "Common/HandOff.h"

#include "Common/Dispatcher.h"
#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXSliderNoMouseEvent.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXLogger/HXLogger.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace {

using Mic = HXDeviceInterface5126;

// Pause between two looks for the drive, in milliseconds, shared by all pages. Atomic because a
// worker reads it while SetStorageRetryMs may be writing it.
std::atomic<int> g_retryMs{500};

// The static local is created on the first call, and the language makes that creation thread-safe.
// This matters because both the page and its storage worker log through it.
std::shared_ptr<HXLog::HXLogger> Logger()
{
    static const std::shared_ptr<HXLog::HXLogger> logger = HXLog::CreateLogger("WirelessMic5126TxSetting");
    return logger;
}

// What one pass over the device yielded. An optional stays empty when its getter failed, so the
// page can leave that one setting as it is and still show the others.
struct TxReading {
    std::optional<bool> micOn;
    std::optional<int> gain;
    std::optional<bool> recOverride;
    std::optional<int> function;
    std::string version;
};

// Asks the icon for three times the wanted size and lets the label scale it down, so the picture
// stays sharp on high-density screens: a size of 24 requests 72 x 72 pixels.
QLabel* Picture(QWidget* parent, const QString& path, int size)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QIcon(path).pixmap(size * 3, size * 3));
    label->setScaledContents(true);
    label->setFixedSize(size, size);
    return label;
}

} // namespace

// Stands in for a figure that is not known, both before the drive is found and when its volume
// cannot be read.
const QString TxSettingPage::kUnknownFigure = QStringLiteral("--");

// A search already running picks the new value up at its next pause, since the worker loads it
// anew each time.
void TxSettingPage::SetStorageRetryMs(int ms)
{
    g_retryMs = ms;
}

// Turns free bytes into used percent and minutes. At or below kFullBelowBytes the storage counts
// as full, and used minutes are set equal to the total even though a few bytes remain. Minutes are
// whole, rounded down. ShowStorage sorts out negative input, which means an unreadable volume,
// before it calls this.
TxSettingPage::StorageFigure TxSettingPage::FigureForFree(qint64 freeBytes)
{
    StorageFigure figure;
    figure.totalMinutes = kCapacityBytes / kBytesPerMinute;
    if (freeBytes > kFullBelowBytes) {
        // A volume larger than the transmitter's storage counts as empty, never as negative use.
        const qint64 used = qMax<qint64>(0, kCapacityBytes - freeBytes);
        // The division is done in floating point because an integer one would give 0 for anything
        // short of full. The cast then cuts the fraction off: a quarter used gives 25, and 99.9
        // percent gives 99.
        figure.percent = int(float(used) / float(kCapacityBytes) * 100.0f);
        figure.usedMinutes = used / kBytesPerMinute;
    } else {
        figure.percent = 100;
        figure.usedMinutes = figure.totalMinutes;
    }
    return figure;
}

// The cards come first because the connections, RetranslateUi and ReadSettings all use their
// widgets. m_closing is held by shared pointer so that the storage worker can keep its own
// reference to the flag.
TxSettingPage::TxSettingPage(std::shared_ptr<WirelessMicDevice5126> device, std::shared_ptr<IEventTrack> tracker,
                             DeviceCommandQueue* commands, QWidget* parent)
    : BlockWidget(parent)
    , m_device(std::move(device))
    , m_tracker(std::move(tracker))
    , m_commands(commands)
    , m_closing(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("TxSettingPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 0, 0);
    layout->setSpacing(0);
    m_list = new HXListPanel(this);
    m_list->SetContentsMargins(0, 0, 6, 0);
    m_list->SetItemMargins(0, 0, 4, 32);
    m_list->SetItemSpacing(8);
    layout->addWidget(m_list);
    BuildRecordingCard();
    BuildBackupCard();
    BuildBasicCard();
    m_list->AddItem(m_recordingCard);
    m_list->AddItem(m_backupCard);
    m_list->AddItem(m_basicCard);

    connect(m_muteItem, &CheckBoxSettingItem::Clicked, this, &TxSettingPage::onMuteCheckedChanged);
    // QCheckBox emits clicked for the user's action but not for setChecked, so showing a value
    // read from the device or putting one back does not send it again.
    connect(m_recOverrideBox, &QCheckBox::clicked, this, &TxSettingPage::onRECOverrideCheckedChange);
    connect(m_functionGroup, &ToggleButtonGroupSettingItem::ButtonClicked, this, &TxSettingPage::onFunctionBtnClicked);
    // Unlike clicked, valueChanged also fires when code moves the slider, which is why ShowGain
    // blocks the slider's signals. The initial setValue(0) ran before this connection and sends
    // nothing.
    connect(m_gainSlider, &QSlider::valueChanged, this, &TxSettingPage::onGainSliderValueChanged);
    connect(m_gainSlider, &QSlider::sliderReleased, this, &TxSettingPage::onGainSliderRelease);
    RetranslateUi();
    ReadSettings();
    onRefreshStorageUI();
}

// The flag has to be raised before the wait. The worker tests it before each try and before
// measuring the drive, so the wait lasts only for the device call, pause or measurement in
// progress, not for all the remaining tries.
TxSettingPage::~TxSettingPage()
{
    *m_closing = true;
    m_storageFuture.waitForFinished();
}

void TxSettingPage::BuildRecordingCard()
{
    m_recordingCard = new HXCardControl(this);
    m_muteItem = new CheckBoxSettingItem(m_recordingCard);
    m_muteItem->setObjectName(QStringLiteral("MuteItem"));
    m_muteItem->SetIssueButtonVisible(false);
    m_recordingCard->AddWidget(m_muteItem);
    m_recordingCard->AddWidget(MicSetPageSupport::Separator(m_recordingCard, 16, 0));

    auto* gainRow = new QWidget(m_recordingCard);
    gainRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    gainRow->setFixedHeight(72);
    auto* gainLayout = new QVBoxLayout(gainRow);
    gainLayout->setContentsMargins(16, 16, 16, 0);
    gainLayout->setSpacing(0);
    m_gainTitle = new QLabel(gainRow);
    m_gainTitle->setObjectName(QStringLiteral("ItemTitle"));
    gainLayout->addWidget(m_gainTitle);
    gainLayout->addStretch(1);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(15);
    sliderRow->addWidget(Picture(gainRow, QStringLiteral(":/Images/Images/WirelessMic5126/icons/gain.svg"), 24));
    m_gainSlider = new HXSliderNoMouseEvent(Qt::Horizontal, gainRow);
    m_gainSlider->setObjectName(QStringLiteral("GainSlider"));
    m_gainSlider->SetMouseEnabled(true);
    // One slider position is 3 dB, so -5 ... 5 covers -15 ... 15 dB. onGainSliderValueChanged and
    // onGainSliderRelease multiply by 3 and ShowGain divides by 3; the factor must stay the same
    // in all three.
    m_gainSlider->setRange(-5, 5);
    // Qt's default page step of 10 would cross the whole range in one or two jumps.
    m_gainSlider->setPageStep(1);
    m_gainSlider->setValue(0);
    sliderRow->addWidget(m_gainSlider, 1);
    // Has no text until ShowGain or the slider's handler writes one. The fixed width keeps the
    // slider from changing length as the text goes from 0dB to -15dB.
    m_gainLabel = new QLabel(gainRow);
    m_gainLabel->setObjectName(QStringLiteral("contentStr"));
    m_gainLabel->setFixedWidth(50);
    m_gainLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sliderRow->addWidget(m_gainLabel);
    gainLayout->addLayout(sliderRow);
    m_recordingCard->AddWidget(gainRow);
}

void TxSettingPage::BuildBackupCard()
{
    m_backupCard = new HXCardControl(this);
    auto* recRow = new QWidget(m_backupCard);
    recRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    auto* recLayout = new QHBoxLayout(recRow);
    recLayout->setContentsMargins(16, 16, 16, 0);
    recLayout->setSpacing(0);
    auto* recTexts = new QVBoxLayout;
    recTexts->setSpacing(8);
    m_recTitle = new QLabel(recRow);
    m_recTitle->setObjectName(QStringLiteral("ItemTitle"));
    m_recDetail = new QLabel(recRow);
    m_recDetail->setObjectName(QStringLiteral("Content2Grey"));
    m_recDetail->setWordWrap(true);
    recTexts->addWidget(m_recTitle);
    recTexts->addWidget(m_recDetail);
    recLayout->addLayout(recTexts, 1);
    recLayout->addSpacing(16);
    m_recOverrideBox = new QCheckBox(recRow);
    m_recOverrideBox->setObjectName(QStringLiteral("ToggleButton"));
    m_recOverrideBox->setCursor(Qt::PointingHandCursor);
    recLayout->addWidget(m_recOverrideBox);
    m_backupCard->AddWidget(recRow);
    m_backupCard->AddWidget(MicSetPageSupport::Separator(m_backupCard, 16, 0));

    auto* storageRow = new QWidget(m_backupCard);
    storageRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    auto* storageLayout = new QVBoxLayout(storageRow);
    storageLayout->setContentsMargins(16, 16, 0, 0);
    storageLayout->setSpacing(16);
    m_storageTitle = new QLabel(storageRow);
    m_storageTitle->setObjectName(QStringLiteral("ItemTitle"));
    storageLayout->addWidget(m_storageTitle);
    auto* holder = new QWidget(storageRow);
    holder->setObjectName(QStringLiteral("StorageHolder"));
    holder->setFixedHeight(20);
    auto* bar = new QHBoxLayout(holder);
    bar->setContentsMargins(0, 0, 16, 0);
    bar->setSpacing(8);
    bar->addWidget(Picture(holder, QStringLiteral(":/Images/Images/WirelessMic5126/icons/storage.svg"), 16));
    m_storageBackground = new QWidget(holder);
    m_storageBackground->setObjectName(QStringLiteral("StorageBkg"));
    m_storageBackground->setAttribute(Qt::WA_StyledBackground);
    m_storageBackground->setFixedSize(140, 16);
    // The three fill pieces lie on top of each other in the background and belong to no layout, so
    // their geometry is set by hand. ShowPercent decides which one is visible, if any.
    m_storageElapsed = new QLabel(m_storageBackground);
    m_storageElapsed->setObjectName(QStringLiteral("StorageElapsed"));
    m_storageElapsed->setGeometry(0, 0, 0, 16);
    m_storageElapsedFull = new QLabel(m_storageBackground);
    m_storageElapsedFull->setObjectName(QStringLiteral("StorageElapsedFull"));
    m_storageElapsedFull->setGeometry(0, 0, 140, 16);
    m_storageElapsedEmpty = new QLabel(m_storageBackground);
    m_storageElapsedEmpty->setObjectName(QStringLiteral("StorageElapsedEmpty"));
    // Four pixels is also the width the normal fill has at 3 percent (140 * 3 / 100), so the bar
    // does not shrink when use drops below that.
    m_storageElapsedEmpty->setGeometry(0, 0, 4, 16);
    bar->addWidget(m_storageBackground);
    m_storagePercentLabel = new QLabel(holder);
    m_storagePercentLabel->setObjectName(QStringLiteral("contentStr"));
    m_storagePercentLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_storagePercentLabel);
    bar->addStretch(1);
    m_storageMinutesLabel = new QLabel(holder);
    m_storageMinutesLabel->setObjectName(QStringLiteral("Content2Grey"));
    m_storageMinutesLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_storageMinutesLabel);
    // Until the drive is found the storage is unknown: no fill, no figures.
    ShowPercent(0);
    // Must come after ShowPercent, which has just written 0% into this label.
    m_storagePercentLabel->setText(kUnknownFigure);
    storageLayout->addWidget(holder);
    m_backupCard->AddWidget(storageRow);
}

void TxSettingPage::BuildBasicCard()
{
    m_basicCard = new HXCardControl(this);
    m_functionGroup = new ToggleButtonGroupSettingItem(m_basicCard);
    m_functionGroup->setObjectName(QStringLiteral("FunctionButtonItem"));
    m_functionGroup->SetIssueButtonVisible(false);
    // The order of the buttons is a contract: RetranslateUi names them 0 mute, 1 marker, 2 none,
    // ShowFunction picks the detail text by the same number, and onFunctionBtnClicked sends that
    // number to the device as its function value.
    for (int id = 0; id < 3; ++id) {
        auto* button = new HXIconButton(m_functionGroup, 2);
        button->setCursor(Qt::PointingHandCursor);
        m_functionGroup->AddButton(button, QStringLiteral("CheckableButton2"));
    }
    m_basicCard->AddWidget(m_functionGroup);
    m_basicCard->AddWidget(MicSetPageSupport::Separator(m_basicCard, 16, 0));
    const MicSetPageSupport::VersionRow version = MicSetPageSupport::MakeVersionRow(m_basicCard);
    m_versionTitle = version.title;
    m_versionLabel = version.value;
    m_basicCard->AddWidget(version.row);
}

// Fetches all settings in a single queued call. The first function works only on the device and
// fills a TxReading; the second only moves that reading into the page. Without a command queue the
// widgets keep their initial state.
void TxSettingPage::ReadSettings()
{
    if (!m_commands)
        return;
    m_commands->Call<WirelessMicDevice5126>(
        this,
        [](WirelessMicDevice5126& mic) {
            TxReading reading;
            Mic::AudioFuncState state{};
            if (mic.GetMicState(state))
                reading.micOn = state == Mic::FuncOn;
            short gain = 0;
            if (mic.GetMicGain(gain))
                reading.gain = gain;
            Mic::AudioFuncState overrideState{};
            if (mic.GetRecordOverrideState(overrideState))
                reading.recOverride = overrideState == Mic::FuncOn;
            Mic::DevButtonFuncType function{};
            if (mic.GetDevButtonFunction(function))
                reading.function = int(function);
            reading.version = mic.FirmwareVersion();
            return reading;
        },
        [this](std::optional<TxReading> reading) {
            // Set even when no reading came back, so it tells that the attempt has ended, not that
            // it succeeded.
            m_loaded = true;
            if (!reading)
                return;
            if (reading->micOn) {
                // The device reports whether the microphone is on while the box shows whether it
                // is muted, hence the inversion: on gives an unchecked box.
                m_muted = !*reading->micOn;
                m_muteItem->SetChecked(m_muted);
            }
            if (reading->gain) {
                m_gain = *reading->gain;
                ShowGain(m_gain);
            }
            if (reading->recOverride) {
                m_recOverride = *reading->recOverride;
                m_recOverrideBox->setChecked(m_recOverride);
            }
            if (reading->function) {
                m_function = *reading->function;
                ShowFunction(m_function);
            }
            m_versionLabel->setText(QStringLiteral("V") + QString::fromStdString(reading->version));
        });
}

// Shows a gain in dB without sending it. The blocker is essential: otherwise setValue would reach
// onGainSliderValueChanged and write the gain back to the device. For the same reason the label
// has to be set here. A gain that is no multiple of 3 is cut toward zero on the slider but shown
// exactly in the label: 7 gives position 2 and 7dB.
void TxSettingPage::ShowGain(int gain)
{
    const QSignalBlocker blocker(m_gainSlider);
    m_gainSlider->setValue(gain / 3);
    m_gainLabel->setText(QStringLiteral("%1dB").arg(gain));
}

// Checks the button and shows its explanation. An id outside the known ones leaves the buttons
// alone and clears the text, which also keeps the array from being read out of bounds.
void TxSettingPage::ShowFunction(int id)
{
    if (id >= 0 && id < m_functionGroup->ButtonCount())
        m_functionGroup->SetChecked(id, true);
    const QString details[] = {m_muteDetail, m_markerDetail, m_noneDetail};
    m_functionGroup->SetDetail(id >= 0 && id < 3 ? details[id] : QString());
}

void TxSettingPage::SetupFailed()
{
    MicSetPageSupport::ShowSetupFailed(this, tr("Warning"), tr("Setup failed. Please try again or restart the device."));
}

void TxSettingPage::onMuteCheckedChanged(bool checked)
{
    // Counts the click itself, before it is known whether the device accepts the change or a queue
    // exists.
    if (m_tracker)
        m_tracker->Track(HXEventTrackType::APP_SETTING_SLIENCE_SWITCH, 0,
                         checked ? QStringLiteral("1") : QStringLiteral("0"));
    if (!m_commands)
        return;
    // This is the microphone's state, not the mute state: a checked box sends 0, an unchecked one
    // 1. micStateChanged passes on the same number, and only after the device has accepted it.
    const uchar state = checked ? 0 : 1;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("micState"), this,
        [state](WirelessMicDevice5126& mic) { return mic.SetMicState(Mic::AudioFuncState(state)); },
        [this, checked, state] {
            m_muted = checked;
            emit micStateChanged(state);
        },
        [this] {
            m_muteItem->SetChecked(m_muted);
            SetupFailed();
        });
}

// The label follows the slider at once, ahead of the device's answer. m_gain moves only on
// success, so after a refusal it still holds the last accepted gain. Refusals are merely noted
// here; PutGainBack does the repair.
void TxSettingPage::onGainSliderValueChanged(int value)
{
    const int gain = value * 3;
    m_gainLabel->setText(QStringLiteral("%1dB").arg(gain));
    if (!m_commands)
        return;
    // Every value the slider passes is sent, in order.
    m_commands->Call<WirelessMicDevice5126>(
        this, [gain](WirelessMicDevice5126& mic) { return mic.SetMicGain(short(gain)); },
        [this, gain](std::optional<bool> ok) {
            if (ok && *ok) {
                m_gain = gain;
                return;
            }
            m_gainRefused = true;
            // A slider held by the user is not pulled away; onGainSliderRelease takes up the
            // refusal later. If a put-back is already queued it covers this refusal too, so
            // several refusals in a row cause one warning.
            if (m_gainSlider->isSliderDown() || m_gainPutBackPending)
                return;
            m_gainPutBackPending = true;
            QMetaObject::invokeMethod(this, [this] { PutGainBack(); }, Qt::QueuedConnection);
        });
}

// Returns the slider to the last accepted gain. Example: from 0 the user drags to position 2, the
// device accepts 3 dB and refuses 6 dB; after release the slider goes back to position 1 and the
// label to 3dB.
void TxSettingPage::PutGainBack()
{
    m_gainPutBackPending = false;
    // The user may have grabbed the slider again between queueing and now. m_gainRefused then
    // stays set, and the next release queues the put-back anew.
    if (!m_gainRefused || m_gainSlider->isSliderDown())
        return;
    // Cleared before the warning so that a refusal arriving after this point is recorded as a new
    // one.
    m_gainRefused = false;
    ShowGain(m_gain);
    SetupFailed();
}

void TxSettingPage::onGainSliderRelease()
{
    if (m_tracker)
        m_tracker->Track(HXEventTrackType::APP_TONE_UP_VALUE, 1, QString::number(m_gainSlider->value() * 3));
    // Picks up refusals that came in during the drag. Answers that arrive after the release find
    // the slider up and queue the put-back themselves.
    if (m_gainRefused && !m_gainPutBackPending) {
        m_gainPutBackPending = true;
        QMetaObject::invokeMethod(this, [this] { PutGainBack(); }, Qt::QueuedConnection);
    }
}

void TxSettingPage::onRECCheckedChanged(bool)
{
}

// The box already shows the new choice when this runs. m_recOverride follows once the device
// accepts, and on failure the box returns to it.
void TxSettingPage::onRECOverrideCheckedChange(bool checked)
{
    if (!m_commands)
        return;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("recordOverride"), this,
        [checked](WirelessMicDevice5126& mic) {
            return mic.SetRecordOverrideState(checked ? Mic::FuncOn : Mic::FuncOff);
        },
        [this, checked] { m_recOverride = checked; },
        [this] {
            m_recOverrideBox->setChecked(m_recOverride);
            SetupFailed();
        });
}

void TxSettingPage::onFunctionBtnClicked(int id, bool)
{
    // The explanation changes right away, without waiting for the device; the failure path below
    // calls ShowFunction again with the last accepted id.
    ShowFunction(id);
    if (!m_commands)
        return;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("buttonFunction"), this,
        [id](WirelessMicDevice5126& mic) { return mic.SetDevButtonFunction(Mic::DevButtonFuncType(id)); },
        [this, id] { m_function = id; },
        [this] {
            ShowFunction(m_function);
            SetupFailed();
        });
}

// Looks for the drive and measures it away from the calling thread, because the search sleeps
// between tries. The worker gets copies of what it needs and touches no member of the page; the
// result is applied in the function posted to the dispatcher.
void TxSettingPage::onRefreshStorageUI()
{
    // One search at a time. A request made meanwhile is dropped, as the running search will
    // deliver its figures anyway.
    if (m_storageFuture.isRunning())
        return;
    QPointer<Dispatcher> dispatcher = GetDispatcher();
    // Held weakly so that a long search does not keep the device alive. It is locked for one call
    // per try, and a device that is gone simply yields no path.
    std::weak_ptr<WirelessMicDevice5126> weak = m_device;
    auto closing = m_closing;
    // Once a drive has been found its path is reused: the loop below ends at its first check and
    // only the free space is measured again.
    QString knownRoot = m_rootPath;
    QPointer<TxSettingPage> self(this);
    m_storageFuture = QtConcurrent::run(HandOff::Post([dispatcher, weak, closing, knownRoot, self] {
        QString root = knownRoot;
        HXLOG_INFO(Logger(), "[Tx Setting] root path {}", root.toStdString());
        for (int i = 0; i < kStorageTries; ++i) {
            if (*closing || !root.isEmpty())
                break;
            if (auto device = weak.lock())
                root = QString::fromStdString(device->GetStoragePath());
            if (!root.isEmpty())
                break;
            QThread::msleep(g_retryMs.load());
        }
        if (root.isEmpty()) {
            HXLOG_INFO(Logger(), "[Tx Setting] root path is empty");
            // Nothing is posted when all tries fail, so the page keeps the figures it had. A later
            // call starts a new search.
            return;
        }
        HXLOG_INFO(Logger(), "[Tx Setting] root path {}", root.toStdString());
        if (*closing || !dispatcher)
            return;
        const qint64 freeBytes = MicSetPageSupport::FreeBytes(root);
        // Widgets may be changed only on the GUI thread. The page can be deleted between posting
        // and running, so self is tested inside the posted function and not before it.
        Dispatcher::post(dispatcher.data(), [self, root, freeBytes] {
            if (!self)
                return;
            self->m_rootPath = root;
            self->ShowStorage(freeBytes);
        });
    }));
}

// A negative count means unknown and must not reach FigureForFree, which would turn it into a
// figure. The minutes are kept as strings in the page so that RetranslateUi can compose the line
// again in another language.
void TxSettingPage::ShowStorage(qint64 freeBytes)
{
    HXLOG_INFO(Logger(), "[pan] {} available {}", m_rootPath.toStdString(), freeBytes);
    if (freeBytes < 0) { // the volume could not be read
        m_usedMinutes = m_totalMinutes = kUnknownFigure;
        ShowPercent(0);
        m_storagePercentLabel->setText(kUnknownFigure);
        m_storageMinutesLabel->setText(tr("%1 / %2 Mins").arg(m_usedMinutes, m_totalMinutes));
        return;
    }
    const StorageFigure figure = FigureForFree(freeBytes);
    m_usedMinutes = QString::number(figure.usedMinutes);
    m_totalMinutes = QString::number(figure.totalMinutes);
    ShowPercent(figure.percent);
    m_storageMinutesLabel->setText(tr("%1 / %2 Mins").arg(m_usedMinutes, m_totalMinutes));
}

// Multiplies before dividing to stay in whole pixels: 50 percent of the 140 pixel bar is 70. All
// pieces are hidden first, then at most one is shown: none at 0, the small fixed piece at 1 and 2,
// where the real width would be 1 or 2 pixels, the scaled one from 3 to 99, the full one at 100.
void TxSettingPage::ShowPercent(int percent)
{
    const int p = qBound(0, percent, 100);
    m_storageElapsed->setFixedWidth(m_storageBackground->width() * p / 100);
    m_storagePercentLabel->setText(QString::number(p) + QStringLiteral("%"));
    m_storageElapsed->hide();
    m_storageElapsedFull->hide();
    m_storageElapsedEmpty->hide();
    if (p >= 100)
        m_storageElapsedFull->show();
    else if (p == 1 || p == 2)
        m_storageElapsedEmpty->show();
    else if (p >= 3)
        m_storageElapsed->show();
}

QString TxSettingPage::StorageMinutesText() const
{
    return m_storageMinutesLabel->text();
}

QString TxSettingPage::StoragePercentText() const
{
    return m_storagePercentLabel->text();
}

// Sets the translatable texts and can be repeated, since it reads the current state instead of
// resetting it. The gain, percent and version labels are left out because they hold no translated
// words.
void TxSettingPage::RetranslateUi()
{
    m_recordingCard->SetTitle(tr("Recording Settings"));
    m_backupCard->SetTitle(tr("Backup Settings"));
    m_basicCard->SetTitle(tr("Basic Settings"));
    m_versionTitle->setText(tr("Firmware Version"));
    m_functionGroup->SetTitle(tr("Function Button"));
    m_functionGroup->SetButtonText(0, tr("Mute"));
    m_functionGroup->SetButtonText(1, tr("Marker"));
    m_functionGroup->SetButtonText(2, tr("None!"));
    m_muteDetail = tr("Customize the TX power button as a mute switch, short press the power button to control the "
                      "mute switch.");
    m_markerDetail = tr("Customize the TX power key as the mark function, which can be marked by short pressing the "
                        "power key during recording, which is convenient for post-processing of audio.");
    m_noneDetail = tr("To prevent accidental touch, the short press effect of the TX power button can be set without "
                      "any function.");
    // Has to follow the three detail strings above, because ShowFunction copies the one for the
    // checked button into the group.
    ShowFunction(m_functionGroup->CheckedId());
    m_muteItem->SetTitle(tr("Mute"));
    m_storageTitle->setText(tr("Storage"));
    m_gainTitle->setText(tr("Gain"));
    m_storageMinutesLabel->setText(tr("%1 / %2 Mins").arg(m_usedMinutes, m_totalMinutes));
    m_recTitle->setText(tr("REC Override"));
    m_recDetail->setText(tr("Rec will be stopped if the storage is full."));
}
