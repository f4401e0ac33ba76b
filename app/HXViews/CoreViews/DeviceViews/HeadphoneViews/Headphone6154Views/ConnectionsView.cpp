/*
 * Shows the headset's partners as rows of a card and turns clicks into signals. m_partners is the
 * model: most changes edit it and then call Rebuild, which replaces the rows, while RemovePartner
 * takes out a single row. Sorting and the dongle's title are applied only in SetPartnerInfos, so
 * SetDongleAddress has to come before it. The edit button's checked state is the one record of
 * edit mode, and captions, rows and the add button follow it. The second class is a static notice
 * with a picture and a text.
 */
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6154Views/ConnectionsView.h"

#include "Controls/DeviceStateSettingItem.h"
#include "Controls/HXButton.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXListPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// By the names' UTF-8 bytes as unsigned values, descending; a prefix sorts after the longer name.
bool NameDescending(const Headphone6154Types::PartnerInfo& a, const Headphone6154Types::PartnerInfo& b)
{
    // The arguments are swapped to get descending order: "Bobby" comes before "Bob". The casts
    // matter because plain char may be signed, which would put UTF-8 bytes above 0x7F below the
    // ASCII letters.
    return std::lexicographical_compare(b.Name.begin(), b.Name.end(), a.Name.begin(), a.Name.end(),
                                        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

} // namespace

ConnectionsView::ConnectionsView(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("ConnectionsView"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 8, 0);
    m_panel = new HXListPanel(this);
    layout->addWidget(m_panel);
    m_card = new HXCardControl(m_panel);
    m_card->SetIssueButtonVisible(true);
    m_card->SetIssueToolTipDirection(2);
    m_editButton = new HXButton(m_card);
    m_editButton->setObjectName(QStringLiteral("LinkButton"));
    m_editButton->setCheckable(true);
    m_editButton->setCursor(Qt::PointingHandCursor);
    m_card->AddTitleWidget(m_editButton);
    m_spacer = new QWidget(m_card);
    m_spacer->setFixedHeight(24);
    m_card->AddWidget(m_spacer);
    m_addButton = new HXIconButton(false, 8, m_card);
    m_addButton->setObjectName(QStringLiteral("AddDeviceButton"));
    m_addButton->setMinimumSize(146, 40);
    m_addButton->SetIcon(QStringLiteral(":/Images/Images/Common/ButtonIcons/AddCircle.svg"));
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_card->AddWidget(m_addButton, Qt::AlignHCenter | Qt::AlignVCenter);
    m_panel->AddItem(m_card);

    // Qt emits clicked after the button has toggled, so IsEditing already gives the new mode here.
    // The mode is applied before the signal goes out, so listeners see the finished state.
    connect(m_editButton, &QAbstractButton::clicked, this, [this](bool editing) {
        ApplyEditMode(editing);
        emit editButtonClicked();
    });
    connect(m_addButton, &QAbstractButton::clicked, this, [this] { emit addPartnerButtonClicked(); });
    RetranslateUi();
}

void ConnectionsView::RetranslateUi()
{
    m_card->SetTitle(tr("Connections"));
    m_card->SetIssueToolTip(tr("Two devices can be connected to your headset simultaneously."), -1, true);
    m_addButton->SetText(tr("Add Device"));
    m_editButton->SetText(m_editButton->isChecked() ? tr("Done") : tr("Edit"));
    for (DeviceStateSettingItem* row : m_rows)
        row->RetranslateUi();
}

bool ConnectionsView::IsEditing() const
{
    return m_editButton->isChecked();
}

// Splits the partners into three groups and joins them again. With dongle D and the input A
// connected, Z not connected, D connected, B connected, the result is "Bluetooth Dongle", B, A, Z.
// A dongle that is not connected falls into the last group under its own name.
std::vector<ConnectionsView::PartnerInfo> ConnectionsView::DisplayOrder(const std::vector<PartnerInfo>& partners,
                                                                        const std::vector<unsigned char>& dongle)
{
    std::vector<PartnerInfo> dongleGroup;
    std::vector<PartnerInfo> connected;
    std::vector<PartnerInfo> others;
    for (const PartnerInfo& partner : partners) {
        // The check for an empty address keeps a partner without an address from matching a dongle
        // that is not known yet.
        if (partner.Connected && partner.Mac == dongle && !dongle.empty()) {
            PartnerInfo renamed = partner;
            renamed.Name = tr("Bluetooth Dongle").toStdString();
            dongleGroup.push_back(renamed);
        } else if (partner.Connected) {
            connected.push_back(partner);
        } else {
            others.push_back(partner);
        }
    }
    // Equal names keep their order.
    std::stable_sort(connected.begin(), connected.end(), NameDescending);
    std::stable_sort(others.begin(), others.end(), NameDescending);
    dongleGroup.insert(dongleGroup.end(), connected.begin(), connected.end());
    dongleGroup.insert(dongleGroup.end(), others.begin(), others.end());
    return dongleGroup;
}

void ConnectionsView::SetPartnerInfos(const std::vector<PartnerInfo>& partners)
{
    // The dongle address is used as it stands now; setting it later neither sorts the list again
    // nor changes a title.
    m_partners = DisplayOrder(partners, m_dongle);
    Rebuild();
}

// Makes new rows from m_partners in its present order, without sorting. This also puts back a
// toggle the user has flipped, since each new row takes its state from the model.
void ConnectionsView::Rebuild()
{
    for (DeviceStateSettingItem* row : m_rows) {
        m_card->RemoveWidget(row);
        row->hide();
        // Deletion is deferred because a rebuild can run inside a row's own Clicked signal:
        // declining the switch question in the settings page leads straight back here.
        row->deleteLater();
    }
    m_rows.clear();
    const bool editing = IsEditing();
    const int n = static_cast<int>(m_partners.size());
    for (int i = 0; i < n; ++i) {
        const PartnerInfo partner = m_partners[static_cast<size_t>(i)];
        auto* row = new DeviceStateSettingItem(this);
        row->SetTitle(QString::fromStdString(partner.Name));
        row->SetDetail(QString());
        // Separators stand between rows only: with three rows, the first two have one and the last
        // has none.
        row->SetLineVisible(i < n - 1);
        row->SetConnected(partner.Connected);
        row->Address = partner.Mac;
        // A rebuild during editing must not drop the rows back to normal mode.
        row->SetState(editing);
        // The rows take positions 0 to n - 1, ahead of the spacer and the add button that the
        // constructor put into the card.
        m_card->InsertWidget(i, row, Qt::Alignment());
        row->show();
        m_rows.append(row);
        if (!m_dongle.empty() && partner.Mac == m_dongle)
            row->SetCloseButtonEnabled(false);
        // The handlers hold their own copies, so they stay valid when m_partners changes or is
        // reordered.
        const std::vector<unsigned char> mac = partner.Mac;
        const std::string name = partner.Name;
        connect(row, &DeviceStateSettingItem::Clicked, this,
                [this, mac, name](bool checked) { emit connectPartner(checked, mac, name); });
        connect(row, &DeviceStateSettingItem::CloseButtonClicked, this, [this, mac] { emit deletePartner(mac); });
    }
}

// Partners are matched by address, never by name. A partner that is both unknown and not connected
// is ignored, and nothing is rebuilt.
void ConnectionsView::UpdatePartnerInfo(const PartnerInfo& partner)
{
    auto known = std::find_if(m_partners.begin(), m_partners.end(),
                              [&partner](const PartnerInfo& p) { return p.Mac == partner.Mac; });
    if (known != m_partners.end()) {
        // Has to be worked out before the next line overwrites the old connection state. It is
        // true only if the dongle was connected before and still is.
        const bool dongleLink = known->Connected && partner.Connected && !m_dongle.empty() && partner.Mac == m_dongle;
        known->Connected = partner.Connected;
        known->Mac = partner.Mac;
        // The dongle's own link keeps its title.
        if (!dongleLink)
            known->Name = partner.Name;
    } else if (partner.Connected) {
        // A new partner goes to the end of the list and stays there until the next SetPartnerInfos
        // sorts it in.
        m_partners.push_back(partner);
    } else {
        return;
    }
    Rebuild();
}

// Rebuilds even if the state is unchanged. Callers rely on this to undo a flipped toggle: the
// model still says false, the switch shows true, and the new row shows false again.
void ConnectionsView::SetPartnerConnected(bool connected, const std::vector<unsigned char>& mac)
{
    auto known = std::find_if(m_partners.begin(), m_partners.end(), [&mac](const PartnerInfo& p) { return p.Mac == mac; });
    if (known == m_partners.end())
        return;
    known->Connected = connected;
    Rebuild();
}

void ConnectionsView::RemovePartner(const std::vector<unsigned char>& mac)
{
    auto known = std::find_if(m_partners.begin(), m_partners.end(), [&mac](const PartnerInfo& p) { return p.Mac == mac; });
    if (known != m_partners.end())
        m_partners.erase(known);
    for (int i = 0; i < m_rows.size(); ++i) {
        DeviceStateSettingItem* row = m_rows.at(i);
        if (row->Address != mac)
            continue;
        m_card->RemoveWidget(row);
        row->hide();
        row->deleteLater();
        m_rows.removeAt(i);
        // removeAt has shifted the list, so the loop must not go on; an address has one row.
        break;
    }
}

void ConnectionsView::SetDongleAddress(const std::vector<unsigned char>& mac)
{
    // Kept even when no row matches, because Rebuild reads it for rows made later.
    m_dongle = mac;
    for (DeviceStateSettingItem* row : m_rows) {
        if (!mac.empty() && row->Address == mac) {
            row->SetCloseButtonEnabled(false);
            break;
        }
    }
}

void ConnectionsView::onEditButtonClicked(bool editing)
{
    // setChecked does not emit clicked, so the mode has to be applied by hand and
    // editButtonClicked stays silent.
    m_editButton->setChecked(editing);
    ApplyEditMode(editing);
}

// The edit button must already have its new checked state, since RetranslateUi picks "Done" or
// "Edit" from it.
void ConnectionsView::ApplyEditMode(bool editing)
{
    RetranslateUi();
    for (DeviceStateSettingItem* row : m_rows)
        row->SetState(editing);
    m_spacer->setVisible(!editing);
    m_addButton->setVisible(!editing);
    // The last row's separator stays hidden, as after a rebuild.
    if (!m_rows.isEmpty())
        m_rows.last()->SetLineVisible(false);
}

DisableConnectionsView::DisableConnectionsView(QWidget* parent) : HXWidgetBase(parent)
{
    setObjectName(QStringLiteral("DisableConnectionsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(16);
    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("BackgroundWidget"));
    background->setAttribute(Qt::WA_StyledBackground, true);
    auto* inner = new QVBoxLayout(background);
    inner->setContentsMargins(32, 40, 32, 40);
    inner->setSpacing(16);
    auto* picture = new QLabel(background);
    const QPixmap pixmap(QStringLiteral(":/Images/Images/Headphone/A6154/ToBluetoothConnect@3x.png"));
    // The picture is drawn at three times its shown size: 360 pixels across give a label 120 wide,
    // and the scaled contents fit it in.
    picture->setFixedSize(pixmap.size() / 3);
    picture->setScaledContents(true);
    picture->setPixmap(pixmap);
    inner->addWidget(picture, 0, Qt::AlignHCenter);
    m_text = new QLabel(background);
    m_text->setObjectName(QStringLiteral("DisableConnectionsText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter);
    inner->addWidget(m_text);
    layout->addWidget(background);
    layout->addStretch(1);
    RetranslateUi();
}

void DisableConnectionsView::RetranslateUi()
{
    m_text->setText(
        tr("This feature is only available in Bluetooth mode. Please connect your headset with the Helmix dongle."));
}
