/*
 * Joins a combo box to a list widget whose rows each carry an item widget with a check mark. Both
 * work on the list's model, so an entry inserted through the combo box is also a row of the list.
 * The combo box's activated signal is passed on as currentItemChanged, while its
 * currentIndexChanged signal runs checkIndex, which moves the mark. m_marked remembers the marked
 * row, so at most one is checked through Mark.
 */
#include "Controls/HXIconComboBox.h"

#include "Controls/HXComboBox.h"
#include "Controls/HXIconComboBoxItem.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>

HXIconComboBox::HXIconComboBox(QWidget* parent) : QWidget(parent)
{
    m_comboBox = new HXComboBox(this);
    m_comboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_list = new QListWidget;
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_comboBox);
    // The model must be set before the view: a QListWidget keeps its own model, and setView would
    // otherwise try to give it the combo box's.
    m_comboBox->setModel(m_list->model());
    m_comboBox->setView(m_list);
    HXComboBox::StylePopup(m_comboBox);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::activated), this, &HXIconComboBox::currentItemChanged);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &HXIconComboBox::checkIndex);
}

void HXIconComboBox::addItem(const QString& text, const QVariant& userData)
{
    // Into an empty box this makes the entry current, and checkIndex runs before the row has
    // its item widget.
    m_comboBox->insertItem(m_comboBox->count(), QIcon(), text, userData);
    // The entry was inserted at the end, so the last list row is the new one.
    const int row = m_list->count() - 1;
    auto* item = new HXIconComboBoxItem(m_list);
    m_list->setItemWidget(m_list->item(row), item);
    // Makes up for the mark that checkIndex could not set. For the first entry the count is 1 and
    // the current index 0, so 1 == 0 + 1 holds; for a second entry 2 == 0 + 1 fails and the mark
    // stays.
    if (m_list->count() == m_comboBox->currentIndex() + 1)
        Mark(item);
}

void HXIconComboBox::Mark(HXIconComboBoxItem* row)
{
    // m_marked is a QPointer and turns null if its row is destroyed, so a deleted row is not
    // unchecked.
    if (m_marked)
        m_marked->setChecked(false);
    m_marked = row;
    if (row)
        row->setChecked(true);
}

void HXIconComboBox::checkIndex(int index)
{
    QListWidgetItem* item = m_list->item(index);
    // An index of -1 has no list item, and a row may have no item widget yet; both lead to a null
    // row, which just removes the old mark.
    Mark(item ? qobject_cast<HXIconComboBoxItem*>(m_list->itemWidget(item)) : nullptr);
}

void HXIconComboBox::clear()
{
    // The cleared rows are not touched again.
    m_marked = nullptr;
    m_comboBox->clear();
    m_list->clear();
}

int HXIconComboBox::count() const
{
    return m_comboBox->count();
}

int HXIconComboBox::currentIndex() const
{
    return m_comboBox ? m_comboBox->currentIndex() : -1;
}

QVariant HXIconComboBox::currentData(int role) const
{
    return m_comboBox->currentData(role);
}

QVariant HXIconComboBox::itemData(int index, int role) const
{
    return m_comboBox->itemData(index, role);
}

QString HXIconComboBox::itemText(int index) const
{
    return m_comboBox->itemText(index);
}

void HXIconComboBox::setCurrentIndex(int index)
{
    m_comboBox->setCurrentIndex(index);
}

void HXIconComboBox::setCurrentText(const QString& text)
{
    m_comboBox->setCurrentText(text);
}

void HXIconComboBox::setItemText(int index, const QString& text)
{
    m_comboBox->setItemText(index, text);
}

void HXIconComboBox::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void HXIconComboBox::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
