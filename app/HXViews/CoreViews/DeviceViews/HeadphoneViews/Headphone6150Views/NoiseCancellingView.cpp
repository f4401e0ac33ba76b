/*
 * Builds the noise-cancelling tab and turns its two controls, the exclusive mode buttons and the
 * low/high switch, into a single number and back. A click travels from the button group or the
 * switch into ANCModeChecked or ANCSunModeChecked, which emit ANCValueChanged and report a usage
 * event. A value coming the other way enters through SetANCValue, which sets the same controls
 * with m_updating raised so that those handlers announce nothing. m_levels supplies the level to
 * select when the user changes mode.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/NoiseCancellingView.h"

#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXToggleButton.h"
#include "Controls/HXToolButton.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kLevelGapPx = 8;
constexpr int kLevelSwitchMinPx = 200;
} // namespace

NoiseCancellingView::NoiseCancellingView(QWidget* parent, std::shared_ptr<IEventTrack> tracker)
    : HXWidgetBase(parent), m_tracker(std::move(tracker))
{
    setAttribute(Qt::WA_StyledBackground, true);
    m_levels = {{NoiseCancellingMode, 0}, {TransparencyMode, 0}, {NormalMode, 0}};

    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("ContentPlaceholder"));
    placeholder->setAttribute(Qt::WA_StyledBackground, true);
    // 191 high, or as high as the modes, a gap and the level switch need.
    placeholder->setMinimumHeight(191);
    placeholder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(placeholder);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(0);

    m_title = new QLabel(placeholder);
    m_title->setObjectName(QStringLiteral("Title4"));
    column->addWidget(m_title);
    column->addSpacing(16);

    auto* modes = new QHBoxLayout;
    modes->setContentsMargins(0, 0, 0, 0);
    modes->setSpacing(8);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // The table holds the addresses of the member pointers, so one loop can create the three
    // buttons alike and still fill m_noiseCancelling, m_transparency and m_normal.
    const struct {
        HXToolButton** button;
        const char* name;
        int mode;
    } rows[] = {{&m_noiseCancelling, "NoiseCancelling", NoiseCancellingMode},
                {&m_transparency, "Transparency", TransparencyMode},
                {&m_normal, "Normal", NormalMode}};
    for (const auto& row : rows) {
        auto* button = new HXToolButton(Qt::AlignHCenter | Qt::AlignVCenter, placeholder);
        button->setObjectName(QLatin1String(row.name));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->InnerButton()->setCursor(Qt::PointingHandCursor);
        // The group works on the inner button, and the id is the mode number itself, so
        // checkedId() can be combined with a level without a lookup: 32 | 1 gives 33.
        m_group->addButton(button->InnerButton(), row.mode);
        modes->addWidget(button);
        *row.button = button;
    }
    column->addLayout(modes);
    // Takes up spare height, which keeps the level switch, or the hint shown in its place in
    // normal mode, at the bottom of the panel.
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addSpacing(kLevelGapPx);

    auto* levelRow = new QHBoxLayout;
    levelRow->setContentsMargins(0, 0, 0, 0);
    levelRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_levelSwitch = new HXToggleButton(placeholder);
    m_levelSwitch->setObjectName(QStringLiteral("NoiseLevelSwitch"));
    m_levelSwitch->setFixedHeight(32);
    m_levelSwitch->setMinimumWidth(kLevelSwitchMinPx);
    m_levelSwitch->SetIcon(0, QStringLiteral(":/Images/Images/Dongle6150/icons/low.svg"));
    m_levelSwitch->SetIcon(1, QStringLiteral(":/Images/Images/Dongle6150/icons/high.svg"));
    levelRow->addWidget(m_levelSwitch);
    levelRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(levelRow);

    m_hint = new QLabel(placeholder);
    m_hint->setObjectName(QStringLiteral("NormalTootip"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->hide();
    column->addWidget(m_hint);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(placeholder);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_group, &QButtonGroup::idToggled, this, &NoiseCancellingView::ANCModeChecked);
    connect(m_levelSwitch, &HXToggleButton::buttonClicked, this, &NoiseCancellingView::ANCSunModeChecked);
    // Has to follow the creation of the labels, buttons and switch, since it writes to them and
    // measures the switch.
    RetranslateUi();
}

void NoiseCancellingView::RetranslateUi()
{
    m_title->setText(tr("Noise Cancelling Modes"));
    m_levelSwitch->SetText(0, tr("Low"));
    m_levelSwitch->SetText(1, tr("High"));
    // Measured after both texts are set, since a new language can change the width they need.
    FitLevelSwitch();
    m_noiseCancelling->SetText(tr("Noise Cancelling"));
    m_transparency->SetText(tr("Transparency"));
    m_normal->SetText(tr("Normal"));
    m_hint->setText(tr("Low power consumption state"));
}

void NoiseCancellingView::showEvent(QShowEvent* event)
{
    HXWidgetBase::showEvent(event);
    FitLevelSwitch(); // in the window's fonts
}

// Takes the larger of the two buttons' needs and doubles it, with kLevelSwitchMinPx as the floor.
// Halves needing 70 and 90 give 180, so 200 is used; 90 and 120 give 240.
void NoiseCancellingView::FitLevelSwitch()
{
    int half = 0;
    for (int index = 0; index < 2; ++index) {
        HXIconButton* button = m_levelSwitch->Button(index);
        // Size hints depend on the fonts of the style sheet, which polishing applies, so the parts
        // and then the button are polished before being measured.
        for (QWidget* part : button->findChildren<QWidget*>())
            part->ensurePolished();
        button->ensurePolished();
        if (QLayout* layout = button->layout()) {
            // Drops the sizes the layout cached before the polishing or the text change.
            layout->invalidate();
            half = qMax(half, layout->minimumSize().width());
        }
        half = qMax(half, button->sizeHint().width());
    }
    m_levelSwitch->setMinimumWidth(qMax(kLevelSwitchMinPx, 2 * half));
}

HXToolButton* NoiseCancellingView::ModeButton(int mode) const
{
    switch (mode) {
    case NoiseCancellingMode:
        return m_noiseCancelling;
    case TransparencyMode:
        return m_transparency;
    case NormalMode:
        return m_normal;
    default:
        return nullptr;
    }
}

int NoiseCancellingView::CheckedMode() const
{
    return m_group->checkedId();
}

void NoiseCancellingView::SetANCValue(int value)
{
    // Raised while the controls are set, because their signals run the handlers at once; without
    // it a reported value would go back out as a user's choice.
    m_updating = true;
    // The low four bits carry the level and the next four the mode: 33 gives level 1 and mode 32.
    // A low part other than 1 counts as low.
    const int level = (value & 0x0F) == 1 ? 1 : 0;
    m_levelSwitch->SetChecked(level, true);
    const int mode = value & 0xF0;
    if (HXToolButton* button = ModeButton(mode)) {
        button->SetChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        // A mode the page has no button for: none is checked.
        m_group->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted around this call.
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
    // Set here as well as in ANCModeChecked, which does not run when the reported mode is already
    // checked.
    m_levelSwitch->setVisible(mode != NormalMode);
    m_levels[NoiseCancellingMode] = level;
    m_updating = false;
}

void NoiseCancellingView::SetANCConfig(int flags)
{
    m_levels[TransparencyMode] = flags & 0x01 ? 1 : 0;
    m_levels[NoiseCancellingMode] = flags & 0x02 ? 1 : 0;
}

void NoiseCancellingView::ShowNoiseCancellingMode(bool visible)
{
    m_noiseCancelling->setVisible(visible);
}

// A mode change toggles two buttons, the old one off and the new one on, and the one turned on is
// what counts. Visibility is updated even under m_updating, since a reported mode needs it too.
void NoiseCancellingView::ANCModeChecked(int mode, bool checked)
{
    if (checked) {
        m_levelSwitch->setVisible(mode != NormalMode);
        m_hint->setVisible(mode == NormalMode);
    }
    if (m_updating || !checked)
        return;
    // The stored level is selected before the value is built. With 1 stored for transparency,
    // choosing that mode announces 32 | 1 = 33; a mode without an entry gets 0.
    m_levelSwitch->SetChecked(m_levels.value(mode), true);
    const int level = m_levelSwitch->CheckedId();
    if (level >= 0)
        emit ANCValueChanged(mode | level);
    const char* value = mode == NoiseCancellingMode ? "anc" : mode == TransparencyMode ? "trans" : "normal";
    Track(HXEventTrackType::EARPHONE_ANC_AMBIENT_CLICK, QLatin1String(value));
}

void NoiseCancellingView::ANCSunModeChecked(int level, bool checked)
{
    if (m_updating || !checked || level < 0)
        return;
    const int mode = m_group->checkedId();
    // With no mode checked the id is -1, which cannot be combined with a level, so nothing is
    // stored or announced.
    if (mode >= 0) {
        m_levels[mode] = level == 1 ? 1 : 0;
        emit ANCValueChanged(mode | level);
    }
    Track(mode == TransparencyMode ? HXEventTrackType::EARPHONE_ANC_TRANS_MODE : HXEventTrackType::EARPHONE_ANC_MODE,
          level == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void NoiseCancellingView::Track(int eventId, const QString& value) const
{
    if (m_tracker)
        m_tracker->Track(eventId, 0, value);
}
