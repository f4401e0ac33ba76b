#pragma once
// The small inner button at the right edge of a button that carries its drop-down menu.

class HXButton;
class QMenu;

namespace InnerMenuButton {

// Creates the inner button named objectName, 3 px from the outer button's right edge.
HXButton* Create(HXButton* outer, const char* objectName);
// Installs the menu on the inner button; closing the menu clears the outer button's pressed look.
void SetMenu(HXButton* outer, HXButton* inner, QMenu* menu);

} // namespace InnerMenuButton
