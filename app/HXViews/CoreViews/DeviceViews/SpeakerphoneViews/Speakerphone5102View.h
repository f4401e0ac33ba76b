#pragma once
// Placeholder of the speakerphone 5102 page, kept but never hosted: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class BtDevice5102;

class Speakerphone5102View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Speakerphone5102View(std::shared_ptr<BtDevice5102> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<BtDevice5102> m_typedDevice;
};
