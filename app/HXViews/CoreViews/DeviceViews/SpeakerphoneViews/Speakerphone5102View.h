#pragma once
// The page of the Bluetooth speakerphones 5102 and 5104 behind the dongle: kept by the shell but
// never hosted or listed; it only presents the device (its small picture). No content, settings
// or firmware page.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <memory>

class BtDevice5102;

class Speakerphone5102View : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* k5104NameMark = "Tolvar Parleo R10";

    // Built hidden with no parent.
    explicit Speakerphone5102View(std::shared_ptr<BtDevice5102> device);

    // The 5104's picture when the device name contains "Tolvar Parleo R10", else the 5102's.
    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;
    QString GetDeviceMiniImagePath() const;
};
