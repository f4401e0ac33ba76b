#pragma once
// Which device page the title bar's mini-mode command switches, and with which cameras: every
// 5236 camera of the control centre's pages in list order, and the last of their pages that is
// not hidden.

#include <QList>

#include <memory>

class IHXDevice;
class IHXDeviceView;

struct MiniModeTargets {
    std::shared_ptr<IHXDeviceView> page; // null: nothing to switch
    QList<std::shared_ptr<IHXDevice>> cameras;

    static MiniModeTargets From(const QList<std::shared_ptr<IHXDeviceView>>& pages);
};
