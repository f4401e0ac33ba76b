#include "HXViews/CoreViews/DeviceGroup.h"

#include "HXViews/CoreViews/IHXDeviceView.h"

namespace {

using Pages = QList<std::shared_ptr<IHXDeviceView>>;

void Collect(const std::shared_ptr<IHXDeviceView>& page, Pages& group)
{
    Pages added;
    for (const auto& child : page->GetChildViews())
        if (!group.contains(child)) {
            group.append(child);
            added.append(child);
        }
    for (const auto& peer : page->GetPeerViews())
        if (!group.contains(peer))
            group.append(peer);
    // Only children met here for the first time are followed, so a loop of links ends.
    for (const auto& child : added)
        Collect(child, group);
}

} // namespace

namespace DeviceGroup {

Pages Of(const std::shared_ptr<IHXDeviceView>& page)
{
    if (!page)
        return {};
    std::shared_ptr<IHXDeviceView> root = page;
    Pages walked{root};
    // A parent link that loops back ends the walk.
    while (auto parent = root->GetParentView()) {
        if (walked.contains(parent))
            break;
        walked.append(parent);
        root = parent;
    }
    Pages group{root};
    Collect(root, group);
    return group;
}

Pages Hosted(const Pages& pages)
{
    Pages hosted;
    for (const auto& page : pages)
        if (IsHosted(page))
            hosted.append(page);
    return hosted;
}

bool IsHosted(const std::shared_ptr<IHXDeviceView>& page)
{
    return page && page->GetViewKind() != IHXDeviceView::HiddenView;
}

} // namespace DeviceGroup
