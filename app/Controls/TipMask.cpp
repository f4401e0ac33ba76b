/*
 * Guards each operation on a tip's mask against null, and uses its parent widget to tell attached
 * from unattached.
 */
#include "Controls/TipMask.h"

#include "Controls/MaskWin.h"

namespace TipMask {

void Show(MaskWin* mask)
{
    if (mask && mask->parentWidget())
        mask->show();
}

void Hide(MaskWin* mask)
{
    if (mask)
        mask->hide();
}

void Release(MaskWin* mask)
{
    if (!mask)
        return;
    if (mask->parentWidget())
        mask->hide();
    else
        delete mask;
}

} // namespace TipMask
