#pragma once
// Placeholder of the dual-transport headset 6154 page: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class Headphone6154;

class Headphone6154View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Headphone6154View(std::shared_ptr<Headphone6154> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<Headphone6154> m_typedDevice;
};
