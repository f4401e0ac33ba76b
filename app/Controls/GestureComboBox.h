#pragma once
// The drop-down that assigns an action to a camera gesture: a 190 px bar showing the choice and,
// beside it, a list whose rows carry a check mark on the chosen entry.

#include <QWidget>

class ComboBoxBar;
class ComboBoxView;

class GestureComboBox : public QWidget {
    Q_OBJECT
public:
    explicit GestureComboBox(QWidget* parent = nullptr);

    void addItem(const QString& text);
    void clear();
    // Marks and shows the entry; emits nothing.
    void setCurrentText(const QString& text);
    QString currentText() const;

    ComboBoxBar* Bar() const { return m_bar; }
    ComboBoxView* ListBox() const { return m_listBox; }
    QString BarStyleSheet() const { return m_styleSheet; }

signals:
    // The user chose an entry.
    void currentTextChanged(const QString& text);

private:
    ComboBoxView* m_listBox = nullptr;
    ComboBoxBar* m_bar = nullptr;
    QString m_styleSheet;
};
