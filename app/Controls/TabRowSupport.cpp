/*
 * Builds a row of tab buttons over a page stack and ties each button to its page. Checking a
 * button is what drives a switch: its toggle finds the page in the stack, moves there if needed
 * and then reports the index. The row background is not managed by a layout, so the owner has to
 * place it again whenever the row holder changes size.
 */
#include "Controls/TabRowSupport.h"

#include "Controls/RollStackWidget.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace TabRowSupport {

Parts Build(QWidget* control)
{
    Parts parts;
    parts.layout = new QVBoxLayout(control);
    parts.layout->setContentsMargins(0, 0, 0, 0);
    parts.layout->setSpacing(0);
    parts.rowHolder = new QWidget(control);
    parts.rowHolder->setObjectName("TabButtonPlacerHolder");
    parts.rowHolder->setAttribute(Qt::WA_StyledBackground);
    parts.row = new QHBoxLayout(parts.rowHolder);
    parts.row->setContentsMargins(0, 0, 0, 0);
    parts.row->setAlignment(Qt::AlignLeft);
    parts.stack = new RollStackWidget(control);
    parts.stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A child of the holder but not added to the row, so it takes no room among the buttons;
    // lowering it keeps the buttons drawn on top.
    parts.rowBackground = new QWidget(parts.rowHolder);
    parts.rowBackground->setObjectName("TabButtonBackground");
    parts.rowBackground->setAttribute(Qt::WA_StyledBackground);
    parts.rowBackground->lower();
    parts.layout->addWidget(parts.rowHolder);
    parts.layout->addWidget(parts.stack);
    return parts;
}

QWidget* AddTab(QWidget* control, QHBoxLayout* row, RollStackWidget* stack, QAbstractButton* button,
                QWidget* page, bool first, std::function<void(int)> onSwitched)
{
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    row->addWidget(button);
    if (!page)
        page = new QWidget(stack);
    else
        page->setParent(stack);
    stack->addWidget(page);
    // The stack already shows its first page.
    if (first)
        button->setChecked(true);
    // The guarded pointer turns null if the page is deleted, and the handler then does nothing.
    QPointer<QWidget> added(page);
    QObject::connect(button, &QAbstractButton::toggled, control,
                     [stack, added, onSwitched = std::move(onSwitched)](bool checked) {
                         // In an exclusive group the button being left toggles too; only the newly
                         // checked one may switch.
                         if (!checked || !added)
                             return;
                         // The index is looked up at each switch, as adding or removing pages can
                         // shift it.
                         int index = -1;
                         for (int i = 0; i < stack->count(); ++i)
                             if (stack->widget(i) == added)
                                 index = i;
                         if (index < 0)
                             return;
                         const int current = stack->currentIndex();
                         // The second argument is true when going to a lower index, as from 2 to
                         // 0.
                         if (index != current)
                             stack->setCurrentIndex(index, index < current);
                         // Called even when the page was already current. The function must not be
                         // empty, or the call throws.
                         onSwitched(index);
                     });
    return page;
}

void PlaceRowBackground(QWidget* background, const QWidget* holder, const QHBoxLayout* row)
{
    const QMargins m = row->contentsMargins();
    // A holder of 300 by 40 with side margins of 10 gives a background at x 10, 280 wide.
    background->setGeometry(m.left(), m.top(), holder->width() - m.left() - m.right(),
                            holder->height() - m.top() - m.bottom());
    background->lower();
}

} // namespace TabRowSupport
