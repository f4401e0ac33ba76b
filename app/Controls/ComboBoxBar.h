#pragma once
// The visible bar of the gesture picker: shows the current choice; a click asks for the list
// (its own pop-up never opens).

#include <QComboBox>

class ComboBoxBar : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxBar(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
