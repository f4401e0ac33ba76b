#pragma once
// A settings row with an on/off switch at its right end, an optional icon before the title and a
// separator line under it.

#include "Controls/SettingItemBase.h"

class QCheckBox;
class QHBoxLayout;

class CheckBoxSettingItem : public SettingItemBase {
    Q_OBJECT
public:
    explicit CheckBoxSettingItem(QWidget* parent = nullptr);

    // Emits Toggled when the state changes, never Clicked.
    void SetChecked(bool checked);
    bool IsChecked() const;
    // The icon (stored at three times its size) before the title, then a gap of `spacing`.
    void SetIcon(const QString& path, int spacing);
    void SetLineVisible(bool visible);

    QLabel* TitleIcon() const { return m_iconLabel; }
    QCheckBox* Switch() const { return m_switch; }
    QLabel* LineLabel() const { return m_line; }
    QHBoxLayout* TitleLine() const { return m_titleLine; }

signals:
    // The user clicked the switch (its new state).
    void Clicked(bool checked);
    void Toggled(bool checked);
    void TipBtnClicked(bool checked);

private:
    QLabel* m_iconLabel = nullptr;
    QHBoxLayout* m_titleLine = nullptr;
    QCheckBox* m_switch = nullptr;
    QLabel* m_line = nullptr;
};
