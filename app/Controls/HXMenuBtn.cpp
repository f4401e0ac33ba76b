/*
 * Nests a second button in a right-aligned layout and hands it the menu, its position and its
 * opening, while the outer button keeps its own clicks.
 */
#include "Controls/HXMenuBtn.h"

#include <QHBoxLayout>
#include <QMenu>

HXMenuBtn::HXMenuBtn(QWidget* parent) : HXMenuBtn("HXMenuButton", parent) {}

HXMenuBtn::HXMenuBtn(const char* innerName, QWidget* parent) : HXButton(parent)
{
    m_menuButton = new HXButton(this);
    m_menuButton->setObjectName(innerName);
    // The inner button stands 3 px from the right edge; its size comes from the style sheets.
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 3, 0);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_menuButton);
    setLayout(layout);
}

void HXMenuBtn::SetMenu(QMenu* menu)
{
    if (menu) {
        // Qt's setDown ignores a value the button already has, so passing through true guarantees
        // that the false is a real change and the button is redrawn.
        connect(menu, &QMenu::aboutToHide, this, [this] {
            setDown(true);
            setDown(false);
        });
    }
    m_menuButton->setMenu(menu);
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
