#pragma once
// The headsets' equaliser: a titled grid of eight preset tiles. A user's choice is announced with
// the preset's index and the eight band bytes the headset takes; the owner sends them and tells
// the view which preset the headset plays (any index of 8 or more, 0xFEFE for a custom curve,
// checks no tile). The view never talks to a device.

#include "Controls/HXWidgetBase.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

class EqualizerRadioButton;
class QButtonGroup;
class QGridLayout;
class QLabel;

// The presets in index order: untranslated names (also the value of the settings pages' usage
// event) and band gains in dB, bands in the order they are sent.
inline constexpr int kEqualizerPresetCount = 8;
inline constexpr int kEqualizerBandCount = 8;
extern const char* const EqualizerPresetNames[kEqualizerPresetCount];
extern const int8_t EqualizerPresetGains[kEqualizerPresetCount][kEqualizerBandCount];

class EqualizerView : public HXWidgetBase {
    Q_OBJECT
public:
    // The headset's index of a curve that is no preset.
    static constexpr ushort kCustomIndex = 0xFEFE;

    explicit EqualizerView(QWidget* parent = nullptr);

    // Band byte = gain x 10 + 120 (tenths of a dB above -12 dB), eight of them; empty for an
    // index that is no preset.
    static QByteArray PresetBands(int index);

    void RetranslateUi() override;

    // The tiles in index order.
    const QList<EqualizerRadioButton*>& PresetButtons() const { return m_presetButtons; }
    // The checked preset, or -1 when none is.
    int CheckedPreset() const;

signals:
    // A user's choice only: the preset's index and its eight band bytes.
    void EQChanged(ushort index, QByteArray bands);

public slots:
    // Shows the headset's preset; emits nothing.
    void SetEQIndex(ushort index);

private:
    void OnToggled(int id, bool checked);

    QLabel* m_title = nullptr;
    QList<EqualizerRadioButton*> m_presetButtons;
    EqualizerRadioButton* m_customButton = nullptr;
    QButtonGroup* m_group = nullptr;
    QGridLayout* m_grid = nullptr;
    bool m_updating = false;
};
