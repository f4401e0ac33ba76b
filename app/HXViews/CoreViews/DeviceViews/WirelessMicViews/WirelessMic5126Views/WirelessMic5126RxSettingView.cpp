/*
 * Lets the user change the receiver's settings and keeps the page in step with what the receiver
 * accepted. A change runs from a control's signal to an On... handler, which queues a set; on
 * acceptance the matching member takes the new value, on refusal a Show... method puts the control
 * back from that member. The equaliser belongs to a noise mode, so it is read again when the mode
 * changes. A timer watches the Lightning connection, which rules out Stereo and Safe Mode. Widgets
 * must be built and filled before the signals are connected and the first reading is queued.
 */
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126RxSettingView.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXToastControl.h"
#include "Controls/HXToolButton.h"
#include "Controls/HXVerticalSlider.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/MicSetPageSupport.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/WirelessMicDevice5126.h>
#include <HXLogger/HXLogger.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

using Mic = HXDeviceInterface5126;

// Seconds for each screen button, in button order; 0 stands for the last one, "Always". The button
// texts in RetranslateUi must keep the same order.
constexpr int kOffTimes[] = {15, 30, 60, 180, 0};
// One title per equaliser slider, in the order in which the receiver takes the bands.
const char* const kBandTitles[] = {"150", "450", "1.5K", "6K", "10K"};
const char* const kIcons = ":/Images/Images/WirelessMic5126/icons/";

// The first reading of all settings, carried from the device function to the page. Each optional
// stays empty when its getter fails, so that one refused value leaves only its own control
// untouched.
struct RxReading {
    std::optional<int> noiseMode;
    std::optional<bool> safeMode;
    std::optional<int> soundMode;
    std::optional<int> offTime;
    std::optional<int> language;
    std::optional<bool> lightning;
    std::optional<std::array<int, 6>> equaliser; // five bands and the low cut
    std::string version;
};

// The result of one Lightning check. An empty connected with skipped false means the receiver was
// asked and gave no answer.
struct LightningReading {
    bool skipped = false;            // a unit of the set is updating: nothing was asked
    std::optional<bool> connected;
};

// Reads the five bands and the low cut stored for one noise mode, or nothing if the receiver
// refuses. Index 5 of the result is the low cut.
std::optional<std::array<int, 6>> ReadNoiseData(WirelessMicDevice5126& mic, int mode)
{
    uint8_t p[5] = {};
    Mic::LowCutFreqType lowCut{};
    if (!mic.GetNoiseModeData(Mic::NoiseModes(mode), p[0], p[1], p[2], p[3], p[4], lowCut))
        return std::nullopt;
    std::array<int, 6> values{};
    // The bands travel as unsigned bytes but hold signed values: 250 becomes -6 through int8_t,
    // while a direct conversion to int would give 250, far outside the sliders' range of -6 to 6.
    for (int i = 0; i < 5; ++i)
        values[i] = int(int8_t(p[i]));
    values[5] = int(lowCut);
    return values;
}

// True if the receiver or one of its peers is upgrading. Null peers are passed over. It takes the
// device itself, so it is called from within a queued device function.
bool AnyUnitUpdating(WirelessMicDevice5126& receiver)
{
    if (receiver.GetDeviceState() == IHXDevice::Upgrading)
        return true;
    for (const auto& [name, peer] : receiver.PeerDevice())
        if (peer && peer->GetDeviceState() == IHXDevice::Upgrading)
            return true;
    return false;
}

// Makes a row title without text; RetranslateUi fills it in, so that a language change reaches it.
QLabel* ItemTitle(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("ItemTitle"));
    return label;
}

HXIconButton* CheckableButton(QWidget* parent, const QString& icon)
{
    // Without an icon the caption keeps the whole width.
    auto* button = new HXIconButton(parent, icon.isEmpty() ? 0 : 4);
    if (!icon.isEmpty())
        button->SetIcon(icon);
    else
        button->layout()->setContentsMargins(4, 0, 4, 0);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Unchecks every button of an exclusive group.
void UncheckAll(ToggleButtonGroupSettingItem* item)
{
    for (int i = 0; i < item->ButtonCount(); ++i) {
        QAbstractButton* button = item->Button(i);
        QButtonGroup* group = button->group();
        // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity
        // is lifted for the moment and then restored to what it was.
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);
        button->setChecked(false);
        if (group)
            group->setExclusive(exclusive);
    }
}

} // namespace

WirelessMic5126RxSettingView::WirelessMic5126RxSettingView(std::shared_ptr<WirelessMicDevice5126> device,
                                                           std::shared_ptr<IEventTrack> tracker,
                                                           DeviceCommandQueue* commands, QWidget* parent)
    : HXWidgetBase(parent)
    , m_device(std::move(device))
    , m_tracker(std::move(tracker))
    , m_logger(HXLog::CreateLogger("WirelessMic5126RxSettingView"))
    , m_commands(commands)
{
    setObjectName(QStringLiteral("WirelessMic5126RxSettingView"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 0, 0);
    m_list = new HXListPanel(this);
    m_list->SetContentsMargins(0, 0, 6, 0);
    m_list->SetItemMargins(0, 0, 4, 32);
    m_list->SetItemSpacing(8);
    layout->addWidget(m_list);
    BuildRecordingCard();
    BuildBasicCard();
    m_list->AddItem(m_recordingCard);
    m_list->AddItem(m_basicCard);
    // Fills the captions and both combo boxes. It comes before ConnectReactions so that signals
    // from this first fill find no handler and cannot be taken for changes by the user.
    RetranslateUi();
    ConnectReactions();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(kClockRefreshMs);
    connect(m_clockTimer, &QTimer::timeout, this, &WirelessMic5126RxSettingView::UpdateClock);
    m_clockTimer->start();
    // The timer first fires after a full interval, so the label is filled once by hand.
    UpdateClock();
    m_lightningTimer = new QTimer(this);
    m_lightningTimer->setInterval(kLightningWatchMs);
    connect(m_lightningTimer, &QTimer::timeout, this, &WirelessMic5126RxSettingView::OnLightningWatch);
    m_lightningTimer->start();
    // Queued last, because the answer writes to widgets and members that the steps above set up.
    ReadSettings();
}

WirelessMic5126RxSettingView::~WirelessMic5126RxSettingView() = default;

// Builds the card from top to bottom: noise mode, Safe Mode, sound mode, equaliser and low cut. It
// creates the controls without captions or values; RetranslateUi and the first reading supply
// those.
void WirelessMic5126RxSettingView::BuildRecordingCard()
{
    m_recordingCard = new HXCardControl(this);
    // Noise reduction: three mode buttons.
    auto* noiseRow = new QWidget(m_recordingCard);
    noiseRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    auto* noiseLayout = new QVBoxLayout(noiseRow);
    noiseLayout->setContentsMargins(16, 17, 16, 16);
    noiseLayout->setSpacing(16);
    m_noiseTitle = ItemTitle(noiseRow);
    noiseLayout->addWidget(m_noiseTitle);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_noiseGroup = new QButtonGroup(this);
    m_noiseGroup->setExclusive(true);
    // Object names in mode order 0, 1, 2. They differ from the captions, which read Off, Low and
    // High.
    const char* const names[] = {"natureBtn", "homeBtn", "outdoorBtn"};
    for (int id = 0; id < 3; ++id) {
        auto* button = new HXToolButton(Qt::AlignCenter, noiseRow);
        button->setObjectName(QString::fromLatin1(names[id]));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->InnerButton()->setCheckable(true);
        // The button's id is the noise mode itself: OnNoiseModeClicked casts it for the receiver
        // and CheckedNoiseMode returns it, so the order of the buttons cannot change on its own.
        m_noiseGroup->addButton(button->InnerButton(), id);
        m_noiseButtons[id] = button;
        buttons->addWidget(button);
    }
    noiseLayout->addLayout(buttons);
    // The 17 and 16 are the layout's top and bottom margins, added to 136 for the content, which
    // gives 169.
    noiseRow->setFixedHeight(136 + 17 + 16);
    m_recordingCard->AddWidget(noiseRow);
    m_recordingCard->AddWidget(MicSetPageSupport::Separator(m_recordingCard, 0, 0));

    m_safeItem = new CheckBoxSettingItem(m_recordingCard);
    m_safeItem->setObjectName(QStringLiteral("SafeModeItem"));
    m_safeItem->SetLineVisible(false);
    m_recordingCard->AddWidget(m_safeItem);
    m_recordingCard->AddWidget(MicSetPageSupport::Separator(m_recordingCard, 16, 0));

    m_soundItem = new ToggleButtonGroupSettingItem(m_recordingCard);
    m_soundItem->setObjectName(QStringLiteral("SoundModeItem"));
    m_soundItem->SetIssueButtonVisible(false);
    // Stereo must be added first: the button index is used as the sound mode, 0 for stereo and 1
    // for mono.
    m_soundItem->AddButton(CheckableButton(m_soundItem, QString::fromLatin1(kIcons) + "stereo.svg"),
                           QStringLiteral("CheckableButton2"));
    m_soundItem->AddButton(CheckableButton(m_soundItem, QString::fromLatin1(kIcons) + "mono.svg"),
                           QStringLiteral("CheckableButton2"));
    m_recordingCard->AddWidget(m_soundItem);
    m_recordingCard->AddWidget(MicSetPageSupport::Separator(m_recordingCard, 6, 0));

    // Equaliser: title row with the reset button over five vertical sliders.
    auto* eqHolder = new QWidget(m_recordingCard);
    eqHolder->setObjectName(QStringLiteral("ContentPlaceholder"));
    auto* eqLayout = new QVBoxLayout(eqHolder);
    eqLayout->setContentsMargins(16, 16, 16, 0);
    eqLayout->setSpacing(16);
    auto* eqTitleRow = new QHBoxLayout;
    m_eqTitle = ItemTitle(eqHolder);
    eqTitleRow->addWidget(m_eqTitle);
    eqTitleRow->addStretch(1);
    m_resetButton = new HXButton(eqHolder);
    m_resetButton->setObjectName(QStringLiteral("resetEqBtn"));
    m_resetButton->setIcon(QIcon(QString::fromLatin1(kIcons) + "reset.svg"));
    m_resetButton->setIconSize(QSize(18, 18));
    m_resetButton->setFixedSize(24, 24);
    m_resetButton->setCursor(Qt::PointingHandCursor);
    QSizePolicy keep = m_resetButton->sizePolicy();
    // The button keeps its place while hidden, so the title row does not shift when it appears or
    // goes.
    keep.setRetainSizeWhenHidden(true);
    m_resetButton->setSizePolicy(keep);
    m_resetButton->hide();
    eqTitleRow->addWidget(m_resetButton);
    eqLayout->addLayout(eqTitleRow);
    auto* sliders = new QHBoxLayout;
    sliders->setSpacing(65);
    sliders->addStretch(1);
    for (int i = 0; i < kBandCount; ++i) {
        // The range is symmetric around 0, the value that a reset sends for each band.
        auto* slider = new HXVerticalSlider(-6, 6, eqHolder);
        slider->setObjectName(QStringLiteral("eqSettingSlider"));
        slider->SetTitle(QString::fromLatin1(kBandTitles[i]));
        slider->SetValueTipEnabled(true);
        m_sliders[i] = slider;
        sliders->addWidget(slider);
    }
    sliders->addStretch(1);
    eqLayout->addLayout(sliders);
    eqHolder->setFixedHeight(226 + 56);
    m_recordingCard->AddWidget(eqHolder);
    m_recordingCard->AddWidget(MicSetPageSupport::Separator(m_recordingCard, 16, 0));

    auto* lowCutRow = new QWidget(m_recordingCard);
    lowCutRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    auto* lowCutLayout = new QHBoxLayout(lowCutRow);
    lowCutLayout->setContentsMargins(16, 8, 16, 0);
    lowCutLayout->setSpacing(0);
    m_lowCutTitle = ItemTitle(lowCutRow);
    lowCutLayout->addWidget(m_lowCutTitle);
    lowCutLayout->addSpacing(8);
    m_lowCutHelp = new HXButton(lowCutRow);
    m_lowCutHelp->setObjectName(QStringLiteral("LowCutHelpBtn"));
    m_lowCutHelp->setFixedSize(16, 16);
    lowCutLayout->addWidget(m_lowCutHelp);
    lowCutLayout->addStretch(1);
    // The items are added in RetranslateUi; an item's index is the low-cut value sent to the
    // receiver.
    m_lowCutCombo = new HXIconComboBox(lowCutRow);
    m_lowCutCombo->setObjectName(QStringLiteral("LowCutCombo"));
    m_lowCutCombo->setFixedSize(156, 40);
    lowCutLayout->addWidget(m_lowCutCombo);
    lowCutRow->setFixedHeight(56);
    m_recordingCard->AddWidget(lowCutRow);
}

// Builds the card for the screen time, language, clock and firmware version. As with the recording
// card, texts and values come later.
void WirelessMic5126RxSettingView::BuildBasicCard()
{
    m_basicCard = new HXCardControl(this);
    m_offTimeItem = new ToggleButtonGroupSettingItem(m_basicCard);
    m_offTimeItem->setObjectName(QStringLiteral("ScreenHighlightItem"));
    m_offTimeItem->SetIssueButtonVisible(false);
    // Five buttons, one for each entry of kOffTimes and in the same order, since a click reports
    // only the index.
    for (int i = 0; i < 5; ++i)
        m_offTimeItem->AddButton(CheckableButton(m_offTimeItem, QString()), QStringLiteral("CheckableButton2"));
    m_basicCard->AddWidget(m_offTimeItem);
    m_basicCard->AddWidget(MicSetPageSupport::Separator(m_basicCard, 6, 0));

    auto* languageRow = new QWidget(m_basicCard);
    languageRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    languageRow->setFixedHeight(56);
    auto* languageLayout = new QHBoxLayout(languageRow);
    languageLayout->setContentsMargins(16, 0, 16, 0);
    m_languageTitle = ItemTitle(languageRow);
    languageLayout->addWidget(m_languageTitle);
    languageLayout->addStretch(1);
    m_languageCombo = new HXIconComboBox(languageRow);
    m_languageCombo->setObjectName(QStringLiteral("LanguageCombo"));
    m_languageCombo->setFixedSize(156, 40);
    languageLayout->addWidget(m_languageCombo);
    m_basicCard->AddWidget(languageRow);
    m_basicCard->AddWidget(MicSetPageSupport::Separator(m_basicCard, 0, 0));

    auto* timeRow = new QWidget(m_basicCard);
    timeRow->setObjectName(QStringLiteral("ContentPlaceholder"));
    timeRow->setFixedHeight(56);
    auto* timeLayout = new QHBoxLayout(timeRow);
    timeLayout->setContentsMargins(16, 0, 16, 0);
    timeLayout->setSpacing(4);
    m_timeTitle = ItemTitle(timeRow);
    timeLayout->addWidget(m_timeTitle);
    timeLayout->addStretch(1);
    m_timeLabel = new QLabel(timeRow);
    m_timeLabel->setObjectName(QStringLiteral("contentStr"));
    timeLayout->addWidget(m_timeLabel);
    m_syncButton = new HXButton(timeRow);
    m_syncButton->setObjectName(QStringLiteral("sychTimeBtn"));
    m_syncButton->setIcon(QIcon(QString::fromLatin1(kIcons) + "sync.svg"));
    m_syncButton->setIconSize(QSize(24, 24));
    m_syncButton->setFixedSize(32, 32);
    m_syncButton->setCursor(Qt::PointingHandCursor);
    timeLayout->addWidget(m_syncButton);
    m_basicCard->AddWidget(timeRow);
    m_basicCard->AddWidget(MicSetPageSupport::Separator(m_basicCard, 0, 0));

    const MicSetPageSupport::VersionRow version = MicSetPageSupport::MakeVersionRow(m_basicCard);
    m_versionTitle = version.title;
    m_versionLabel = version.value;
    m_basicCard->AddWidget(version.row);
}

// Connects the controls to their handlers. Sliders and the low-cut box share one handler, because
// the receiver takes the five bands and the low cut together in a single set.
void WirelessMic5126RxSettingView::ConnectReactions()
{
    // idClicked answers clicks, not a checked state set by code, so showing a mode that was read
    // does not send it back.
    connect(m_noiseGroup, &QButtonGroup::idClicked, this, &WirelessMic5126RxSettingView::OnNoiseModeClicked);
    connect(m_safeItem, &CheckBoxSettingItem::Clicked, this, &WirelessMic5126RxSettingView::OnSafeModeClicked);
    connect(m_soundItem, &ToggleButtonGroupSettingItem::ButtonClicked, this,
            [this](int id, bool) { OnSoundModeClicked(id); });
    for (HXVerticalSlider* slider : m_sliders)
        connect(slider, &HXVerticalSlider::valueChanged, this, &WirelessMic5126RxSettingView::OnEqualiserChanged);
    connect(m_lowCutCombo, &HXIconComboBox::currentItemChanged, this,
            [this](int) { OnEqualiserChanged(); });
    connect(m_resetButton, &HXButton::clicked, this, &WirelessMic5126RxSettingView::OnResetClicked);
    connect(m_offTimeItem, &ToggleButtonGroupSettingItem::ButtonClicked, this,
            [this](int id, bool) { OnOffTimeClicked(id); });
    connect(m_languageCombo, &HXIconComboBox::currentItemChanged, this,
            &WirelessMic5126RxSettingView::OnLanguageChanged);
    connect(m_syncButton, &HXButton::clicked, this, &WirelessMic5126RxSettingView::OnSynchronizeClicked);
}

// Reads all settings in one queued call. The first function talks to the device and touches no
// widget; the second gets the finished reading and updates members and controls together, so that
// a later refusal can fall back to the values read here.
void WirelessMic5126RxSettingView::ReadSettings()
{
    if (!m_commands)
        return;
    m_commands->Call<WirelessMicDevice5126>(
        this,
        [](WirelessMicDevice5126& mic) {
            RxReading reading;
            Mic::NoiseModes noise{};
            if (mic.GetNoiseMode(noise))
                reading.noiseMode = int(noise);
            Mic::AudioFuncState safe{};
            if (mic.GetSafeMode(safe))
                reading.safeMode = safe == Mic::FuncOn;
            Mic::SoundModeType sound{};
            if (mic.GetSoundMode(sound))
                reading.soundMode = int(sound);
            uint16_t offTime = 0;
            if (mic.GetMonitorOffTime(offTime))
                reading.offTime = offTime;
            Mic::DeviceLanguage language{};
            if (mic.GetLanguage(language))
                reading.language = int(language);
            bool lightning = false;
            if (mic.GetLightingState(lightning))
                reading.lightning = lightning;
            // The equaliser is stored per noise mode, so it can only be asked for once the mode is
            // known. If the mode could not be read, the equaliser stays empty too.
            if (reading.noiseMode)
                reading.equaliser = ReadNoiseData(mic, *reading.noiseMode);
            reading.version = mic.FirmwareVersion();
            return reading;
        },
        [this](std::optional<RxReading> reading) {
            // Set even when the reading failed: it marks that the first attempt is over, after
            // which RetranslateUi may ask for the equaliser itself.
            m_loaded = true;
            if (!reading)
                return;
            // An unanswered Lightning query counts as not connected; the watch timer corrects it
            // later.
            m_lightning = reading->lightning.value_or(false);
            if (reading->noiseMode) {
                m_noiseMode = *reading->noiseMode;
                ShowNoiseMode(m_noiseMode);
            }
            if (reading->safeMode) {
                m_safeMode = *reading->safeMode;
                ShowSafeMode(m_safeMode);
            }
            if (reading->soundMode) {
                m_soundMode = *reading->soundMode;
                ShowSoundMode(m_soundMode);
                // Announces the mode read at the start, so listeners do not have to wait for a
                // first click.
                emit soundModeChanged(uchar(m_soundMode));
            }
            if (reading->equaliser) {
                for (int i = 0; i < kBandCount; ++i)
                    m_equaliser.bands[i] = (*reading->equaliser)[i];
                m_equaliser.lowCut = (*reading->equaliser)[5];
                ShowEqualiser(m_equaliser);
            }
            if (reading->offTime) {
                // A time that no button offers gives -1 here, and ShowOffTime then leaves all five
                // buttons unchecked.
                m_offTimeIndex = OffTimeIndex(*reading->offTime);
                ShowOffTime(m_offTimeIndex);
            }
            if (reading->language) {
                m_language = *reading->language;
                m_languageCombo->setCurrentIndex(m_language);
            }
            m_versionLabel->setText(QStringLiteral("V") + QString::fromStdString(reading->version));
        });
}

// Finds the button for a time in seconds: 180 gives 3, 0 gives 4 ("Always"), and a time not in the
// table, such as 45, gives -1.
int WirelessMic5126RxSettingView::OffTimeIndex(int seconds)
{
    for (int i = 0; i < 5; ++i)
        if (kOffTimes[i] == seconds)
            return i;
    return -1;
}

// The way back from button to seconds: 3 gives 180. An index outside 0 to 4 gives -1, which cannot
// be mistaken for the valid time 0.
int WirelessMic5126RxSettingView::OffTimeOfIndex(int index)
{
    return index >= 0 && index < 5 ? kOffTimes[index] : -1;
}

// The mode shown by the buttons, which may run ahead of m_noiseMode while a set is still waiting
// for its answer. With no button checked, checkedId() is -1 and mode 0 is taken.
int WirelessMic5126RxSettingView::CheckedNoiseMode() const
{
    const int id = m_noiseGroup->checkedId();
    return id >= 0 ? id : 0;
}

void WirelessMic5126RxSettingView::ShowNoiseMode(int mode)
{
    if (mode >= 0 && mode < 3) {
        m_noiseButtons[mode]->SetChecked(true);
        return;
    }
    // A mode without a button clears the whole row. The group must not be exclusive meanwhile, or
    // the checked button would stay checked.
    m_noiseGroup->setExclusive(false);
    for (HXToolButton* button : m_noiseButtons)
        button->SetChecked(false);
    m_noiseGroup->setExclusive(true);
}

void WirelessMic5126RxSettingView::ShowSafeMode(bool on)
{
    m_safeItem->SetChecked(on);
}

// Checks the button for 0 or 1; with another value neither is checked, rather than showing a mode
// the receiver did not report.
void WirelessMic5126RxSettingView::ShowSoundMode(int mode)
{
    if (mode == 0 || mode == 1)
        m_soundItem->SetChecked(mode, true);
    else
        UncheckAll(m_soundItem);
}

// Takes a button index, not seconds; -1 means that no button fits.
void WirelessMic5126RxSettingView::ShowOffTime(int index)
{
    if (index >= 0)
        m_offTimeItem->SetChecked(index, true);
    else
        UncheckAll(m_offTimeItem);
}

void WirelessMic5126RxSettingView::ShowEqualiser(const Equaliser& equaliser)
{
    for (int i = 0; i < kBandCount; ++i) {
        // Without the blocker the first slider set would run OnEqualiserChanged and send one new
        // band together with four old ones.
        const QSignalBlocker blocker(m_sliders[i]);
        m_sliders[i]->SetValue(equaliser.bands[i]);
    }
    m_lowCutCombo->setCurrentIndex(equaliser.lowCut);
    // The blocked sliders did not reach the handler that normally does this, so the reset button
    // is brought up to date here.
    UpdateResetButton();
}

// Collects what the controls show now, which is what a change sends. A low-cut box with no
// selection counts as index 0, OFF.
WirelessMic5126RxSettingView::Equaliser WirelessMic5126RxSettingView::ShownEqualiser() const
{
    Equaliser shown;
    for (int i = 0; i < kBandCount; ++i)
        shown.bands[i] = m_sliders[i]->Value();
    shown.lowCut = qMax(0, m_lowCutCombo->currentIndex());
    return shown;
}

// Shows the reset button as soon as one band differs from 0: bands 0, 0, -3, 0, 0 show it. The low
// cut does not count, so flat bands with 150Hz selected leave it hidden.
void WirelessMic5126RxSettingView::UpdateResetButton()
{
    bool nonZero = false;
    for (HXVerticalSlider* slider : m_sliders)
        nonZero = nonZero || slider->Value() != 0;
    m_resetButton->setVisible(nonZero);
}

void WirelessMic5126RxSettingView::SetupFailed()
{
    MicSetPageSupport::ShowSetupFailed(this, tr("Warning"),
                                       tr("Setup failed. Please try again or restart the device."));
}

void WirelessMic5126RxSettingView::ShowLightningMessage()
{
    // The 4 appears twice on purpose: it picks the button and is also the key of its caption, so
    // both must change together. Callers put the controls right before they come here.
    HXMessageBoxEx::Exec(this, QString(),
                         tr("Currently connected to the Lightning interface, Stereo mode and Safe Mode cannot be "
                            "selected at this time, only Mono mode can be selected."),
                         4, HXMessageBoxEx::ButtonTexts{{4, tr("Got it")}});
}

// Reads the bands and low cut of the given mode into m_equaliser and the controls. It is used
// after a mode change, after a reset and when the texts are rebuilt.
void WirelessMic5126RxSettingView::ReadEqualiser(int mode)
{
    if (!m_commands)
        return;
    m_commands->Call<WirelessMicDevice5126>(
        this, [mode](WirelessMicDevice5126& mic) { return ReadNoiseData(mic, mode); },
        [this, mode](std::optional<std::optional<std::array<int, 6>>> values) {
            // The outer optional is empty if the call brought no result, the inner one if the
            // receiver refused. The mode is compared because the user may have moved on: after
            // clicks on Low and then High, a late answer for mode 1 meets a checked mode 2 and is
            // dropped.
            if (!values || !*values || CheckedNoiseMode() != mode)
                return;
            for (int i = 0; i < kBandCount; ++i)
                m_equaliser.bands[i] = (**values)[i];
            m_equaliser.lowCut = (**values)[5];
            ShowEqualiser(m_equaliser);
        });
}

void WirelessMic5126RxSettingView::OnNoiseModeClicked(int mode)
{
    const char* const values[] = {"off", "low", "high"};
    if (m_tracker && mode >= 0 && mode < 3)
        m_tracker->Track(HXEventTrackType::APP_AMBIENT_ANC_CLICK, 0, QString::fromLatin1(values[mode]));
    if (!m_commands)
        return;
    // m_noiseMode and the signal wait for the receiver's acceptance. Until then m_noiseMode still
    // holds the mode to return to, which is what the refusal branch shows.
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("noiseMode"), this,
        [mode](WirelessMicDevice5126& mic) { return mic.SetNoiseMode(Mic::NoiseModes(mode)); },
        [this, mode] {
            m_noiseMode = mode;
            emit noiseModeChanged(uchar(mode));
        },
        [this] {
            ShowNoiseMode(m_noiseMode);
            SetupFailed();
        });
    // Each mode has its own equaliser values, so the sliders need those of the new mode. If the
    // set was refused and the old button is already back, ReadEqualiser drops this answer.
    ReadEqualiser(mode);
}

// Tracks the click, then sends the switch unless Lightning is connected. Clicks turned down for
// Lightning are tracked as well.
void WirelessMic5126RxSettingView::OnSafeModeClicked(bool checked)
{
    if (m_tracker)
        m_tracker->Track(HXEventTrackType::APP_SETTING_SECURITY_TRACK_SWITCH, 0,
                         checked ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_lightning) {
        // The click has already changed the box, so it is unchecked again before the message
        // appears. Nothing is sent and m_safeMode stays as it was.
        m_safeItem->SetChecked(false);
        ShowLightningMessage();
        return;
    }
    if (!m_commands)
        return;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("safeMode"), this,
        [checked](WirelessMicDevice5126& mic) {
            return mic.SetSafeMode(checked ? Mic::FuncOn : Mic::FuncOff);
        },
        [this, checked] { m_safeMode = checked; },
        [this] {
            ShowSafeMode(m_safeMode);
            SetupFailed();
        });
    // The receiver may change its sound mode with Safe Mode.
    m_commands->Call<WirelessMicDevice5126>(
        this,
        [](WirelessMicDevice5126& mic) {
            Mic::SoundModeType sound{};
            return mic.GetSoundMode(sound) ? std::optional<int>(int(sound)) : std::optional<int>();
        },
        [this](std::optional<std::optional<int>> sound) {
            // If the sound mode could not be read, the buttons keep what they show and nothing is
            // announced.
            if (!sound || !*sound)
                return;
            m_soundMode = **sound;
            ShowSoundMode(m_soundMode);
            emit soundModeChanged(uchar(m_soundMode));
        });
}

// Sends the sound mode, and for stereo also turns Safe Mode off. The index is the mode: 0 stereo,
// 1 mono.
void WirelessMic5126RxSettingView::OnSoundModeClicked(int index)
{
    // The tracked value runs opposite to the index: stereo, index 0, is reported as "1" and mono
    // as "0".
    if (m_tracker)
        m_tracker->Track(HXEventTrackType::APP_SOUND_CHANNEL_CLICK, 0,
                         index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // With Lightning connected only mono is allowed, so a click on stereo is turned back to mono
    // and not sent. A click on mono passes through.
    if (m_lightning && index == 0) {
        ShowSoundMode(1);
        ShowLightningMessage();
        return;
    }
    if (!m_commands)
        return;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("soundMode"), this,
        [index](WirelessMicDevice5126& mic) { return mic.SetSoundMode(Mic::SoundModeType(index)); },
        [this, index] {
            m_soundMode = index;
            // Mono has no effect on Safe Mode here, so it is announced at once.
            if (index != 0) {
                emit soundModeChanged(uchar(index));
                return;
            }
            // Stereo turns Safe Mode off, on the page and on the receiver, before it is announced.
            ShowSafeMode(false);
            m_commands->Set<WirelessMicDevice5126>(
                QStringLiteral("safeMode"), this,
                [](WirelessMicDevice5126& mic) { return mic.SetSafeMode(Mic::FuncOff); },
                [this](std::optional<bool> safeOk) {
                    if (safeOk && *safeOk)
                        m_safeMode = false;
                    // Sent from the answer to the second set, so listeners hear of stereo only
                    // after the receiver has dealt with Safe Mode, whether it accepted that or
                    // not.
                    emit soundModeChanged(0);
                });
        },
        [this] {
            ShowSoundMode(m_soundMode);
            SetupFailed();
        });
}

// Runs for each move of a slider and each low-cut choice, and sends the complete equaliser for the
// mode now checked.
void WirelessMic5126RxSettingView::OnEqualiserChanged()
{
    UpdateResetButton();
    if (!m_commands)
        return;
    // Mode and values are copied now, since the device function runs later, when the controls may
    // already show something else.
    const int mode = CheckedNoiseMode();
    const Equaliser shown = ShownEqualiser();
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("noiseData"), this,
        [mode, shown](WirelessMicDevice5126& mic) {
            // Negative bands go out as bytes in two's complement: -3 is sent as 253, and
            // ReadNoiseData turns it back into -3.
            return mic.SetNoiseModeData(Mic::NoiseModes(mode), uint8_t(shown.bands[0]), uint8_t(shown.bands[1]),
                                        uint8_t(shown.bands[2]), uint8_t(shown.bands[3]), uint8_t(shown.bands[4]),
                                        Mic::LowCutFreqType(shown.lowCut));
        },
        [this, shown] { m_equaliser = shown; },
        [this] {
            ShowEqualiser(m_equaliser);
            SetupFailed();
        });
}

// Sends flat bands and no low cut for the checked mode. The sliders are not moved here, so a
// refusal has nothing to put back.
void WirelessMic5126RxSettingView::OnResetClicked()
{
    if (!m_commands)
        return;
    const int mode = CheckedNoiseMode();
    m_commands->Set<WirelessMicDevice5126>(
        QStringLiteral("noiseData"), this,
        [mode](WirelessMicDevice5126& mic) {
            return mic.SetNoiseModeData(Mic::NoiseModes(mode), 0, 0, 0, 0, 0, Mic::LowCutOff);
        },
        [this](std::optional<bool> ok) {
            if (!ok || !*ok)
                SetupFailed();
        });
    // The controls follow from a new reading instead of being set to 0 by hand, so they show what
    // the receiver really holds. ShowEqualiser then also hides the reset button if the bands are
    // flat.
    ReadEqualiser(mode);
}

void WirelessMic5126RxSettingView::OnOffTimeClicked(int index)
{
    const int seconds = OffTimeOfIndex(index);
    // Only a negative value is rejected, because 0 is the valid time of the "Always" button.
    if (seconds < 0 || !m_commands)
        return;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("offTime"), this,
        [seconds](WirelessMicDevice5126& mic) { return mic.SetMonitorOffTime(uint16_t(seconds)); },
        [this, index] { m_offTimeIndex = index; },
        [this] {
            ShowOffTime(m_offTimeIndex);
            SetupFailed();
        });
}

// The list index is sent as the language value, so the order of the names in RetranslateUi is part
// of the exchange with the receiver.
void WirelessMic5126RxSettingView::OnLanguageChanged(int index)
{
    if (!m_commands)
        return;
    MicSetPageSupport::ApplySetting(
        *m_commands, QStringLiteral("language"), this,
        [index](WirelessMicDevice5126& mic) { return mic.SetLanguage(Mic::DeviceLanguage(index)); },
        [this, index] { m_language = index; },
        [this] {
            m_languageCombo->setCurrentIndex(m_language);
            SetupFailed();
        });
}

void WirelessMic5126RxSettingView::OnSynchronizeClicked()
{
    if (!m_commands)
        return;
    m_commands->Call<WirelessMicDevice5126>(
        this, [](WirelessMicDevice5126& mic) { return mic.SyncTime(0); },
        [this](std::optional<bool> ok) {
            // No result from the call and a refusal by the receiver both end in the failure toast.
            HXToastControl::ShowToast(this, ok && *ok ? tr("Synchronize successfully") : tr("Synchronize fail"),
                                      2000);
        });
}

// Asks at each timer tick whether Lightning is connected and acts only when that changes. On a new
// connection it moves the page off Stereo and Safe Mode and tells the user.
void WirelessMic5126RxSettingView::OnLightningWatch()
{
    if (!m_commands)
        return;
    m_commands->Call<WirelessMicDevice5126>(
        this,
        [](WirelessMicDevice5126& mic) {
            LightningReading reading;
            // Checked within the same device call, just before the query, so that a unit being
            // upgraded is not disturbed by it.
            if (AnyUnitUpdating(mic)) {
                reading.skipped = true;
                return reading;
            }
            bool connected = false;
            if (mic.GetLightingState(connected))
                reading.connected = connected;
            return reading;
        },
        [this](std::optional<LightningReading> reading) {
            // Counts every answer, including failed and skipped ones; skipped ones are counted a
            // second time on their own.
            ++m_lightningChecks;
            if (reading && reading->skipped)
                ++m_lightningChecksSkipped;
            // Without a definite answer the known state stays. An unchanged state ends here too,
            // so a connection that lasts over many ticks brings the message at most once.
            if (!reading || reading->skipped || !reading->connected || *reading->connected == m_lightning)
                return;
            // Stored before the message is shown, so that a tick arriving meanwhile finds the
            // state unchanged. On disconnection this is all that happens: Stereo and Safe Mode can
            // be chosen again, but are not switched back on.
            m_lightning = *reading->connected;
            if (!m_lightning)
                return;
            const bool stereo = m_soundItem->CheckedId() == 0;
            // If the page already shows mono with Safe Mode off, nothing conflicts with the
            // connection and the user is not interrupted.
            if (m_safeItem->IsChecked() || stereo) {
                m_safeItem->SetChecked(false);
                ShowSoundMode(1);
                ShowLightningMessage();
            }
        });
}

void WirelessMic5126RxSettingView::UpdateClock()
{
    // This is the computer's local time, not a value read from the receiver; it is to the minute.
    m_timeLabel->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// Sets all texts in the current language. The combo boxes have to be emptied and filled again, so
// their selection is saved and restored around that.
void WirelessMic5126RxSettingView::RetranslateUi()
{
    m_recordingCard->SetTitle(tr("Recording Settings"));
    m_basicCard->SetTitle(tr("Basic Settings"));
    m_noiseTitle->setText(tr("Noise Reduction Mode"));
    m_noiseButtons[0]->SetText(tr("Off"));
    m_noiseButtons[1]->SetText(tr("Low"));
    m_noiseButtons[2]->SetText(tr("High"));
    m_safeItem->SetTitle(tr("Safe Mode"));
    m_soundItem->SetTitle(tr("Sound Mode"));
    m_soundItem->SetButtonText(0, tr("Stereo"));
    m_soundItem->SetButtonText(1, tr("Mono"));
    m_eqTitle->setText(tr("Equalizer Settings"));
    m_resetButton->setToolTip(tr("Reset"));
    m_lowCutTitle->setText(tr("Low-cut Frequency"));
    m_lowCutHelp->setToolTip(tr("Low cut will be lower than the selected frequency of the sound to do attenuation "
                                "processing, reducing the low frequency noise in the environment."));
    // Read before clear(), which drops the selection. On the first fill there is none, and qMax
    // turns an index of -1 into 0, OFF.
    const int lowCut = m_lowCutCombo->currentIndex();
    m_lowCutCombo->clear();
    m_lowCutCombo->addItem(tr("OFF"));
    m_lowCutCombo->addItem(QStringLiteral("75Hz"));
    m_lowCutCombo->addItem(QStringLiteral("150Hz"));
    m_lowCutCombo->setCurrentIndex(qMax(0, lowCut));
    m_offTimeItem->SetTitle(tr("Screen Highlight"));
    // The same order as kOffTimes: "3mins" is index 3 and 180 seconds.
    const QString offTexts[] = {tr("15s"), tr("30s"), tr("1min"), tr("3mins"), tr("Always")};
    for (int i = 0; i < 5; ++i)
        m_offTimeItem->SetButtonText(i, offTexts[i]);
    m_languageTitle->setText(tr("Device Language"));
    const int language = m_languageCombo->currentIndex();
    m_languageCombo->clear();
    // The position in this list is the receiver's language value, so a name added or moved in the
    // middle would change what the entries after it select.
    const QString languages[] = {QStringLiteral("English"), QStringLiteral("中文(简体）"), QStringLiteral("Deutsch"),
                                 QStringLiteral("Español"), QStringLiteral("Français"), tr("devJapanese"),
                                 QStringLiteral("Italiano"), QStringLiteral("Português")};
    for (const QString& name : languages)
        m_languageCombo->addItem(name);
    m_languageCombo->setCurrentIndex(qMax(0, language));
    m_timeTitle->setText(tr("Device Time"));
    m_syncButton->setToolTip(tr("Synchronize"));
    m_versionTitle->setText(tr("Firmware Version"));
    // Skipped during construction, when the first reading is still to come. Later it brings the
    // sliders and the refilled low-cut box back to the receiver's values.
    if (m_loaded)
        ReadEqualiser(CheckedNoiseMode());
}
