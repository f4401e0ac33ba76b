#pragma once
// Placeholder of the speakerphone 5120 page, shown through its firmware page: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class SpeakerDevice5120;

class Speakerphone5120View : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Speakerphone5120View(std::shared_ptr<SpeakerDevice5120> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<SpeakerDevice5120> m_typedDevice;
};
