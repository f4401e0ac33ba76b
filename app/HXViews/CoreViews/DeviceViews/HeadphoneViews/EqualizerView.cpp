/*
 * Builds the grid of preset tiles and turns a user's click into the bytes for the headset. Each
 * tile's position in the arrays is also its button-group id and its preset index, so names, gains,
 * images and ids must stay in one order. A click goes from the group to OnToggled, which packs the
 * gains with PresetBands and emits them. SetEQIndex goes the other way and checks a tile under
 * m_updating, which keeps that change from being announced as a user's choice.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/EqualizerView.h"

#include "Controls/EqualizerRadioButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

// QT_TRANSLATE_NOOP only marks the names for extraction; RetranslateUi looks them up with tr() in
// the same EqualizerView context.
const char* const EqualizerPresetNames[kEqualizerPresetCount] = {
    QT_TRANSLATE_NOOP("EqualizerView", "Helmix Signature"),
    QT_TRANSLATE_NOOP("EqualizerView", "Acoustic"),
    QT_TRANSLATE_NOOP("EqualizerView", "Bass booster"),
    QT_TRANSLATE_NOOP("EqualizerView", "Speech"),
    QT_TRANSLATE_NOOP("EqualizerView", "R&B"),
    QT_TRANSLATE_NOOP("EqualizerView", "Rock"),
    QT_TRANSLATE_NOOP("EqualizerView", "Electronic"),
    QT_TRANSLATE_NOOP("EqualizerView", "Classical"),
};

// PresetBands stores gain x 10 + 120 in one unsigned byte, so a gain here must stay between -12
// (byte 0) and 13 (byte 250).
const int8_t EqualizerPresetGains[kEqualizerPresetCount][kEqualizerBandCount] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {4, 1, 2, 2, 4, 4, 4, 2},
    {4, 3, 1, 0, 0, 0, 0, 0},
    {-3, -2, 1, 2, 2, 1, 0, -3},
    {6, 2, -2, -2, 2, 3, 3, 4},
    {3, 2, -1, -1, 1, 3, 4, 5},
    {3, 2, -2, 2, 1, 2, 3, 3},
    {3, 3, -2, -2, 0, 2, 3, 4},
};

namespace {

const char* const kPresetImages[kEqualizerPresetCount] = {
    "HelmixSignature.png", "Acoustic.png", "Bass booster.png", "Speech.png",
    "RB.png",              "Rock.png",     "Electronic.png",   "Classical.png",
};
constexpr const char* kImageFolder = ":/Images/Images/Dongle6150/Buttons/EqualizerRadioButton/";
constexpr int kColumns = 3;

} // namespace

EqualizerView::EqualizerView(QWidget* parent) : HXWidgetBase(parent)
{
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("ContentPlaceholder"));
    placeholder->setAttribute(Qt::WA_StyledBackground, true);
    auto* placeholderLayout = new QVBoxLayout(placeholder);
    placeholderLayout->setContentsMargins(16, 16, 16, 16);
    placeholderLayout->setSpacing(16);

    m_title = new QLabel(placeholder);
    m_title->setObjectName(QStringLiteral("Title4"));
    m_title->setContentsMargins(0, 0, 0, 0);
    placeholderLayout->addWidget(m_title);

    auto* gridHost = new QWidget(placeholder);
    gridHost->setFixedHeight(224);
    gridHost->setAttribute(Qt::WA_StyledBackground, true);
    m_grid = new QGridLayout(gridHost);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(8);
    placeholderLayout->addWidget(gridHost);

    // Exclusive, so checking one tile unchecks the one before; the hidden custom button relies on
    // this to clear the presets.
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int n = 0; n < kEqualizerPresetCount; ++n) {
        auto* button = new EqualizerRadioButton(gridHost);
        button->setObjectName(QStringLiteral("EqualizerPreset%1").arg(n));
        button->setStyleSheet(QStringLiteral("EqualizerRadioButton{image:url(%1);}")
                                  .arg(QLatin1String(kImageFolder) + QLatin1String(kPresetImages[n])));
        button->setFixedSize(129, 64);
        // Three tiles to a row: preset 5 goes to row 1, column 2.
        m_grid->addWidget(button, n / kColumns, n % kColumns);
        m_group->addButton(button, n);
        m_presetButtons.append(button);
    }
    // Never shown: it gives the exclusive group something to check when the headset plays no
    // preset, so that no visible tile stays checked.
    m_customButton = new EqualizerRadioButton(gridHost);
    m_customButton->setObjectName(QStringLiteral("EqualizerCustom"));
    m_customButton->hide();
    m_grid->addWidget(m_customButton, kEqualizerPresetCount / kColumns, kEqualizerPresetCount % kColumns);
    // Its id, 65278, lies far above the preset ids, so the range checks in CheckedPreset and
    // OnToggled sort it out.
    m_group->addButton(m_customButton, kCustomIndex);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(placeholder);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_group, &QButtonGroup::idToggled, this, &EqualizerView::OnToggled);
    RetranslateUi();
}

QByteArray EqualizerView::PresetBands(int index)
{
    QByteArray bands;
    if (index < 0 || index >= kEqualizerPresetCount)
        return bands;
    // A gain of -3 gives 90, 0 gives 120 and 6 gives 180. The step through uint8_t keeps the bit
    // pattern of values above 127 where char is signed.
    for (int band = 0; band < kEqualizerBandCount; ++band)
        bands.append(static_cast<char>(static_cast<uint8_t>(EqualizerPresetGains[index][band] * 10 + 120)));
    return bands;
}

void EqualizerView::RetranslateUi()
{
    m_title->setText(tr("Equalizer"));
    for (int n = 0; n < m_presetButtons.size(); ++n)
        m_presetButtons[n]->SetText(tr(EqualizerPresetNames[n]));
}

int EqualizerView::CheckedPreset() const
{
    const int id = m_group->checkedId();
    // Both the custom button's id and the group's -1 for nothing checked come out as -1.
    return id >= 0 && id < kEqualizerPresetCount ? id : -1;
}

void EqualizerView::SetEQIndex(ushort index)
{
    // setChecked raises idToggled before it returns, so the flag has to be up around the whole
    // change.
    m_updating = true;
    if (index < m_presetButtons.size())
        m_presetButtons[index]->setChecked(true);
    else
        m_customButton->setChecked(true);
    m_updating = false;
}

void EqualizerView::OnToggled(int id, bool checked)
{
    // One click toggles twice, the old tile off and the new one on; only the second passes, so a
    // choice is emitted once.
    if (m_updating || !checked || id >= kEqualizerPresetCount)
        return;
    emit EQChanged(static_cast<ushort>(id), PresetBands(id));
}
