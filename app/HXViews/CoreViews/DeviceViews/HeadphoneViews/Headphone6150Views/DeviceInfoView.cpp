/*
 * Builds three copyable rows from one table and fills them through setters that pass the value
 * straight to the row. Titles and details come from RetranslateUi, which leaves the values alone,
 * so a language change keeps them.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/DeviceInfoView.h"

#include "Controls/HXListPanel.h"
#include "Controls/ShowSettingItem.h"

#include <QGridLayout>
#include <QPushButton>

DeviceInfoView::DeviceInfoView(QWidget* parent) : HXWidgetBase(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 0, 0, 0);
    m_list = new HXListPanel(this);
    m_list->SetContentsMargins(0, 0, 6, 0);
    m_list->SetItemSpacing(8);
    layout->addWidget(m_list);
    // Each entry points at the member to fill, so the loop both creates the row and stores it;
    // table order is the order of adding.
    const struct {
        ShowSettingItem** row;
        const char* name;
    } rows[] = {{&m_name, "DeviceNameRow"}, {&m_mac, "MacAddressRow"}, {&m_version, "FirmwareVersionRow"}};
    for (const auto& row : rows) {
        *row.row = new ShowSettingItem(this);
        (*row.row)->setObjectName(QLatin1String(row.name));
        (*row.row)->CopyButton()->show();
        m_list->AddItem(*row.row);
    }
    // The MAC row's explanation takes two lines in most languages.
    m_mac->DetailLabel()->setWordWrap(true);
    // Runs last because it uses all three rows and measures the wrapped MAC explanation.
    RetranslateUi();
}

void DeviceInfoView::SetDeviceName(const QString& name)
{
    m_name->SetValue(name);
}

void DeviceInfoView::SetMacAddress(const QString& mac)
{
    m_mac->SetValue(mac);
}

void DeviceInfoView::SetFirmwareVersion(const QString& version)
{
    m_version->SetValue(version);
}

void DeviceInfoView::RetranslateUi()
{
    m_name->SetTitle(tr("Device name"));
    m_name->SetDetail(QString());
    m_mac->SetTitle(tr("Mac Address"));
    m_mac->SetDetail(tr("This is your mac address for your Helmix device"));
    // Room for every wrapped line of the explanation in the current language.
    QLabel* macDetail = m_mac->DetailLabel();
    // Measured after SetDetail, since the height depends on the new text, and at the width the
    // label has during this call.
    macDetail->setMinimumHeight(macDetail->heightForWidth(macDetail->width()));
    m_version->SetTitle(tr("Firmware version"));
    m_version->SetDetail(QString());
}
