#pragma once
// The 6154 headset's partner list: one row per device the headset remembers, the dongle's own
// link first (titled "Bluetooth Dongle"), then the other connected ones, then the rest, each
// group but the first by name, descending. In normal mode a row's toggle connects or
// disconnects; in edit mode a row not connected can be removed. The view never calls the
// device: it reports the user's actions through its signals.

#include "Controls/HXWidgetBase.h"

#include <HXDevice/Headphone6154Types.h>

#include <QList>

#include <string>
#include <vector>

class DeviceStateSettingItem;
class HXButton;
class HXCardControl;
class HXIconButton;
class HXListPanel;

class ConnectionsView : public HXWidgetBase {
    Q_OBJECT
public:
    using PartnerInfo = Headphone6154Types::PartnerInfo;

    explicit ConnectionsView(QWidget* parent = nullptr);

    // Rebuilds the list and every row.
    void SetPartnerInfos(const std::vector<PartnerInfo>& partners);
    // A known partner takes the given state; an unknown one is added when connected.
    void UpdatePartnerInfo(const PartnerInfo& partner);
    void SetPartnerConnected(bool connected, const std::vector<unsigned char>& mac);
    // Removes the partner and its row, without a rebuild.
    void RemovePartner(const std::vector<unsigned char>& mac);
    // The dongle's own address: its row has no toggle.
    void SetDongleAddress(const std::vector<unsigned char>& mac);
    std::vector<PartnerInfo> PartnerList() const { return m_partners; }
    std::vector<unsigned char> DongleAddress() const { return m_dongle; }
    void RetranslateUi() override;

    // Display order puts the dongle's connected link first under this title.
    static std::vector<PartnerInfo> DisplayOrder(const std::vector<PartnerInfo>& partners,
                                                 const std::vector<unsigned char>& dongle);

    const QList<DeviceStateSettingItem*>& Rows() const { return m_rows; }
    HXButton* EditButton() const { return m_editButton; }
    HXIconButton* AddButton() const { return m_addButton; }
    HXCardControl* Card() const { return m_card; }
    bool IsEditing() const;

signals:
    void connectPartner(bool connect, std::vector<unsigned char> mac, std::string name);
    void deletePartner(std::vector<unsigned char> mac);
    void addPartnerButtonClicked();
    void editButtonClicked();

public slots:
    // As a click on the edit button, without editButtonClicked.
    void onEditButtonClicked(bool editing);

private:
    void Rebuild();
    void ApplyEditMode(bool editing);

    std::vector<PartnerInfo> m_partners;
    std::vector<unsigned char> m_dongle;
    QList<DeviceStateSettingItem*> m_rows;
    HXListPanel* m_panel = nullptr;
    HXCardControl* m_card = nullptr;
    HXButton* m_editButton = nullptr;
    QWidget* m_spacer = nullptr;
    HXIconButton* m_addButton = nullptr;
};

// The notice in place of the partner list while the headset has no Bluetooth link.
class DisableConnectionsView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit DisableConnectionsView(QWidget* parent = nullptr);
    void RetranslateUi() override;

private:
    class QLabel* m_text = nullptr;
};
