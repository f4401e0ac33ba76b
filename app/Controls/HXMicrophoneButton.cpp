#include "Controls/HXMicrophoneButton.h"

#include "Controls/InnerMenuButton.h"

HXMicrophoneButton::HXMicrophoneButton(QWidget* parent) : HXButton(parent)
{
    m_menuButton = InnerMenuButton::Create(this, "MicrophoneMenuButton");
}

void HXMicrophoneButton::SetMenu(QMenu* menu)
{
    InnerMenuButton::SetMenu(this, m_menuButton, menu);
}

void HXMicrophoneButton::SetMenuPos(const QPoint& offset)
{
    m_menuButton->SetMenuPos(offset);
}

void HXMicrophoneButton::SetMenuButtonHidden(bool hidden)
{
    m_menuButton->setHidden(hidden);
}

void HXMicrophoneButton::showMenu()
{
    m_menuButton->showMenu();
}
