/*
 * Keeps the camera's light state in member fields, draws the rows from them and sends the whole
 * state back after user actions. A read runs ReadBlock through the command queue; its callback
 * copies the result into the fields with TakeBlock and then refreshes the rows. User actions go
 * the other way: a row's signal runs an On... handler, which changes the fields, redraws the
 * buttons and calls WriteLightBlock. Changing a switch row from code can run its handler too, so
 * m_lightOn must already be right when SetChecked is called.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraLightPage.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXHelpTipDiolog.h"
#include "Controls/ToggleButtonGroupSettingItem.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char* const kAlwaysOnPicture = "://icon3/alwaysOn@3x.png";
const char* const kAutoPicture = "://icon3/autoAdj@3x.png";
// QT_TRANSLATE_NOOP only marks the text for extraction; tr() translates it at the point of use, so
// RetranslateUi can fetch it again in another language. The context string must stay equal to the
// class name, because that is where tr() looks.
const char* const kAlwaysOnText = QT_TRANSLATE_NOOP(
    "CameraLightPage",
    "After switching on, the light will not be switched off when the angle of the light panel is adjusted. You can "
    "always keep the light on.");
const char* const kAutoText = QT_TRANSLATE_NOOP(
    "CameraLightPage",
    "By recognizing the brightness of a person's face, the light brightness is automatically adjusted so that the "
    "video picture has a better performance.");

// Switch events carry the new state as text: "1" for on, "0" for off.
QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The labels at the two ends under a row of level buttons.
QWidget* EndLabels(QWidget* parent, QLabel*& left, const QString& leftText, const char* leftName, QLabel*& right,
                   const QString& rightText, const char* rightName)
{
    // Both labels are handed back through the references because the page restyles them and
    // replaces their text later. The stretch between them pushes them to the two ends of the row.
    auto* ends = new QWidget(parent);
    auto* row = new QHBoxLayout(ends);
    row->setContentsMargins(0, 0, 0, 0);
    left = new QLabel(leftText, ends);
    left->setObjectName(QString::fromLatin1(leftName));
    right = new QLabel(rightText, ends);
    right->setObjectName(QString::fromLatin1(rightName));
    row->addWidget(left);
    row->addStretch(1);
    row->addWidget(right);
    return ends;
}

} // namespace

CameraLightPage::CameraLightPage(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                 std::shared_ptr<DeviceCommandQueue> commands)
    : CameraPageView(std::move(device), parent, std::move(commands))
{
    // Level 0 maps to ColorTemLevel1.png and level 3 to ColorTemLevel4.png. The paths have to be
    // set before InitColorTemperatureItem makes its icons from them.
    for (int level = 0; level < 4; ++level)
        m_colorImages[level] = QStringLiteral(":/Images/Images/Camera/ColorTemLevel%1.png").arg(level + 1);
    m_maskedImage = QStringLiteral(":/Images/Images/Camera/ColorTemLevelMasked.png");
}

// Static, and returns the values in a struct, so the device read itself touches no page field; the
// callbacks pass the result to TakeBlock.
CameraLightPage::Block CameraLightPage::ReadBlock(CameraDevice& camera)
{
    Block block;
    block.ok = camera.getLight(block.on, block.automatic, block.colorLevel, block.brightness, block.angleSwitch);
    return block;
}

void CameraLightPage::TakeBlock(const Block& block)
{
    m_lightOn = block.on;
    m_autoAdjust = block.automatic;
    m_colorLevel = block.colorLevel;
    // While the light is on, the camera's levels 1 to 9 become button indexes 0 to 8: brightness 5
    // gives index 4, which lights buttons 0 to 4.
    m_brightnessIndex = block.on ? static_cast<uint16_t>(block.brightness - 1) : block.brightness;
    // The camera's flag has the opposite sense: angleSwitch false means always on. WriteLightBlock
    // inverts it again on the way out.
    m_alwaysOn = !block.angleSwitch;
}

void CameraLightPage::LoadDeviceValues()
{
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(this, &CameraLightPage::ReadBlock, [this](std::optional<Block> block) {
        // A failed read leaves the page as it stands (everything off on a new page).
        if (block && block->ok) {
            qDebug().noquote() << "CameraLightPage params: " << block->on << block->automatic << block->colorLevel
                               << block->brightness << block->angleSwitch;
            // Fields first, then the style property, then the rows: each later step reads what an
            // earlier one has set.
            TakeBlock(*block);
            SetLightStateProperty();
            ShowCheckedStates();
            RefreshLightUi();
        }
        // Also emitted after a failed read, so a listener learns that the load is over. Without a
        // device the method returns earlier and the signal is not sent.
        emit DeviceValuesShown();
    });
}

void CameraLightPage::ShowCheckedStates()
{
    // The two dependent switches show as checked only while the light is on. If the camera reports
    // automatic with the light off, the row stays unchecked although m_autoAdjust keeps the
    // reported value.
    const std::pair<CheckBoxSettingItem*, bool> rows[] = {
        {m_lightItem, m_lightOn},
        {m_alwaysOnItem, m_lightOn && m_alwaysOn},
        {m_autoItem, m_lightOn && m_autoAdjust},
    };
    for (const auto& [item, checked] : rows) {
        if (!item)
            continue;
        // Unblocked, a row that changes would run its On...Toggled handler and send the block just
        // read back to the camera.
        const QSignalBlocker blocker(item);
        item->SetChecked(checked);
    }
}

// Publishes the switch state as a dynamic property that style sheet rules can select on. Callers
// do this before RefreshLightUi, so that the widgets restyled there are matched against the new
// value.
void CameraLightPage::SetLightStateProperty()
{
    setProperty("LightState", m_lightOn ? "On" : "Off");
    Repolish(this);
}

// Qt does not re-evaluate the property selectors of a style sheet when a dynamic property changes;
// unpolishing and polishing the widget forces it. Null is accepted, so callers may pass labels
// that have not been built.
void CameraLightPage::Repolish(QWidget* widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void CameraLightPage::InitUi()
{
    InitLightProcWidget();
    InitResetWidget();
}

// Builds the rows from top to bottom, so the order of the calls is the order on the page. The
// panel and its layout come first because the Init...Item methods and AddSeparator put their
// widgets into them. Layout spacing is 0; the gaps come from the separators' margins.
void CameraLightPage::InitLightProcWidget()
{
    auto* panel = new HXWidgetBase;
    panel->setObjectName(QStringLiteral("LightProcWidget"));
    m_lightPanel = panel;
    m_panelLayout = new QVBoxLayout(m_lightPanel);
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panelLayout->setSpacing(0);
    InitLightItem();
    AddSeparator(16, 0);
    InitBrightnessItem();
    AddSeparator(16, 0);
    InitColorTemperatureItem();
    AddSeparator(16, 0);
    InitAlwaysOnItem();
    AddSeparator(16, 0);
    InitAutoAdjustItem();
    m_panelLayout->addSpacing(16);
    AddItem(m_lightPanel);
}

void CameraLightPage::AddSeparator(int top, int bottom)
{
    if (m_panelLayout)
        m_panelLayout->addWidget(MakeSeparatorLine(m_lightPanel, top, bottom), 0);
}

void CameraLightPage::InitLightItem()
{
    m_lightItem = new CheckBoxSettingItem(m_lightPanel);
    m_lightItem->setObjectName(QStringLiteral("LightWidget"));
    m_lightItem->SetLineVisible(false);
    m_lightItem->SetTitle(tr("Light"));
    m_lightItem->SetChecked(m_lightOn);
    m_panelLayout->addWidget(m_lightItem, 0);
}

// Builds nine buttons in level order: a button's position in m_brightnessButtons is the index that
// ShowBrightnessLevel compares with.
void CameraLightPage::InitBrightnessItem()
{
    m_brightnessItem = new ToggleButtonGroupSettingItem(m_lightPanel);
    m_brightnessItem->setObjectName(QStringLiteral("BrightnessWidget"));
    m_brightnessItem->SetTitle(tr("Brightness"));
    for (int b = 0; b < 9; ++b) {
        auto* button = new HXButton(m_brightnessItem);
        m_brightnessItem->AddButton(button, QStringLiteral("btnLightLevel%1").arg(b + 1));
        // The buttons form a filled bar, not a single mark: with index 3, buttons 0 to 3 are white
        // and the other five grey. With the light off or automatic on, all nine start grey.
        const bool lit = m_lightOn && !m_autoAdjust && b <= m_brightnessIndex;
        button->setProperty("BackgroundColor", lit ? "White" : "Grey");
        button->setFixedSize(40, 16);
        m_brightnessButtons.append(button);
    }
    m_brightnessItem->AddWidget(EndLabels(m_brightnessItem, m_labelDark, QStringLiteral("dark"), "LabelDark",
                                          m_labelBright, QStringLiteral("bright"), "LabelBright"));
    m_panelLayout->addWidget(m_brightnessItem, 0);
}

void CameraLightPage::InitColorTemperatureItem()
{
    m_colorItem = new ToggleButtonGroupSettingItem(m_lightPanel);
    m_colorItem->setObjectName(QStringLiteral("ColorTemperatureWidget"));
    m_colorItem->SetTitle(tr("Color Temperature"));
    // With the light off or automatic on, all four buttons get the masked picture and none is
    // marked. Otherwise one button is "Clicked": colour level 2 marks the third.
    const bool masked = !m_lightOn || m_autoAdjust;
    for (int i = 0; i < 4; ++i) {
        auto* button = new HXButton(m_colorItem);
        m_colorItem->AddButton(button, QStringLiteral("btnColorTempetureLevel"));
        button->setFixedSize(101, 14);
        button->setIconSize(QSize(93, 6));
        button->setIcon(QIcon(masked ? m_maskedImage : m_colorImages[i]));
        button->setProperty("btnState", (!masked && i == m_colorLevel) ? "Clicked" : "Normal");
        m_colorButtons.append(button);
    }
    m_colorItem->AddWidget(EndLabels(m_colorItem, m_labelCool, QStringLiteral("cool"), "LabelCool", m_labelWarm,
                                     QStringLiteral("warm"), "LabelWarm"));
    m_panelLayout->addWidget(m_colorItem, 0);
}

void CameraLightPage::InitAlwaysOnItem()
{
    m_alwaysOnItem = AddHelpedSwitch("AlwaysOnWidget", tr("Always On"), m_lightOn && m_alwaysOn, kAlwaysOnPicture,
                                     tr(kAlwaysOnText), m_alwaysOnHelp);
}

void CameraLightPage::InitAutoAdjustItem()
{
    m_autoItem = AddHelpedSwitch("AutoLightAdjustWidget", tr("Automatic light adjustment"), m_lightOn && m_autoAdjust,
                                 kAutoPicture, tr(kAutoText), m_autoHelp);
}

// Builds one switch row for the panel and stores its help dialog in the caller's pointer. The
// page's Toggled handlers are connected later, in InitConnections, so the initial SetChecked
// causes no device write.
CheckBoxSettingItem* CameraLightPage::AddHelpedSwitch(const char* objectName, const QString& title, bool checked,
                                                      const char* picture, const QString& text,
                                                      QPointer<HXHelpTipDiolog>& help)
{
    auto* item = new CheckBoxSettingItem(m_lightPanel);
    item->setObjectName(QString::fromLatin1(objectName));
    item->SetLineVisible(false);
    item->SetTitle(title);
    item->SetIssueButtonVisible(true);
    item->SetChecked(checked);
    // The dialog may be a child of the main window and be destroyed with it; the QPointer then
    // turns null, which RunHelpDialog and RetranslateUi check for.
    help = MakeHelpDialog(title, QString::fromLatin1(picture), text);
    m_panelLayout->addWidget(item, 0);
    return item;
}

void CameraLightPage::InitResetWidget()
{
    m_resetWidget = MakeResetRow(this, m_resetButton);
    // MakeResetRow sets no icon, so the first one is chosen here from the light state.
    RefreshResetButton();
    AddItem(m_resetWidget);
}

// Lights the buttons up to and including the given level, 0 to 8; level 2 whitens three of them.
// Level 9 is a special value that turns all of them grey, and anything higher is ignored.
// m_brightnessIndex is not touched, so the chosen level can be shown again after the row was
// greyed.
void CameraLightPage::ShowBrightnessLevel(int level)
{
    if (level > 9)
        return;
    for (int b = 0; b < m_brightnessButtons.size(); ++b) {
        const bool lit = level != 9 && b <= level;
        m_brightnessButtons.at(b)->setProperty("BackgroundColor", lit ? "White" : "Grey");
        Repolish(m_brightnessButtons.at(b));
    }
}

// Levels 0 to 3 mark one button as "Clicked" and give each button its own picture. Level 4 is a
// special value that masks them all, and anything higher is ignored. m_colorLevel is left alone,
// so the choice survives the masking.
void CameraLightPage::ShowColorTemperatureLevel(int level)
{
    if (level > 4)
        return;
    for (int i = 0; i < m_colorButtons.size(); ++i) {
        HXButton* button = m_colorButtons.at(i);
        if (level == 4) {
            button->setProperty("btnState", "Normal");
            button->setIcon(QIcon(m_maskedImage));
        } else {
            button->setProperty("btnState", i == level ? "Clicked" : "Normal");
            button->setIcon(QIcon(m_colorImages[i]));
        }
        Repolish(button);
    }
}

void CameraLightPage::RefreshResetButton()
{
    if (!m_resetButton)
        return;
    m_resetButton->setIcon(QIcon(m_lightOn ? QStringLiteral(":/Images/Images/Camera/resetOpen@3x.png")
                                           : QStringLiteral(":/Images/Images/Camera/resetClose@3x.png")));
    Repolish(m_resetButton);
}

// Besides the colour row, this restyles the end labels of both level rows, dark and bright
// included, since they are plain labels that need their own repolish.
void CameraLightPage::RefreshColorTemperatureStyle()
{
    if (m_colorItem)
        m_colorItem->RefreshStyle();
    for (QLabel* label : {m_labelCool, m_labelDark, m_labelBright, m_labelWarm})
        Repolish(label);
}

// Redraws the page from the fields without changing them or the rows' checked states. Callers that
// changed the light state must have updated m_lightOn and the LightState property before.
void CameraLightPage::RefreshLightUi()
{
    // The list type is spelled out because the rows are of two different classes, from which no
    // common pointer type could be deduced.
    for (SettingItemBase* item : std::initializer_list<SettingItemBase*>{m_alwaysOnItem, m_autoItem, m_lightItem,
                                                                          m_brightnessItem})
        if (item)
            item->RefreshStyle();
    RefreshColorTemperatureStyle();
    RefreshResetButton();
    if (m_lightOn) {
        ShowBrightnessLevel(m_brightnessIndex);
        ShowColorTemperatureLevel(m_colorLevel);
    } else {
        // 9 and 4 are the special values for "no level": all brightness buttons grey and all
        // colour buttons masked.
        ShowBrightnessLevel(9);
        ShowColorTemperatureLevel(4);
    }
}

// Has to run after InitUi, because a row that does not exist yet is skipped and stays unconnected.
// It should run once per page: a second run would connect the signals again and double the writes
// and events.
void CameraLightPage::InitConnections()
{
    if (m_lightItem)
        connect(m_lightItem, &CheckBoxSettingItem::Toggled, this, &CameraLightPage::OnLightToggled);
    if (m_alwaysOnItem) {
        connect(m_alwaysOnItem, &CheckBoxSettingItem::Toggled, this, &CameraLightPage::OnAlwaysOnToggled);
        connect(m_alwaysOnItem, &CheckBoxSettingItem::TipBtnClicked, this, [this] {
            Track(HXEventTrackType::CAM_LIGHT_ALWAYS_ON_HELP_CLICK);
            RunHelpDialog(m_alwaysOnHelp);
        });
    }
    if (m_autoItem) {
        connect(m_autoItem, &CheckBoxSettingItem::Toggled, this, &CameraLightPage::OnAutoAdjustToggled);
        connect(m_autoItem, &CheckBoxSettingItem::TipBtnClicked, this, [this] {
            Track(HXEventTrackType::CAM_LIGHT_AUTOLIGHT_HELP_CLICK);
            RunHelpDialog(m_autoHelp);
        });
    }
    // The signal's bool is dropped; the level handlers take the id as a zero-based level.
    if (m_brightnessItem)
        connect(m_brightnessItem, &ToggleButtonGroupSettingItem::ButtonClicked, this,
                [this](int id, bool) { OnBrightnessLevelClicked(id); });
    if (m_colorItem)
        connect(m_colorItem, &ToggleButtonGroupSettingItem::ButtonClicked, this,
                [this](int id, bool) { OnColorTemperatureClicked(id); });
    if (m_resetButton)
        connect(m_resetButton, &QPushButton::clicked, this, &CameraLightPage::OnReset);
}

// Sends the current fields to the camera as one block and reports the usage event. The result of
// the write is ignored, so the page goes on showing the user's choice if the camera refuses it.
void CameraLightPage::WriteLightBlock(int eventId, const QString& value)
{
    if (m_device) {
        // The copies fix the state as it is now. Naming the fields inside the lambda would capture
        // the page pointer instead and read whatever they hold when the queue runs the call.
        const bool on = m_lightOn;
        const bool automatic = m_autoAdjust;
        const uint16_t colorLevel = m_colorLevel;
        // Button indexes 0 to 8 go out as levels 1 to 9: index 4 is written as 5.
        const uint16_t brightness = static_cast<uint16_t>(m_brightnessIndex + 1);
        const bool angleSwitch = !m_alwaysOn;
        // Every write is kept: each carries the whole block the user saw at that moment.
        m_commands->Call<CameraDevice>(
            this,
            [=](CameraDevice& camera) { return camera.setLight(on, automatic, colorLevel, brightness, angleSwitch); },
            [](std::optional<bool>) {});
    }
    // Reported even when there is no device to write to.
    Track(eventId, value);
}

void CameraLightPage::OnLightToggled(bool checked)
{
    if (checked) {
        m_lightOn = true;
    } else {
        // The fields are cleared before the rows are unchecked. The nested Toggled handlers then
        // find m_lightOn false and return before their own write, so switching off sends a single
        // block. Brightness and colour level keep their values for the next time the light is on.
        m_lightOn = false;
        m_alwaysOn = false;
        m_autoAdjust = false;
        for (CheckBoxSettingItem* item : {m_alwaysOnItem, m_autoItem})
            if (item)
                item->SetChecked(false);
    }
    SetLightStateProperty();
    RefreshLightUi();
    WriteLightBlock(HXEventTrackType::CAM_LIGHT_SWITCH, Flag(checked));
}

void CameraLightPage::OnAlwaysOnToggled(bool checked)
{
    if (!m_lightOn) {
        // Undoes a click made while the light is off. Unchecking may enter this handler again, but
        // by then the row is unchecked and it simply returns; nothing is written or reported.
        if (m_alwaysOnItem && m_alwaysOnItem->IsChecked())
            m_alwaysOnItem->SetChecked(false);
        return;
    }
    m_alwaysOn = checked;
    if (checked && m_autoAdjust) {
        // Leaving automatic mode makes the levels the user's choice again, so the stored ones are
        // shown.
        ShowBrightnessLevel(m_brightnessIndex);
        ShowColorTemperatureLevel(m_colorLevel);
        m_autoAdjust = false;
    }
    // If the automatic row was checked, this runs OnAutoAdjustToggled(false), which writes a block
    // of its own. Both fields are already final here, so that write and the one below carry the
    // same state.
    if (checked && m_autoItem)
        m_autoItem->SetChecked(false);
    WriteLightBlock(HXEventTrackType::CAM_LIGHT_ALWAYS_ON_SWITCH, Flag(checked));
}

void CameraLightPage::OnAutoAdjustToggled(bool checked)
{
    if (!m_lightOn) {
        if (m_autoItem && m_autoItem->IsChecked())
            m_autoItem->SetChecked(false);
        return;
    }
    m_autoAdjust = checked;
    if (checked) {
        // If the row was checked, this runs OnAlwaysOnToggled(false), which clears m_alwaysOn and
        // writes once itself. Called with false, that handler leaves the automatic row alone, so
        // the two do not keep triggering each other. The assignment below covers a row that is
        // missing or already unchecked.
        if (m_alwaysOnItem)
            m_alwaysOnItem->SetChecked(false);
        m_alwaysOn = false;
        // Only the display is cleared; the stored index and colour level stay and are shown again
        // when automatic is switched off.
        ShowBrightnessLevel(9);
        ShowColorTemperatureLevel(4);
    } else {
        ShowBrightnessLevel(m_brightnessIndex);
        ShowColorTemperatureLevel(m_colorLevel);
    }
    WriteLightBlock(HXEventTrackType::CAM_LIGHT_AUTOLIGHT_SWITCH, Flag(checked));
}

void CameraLightPage::OnBrightnessLevelClicked(int id)
{
    if (!m_lightOn || m_autoAdjust)
        return;
    m_brightnessIndex = static_cast<uint16_t>(id);
    ShowBrightnessLevel(id);
    // The event reports the level counted from 1, as the camera gets it: a click on the fifth
    // button stores index 4 and reports "5".
    WriteLightBlock(HXEventTrackType::CAM_LIGHT_LIGHT_CONFIG, QString::number(id + 1));
}

void CameraLightPage::OnColorTemperatureClicked(int id)
{
    if (!m_lightOn || m_autoAdjust)
        return;
    m_colorLevel = static_cast<uint16_t>(id);
    ShowColorTemperatureLevel(id);
    // Unlike brightness, the colour level is both written and reported from 0: the third button
    // gives 2.
    WriteLightBlock(HXEventTrackType::CAM_LIGHT_WARM_CONFIG, QString::number(id));
}

void CameraLightPage::OnReset()
{
    if (!m_lightOn)
        return;
    // The rows are bound through Toggled: a row this changes runs its own handler as well.
    m_lightOn = true;
    SetLightStateProperty();
    if (m_lightItem)
        m_lightItem->SetChecked(true);
    // If the always-on row is checked, its handler writes a block that still holds the old levels.
    // That is harmless to the outcome because the complete reset block is queued after it, at the
    // end.
    m_alwaysOn = false;
    if (m_alwaysOnItem)
        m_alwaysOnItem->SetChecked(false);
    m_colorLevel = 0;
    m_brightnessIndex = 0;
    m_autoAdjust = false;
    // Levels and flags are already reset here, so if OnAutoAdjustToggled(false) runs, it redraws
    // and writes the reset values, not the old ones.
    if (m_autoItem)
        m_autoItem->SetChecked(false);
    RefreshLightUi();
    // The final block is light on, automatic off, colour level 0, brightness level 1 and angle
    // switch on. It must stay the last step, after the writes of the nested handlers.
    WriteLightBlock(HXEventTrackType::CAM_LIGHT_RESET_CLICK, QString());
}

void CameraLightPage::showEvent(QShowEvent* event)
{
    if (m_device) {
        m_commands->Call<CameraDevice>(this, &CameraLightPage::ReadBlock, [this](std::optional<Block> block) {
            // A refused read changes nothing and writes nothing.
            if (block && block->ok && block->on != m_lightOn) {
                // The fields have to be taken before any row is checked: with m_lightOn still
                // false, the always-on and automatic handlers would uncheck their rows again and
                // return.
                TakeBlock(*block);
                qDebug().noquote() << "CameraLightPage params: " << m_lightOn << m_autoAdjust << m_colorLevel
                                   << m_brightnessIndex << m_alwaysOn;
                SetLightStateProperty();
                // Each row whose state changes runs its handler, device write included.
                if (m_lightOn && m_autoAdjust && m_autoItem)
                    m_autoItem->SetChecked(true);
                if (m_lightOn && m_lightItem)
                    m_lightItem->SetChecked(true);
                if (m_lightOn && m_alwaysOn && m_alwaysOnItem)
                    m_alwaysOnItem->SetChecked(true);
                // Redraws from the fields as they stand after whichever handlers have run.
                RefreshLightUi();
            }
            emit ShowReadDone();
        });
    }
    CameraPageView::showEvent(event);
}

// Sets the texts again in the current language. The titles repeat those in the Init... methods, so
// a changed title must be changed in both places. The end labels are built with untranslated text
// and get their translation here.
void CameraLightPage::RetranslateUi()
{
    if (m_lightItem)
        m_lightItem->SetTitle(tr("Light"));
    if (m_alwaysOnItem)
        m_alwaysOnItem->SetTitle(tr("Always On"));
    if (m_brightnessItem)
        m_brightnessItem->SetTitle(tr("Brightness"));
    if (m_colorItem)
        m_colorItem->SetTitle(tr("Color Temperature"));
    if (m_autoItem)
        m_autoItem->SetTitle(tr("Automatic light adjustment"));
    if (m_labelDark)
        m_labelDark->setText(tr("dark"));
    if (m_labelBright)
        m_labelBright->setText(tr("bright"));
    if (m_labelCool)
        m_labelCool->setText(tr("Cool"));
    if (m_labelWarm)
        m_labelWarm->setText(tr("Warm"));
    if (m_resetButton)
        m_resetButton->setText(tr("Reset"));
    if (m_alwaysOnHelp)
        m_alwaysOnHelp->SetPage(0, tr("Always On"), QString::fromLatin1(kAlwaysOnPicture), tr(kAlwaysOnText));
    if (m_autoHelp)
        m_autoHelp->SetPage(0, tr("Automatic light adjustment"), QString::fromLatin1(kAutoPicture), tr(kAutoText));
}
