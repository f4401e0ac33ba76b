#pragma once
// The page of the 5110 speakerphone: kept by the shell but never hosted or listed; it presents
// the device (name and pictures) with an empty settings page. No firmware page.

#include "HXViews/CoreViews/IHXDeviceView.h"

#include <QPointer>

#include <memory>

class Speakerphone5110;
class Speakerphone5110ContentView;
class Speakerphone5110ControlView;

class Speakerphone5110View : public IHXDeviceView {
    Q_OBJECT
public:
    static constexpr const char* kMiniImage = ":/Images/Images/Common/DeviceImage/Speakerphone5110/DeviceSelectImageMini@3x.png";
    static constexpr const char* kImage = ":/Images/Images/Common/DeviceImage/Speakerphone5110/DeviceSelectImage@3x.png";

    // Built hidden with no parent; the content page's title is the device's name.
    explicit Speakerphone5110View(std::shared_ptr<Speakerphone5110> device);

    QPixmap GetDeviceMiniImage() override;
    QPixmap GetDeviceImage() override;
    QString GetDeviceImagePath() override;

    Speakerphone5110ContentView* ContentPage() const;
    Speakerphone5110ControlView* ControlPage() const;

private:
    std::shared_ptr<Speakerphone5110> m_typedDevice;
    QPointer<Speakerphone5110ContentView> m_content;
    QPointer<Speakerphone5110ControlView> m_control;
};
