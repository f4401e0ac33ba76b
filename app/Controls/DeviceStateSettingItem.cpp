/*
 * Shows one device row whose right end holds a switch, a remove button or a state mark. The
 * switch's checked state is the row's only record of being connected. That state, the edit flag
 * and the allowed flag together decide what ApplyVisibility shows, so each setter that changes one
 * of them ends by calling it. The title icon follows the switch through its toggled signal,
 * whether the user or the program changed it.
 */
#include "Controls/DeviceStateSettingItem.h"

#include "Controls/HXButton.h"
#include "Controls/IconLabel.h"
#include "Controls/IconPixmap.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

const char* const kBluetoothOff = ":/Images/Images/Headphone/Icons/BluetoothIcons/disable.svg";
const char* const kBluetoothOn = ":/Images/Images/Headphone/Icons/BluetoothIcons/enable.svg";

} // namespace

DeviceStateSettingItem::DeviceStateSettingItem(QWidget* parent) : SettingItemBase(parent)
{
    m_switch = new QCheckBox(this);
    m_switch->setObjectName("ToggleButton");
    m_switch->setCursor(Qt::PointingHandCursor);
    m_closeButton = new HXButton(this);
    m_closeButton->setObjectName("CloseButtonMini");
    m_closeButton->setFixedSize(24, 24);
    m_closeButton->hide();
    m_stateLabel = new IconLabel(this);
    m_stateLabel->SetObjectName("StateLabel");
    m_stateLabel->SetIcon(":/Images/Images/Common/Icons/DotBlue.svg");
    m_stateLabel->hide();
    m_line = new QLabel(this);
    m_line->setObjectName("LineLabel");
    m_line->setFixedHeight(16);
    m_titleIcon = new QLabel(this);
    m_titleIcon->setObjectName("TitleIcon");

    // The title label, the issue button and the detail label are not created here; they come from
    // the base class and are only placed in this row's layouts.
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->show();
    auto* titleLine = new QHBoxLayout;
    titleLine->setContentsMargins(0, 0, 0, 0);
    titleLine->setSpacing(8);
    titleLine->addWidget(m_titleIcon);
    titleLine->addWidget(m_titleLabel);
    titleLine->addSpacing(8);
    titleLine->addWidget(m_issueButton);
    titleLine->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_detailLabel->setFixedWidth(300);
    m_detailLabel->hide();
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(4);
    textColumn->addLayout(titleLine);
    textColumn->addWidget(m_detailLabel);

    auto* mainLine = new QHBoxLayout;
    mainLine->setContentsMargins(0, 0, 0, 0);
    mainLine->addLayout(textColumn);
    mainLine->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mainLine->addWidget(m_switch);
    mainLine->addWidget(m_closeButton);
    mainLine->addWidget(m_stateLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // No bottom margin, so the separator line ends at the row's lower edge.
    layout->setContentsMargins(16, 16, 16, 0);
    layout->addLayout(mainLine);
    layout->addWidget(m_line);

    connect(m_switch, &QCheckBox::clicked, this, &DeviceStateSettingItem::Clicked);
    // A user's click needs no ApplyVisibility: outside edit mode the result does not depend on the
    // checked state, and in edit mode the switch is hidden.
    connect(m_switch, &QCheckBox::toggled, this, [this](bool checked) {
        emit Toggled(checked);
        SetTitleIcon(checked ? kBluetoothOn : kBluetoothOff);
    });
    connect(m_closeButton, &HXButton::clicked, this, &DeviceStateSettingItem::CloseButtonClicked);

    // The new switch is unchecked and has not toggled yet, so the matching icon is set by hand.
    SetTitleIcon(kBluetoothOff);
    RetranslateUi();
}

void DeviceStateSettingItem::RetranslateUi()
{
    m_stateLabel->SetText(tr("Connected_6154"));
}

void DeviceStateSettingItem::SetState(bool editing)
{
    m_editing = editing;
    ApplyVisibility();
}

void DeviceStateSettingItem::SetConnected(bool connected)
{
    // When the value is unchanged, Qt emits no toggled signal and the icon stays as it is.
    m_switch->setChecked(connected);
    ApplyVisibility();
}

bool DeviceStateSettingItem::IsConnected() const
{
    return m_switch->isChecked();
}

void DeviceStateSettingItem::SetCloseButtonEnabled(bool allowed)
{
    m_switchAllowed = allowed;
    ApplyVisibility();
}

void DeviceStateSettingItem::SetLineVisible(bool visible)
{
    m_line->setVisible(visible);
}

void DeviceStateSettingItem::ApplyVisibility()
{
    const bool checked = m_switch->isChecked();
    // At most one of the three shows. Editing with the switch unchecked gives only the remove
    // button; not editing and not allowed gives none.
    m_switch->setVisible(m_switchAllowed && !m_editing);
    m_closeButton->setVisible(m_editing && !checked);
    m_stateLabel->setVisible(m_editing && checked);
}

void DeviceStateSettingItem::SetTitleIcon(const QString& path)
{
    const QSize natural = path.contains(QLatin1String(".svg")) ? QSvgRenderer(path).defaultSize()
                                                               : QImageReader(path).size();
    // Asked for at twice the natural size and shown at half, which keeps it sharp on dense
    // screens. A 24 x 24 picture is requested as 48 x 48; at that size the label becomes 48 / 2 +
    // 8 = 32 wide, and its margins of 4 leave 24 for the picture.
    const QPixmap pixmap = LoadIconPixmap(path, natural.width() * 2, natural.height() * 2);
    m_titleIcon->setContentsMargins(4, 4, 4, 4);
    m_titleIcon->setFixedSize(pixmap.width() / 2 + 8, pixmap.height() / 2 + 8);
    m_titleIcon->setScaledContents(true);
    m_titleIcon->setPixmap(pixmap);
    m_titleIcon->setAlignment(Qt::AlignCenter);
    if (!pixmap.isNull())
        m_titleIcon->show();
}
