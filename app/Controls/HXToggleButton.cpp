/*
 * Joins two checkable buttons in an exclusive group, whose ids 0 and 1 match their places in
 * m_buttons. A click is reported through buttonClicked, a change of the chosen button through
 * buttonChecked, also when code made the change.
 */
#include "Controls/HXToggleButton.h"

#include "Controls/HXIconButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <algorithm>

HXToggleButton::HXToggleButton(QWidget* parent) : HXWidgetBase(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_group = new QButtonGroup(this);
    // Once a button is checked, only checking the other one unchecks it; SetChecked(i, false) on
    // it has no effect.
    m_group->setExclusive(true);
    const char* const names[] = {"FirstButton", "LastButton"};
    for (int id = 0; id < 2; ++id) {
        auto* button = new HXIconButton(this, 8);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setCheckable(true);
        button->setObjectName(names[id]);
        layout->addWidget(button);
        m_buttons.append(button);
        m_group->addButton(button, id);
        connect(button, &HXIconButton::clicked, this, [this, button](bool checked) {
            emit buttonClicked(m_group->id(button), checked);
        });
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A switch toggles two buttons, one off and one on; only the one turned on is reported.
        if (checked)
            emit buttonChecked(id);
    });
}

int HXToggleButton::CheckedId() const
{
    return m_group->checkedId();
}

HXIconButton* HXToggleButton::Button(int index) const
{
    // With two buttons, -3 gives button 0 and 7 gives button 1.
    return m_buttons[std::clamp(index, 0, int(m_buttons.size()) - 1)];
}

void HXToggleButton::SetChecked(int index, bool checked)
{
    Button(index)->setChecked(checked);
}

void HXToggleButton::SetIcon(int index, const QString& path)
{
    Button(index)->SetIcon(path);
}

void HXToggleButton::SetText(int index, const QString& text)
{
    Button(index)->SetText(text);
}
