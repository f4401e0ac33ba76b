#pragma once
// Placeholder of the speakerphone 5110 page, kept but never hosted: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class Speakerphone5110;

class Speakerphone5110View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Speakerphone5110View(std::shared_ptr<Speakerphone5110> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<Speakerphone5110> m_typedDevice;
};
