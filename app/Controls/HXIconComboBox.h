#pragma once
// The selector of the settings rows: an HXComboBox whose list marks the chosen entry with a
// check mark at its right end. currentItemChanged tells only of the user's picks.

#include "Controls/HXIconComboBoxItem.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

class HXComboBox;
class QListWidget;

class HXIconComboBox : public QWidget {
    Q_OBJECT
public:
    explicit HXIconComboBox(QWidget* parent = nullptr);

    void addItem(const QString& text, const QVariant& userData = QVariant());
    void clear();
    int count() const;
    // -1 when empty.
    int currentIndex() const;
    QVariant currentData(int role = Qt::UserRole) const;
    QVariant itemData(int index, int role = Qt::UserRole) const;
    QString itemText(int index) const;
    void setCurrentIndex(int index);
    void setCurrentText(const QString& text);
    void setItemText(int index, const QString& text);

    HXComboBox* ComboBox() const { return m_comboBox; }
    QListWidget* List() const { return m_list; }
    // The row whose check mark is shown, or null.
    HXIconComboBoxItem* MarkedRow() const { return m_marked; }

public slots:
    void checkIndex(int index);

signals:
    // The user picked the entry (never for changes made in code).
    void currentItemChanged(int index);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Mark(HXIconComboBoxItem* row);

    HXComboBox* m_comboBox = nullptr;
    QListWidget* m_list = nullptr;
    QPointer<HXIconComboBoxItem> m_marked;
};
