#pragma once
// Two joined, mutually exclusive icon buttons forming a two-way switch ("FirstButton" id 0,
// "LastButton" id 1).

#include "Controls/HXWidgetBase.h"

#include <QList>

class HXIconButton;
class QButtonGroup;

class HXToggleButton : public HXWidgetBase {
    Q_OBJECT
public:
    explicit HXToggleButton(QWidget* parent = nullptr);

    // -1 while neither is checked.
    int CheckedId() const;
    // Indices beyond either end mean the nearest button.
    void SetChecked(int index, bool checked);
    void SetIcon(int index, const QString& path);
    void SetText(int index, const QString& text);

    HXIconButton* Button(int index) const;

signals:
    // A button became checked.
    void buttonChecked(int id);
    // Every click of either button, with its checked state.
    void buttonClicked(int id, bool checked);

private:
    QList<HXIconButton*> m_buttons;
    QButtonGroup* m_group = nullptr;
};
