/*
 * Keeps the connect button in step with the drop-down: a change of the current entry stores its
 * index and enables the button only for a real entry. Devices, marks and selection are handed to
 * the drop-down. On release the MAC address and name are read back from it and sent out with the
 * stored index.
 */
#include "Controls/ComboBoxDongleItem.h"

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/ConnectedDeviceComBox.h"
#include "Controls/ConnectedDeviceComboxItem.h"
#include "Controls/HXButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ComboBoxDongleItem::ComboBoxDongleItem(QWidget* parent) : SettingItemBase(parent)
{
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_detailLabel->hide();
    m_dropDown = new ConnectedDeviceComBox(this);
    m_dropDown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_dropDown->setFixedHeight(40);
    m_connectButton = new HXButton(this);
    m_connectButton->setObjectName("DongleButton");
    m_connectButton->setFixedSize(104, 40);
    m_connectButton->setEnabled(false);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignVCenter);
    row->addWidget(m_dropDown);
    row->addWidget(m_connectButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_titleLabel);
    layout->addLayout(row);

    // Clearing the list gives index -1, which disables the button; choosing the third entry gives
    // 2 and enables it.
    connect(m_dropDown, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        m_chosenIndex = index;
        m_connectButton->setEnabled(index >= 0);
    });
    connect(m_connectButton, &HXButton::released, this, &ComboBoxDongleItem::OnConnectReleased);
    RetranslateUi();
}

void ComboBoxDongleItem::RetranslateUi()
{
    m_connectButton->setText(tr("Connect"));
}

void ComboBoxDongleItem::AddDevice(const DongleModels::DongleConnectRecord& record)
{
    m_dropDown->AddRecord(record);
}

void ComboBoxDongleItem::Clear()
{
    m_dropDown->clear();
}

// Moves only the connected mark; the chosen entry and the button stay as they are.
void ComboBoxDongleItem::SetCheckedIndex(int index)
{
    m_dropDown->SetCheckedIndex(index);
}

void ComboBoxDongleItem::SetCurrentIndex(int index)
{
    m_dropDown->setCurrentIndex(index);
}

void ComboBoxDongleItem::OnConnectReleased()
{
    const QString mac = m_dropDown->CurrentMacAddress();
    const QString name = m_dropDown->CurrentDeviceName();
    // The address is empty for a record without one and also when there is no current entry.
    if (mac.isEmpty())
        return;
    emit currentIndexChanged(m_chosenIndex, mac, name);
}
