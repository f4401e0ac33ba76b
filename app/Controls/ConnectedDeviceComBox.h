#pragma once
// The drop-down of the dongle's history: a combo box whose list rows are
// ConnectedDeviceComboxItem widgets (the item text, the device name, is what the closed box
// shows). The pop-up is frameless and translucent, without a vertical scroll bar.

#include <QComboBox>

class ConnectedDeviceComboxItem;
class QListWidget;

class ConnectedDeviceComBox : public QComboBox {
    Q_OBJECT
public:
    explicit ConnectedDeviceComBox(QWidget* parent = nullptr);

    // The current entry's row; empty texts without one.
    QString CurrentDeviceName() const;
    QString CurrentMacAddress() const;
    // Marks row n as connected and every other row as not; returns the number of rows.
    int SetCheckedIndex(int n);

    // Fits the row widgets to the list's width once the pop-up has it.
    void showPopup() override;

    QListWidget* List() const { return m_list; }
    ConnectedDeviceComboxItem* Row(int index) const;

private:
    QListWidget* m_list = nullptr;
};
