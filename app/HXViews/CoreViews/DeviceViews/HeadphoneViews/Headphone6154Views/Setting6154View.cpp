/*
 * Lays out three cards of settings controls and translates between them and plain values. A user's
 * change leaves as a signal, while the setters put a given value into its control. The view makes
 * no device calls itself; the tracker is used just for the indicator rows' tooltips. Texts are
 * kept apart from construction, in RetranslateUi, so they can be set again on the same widgets.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/Setting6154View.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/ComboBoxSettingItem.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXListPanel.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <QHBoxLayout>
#include <QPixmap>

Setting6154View::Setting6154View(std::shared_ptr<IEventTrack> tracker, QWidget* parent)
    : HXWidgetBase(parent), m_tracker(std::move(tracker))
{
    setObjectName(QStringLiteral("Setting6154View"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 8, 0);
    auto* panel = new HXListPanel(this);
    panel->SetItemSpacing(8);
    layout->addWidget(panel);

    m_soundCard = new HXCardControl(panel);
    m_voicePrompts = new CheckBoxSettingItem(m_soundCard);
    m_voicePrompts->setObjectName(QStringLiteral("VoicePromptsRow"));
    m_voicePrompts->SetLineVisible(false);
    m_soundCard->AddWidget(m_voicePrompts);

    m_controlsCard = new HXCardControl(panel);
    m_autoShutdown = new ComboBoxSettingItem(m_controlsCard);
    m_autoShutdown->setObjectName(QStringLiteral("AutoShutdownRow"));
    // Items start with an empty text and carry their value as item data. RetranslateUi labels them
    // by position, so the order of kAutoPowerOffValues has to match its four labels: 30 minutes, 1
    // hour, 4 hours, 8 hours.
    for (int value : kAutoPowerOffValues)
        m_autoShutdown->AddItem(QString(), value);
    m_controlsCard->AddWidget(m_autoShutdown);

    m_lightsCard = new HXCardControl(panel);
    m_powerOnLight = IndicatorRow(m_lightsCard, "PowerIndicator@3x.png", 0);
    m_powerOnLight->setObjectName(QStringLiteral("PowerOnIndicatorRow"));
    m_muteLight = IndicatorRow(m_lightsCard, "MuteIndicator@3x.png", 1);
    m_muteLight->setObjectName(QStringLiteral("MuteIndicatorRow"));
    m_busyLight = IndicatorRow(m_lightsCard, "BusyIndicator@3x.png", 2);
    m_busyLight->setObjectName(QStringLiteral("BusyLightRow"));
    m_busyLight->SetLineVisible(false);

    panel->AddItem(m_soundCard);
    panel->AddItem(m_controlsCard);
    panel->AddItem(m_lightsCard);

    connect(m_voicePrompts, &CheckBoxSettingItem::Clicked, this, &Setting6154View::mutePromptChanged);
    connect(m_powerOnLight, &CheckBoxSettingItem::Clicked, this, &Setting6154View::powerOnFlashingLightChanged);
    connect(m_muteLight, &CheckBoxSettingItem::Clicked, this, &Setting6154View::muteIndicatorChanged);
    connect(m_busyLight, &CheckBoxSettingItem::Clicked, this, &Setting6154View::busyLightChanged);
    // The combo box reports a position, but listeners get the value stored there: choosing
    // position 2 emits the third entry of kAutoPowerOffValues. The connection is made after the
    // items are added, so filling the list emits nothing from here.
    connect(m_autoShutdown, &ComboBoxSettingItem::CurrentItemChanged, this,
            [this](int index) { emit autoPowerOffChanged(m_autoShutdown->ItemData(index).toInt()); });
    // Has to come after the widgets are built and the items added, since it uses every card and
    // row without a check and labels items 0 to 3.
    RetranslateUi();
}

// Builds a switch row whose tooltip shows a picture, and adds it to the card. The eventValue tells
// the rows apart in tracking: 0 for power-on, 1 for mute, 2 for busy.
CheckBoxSettingItem* Setting6154View::IndicatorRow(HXCardControl* card, const char* picture, int eventValue)
{
    auto* row = new CheckBoxSettingItem(card);
    row->SetIssueButtonVisible(true);
    row->SetIssueToolTipDirection(2);
    const QPixmap pixmap(QStringLiteral(":/Images/Images/Headphone/A6154/") + QLatin1String(picture));
    row->SetToolTipPixmap(pixmap, 230, 191);
    // eventValue is captured by copy because the tooltip opens long after this call has returned.
    // It is sent as text, so the mute row reports "1".
    connect(row, &SettingItemBase::toolTipShow, this, [this, eventValue] {
        if (m_tracker)
            m_tracker->Track(HXEventTrackType::EARPHONE_SETTING_LNDICATOR_LIGHT_ICO, 0, QString::number(eventValue));
    });
    card->AddWidget(row);
    return row;
}

void Setting6154View::RetranslateUi()
{
    m_soundCard->SetTitle(tr("Sound_6154"));
    m_voicePrompts->SetTitle(tr("Voice Prompts"));
    m_voicePrompts->SetDetail(tr("When turned on, you will hear voice prompts when you mute or unmute the mic."));
    m_controlsCard->SetTitle(tr("Controls"));
    m_autoShutdown->SetTitle(tr("Auto Shutdown"));
    // The number stays outside tr(), so just the unit is translated and "hours" serves both 4 and
    // 8.
    m_autoShutdown->SetItemText(0, QStringLiteral("30 ") + tr("minutes"));
    m_autoShutdown->SetItemText(1, QStringLiteral("1 ") + tr("hour"));
    m_autoShutdown->SetItemText(2, QStringLiteral("4 ") + tr("hours"));
    m_autoShutdown->SetItemText(3, QStringLiteral("8 ") + tr("hours"));
    m_lightsCard->SetTitle(tr("LED Indicators"));
    m_powerOnLight->SetTitle(tr("Power-On Indicator"));
    m_muteLight->SetTitle(tr("Mute Indicator"));
    m_muteLight->SetDetail(tr("Turns red when the microphone is muted."));
    m_busyLight->SetTitle(tr("Busy Light"));
    m_busyLight->SetDetail(tr("Turns red during calls."));
}

// The argument is not inverted: true checks the Voice Prompts row. The bool setters share one
// signature because the settings page's SendSwitch takes such a setter as a member pointer;
// changing one breaks that match.
void Setting6154View::setMutePrompt(bool on)
{
    m_voicePrompts->SetChecked(on);
}

// Finds the item by its stored value, not by position: the second entry of kAutoPowerOffValues
// selects index 1. A value that matches no item leaves the current selection as it was.
void Setting6154View::setAutoPowerOff(int value)
{
    for (int i = 0; i < m_autoShutdown->Count(); ++i)
        if (m_autoShutdown->ItemData(i).toInt() == value)
            m_autoShutdown->SetCurrentIndex(i);
}

void Setting6154View::setPowerOnFlashingLight(bool on)
{
    m_powerOnLight->SetChecked(on);
}

void Setting6154View::setMuteIndicator(bool on)
{
    m_muteLight->SetChecked(on);
}

void Setting6154View::setBusyLight(bool on)
{
    m_busyLight->SetChecked(on);
}
