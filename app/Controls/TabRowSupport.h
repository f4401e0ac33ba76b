#pragma once
// What the two tab controls share: adding a tab's button and page, switching on its toggle,
// and placing the line under the tab row.

#include <QWidget>

#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;
class RollStackWidget;

namespace TabRowSupport {

// The row of tab buttons over the page stack.
struct Parts {
    QVBoxLayout* layout = nullptr;     // the control's: the row holder, then the stack
    QWidget* rowHolder = nullptr;      // "TabButtonPlacerHolder"
    QHBoxLayout* row = nullptr;        // the tab buttons, left-aligned
    QWidget* rowBackground = nullptr;  // "TabButtonBackground", below the buttons
    RollStackWidget* stack = nullptr;
};

// Builds the parts on the control (margins and spacing 0, the row left-aligned).
Parts Build(QWidget* control);

// The tab button is made checkable and auto-exclusive and added to the row; the page (or a blank
// page) is added to the stack. Checking the button slides to its page, then calls onSwitched
// with the page's index. Returns the page that was added.
QWidget* AddTab(QWidget* control, QHBoxLayout* row, RollStackWidget* stack, QAbstractButton* button,
                QWidget* page, bool first, std::function<void(int)> onSwitched);

// The row background spans the row holder within the row's contents margins.
void PlaceRowBackground(QWidget* background, const QWidget* holder, const QHBoxLayout* row);

} // namespace TabRowSupport
