/*
 * Builds the switches and the wearing-sensitivity choice in three cards and ties them to one
 * headset record, m_info. Data comes in through SetHeadphoneInfo, which copies the record and has
 * ApplyInfo set every row from it, or through the single setters, which touch one row. The user's
 * clicks go out as this class's signals, and no device is called here. UpdateVisibility decides
 * whether the wearing row shows and which separator lines are drawn; it runs again whenever the
 * record, the model's support or the smart-mute row's visibility changes.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/HeadphoneSettingView.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/ToggleButtonGroupSettingItem.h"

#include <QPixmap>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Shared by the wearing row and the two light rows, so that their help opens on the same side.
constexpr int kToolTipAbove = 2;

} // namespace

HeadphoneSettingView::HeadphoneSettingView(QWidget* parent) : BlockWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    m_info.EqIndex = 0;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 0, 0);
    m_list = new HXListPanel(this);
    m_list->SetContentsMargins(0, 0, 6, 0);
    m_list->SetItemMargins(0, 0, 4, 32);
    m_list->SetItemSpacing(8);
    layout->addWidget(m_list);

    m_smartControlCard = new HXCardControl(this);
    m_smartControlCard->setObjectName(QStringLiteral("SmartControlCard"));
    m_soundCard = new HXCardControl(this);
    m_soundCard->setObjectName(QStringLiteral("SoundCard"));
    m_lightsCard = new HXCardControl(this);
    m_lightsCard->setObjectName(QStringLiteral("IndicatorLightsCard"));

    // Rows appear in a card in the order they are added. UpdateVisibility relies on auto pause,
    // smart mute and wearing sensitivity being the last three of this card, in that order.
    m_autoCall = AddSwitch(m_smartControlCard, "AutoCallRow", &HeadphoneSettingView::AutophonecallpickupChanged);
    m_autoPlay = AddSwitch(m_smartControlCard, "AutoPlayRow", &HeadphoneSettingView::AutoaudioplayChanged);
    m_autoPause = AddSwitch(m_smartControlCard, "AutoPauseRow", &HeadphoneSettingView::AutoaudiopauseChanged);
    m_smartMute = AddSwitch(m_smartControlCard, "SmartMuteRow", &HeadphoneSettingView::SmartMuteChanged);

    m_wearing = new ToggleButtonGroupSettingItem(m_smartControlCard);
    m_wearing->setObjectName(QStringLiteral("WearingSensitivityRow"));
    // The order of the AddButton calls fixes the indexes: 0 is Normal and 1 is Increased. The same
    // numbers are used for the button texts, the record's value and WearingSensitivityChanged. The
    // texts start empty and are filled by RetranslateUi.
    auto* normal = new HXButton(m_wearing);
    normal->setCheckable(true);
    m_wearing->AddButton(normal, QString());
    auto* increased = new HXIconButton(true, 2, m_wearing);
    increased->setCheckable(true);
    increased->SetIcon(QStringLiteral(":/Images/Images/Dongle6150/icons/beta.svg"));
    increased->SetIconMargins(0, 0, 0, 10);
    m_wearing->AddButton(increased, QString());
    m_wearing->SetIssueButtonVisible(true);
    m_wearing->SetIssueToolTipDirection(kToolTipAbove);
    // Starts hidden; the ApplyInfo call at the end of the constructor decides through
    // UpdateVisibility whether it may show.
    m_wearing->hide();
    m_smartControlCard->AddWidget(m_wearing);

    m_sidetone = AddSwitch(m_soundCard, "SidetoneRow", &HeadphoneSettingView::SidetoneChanged);
    m_promptVoice = AddSwitch(m_soundCard, "PromptVoiceRow", &HeadphoneSettingView::PromptVoiceChanged);
    m_muteIndicator = AddSwitch(m_lightsCard, "MuteIndicatorRow", &HeadphoneSettingView::MuteindicatorChanged);
    m_busyLight = AddSwitch(m_lightsCard, "BusyLightRow", &HeadphoneSettingView::BusylightChanged);

    // These two are the fixed last rows of their cards, so their lines go once and for all. In the
    // smart-control card the last row varies, which is why UpdateVisibility handles that one.
    m_promptVoice->SetLineVisible(false);
    m_busyLight->SetLineVisible(false);
    // Both light rows get the same help button and differ only in the picture shown, so a further
    // light needs just one more entry.
    const struct {
        CheckBoxSettingItem* row;
        const char* picture;
    } lights[] = {{m_muteIndicator, ":/Images/Images/Dongle6150/Guide/MuteLight@3x.png"},
                  {m_busyLight, ":/Images/Images/Dongle6150/Guide/BusyLight@3x.png"}};
    for (const auto& light : lights) {
        light.row->SetIssueButtonVisible(true);
        light.row->SetIssueToolTipDirection(kToolTipAbove);
        light.row->SetToolTipPixmap(QPixmap(QLatin1String(light.picture)), 230, 191);
    }

    m_list->AddItem(m_smartControlCard);
    m_list->AddItem(m_soundCard);
    m_list->AddItem(m_lightsCard);

    // Only a button that ends up checked is announced, and its index is the value to send:
    // choosing Increased emits 1.
    connect(m_wearing, &ToggleButtonGroupSettingItem::ButtonClicked, this, [this](int index, bool checked) {
        if (checked)
            emit WearingSensitivityChanged(static_cast<uchar>(index));
    });
    connect(m_smartMute, &CheckBoxSettingItem::Toggled, this, [this](bool) { UpdateVisibility(); });

    // Both calls use the row pointers without checking them, so they must stay after the last row
    // has been created.
    RetranslateUi();
    ApplyInfo();
}

// Connects the row's Clicked straight to the given signal of this class, with no slot between
// them. Clicked is used rather than Toggled because the signals stand for changes made by the
// user, which the owner then sends to the headset.
CheckBoxSettingItem* HeadphoneSettingView::AddSwitch(HXCardControl* card, const char* objectName,
                                                     void (HeadphoneSettingView::*signal)(bool))
{
    auto* row = new CheckBoxSettingItem(card);
    row->setObjectName(QLatin1String(objectName));
    card->AddWidget(row);
    connect(row, &CheckBoxSettingItem::Clicked, this, signal);
    return row;
}

// Called once by the constructor and again for a language change. It sets texts only, so switch
// states and visibility stay as they are.
void HeadphoneSettingView::RetranslateUi()
{
    m_smartControlCard->SetTitle(tr("SMART CONTROL"));
    m_soundCard->SetTitle(tr("SOUND1"));
    m_lightsCard->SetTitle(tr("INDICATOR LIGHTS"));
    m_autoCall->SetTitle(tr("Auto phone call pick up"));
    m_autoCall->SetDetail(tr("When enabled, phone will be automatically pickup if you take off your headsets"));
    m_autoPlay->SetTitle(tr("Auto audio control play"));
    m_autoPlay->SetDetail(tr("When enabled, music will be automatically play if you put on your headsets"));
    m_autoPause->SetTitle(tr("Auto audio control pause"));
    m_autoPause->SetDetail(tr("When enabled, music will be automatically paused if you take off your headsets"));
    m_smartMute->SetTitle(tr("Smart Mute"));
    m_smartMute->SetDetail(tr("When enabled, the mic will be automatically muted when lift up earpiece with mic "
                              "boom or take off headsets"));
    m_wearing->SetTitle(tr("Wearing Sensitivity"));
    m_wearing->SetDetail(QString());
    // The indexes follow the order in which the constructor added the buttons.
    m_wearing->SetButtonText(0, tr("Normal"));
    m_wearing->SetButtonText(1, tr("Increased"));
    // The help text is joined from three separately translated strings, with a blank line after
    // the first. Changing one of them leaves the translations of the other two valid.
    m_wearing->SetIssueToolTip(tr("Wearing sensitivity depends on the pressure between the earcups and your ears. We "
                                  "recommend using the Normal setting.") +
                                   QStringLiteral("\n\n") +
                                   tr("An appropriate wearing sensitivity can improve your experience with Smart "
                                      "Control.") +
                                   tr("For example, if the microphone mutes for no reason during a call, Increased "
                                      "mode may help Smart Mute adapt to the situation better."),
                               232, true);
    m_sidetone->SetTitle(tr("Sidetone"));
    m_sidetone->SetDetail(
        tr("When enabled, the headsets will automatically enter sidetone mode when you make phone call"));
    m_promptVoice->SetTitle(tr("Prompt Voice"));
    m_promptVoice->SetDetail(QString());
    m_muteIndicator->SetTitle(tr("Mute indicator"));
    m_muteIndicator->SetDetail(
        tr("When enabled, the mute light on the mic boom will light up whenever your mic is muted"));
    m_busyLight->SetTitle(tr("Busy light"));
    m_busyLight->SetDetail(tr("When enabled, the mic boom busy light will turn red when you are on a call. The light "
                              "will turn blue when you are charging your headset or listening to music."));
}

// These setters change only the switch on screen. m_info keeps the last full record, so
// HeadphoneInfo() does not reflect them, and a later ApplyInfo shows the record's values again.
void HeadphoneSettingView::SetPromptVoice(bool on) { m_promptVoice->SetChecked(on); }
void HeadphoneSettingView::SetMuteindicator(bool on) { m_muteIndicator->SetChecked(on); }
void HeadphoneSettingView::SetBusylight(bool on) { m_busyLight->SetChecked(on); }
void HeadphoneSettingView::SetSmartMute(bool on) { m_smartMute->SetChecked(on); }
void HeadphoneSettingView::SetAutophonecallpickup(bool on) { m_autoCall->SetChecked(on); }
void HeadphoneSettingView::SetAutoaudiopause(bool on) { m_autoPause->SetChecked(on); }
void HeadphoneSettingView::SetAutoaudioplay(bool on) { m_autoPlay->SetChecked(on); }
void HeadphoneSettingView::SetSidetone(bool on) { m_sidetone->SetChecked(on); }

void HeadphoneSettingView::SetWearingSensitivity(uchar value)
{
    // The row has just two buttons, so a value outside their indexes falls back to Normal: 1 stays
    // 1, while 2 or 7 becomes 0.
    m_wearing->SetChecked(value >= 2 ? 0 : value, true);
}

void HeadphoneSettingView::SetHeadphoneInfo(const BtDevice6150Info& info)
{
    // ApplyInfo may correct the stored copy, so HeadphoneInfo() can differ from what was passed
    // in: a wearing sensitivity of 5 reads back as 0.
    m_info = info;
    ApplyInfo();
}

void HeadphoneSettingView::SetSmartMuteVisible(bool visible)
{
    // The wish is kept in a flag because a widget's isVisible() is also false while its page is
    // hidden, which would give UpdateVisibility the wrong answer.
    m_smartMuteVisible = visible;
    m_smartMute->setVisible(visible);
    UpdateVisibility();
}

void HeadphoneSettingView::SetWearingSensitivitySupported(bool supported)
{
    // This is only one of two conditions; with support switched on, the row still waits for a
    // firmware version that allows it.
    m_wearingSupported = supported;
    UpdateVisibility();
}

bool HeadphoneSettingView::VersionSupportsWearing(const std::string& firmwareVersion)
{
    // "2.10" passes and "1.9" does not. Splitting keeps empty parts, so an empty text gives one
    // part and "2.1.0" gives three, and both are refused.
    const QStringList parts = QString::fromStdString(firmwareVersion).split(QLatin1Char('.'));
    if (parts.size() != 2)
        return false;
    bool isNumber = false;
    const int major = parts.at(0).toInt(&isNumber, 10);
    // The flag refuses a major part that is not a number, such as "v2". The minor part is never
    // parsed, so its content has no influence.
    return isNumber && major > 1;
}

void HeadphoneSettingView::ApplyInfo()
{
    // Nonzero means on for every switch, including the fields whose names end in Mute: a nonzero
    // PromptVoiceMute shows Prompt Voice as switched on.
    m_autoCall->SetChecked(m_info.Autophonecallpickup != 0);
    m_autoPlay->SetChecked(m_info.AutoMusicPlayMute != 0);
    m_autoPause->SetChecked(m_info.AutoaudioPause != 0);
    m_smartMute->SetChecked(m_info.SmartMute != 0);
    m_sidetone->SetChecked(m_info.Sidetone != 0);
    m_promptVoice->SetChecked(m_info.PromptVoiceMute != 0);
    m_muteIndicator->SetChecked(m_info.MuteindicatorMute != 0);
    m_busyLight->SetChecked(m_info.BusyShowLedMute != 0);
    // The correction is written into the record itself, so the shown button and HeadphoneInfo()
    // agree.
    if (m_info.WearingSensitivity >= 2)
        m_info.WearingSensitivity = 0;
    m_wearing->SetChecked(m_info.WearingSensitivity, true);
    // A new record can bring another firmware version, and with it a different answer for the
    // wearing row.
    UpdateVisibility();
}

void HeadphoneSettingView::UpdateVisibility()
{
    // Both must hold: a supporting model with "2.3" shows the row, the same model with "1.8" hides
    // it.
    const bool wearing = m_wearingSupported && VersionSupportsWearing(m_info.FirmwareVersion);
    m_wearing->setVisible(wearing);
    // The line under the last visible row of the card is hidden.
    if (m_smartMuteVisible) {
        // Smart mute follows auto pause here, so auto pause keeps its line, and smart mute has one
        // only if the wearing row comes after it.
        m_autoPause->SetLineVisible(true);
        m_smartMute->SetLineVisible(wearing);
    } else {
        // With smart mute hidden, auto pause is either followed by the wearing row or is itself
        // the last row, so its line depends on the wearing row alone.
        m_autoPause->SetLineVisible(wearing);
    }
}
