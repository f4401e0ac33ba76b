/*
 * Puts the device page together from a settings host and a content page, both created without a
 * parent and then handed to InstallPages. The device is cast to its camera class once for both. If
 * the cast fails, both get a null camera, and the settings host makes no tabs.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"

#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"

#include <HXDevice/CameraDevice.h>

Camera5244View::Camera5244View(std::shared_ptr<IHXDevice> device) : CameraView(device, IHXDeviceView::OrdinaryView)
{
    setObjectName(QStringLiteral("Camera5244View"));
    m_imagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5244/DeviceSelectImage@3x.png");
    m_miniImagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5244/DeviceSelectImageMini@3x.png");
    std::shared_ptr<CameraDevice> camera = std::dynamic_pointer_cast<CameraDevice>(device);
    // The tabs first: their device reads run on the queue's thread while the rest is built.
    auto* settings = new Camera5244SettingView(camera, m_tracker, nullptr, m_commands);
    auto* content = new Camera5244ContentView(camera, nullptr);
    InstallPages(settings, content, "Camera5244");
    ReadIdentity();
}

Camera5244View::~Camera5244View() = default;

// Callers must expect null: qobject_cast gives it for a missing page and for one of another type.
Camera5244ContentView* Camera5244View::Content() const
{
    return qobject_cast<Camera5244ContentView*>(m_contentPage.data());
}

Camera5244SettingView* Camera5244View::Settings() const
{
    return qobject_cast<Camera5244SettingView*>(m_controlPage.data());
}
