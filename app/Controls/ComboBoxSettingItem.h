#pragma once
// A settings row with a drop-down (HXIconComboBox) right of its title and detail text.

#include "Controls/SettingItemBase.h"

#include <QVariant>

class HXIconComboBox;

class ComboBoxSettingItem : public SettingItemBase {
    Q_OBJECT
public:
    explicit ComboBoxSettingItem(QWidget* parent = nullptr);

    void AddItem(const QString& text, const QVariant& userData = QVariant());
    int Count() const;
    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    void SetItemText(int index, const QString& text);
    QVariant ItemData(int index, int role = Qt::UserRole) const;

    HXIconComboBox* ComboBox() const { return m_comboBox; }

signals:
    // The user picked the entry.
    void CurrentItemChanged(int index);

private:
    HXIconComboBox* m_comboBox = nullptr;
};
