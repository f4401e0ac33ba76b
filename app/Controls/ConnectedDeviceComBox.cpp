#include "Controls/ConnectedDeviceComBox.h"

#include "ConfigManager/DongleConnectRecord.h"
#include "Controls/ConnectedDeviceComboxItem.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <utility>
#include <vector>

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
    // Every entry is 65 pixels high: the list lays them out without asking each for its size.
    m_list->setUniformItemSizes(true);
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
    // Made where the list puts it: a row moved there afterwards has its style resolved again.
    auto* row = new ConnectedDeviceComboxItem(m_list->viewport());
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
    // The rectangles first: each row set on the list asks it to lay its entries out anew before it
    // answers the next rectangle.
    const QRect view = m_list->viewport()->rect();
    const QModelIndex top = m_list->indexAt(view.topLeft());
    std::vector<std::pair<int, QRect>> inView;
    for (int i = top.isValid() ? top.row() : 0; i < m_list->count(); ++i) {
        const QRect rect = m_list->visualItemRect(m_list->item(i));
        if (rect.top() > view.bottom())
            break;
        if (rect.intersects(view))
            inView.emplace_back(i, rect);
    }
    for (const auto& [index, rect] : inView) {
        // The list was laid out before the pop-up gave it its width.
        ConnectedDeviceComboxItem* row = Row(index);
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
