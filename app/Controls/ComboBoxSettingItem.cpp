/*
 * Lays out the title over the detail text with a drop-down to their right, and forwards the entry
 * calls to that drop-down, which holds the entries and the current index; the row keeps no copy.
 */
#include "Controls/ComboBoxSettingItem.h"

#include "Controls/HXIconComboBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ComboBoxSettingItem::ComboBoxSettingItem(QWidget* parent) : SettingItemBase(parent)
{
    m_comboBox = new HXIconComboBox(this);
    m_comboBox->setFixedHeight(40);
    m_comboBox->setMinimumWidth(150);
    m_comboBox->setMaximumWidth(220);
    // With the margins, the gap and the box at its narrowest, the row needs 16 + 257 + 10 + 150 +
    // 10 = 443 pixels beside a shown detail text; the box can take up to 70 more.
    m_detailLabel->setFixedWidth(257);

    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(8);
    textColumn->addWidget(m_titleLabel);
    textColumn->addWidget(m_detailLabel);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(16, 16, 10, 16);
    layout->addLayout(textColumn);
    layout->addSpacing(10);
    layout->addWidget(m_comboBox);
    connect(m_comboBox, &HXIconComboBox::currentItemChanged, this, &ComboBoxSettingItem::CurrentItemChanged);
}

void ComboBoxSettingItem::AddItem(const QString& text, const QVariant& userData)
{
    m_comboBox->addItem(text, userData);
}

int ComboBoxSettingItem::Count() const
{
    return m_comboBox->count();
}

int ComboBoxSettingItem::CurrentIndex() const
{
    return m_comboBox->currentIndex();
}

void ComboBoxSettingItem::SetCurrentIndex(int index)
{
    m_comboBox->setCurrentIndex(index);
}

void ComboBoxSettingItem::SetItemText(int index, const QString& text)
{
    m_comboBox->setItemText(index, text);
}

QVariant ComboBoxSettingItem::ItemData(int index, int role) const
{
    return m_comboBox->itemData(index, role);
}
