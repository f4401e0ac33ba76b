#pragma once
// The dongle headset's "Device Information" tab: name, MAC address and firmware version, each a
// read-only row with a copy button.

#include "Controls/HXWidgetBase.h"

class HXListPanel;
class ShowSettingItem;

class DeviceInfoView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit DeviceInfoView(QWidget* parent = nullptr);

    void SetDeviceName(const QString& name);
    void SetMacAddress(const QString& mac);
    void SetFirmwareVersion(const QString& version);
    void RetranslateUi() override;

    ShowSettingItem* NameRow() const { return m_name; }
    ShowSettingItem* MacRow() const { return m_mac; }
    ShowSettingItem* VersionRow() const { return m_version; }

private:
    HXListPanel* m_list = nullptr;
    ShowSettingItem* m_name = nullptr;
    ShowSettingItem* m_mac = nullptr;
    ShowSettingItem* m_version = nullptr;
};
