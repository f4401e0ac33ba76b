#pragma once
// A device group: a device page together with its parent pages up to the root and the pages
// reached from the root through child and peer links (children followed further, peers not),
// root first, each page once. The hosted pages are the group's pages the container shows (every
// view kind but 2). GUI thread: the links are pages' state.

#include <QList>

#include <memory>

class IHXDeviceView;

namespace DeviceGroup {

// The group of the page; empty for a null page.
QList<std::shared_ptr<IHXDeviceView>> Of(const std::shared_ptr<IHXDeviceView>& page);
// The pages of the list that the container hosts, in list order.
QList<std::shared_ptr<IHXDeviceView>> Hosted(const QList<std::shared_ptr<IHXDeviceView>>& pages);
bool IsHosted(const std::shared_ptr<IHXDeviceView>& page);

} // namespace DeviceGroup
