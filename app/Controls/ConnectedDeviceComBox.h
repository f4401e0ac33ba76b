#pragma once
// The drop-down of the dongle's history: a combo box whose list rows are
// ConnectedDeviceComboxItem widgets (the item text, the device name, is what the closed box
// shows). The pop-up is frameless and translucent, without a vertical scroll bar. An entry keeps
// its record in the item; its row widget is made when it first comes into the pop-up's view (or
// is asked for), so that a long history costs its items, not a widget each.

#include <QComboBox>

class ConnectedDeviceComboxItem;
class QListWidget;

namespace DongleModels {
struct DongleConnectRecord;
}

class ConnectedDeviceComBox : public QComboBox {
    Q_OBJECT
public:
    explicit ConnectedDeviceComBox(QWidget* parent = nullptr);

    // Appends an entry for the record, 65 pixels high.
    void AddRecord(const DongleModels::DongleConnectRecord& record);

    // The current entry's record; empty texts without one.
    QString CurrentDeviceName() const;
    QString CurrentMacAddress() const;
    // Marks row n as connected and every other row as not; returns the number of rows.
    int SetCheckedIndex(int n);

    // Makes the rows in view and fits them to the list's width once the pop-up has it.
    void showPopup() override;

    QListWidget* List() const { return m_list; }
    // The entry's row widget, made now if it was not yet; null past the end.
    ConnectedDeviceComboxItem* Row(int index);
    // Whether the entry's row widget was made.
    bool HasRow(int index) const;

private:
    void MakeRowsInView();

    QListWidget* m_list = nullptr;
    int m_checked = -1;
};
