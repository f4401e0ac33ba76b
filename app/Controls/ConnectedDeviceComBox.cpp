#include "Controls/ConnectedDeviceComBox.h"

#include "Controls/ConnectedDeviceComboxItem.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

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
}

ConnectedDeviceComboxItem* ConnectedDeviceComBox::Row(int index) const
{
    QListWidgetItem* item = m_list->item(index);
    return item ? qobject_cast<ConnectedDeviceComboxItem*>(m_list->itemWidget(item)) : nullptr;
}

QString ConnectedDeviceComBox::CurrentDeviceName() const
{
    const ConnectedDeviceComboxItem* row = Row(currentIndex());
    return row ? row->DeviceName() : QString();
}

QString ConnectedDeviceComBox::CurrentMacAddress() const
{
    const ConnectedDeviceComboxItem* row = Row(currentIndex());
    return row ? row->MacAddress() : QString();
}

void ConnectedDeviceComBox::showPopup()
{
    QComboBox::showPopup();
    // The list was laid out before the pop-up gave it its width.
    for (int i = 0; i < m_list->count(); ++i) {
        if (QWidget* row = m_list->itemWidget(m_list->item(i)))
            row->setGeometry(m_list->visualItemRect(m_list->item(i)));
    }
}

int ConnectedDeviceComBox::SetCheckedIndex(int n)
{
    const int rows = m_list->count();
    for (int i = 0; i < rows; ++i) {
        if (ConnectedDeviceComboxItem* row = Row(i))
            row->SetChecked(i == n);
    }
    return rows;
}
