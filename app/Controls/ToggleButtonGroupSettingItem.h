#pragma once
// A settings row with a row of checkable buttons of which one is chosen (frame rate,
// resolution, pick-up direction). A button's id is its position in the order added.

#include "Controls/SettingItemBase.h"

#include <QList>

class QButtonGroup;
class QHBoxLayout;
class QVBoxLayout;

class ToggleButtonGroupSettingItem : public SettingItemBase {
    Q_OBJECT
public:
    explicit ToggleButtonGroupSettingItem(QWidget* parent = nullptr);

    // Names the button (an empty name gives "CheckableButton"); nothing for null.
    void AddButton(HXButton* button, const QString& objectName);
    // A text button named "CheckableButton".
    void AddButton(const QString& text);
    // Below the detail text; nothing for null.
    void AddWidget(QWidget* widget);
    // -1 when none is checked.
    int CheckedId() const;
    // Out-of-range indices are ignored; the button counts as chosen, so a later click on it
    // emits nothing.
    void SetChecked(int index, bool checked);
    void SetButtonText(int index, const QString& text);

    // Null for an index out of range.
    HXButton* Button(int index) const;
    int ButtonCount() const { return m_buttons.size(); }

signals:
    // The user clicked a button other than the last chosen one.
    void ButtonClicked(int id, bool checked);
    void ButtonToggled(int id, bool checked);
    void ButtonPressed(int id, bool pressed);
    void TipBtnClicked(bool checked);

private:
    void Append(HXButton* button);

    QList<HXButton*> m_buttons;
    QButtonGroup* m_group = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    int m_lastChosen = -1;
};
