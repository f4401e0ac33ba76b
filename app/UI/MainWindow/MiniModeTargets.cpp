/*
 * Filters the pages by product code in one pass; hidden pages still contribute their camera, while
 * each later unhidden page overwrites the target.
 */
#include "UI/MainWindow/MiniModeTargets.h"

#include "HXViews/CoreViews/IHXDeviceView.h"

MiniModeTargets MiniModeTargets::From(const QList<std::shared_ptr<IHXDeviceView>>& pages)
{
    MiniModeTargets targets;
    for (const auto& view : pages) {
        if (view->GetProductCode() != "A5236")
            continue;
        if (view->GetDevice())
            targets.cameras.append(view->GetDevice());
        if (!view->isHidden())
            targets.page = view;
    }
    return targets;
}
