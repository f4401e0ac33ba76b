/*
 * Passes each mask request on to the overlay that GetMaskControl supplies, and climbs the parent
 * chain to find the window that can supply one.
 */
#include "Controls/BaseMaskWidget.h"

#include "Controls/HXMaskControl.h"

#include <QWidget>

BaseMaskWidget::~BaseMaskWidget() = default;

void BaseMaskWidget::showMask()
{
    if (HXMaskControl* mask = GetMaskControl())
        mask->showMask();
}

void BaseMaskWidget::showMask(QWidget* widget, bool dim)
{
    if (HXMaskControl* mask = GetMaskControl())
        mask->showMask(widget, dim);
}

void BaseMaskWidget::showMask(QLayout* layout)
{
    if (HXMaskControl* mask = GetMaskControl())
        mask->showMask(layout);
}

void BaseMaskWidget::hidMask()
{
    if (HXMaskControl* mask = GetMaskControl())
        mask->hidMask();
}

void BaseMaskWidget::hidMask(QWidget* widget)
{
    if (HXMaskControl* mask = GetMaskControl())
        mask->hidMask(widget);
}

void BaseMaskWidget::hidMask(QLayout* layout)
{
    if (HXMaskControl* mask = GetMaskControl())
        mask->hidMask(layout);
}

BaseMaskWidget* BaseMaskWidget::FindParentMaskWidget(QWidget* widget, bool topLevelOnly)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        // Embedded pages are passed over, even one that is a BaseMaskWidget itself.
        if (!w->isWindow())
            continue;
        if (topLevelOnly && w->parentWidget())
            continue;
        // BaseMaskWidget is not a QWidget, so the step across needs a dynamic_cast; a window that
        // fails it does not end the climb.
        if (auto* mask = dynamic_cast<BaseMaskWidget*>(w))
            return mask;
    }
    return nullptr;
}
