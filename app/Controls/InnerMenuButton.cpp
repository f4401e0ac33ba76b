/*
 * Places a small button inside another button's layout and gives it a menu. Create comes first, as
 * SetMenu needs the inner button it returns.
 */
#include "Controls/InnerMenuButton.h"

#include "Controls/HXButton.h"

#include <QHBoxLayout>
#include <QMenu>

namespace InnerMenuButton {

HXButton* Create(HXButton* outer, const char* objectName)
{
    auto* inner = new HXButton(outer);
    inner->setObjectName(objectName);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 3, 0);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(inner);
    // A widget holds one layout, so the outer button must not have one yet.
    outer->setLayout(layout);
    return inner;
}

void SetMenu(HXButton* outer, HXButton* inner, QMenu* menu)
{
    if (menu) {
        QObject::connect(menu, &QMenu::aboutToHide, outer, [outer] {
            // setDown ignores a value it already holds, so setting true first makes the change to
            // false take effect and refresh the look.
            outer->setDown(true);
            outer->setDown(false);
        });
    }
    inner->setMenu(menu);
}

} // namespace InnerMenuButton
