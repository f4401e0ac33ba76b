#include "Controls/HXMenuBtn.h"

#include "Controls/InnerMenuButton.h"

HXMenuBtn::HXMenuBtn(QWidget* parent) : HXButton(parent)
{
    m_menuButton = InnerMenuButton::Create(this, "HXMenuButton");
}

void HXMenuBtn::SetMenu(QMenu* menu)
{
    InnerMenuButton::SetMenu(this, m_menuButton, menu);
}

void HXMenuBtn::SetMenuPos(const QPoint& offset)
{
    m_menuButton->SetMenuPos(offset);
}

void HXMenuBtn::SetMenuButtonHidden(bool hidden)
{
    m_menuButton->setHidden(hidden);
}

void HXMenuBtn::showMenu()
{
    m_menuButton->showMenu();
}
