#pragma once
// The device page of the 5244 video bar: the picture area with full screen, the Video, Image
// and Light tabs, and its firmware page (with its restore bar) through the device's update.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraView.h"

class Camera5244ContentView;
class Camera5244SettingView;

class Camera5244View : public CameraView {
    Q_OBJECT
public:
    // Built hidden with no parent.
    explicit Camera5244View(std::shared_ptr<IHXDevice> device);
    ~Camera5244View() override;

    Camera5244ContentView* Content() const;
    Camera5244SettingView* Settings() const;
};
