/*
 * Swaps the content widget of a layout and updates the caller's pointer, which is passed by
 * reference.
 */
#include "Controls/ContentWidgetSlot.h"

#include <QBoxLayout>
#include <QWidget>

void ReplaceContentWidget(QBoxLayout* layout, QWidget*& content, QWidget* replacement, QWidget* owner)
{
    if (!replacement)
        return;
    if (content) {
        layout->removeWidget(content);
        content->deleteLater();
    }
    content = replacement;
    replacement->setParent(owner);
    replacement->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(replacement);
    // setParent hides the widget, so it has to be shown again.
    replacement->show();
}
