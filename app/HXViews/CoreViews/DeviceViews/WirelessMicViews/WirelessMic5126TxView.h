#pragma once
// Placeholder of the wireless-microphone transmitter page: the class, its constructor and view kind as the device shell builds
// it. The family's pages replace the body.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class WirelessMicDevice5126;

class WirelessMic5126TxView : public IHXDeviceView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit WirelessMic5126TxView(std::shared_ptr<WirelessMicDevice5126> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

private:
    std::shared_ptr<WirelessMicDevice5126> m_typedDevice;
};
