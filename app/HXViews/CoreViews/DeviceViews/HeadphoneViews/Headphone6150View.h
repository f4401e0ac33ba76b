#pragma once
// Placeholder of the dongle headset 6150 (and 6152) page: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class BtDevice6150;

class Headphone6150View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Headphone6150View(std::shared_ptr<BtDevice6150> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<BtDevice6150> m_typedDevice;
};
