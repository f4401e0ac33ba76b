#pragma once
// One row of the dongle's history list: the headset's name, its last connection time and a
// mark for the headset connected now; it keeps the record's MAC address and name.

#include "Controls/HXWidgetBase.h"

class QLabel;

namespace DongleModels {
struct DongleConnectRecord;
}

class ConnectedDeviceComboxItem : public HXWidgetBase {
    Q_OBJECT
public:
    explicit ConnectedDeviceComboxItem(QWidget* parent = nullptr);

    void SetRecord(const DongleModels::DongleConnectRecord& record);
    // The name label's text.
    QString ProductName() const;
    QString DeviceName() const { return m_deviceName; }
    QString MacAddress() const { return m_macAddress; }
    // Shows the mark and darkens the row.
    void SetChecked(bool checked);
    bool IsChecked() const;

    QLabel* NameLabel() const { return m_nameLabel; }
    QLabel* TimeLabel() const { return m_timeLabel; }
    QLabel* ConnectedMark() const { return m_connectedMark; }

private:
    QLabel* m_nameLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QLabel* m_connectedMark = nullptr;
    QString m_macAddress;
    QString m_deviceName;
};
