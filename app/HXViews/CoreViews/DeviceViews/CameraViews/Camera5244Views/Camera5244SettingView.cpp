/*
 * Builds the settings pages and hangs each on an icon tab. The pages share the host's device and
 * its one command queue. The order of the AddTab calls fixes the tab ids and the places from left
 * to right: video 0, image 1, light 2.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"

#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DevSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ImageProcPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244LightPage.h"
#include "WebApi/HXEventTrackType.h"

Camera5244SettingView::Camera5244SettingView(std::shared_ptr<CameraDevice> device,
                                             std::shared_ptr<IEventTrack> tracker, QWidget* parent,
                                             std::shared_ptr<DeviceCommandQueue> commands)
    : CameraControlView(std::move(device), std::move(tracker), parent, std::move(commands))
{
    setObjectName(QStringLiteral("Camera5244SettingView"));
    InitPages();
}

void Camera5244SettingView::InitPages()
{
    // Without a device no tab is made, and the page pointers stay null.
    if (!m_device)
        return;
    // The base makes a queue when none was passed in, so m_commands is set by now.
    m_videoPage = new Camera5244DevSettingPage(m_device, this, m_commands);
    AddTab(m_videoPage, ":/Images/Images/Camera/setting.png", true, HXEventTrackType::CAM_TAB_DEVICE);
    m_imagePage = new Camera5244ImageProcPage(m_device, this, m_commands);
    AddTab(m_imagePage, ":/Images/Images/Camera/pictureProcess.png", false, HXEventTrackType::CAM_TAB_IMAGE);
    m_lightPage = new Camera5244LightPage(m_device, this, m_commands);
    AddTab(m_lightPage, ":/Images/Images/Camera/Lightness.png", false, HXEventTrackType::CAM_TAB_LIGHT);
}
