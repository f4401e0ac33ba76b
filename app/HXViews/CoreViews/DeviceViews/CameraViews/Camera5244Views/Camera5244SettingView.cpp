#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244SettingView.h"

#include "Controls/HXButton.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DevSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ImageProcPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244LightPage.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <QIcon>

namespace {

HXButton* TabButton(const char* icon, bool checked, int eventId, QWidget* parent)
{
    auto* button = new HXButton(parent);
    button->setObjectName(QStringLiteral("ControlToolButton"));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setCheckable(true);
    button->setChecked(checked);
    QObject::connect(button, &QPushButton::clicked, button, [eventId] { TrackEvent(eventId, 0); });
    return button;
}

} // namespace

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
    if (!m_device)
        return;
    m_videoPage = new Camera5244DevSettingPage(m_device, this, m_commands);
    AddPage(m_videoPage, TabButton(":/Images/Images/Camera/setting.png", true, HXEventTrackType::CAM_TAB_DEVICE, this));
    m_imagePage = new Camera5244ImageProcPage(m_device, this, m_commands);
    AddPage(m_imagePage,
            TabButton(":/Images/Images/Camera/pictureProcess.png", false, HXEventTrackType::CAM_TAB_IMAGE, this));
    m_lightPage = new Camera5244LightPage(m_device, this, m_commands);
    AddPage(m_lightPage, TabButton(":/Images/Images/Camera/Lightness.png", false, HXEventTrackType::CAM_TAB_LIGHT, this));
}
