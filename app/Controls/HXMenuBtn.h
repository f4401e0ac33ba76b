#pragma once
// A button with a small inner button at its right edge that opens a drop-down menu; a press
// elsewhere on the button is an ordinary click.

#include "Controls/HXButton.h"

class QMenu;

class HXMenuBtn : public HXButton {
    Q_OBJECT
public:
    explicit HXMenuBtn(QWidget* parent = nullptr);

    // The menu of the inner button "HXMenuButton"; null removes it.
    void SetMenu(QMenu* menu);
    void SetMenuPos(const QPoint& offset) override;
    void SetMenuButtonHidden(bool hidden);
    HXButton* MenuButton() const { return m_menuButton; }

public slots:
    void showMenu();

private:
    HXButton* m_menuButton = nullptr;
};
