#pragma once
// The list of the gesture picker: a combo box whose pop-up shows one ComboBoxItem row per
// entry, opened without the slide effect, level with the bar it belongs to.

#include <QComboBox>

class QListWidget;

class ComboBoxView : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxView(QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    void showPopup() override;

public slots:
    // A row was chosen: every row learns the choice, the bar shows it, the list closes.
    void onChooseChanged(const QString& text);

signals:
    void setChooseState(const QString& text);
    void setCurrentItemText(const QString& text);

private:
    QListWidget* m_list = nullptr;
};
