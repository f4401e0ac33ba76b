#pragma once
// The 5236 camera's settings host: the Image, Video and Sound tabs. It relays the pages'
// signals to the device page, switches HDR off before a 4K stream, keeps HDR out of a portrait
// stream, and reports the tab clicks and the HDR usage record.

#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraControlView.h"

#include <QPointer>

class Camera5236DevSettingPage;
class Camera5236ImageProcPage;
class Camera5236SoundPage;
class HXButton;

class Camera5236SettingView : public CameraControlView {
    Q_OBJECT
public:
    Camera5236SettingView(std::shared_ptr<CameraDevice> device, std::shared_ptr<IEventTrack> tracker,
                          QWidget* parent = nullptr, std::shared_ptr<DeviceCommandQueue> commands = nullptr);
    ~Camera5236SettingView() override;

    void RetranslateUi() override;
    void RefreshPages() override;
    void InitPages() override;
    void OnScreenSwitch(bool portrait);

    Camera5236ImageProcPage* ImagePage() const;
    Camera5236DevSettingPage* VideoPage() const;
    Camera5236SoundPage* SoundPage() const;

public slots:
    void onCameraBusy(bool busy);

signals:
    void s_areaMeteringEnabledChange(bool enabled);
    void s_outputModeChange();
    void s_resolutionHasChange(bool is4K);
    void screenSwitchChanged(bool portrait);
    void s_grayHistogramStateChange(bool visible);
    void startStreaming();

private:
    struct StreamFacts;
    void OnVideoStartStreaming();
    void OnHdrStateChange(bool on);
    void ReportHdr(const StreamFacts& facts);

    HXButton* m_videoButton = nullptr;
    HXButton* m_soundButton = nullptr;
    HXButton* m_imageButton = nullptr;
    QPointer<Camera5236ImageProcPage> m_imagePage;
    QPointer<Camera5236DevSettingPage> m_videoPage;
    QPointer<Camera5236SoundPage> m_soundPage;
    std::shared_ptr<IEventTrack> m_tracker;
};
