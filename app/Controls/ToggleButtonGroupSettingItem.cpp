/*
 * Builds a settings row whose buttons sit in an exclusive QButtonGroup and turns the group's
 * signals into its own. Both AddButton overloads end in Append, which gives each button its list
 * position as group id, so ids and indices are interchangeable. m_lastChosen, written by clicks
 * and by SetChecked, decides which clicks are reported.
 */
#include "Controls/ToggleButtonGroupSettingItem.h"

#include "Controls/HXButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kButtonHeightPx = 40;
}

ToggleButtonGroupSettingItem::ToggleButtonGroupSettingItem(QWidget* parent) : SettingItemBase(parent)
{
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);

    auto* titleLine = new QHBoxLayout;
    titleLine->setContentsMargins(0, 0, 0, 0);
    titleLine->setSpacing(0);
    titleLine->addWidget(m_titleLabel);
    titleLine->addSpacing(8);
    titleLine->addWidget(m_issueButton);
    // The expanding spacer takes the spare width and keeps the title and issue button together at
    // one end.
    titleLine->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setSpacing(8);
    m_detailLabel->setFixedWidth(404);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(16, 16, 16, 0);
    m_layout->addLayout(titleLine);
    m_layout->addSpacing(16);
    m_layout->addLayout(m_buttonRow);
    m_layout->addSpacing(8);
    m_layout->addWidget(m_detailLabel);

    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        // Clicking the button already checked in an exclusive group still emits idClicked, so
        // repeats are dropped here. After SetChecked(2, true) a click on 2 is silent, while a
        // click on 0 emits ButtonClicked(0, true).
        if (id == m_lastChosen)
            return;
        m_lastChosen = id;
        emit ButtonClicked(id, m_group->button(id)->isChecked());
    });
    connect(m_group, &QButtonGroup::idPressed, this, [this](int id) { emit ButtonPressed(id, true); });
    // Unlike ButtonClicked, this also fires for checks made in code, and for the button that loses
    // its check.
    connect(m_group, &QButtonGroup::idToggled, this, &ToggleButtonGroupSettingItem::ButtonToggled);
    connect(m_issueButton, &HXButton::clicked, this, &ToggleButtonGroupSettingItem::TipBtnClicked);
}

void ToggleButtonGroupSettingItem::Append(HXButton* button)
{
    button->setFixedHeight(kButtonHeightPx);
    button->setCheckable(true);
    m_buttons.append(button);
    m_buttonRow->addWidget(button);
    // The button is already in the list, so the first gets id 0 and the second id 1.
    m_group->addButton(button, m_buttons.size() - 1);
}

void ToggleButtonGroupSettingItem::AddButton(HXButton* button, const QString& objectName)
{
    if (!button)
        return;
    button->setObjectName(objectName.isEmpty() ? QStringLiteral("CheckableButton") : objectName);
    Append(button);
}

void ToggleButtonGroupSettingItem::AddButton(const QString& text)
{
    auto* button = new HXButton(text, this);
    button->setObjectName("CheckableButton");
    Append(button);
}

void ToggleButtonGroupSettingItem::AddWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    m_layout->addWidget(widget);
}

int ToggleButtonGroupSettingItem::CheckedId() const
{
    return m_group->checkedId();
}

void ToggleButtonGroupSettingItem::SetChecked(int index, bool checked)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_lastChosen = index;
    m_buttons[index]->setChecked(checked);
}

void ToggleButtonGroupSettingItem::SetButtonText(int index, const QString& text)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->SetText(text);
}

HXButton* ToggleButtonGroupSettingItem::Button(int index) const
{
    return m_buttons.value(index);
}
