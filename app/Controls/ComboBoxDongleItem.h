#pragma once
// The dongle page's history row: a title, the drop-down of headsets paired before and the
// "Connect" button, enabled while an entry is chosen. Releasing the button asks to connect the
// chosen headset (currentIndexChanged), unless its record has no MAC address.

#include "Controls/SettingItemBase.h"

class ConnectedDeviceComBox;

namespace DongleModels {
struct DongleConnectRecord;
}

class ComboBoxDongleItem : public SettingItemBase {
    Q_OBJECT
public:
    explicit ComboBoxDongleItem(QWidget* parent = nullptr);

    // Appends a row for the record.
    void AddDevice(const DongleModels::DongleConnectRecord& record);
    // Removes every row.
    void Clear();
    // Marks the headset connected now (-1 or past the end: none).
    void SetCheckedIndex(int index);
    // -1 for none.
    void SetCurrentIndex(int index);
    void RetranslateUi() override;

    int ChosenIndex() const { return m_chosenIndex; }
    ConnectedDeviceComBox* DropDown() const { return m_dropDown; }
    HXButton* ConnectButton() const { return m_connectButton; }

signals:
    // The user released the connect button: the chosen index, MAC address and device name.
    void currentIndexChanged(const int index, const QString mac, const QString name);

private:
    void OnConnectReleased();

    ConnectedDeviceComBox* m_dropDown = nullptr;
    HXButton* m_connectButton = nullptr;
    int m_chosenIndex = 0;
};
