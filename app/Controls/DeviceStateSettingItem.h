#pragma once
// One paired partner of the dual-transport headset: Bluetooth icon, name and connect switch; in
// edit mode a blue "Connected" mark on the connected partner and a remove button on the others.
//
// Visibility: switch = allowed and not editing; remove button = editing and unchecked; mark =
// editing and checked.

#include "Controls/SettingItemBase.h"

#include <cstdint>
#include <vector>

class HXButton;
class IconLabel;
class QCheckBox;

class DeviceStateSettingItem : public SettingItemBase {
    Q_OBJECT
public:
    explicit DeviceStateSettingItem(QWidget* parent = nullptr);

    // Edit mode on or off.
    void SetState(bool editing);
    // Sets the switch (emits Toggled on a change, never Clicked).
    void SetConnected(bool connected);
    // Whether the switch may show at all.
    void SetCloseButtonEnabled(bool allowed);
    void SetLineVisible(bool visible);
    // The picture (SVG at its default size, else the bitmap's size) in a box 8 px larger.
    void SetTitleIcon(const QString& path);
    void RetranslateUi() override;

    bool IsEditing() const { return m_editing; }
    bool IsConnected() const;
    QCheckBox* Switch() const { return m_switch; }
    HXButton* CloseButton() const { return m_closeButton; }
    IconLabel* StateLabel() const { return m_stateLabel; }
    QLabel* LineLabel() const { return m_line; }
    QLabel* TitleIcon() const { return m_titleIcon; }

    // The partner's Bluetooth address, kept here by the owner; the row never reads it.
    std::vector<uint8_t> Address;

signals:
    // The user clicked the switch (its new state).
    void Clicked(bool checked);
    // Every change of the switch, before the title icon follows it.
    void Toggled(bool checked);
    void CloseButtonClicked();

private:
    void ApplyVisibility();

    QCheckBox* m_switch = nullptr;
    HXButton* m_closeButton = nullptr;
    IconLabel* m_stateLabel = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_titleIcon = nullptr;
    bool m_editing = false;
    bool m_switchAllowed = true;
};
