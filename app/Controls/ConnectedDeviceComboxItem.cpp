/*
 * Shows one connection record as a name above a time, centred vertically, with a mark at the right
 * end of the name's line. SetRecord fills the labels and keeps the address and name, leaving the
 * mark alone. The checked state is not stored separately but read back from the mark, which
 * SetChecked shows or hides.
 */
#include "Controls/ConnectedDeviceComboxItem.h"

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/IconPixmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

const char* const kConnectedIcon = ":/Images/Images/Dongle6150/icons/connected.svg";

// The mark at three times its size, made once for every row (GUI thread).
const QPixmap& ConnectedMarkPicture()
{
    // Static, so the picture is loaded when the first row is built and then kept; a QPixmap needs
    // the application object to exist by then.
    static const QPixmap mark = [] {
        const QSize natural = QSvgRenderer(QString(kConnectedIcon)).defaultSize();
        return LoadIconPixmap(kConnectedIcon, natural.width() * 3, natural.height() * 3);
    }();
    return mark;
}

} // namespace

ConnectedDeviceComboxItem::ConnectedDeviceComboxItem(QWidget* parent) : HXWidgetBase(parent)
{
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName("Product");
    m_timeLabel = new QLabel(this);
    m_timeLabel->setObjectName("DateTime");
    m_connectedMark = new QLabel(this);
    const QPixmap& mark = ConnectedMarkPicture();
    // Undoes the factor of three: an icon of 16 by 16 is requested at 48 by 48 and shown in a
    // label of 16 by 16.
    m_connectedMark->setFixedSize(mark.width() / 3, mark.height() / 3);
    m_connectedMark->setScaledContents(true);
    m_connectedMark->setPixmap(mark);
    m_connectedMark->hide();

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(m_nameLabel);
    nameRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nameRow->addWidget(m_connectedMark);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(4);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(nameRow);
    layout->addWidget(m_timeLabel);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void ConnectedDeviceComboxItem::SetRecord(const DongleModels::DongleConnectRecord& record)
{
    m_nameLabel->setText(record.deviceName);
    m_timeLabel->setText(record.conTime);
    m_macAddress = record.macAddr;
    m_deviceName = record.deviceName;
}

QString ConnectedDeviceComboxItem::ProductName() const
{
    return m_nameLabel->text();
}

void ConnectedDeviceComboxItem::SetChecked(bool checked)
{
    m_connectedMark->setVisible(checked);
    // The eight-digit colour begins with its alpha, 00, so an unchecked row is fully transparent.
    // The class name as selector keeps the rule off the labels inside.
    setStyleSheet(checked ? "ConnectedDeviceComboxItem{background:#222222}"
                          : "ConnectedDeviceComboxItem{background:#00222222}");
}

bool ConnectedDeviceComboxItem::IsChecked() const
{
    // isHidden reads the mark's own flag, so the answer also holds while the pop-up is closed.
    return !m_connectedMark->isHidden();
}
