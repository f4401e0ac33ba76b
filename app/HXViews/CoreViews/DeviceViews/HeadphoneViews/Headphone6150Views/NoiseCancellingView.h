#pragma once
// The dongle headset's noise-cancelling tab: three modes (noise cancelling, transparency,
// normal) and, for the first two, a low/high level, combined into one value (mode | level:
// 16, 17, 32, 33, 48). The user's choice is announced; the owner sends it and shows what the
// headset reports. Each mode remembers the level it was last used with.

#include "Controls/HXWidgetBase.h"

#include <QMap>

#include <memory>

class HXToggleButton;
class HXToolButton;
class IEventTrack;
class QButtonGroup;
class QLabel;

class NoiseCancellingView : public HXWidgetBase {
    Q_OBJECT
public:
    enum Mode { NoiseCancellingMode = 16, TransparencyMode = 32, NormalMode = 48 };

    NoiseCancellingView(QWidget* parent, std::shared_ptr<IEventTrack> tracker);

    void RetranslateUi() override;

    // The mode button of a mode, and the level switch (button 0 low, 1 high).
    HXToolButton* ModeButton(int mode) const;
    HXToggleButton* LevelSwitch() const { return m_levelSwitch; }
    QLabel* HintLabel() const { return m_hint; }
    // The checked mode, or -1.
    int CheckedMode() const;
    int RememberedLevel(int mode) const { return m_levels.value(mode); }

signals:
    // A user's choice only.
    void ANCValueChanged(int value);

public slots:
    // Shows what the headset reports; announces nothing.
    void SetANCValue(int value);
    // Remembered levels: transparency from bit 0, noise cancelling from bit 1 (1 = high).
    void SetANCConfig(int flags);
    void ShowNoiseCancellingMode(bool visible);
    void ANCModeChecked(int mode, bool checked);
    void ANCSunModeChecked(int level, bool checked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Both halves of the level switch as wide as the wider of its texts needs.
    void FitLevelSwitch();
    void Track(int eventId, const QString& value) const;

    bool m_updating = false;
    QMap<int, int> m_levels;
    std::shared_ptr<IEventTrack> m_tracker;
    QLabel* m_title = nullptr;
    HXToolButton* m_noiseCancelling = nullptr;
    HXToolButton* m_transparency = nullptr;
    HXToolButton* m_normal = nullptr;
    QButtonGroup* m_group = nullptr;
    HXToggleButton* m_levelSwitch = nullptr;
    QLabel* m_hint = nullptr;
};
