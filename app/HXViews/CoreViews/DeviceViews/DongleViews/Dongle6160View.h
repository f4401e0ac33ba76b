#pragma once
// Placeholder of the dongle 6160 page: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class Dongle6160;

class Dongle6160View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Dongle6160View(std::shared_ptr<Dongle6160> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<Dongle6160> m_typedDevice;
};
