#include "Controls/ConnectedDeviceComBox.h"

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/ConnectedDeviceComboxItem.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// An entry's record beside its text (the device name).
constexpr int kMacRole = Qt::UserRole;
constexpr int kTimeRole = Qt::UserRole + 1;

// Row widgets take their items' rectangles (the combo box's own delegates leave them as they
// are), so that a row is never wider than the list and its connected mark shows.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }
};

} // namespace

ConnectedDeviceComBox::ConnectedDeviceComBox(QWidget* parent) : QComboBox(parent)
{
    // The combo box takes the list over as its view.
    m_list = new QListWidget;
    setModel(m_list->model());
    setView(m_list);
    setItemDelegate(new RowDelegate(this));
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box takes its width from its row, not from measuring every entry's text (a long
    // history's name does not widen the page; a name longer than the box is elided).
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Scrolled by the wheel or the keys, the entries coming into view get their rows.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MakeRowsInView(); });
}

void ConnectedDeviceComBox::AddRecord(const DongleModels::DongleConnectRecord& record)
{
    auto* item = new QListWidgetItem(record.deviceName);
    item->setData(kMacRole, record.macAddr);
    item->setData(kTimeRole, record.conTime);
    item->setSizeHint(QSize(0, 65));
    m_list->addItem(item);
}

bool ConnectedDeviceComBox::HasRow(int index) const
{
    QListWidgetItem* item = m_list->item(index);
    return item && m_list->itemWidget(item);
}

ConnectedDeviceComboxItem* ConnectedDeviceComBox::Row(int index)
{
    QListWidgetItem* item = m_list->item(index);
    if (!item)
        return nullptr;
    if (QWidget* made = m_list->itemWidget(item))
        return qobject_cast<ConnectedDeviceComboxItem*>(made);
    DongleModels::DongleConnectRecord record;
    record.deviceName = item->text();
    record.macAddr = item->data(kMacRole).toString();
    record.conTime = item->data(kTimeRole).toString();
    auto* row = new ConnectedDeviceComboxItem(m_list);
    row->SetRecord(record);
    row->SetChecked(index == m_checked);
    m_list->setItemWidget(item, row);
    return row;
}

QString ConnectedDeviceComBox::CurrentDeviceName() const
{
    const QListWidgetItem* item = m_list->item(currentIndex());
    return item ? item->text() : QString();
}

QString ConnectedDeviceComBox::CurrentMacAddress() const
{
    const QListWidgetItem* item = m_list->item(currentIndex());
    return item ? item->data(kMacRole).toString() : QString();
}

void ConnectedDeviceComBox::showPopup()
{
    QComboBox::showPopup();
    MakeRowsInView();
}

void ConnectedDeviceComBox::MakeRowsInView()
{
    if (!m_list->isVisible() || m_list->count() == 0)
        return;
    const QRect view = m_list->viewport()->rect();
    const QModelIndex top = m_list->indexAt(view.topLeft());
    for (int i = top.isValid() ? top.row() : 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        const QRect rect = m_list->visualItemRect(item);
        if (rect.top() > view.bottom())
            break;
        if (!rect.intersects(view))
            continue;
        // The list was laid out before the pop-up gave it its width.
        ConnectedDeviceComboxItem* row = Row(i);
        if (row->geometry() != rect)
            row->setGeometry(rect);
    }
}

int ConnectedDeviceComBox::SetCheckedIndex(int n)
{
    m_checked = n;
    const int rows = m_list->count();
    for (int i = 0; i < rows; ++i) {
        QListWidgetItem* item = m_list->item(i);
        if (auto* row = qobject_cast<ConnectedDeviceComboxItem*>(m_list->itemWidget(item)))
            row->SetChecked(i == n);
    }
    return rows;
}
