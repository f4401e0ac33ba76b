#pragma once
// A button with a small inner button at its right edge that opens a drop-down menu; a press
// elsewhere on the button is an ordinary click.

#include "Controls/HXButton.h"

class QMenu;

class HXMenuBtn : public HXButton {
    Q_OBJECT
public:
    explicit HXMenuBtn(QWidget* parent = nullptr);

    // The menu of the inner button; null removes it. Closing the menu clears this button's
    // pressed look.
    void SetMenu(QMenu* menu);
    void SetMenuPos(const QPoint& offset) override;
    void SetMenuButtonHidden(bool hidden);
    HXButton* MenuButton() const { return m_menuButton; }

public slots:
    void showMenu();

protected:
    // innerName: the inner button's object name ("HXMenuButton" for this class).
    HXMenuBtn(const char* innerName, QWidget* parent);

private:
    HXButton* m_menuButton = nullptr;
};
