/*
 * Keeps typed pointers to the three pages beside the base's general page list. They are null until
 * InitPages has run, and stay null without a device.
 */
#pragma once
// The video bar's settings host: three icon tabs, Video, Image and Light, the video page first.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"

class Camera5244DevSettingPage;
class Camera5244ImageProcPage;
class Camera5244LightPage;

class Camera5244SettingView : public CameraControlView {
    Q_OBJECT
public:
    Camera5244SettingView(std::shared_ptr<CameraDevice> device, std::shared_ptr<IEventTrack> tracker,
                          QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = nullptr);

    void InitPages() override;

    Camera5244DevSettingPage* VideoPage() const { return m_videoPage; }
    Camera5244ImageProcPage* ImagePage() const { return m_imagePage; }
    Camera5244LightPage* LightPage() const { return m_lightPage; }

private:
    // The pointers do not own: the pages are child widgets, which Qt deletes with their parent.
    Camera5244DevSettingPage* m_videoPage = nullptr;
    Camera5244ImageProcPage* m_imagePage = nullptr;
    Camera5244LightPage* m_lightPage = nullptr;
};
