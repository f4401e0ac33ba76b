/*
 * Relays the settings tabs' signals to the owner of this view and holds two of them back long
 * enough to look at the camera first. Each page is given this view's m_commands, and the reads
 * made here go through it too: a call runs on the queue and its reply continues in a lambda of
 * this view. HDR changes and stream starts take that path, while the other page signals pass
 * straight through. Page pointers are QPointers that stay null without a device, so each handler
 * tests them before use.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SettingView.h"

#include "Controls/HXButton.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DevSettingPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ImageProcPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SoundPage.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/CameraDevice.h>

#include <QVariantMap>

// One reading of the stream state, taken in a single queued call and handed to the reply as a
// unit. The defaults are what remains where a getter leaves its argument unwritten.
struct Camera5236SettingView::StreamFacts {
    bool hdr = false;
    unsigned width = 0, height = 0, fps = 0;
    unsigned char outputMode = 0;
};

Camera5236SettingView::Camera5236SettingView(std::shared_ptr<CameraDevice> device,
                                             std::shared_ptr<IEventTrack> tracker, QWidget* parent,
                                             std::shared_ptr<DeviceCommandQueue> commands)
    : CameraControlView(std::move(device), tracker, parent, std::move(commands)), m_tracker(std::move(tracker))
{
    setObjectName(QStringLiteral("Camera5236SettingView"));
    // Pages come first, because RetranslateUi sets tooltips on the buttons InitPages makes. Both
    // functions are virtual, but inside a constructor they resolve to this class's versions.
    InitPages();
    RetranslateUi();
}

Camera5236SettingView::~Camera5236SettingView() = default;

Camera5236ImageProcPage* Camera5236SettingView::ImagePage() const
{
    return m_imagePage.data();
}

Camera5236DevSettingPage* Camera5236SettingView::VideoPage() const
{
    return m_videoPage.data();
}

Camera5236SoundPage* Camera5236SettingView::SoundPage() const
{
    return m_soundPage.data();
}

void Camera5236SettingView::InitPages()
{
    // Without a device there are no pages or buttons, and the accessors return null.
    if (!m_device)
        return;
    m_imagePage = new Camera5236ImageProcPage(m_device, this, m_commands);
    m_imageButton = AddTab(m_imagePage, ":/Images/Images/Camera/pictureProcess.png", true, HXEventTrackType::CAM_TAB_IMAGE);
    m_videoPage = new Camera5236DevSettingPage(m_device, this, m_commands);
    m_videoButton = AddTab(m_videoPage, ":/Images/Images/Camera/setting.png", false, HXEventTrackType::CAM_TAB_DEVICE);
    m_soundPage = new Camera5236SoundPage(m_device, this, m_commands);
    m_soundButton = AddTab(m_soundPage, ":/Images/Images/Camera/sound.png", false, HXEventTrackType::CAM_TAB_SOUND);

    connect(m_imagePage, &Camera5236ImageProcPage::s_areaMeteringEnabledChange, this,
            &Camera5236SettingView::s_areaMeteringEnabledChange);
    connect(m_imagePage, &Camera5236ImageProcPage::s_grayHistogramStateChange, this,
            &Camera5236SettingView::s_grayHistogramStateChange);
    connect(m_videoPage, &Camera5236DevSettingPage::s_outputModeChange, this, &Camera5236SettingView::s_outputModeChange);
    connect(m_videoPage, &CameraDevSettingPage::startStreaming, this, &Camera5236SettingView::OnVideoStartStreaming);
    // The direct connection runs this inside the page's emit: HDR is unchecked first and the
    // resolution change is passed on second, so listeners react after the switch.
    connect(
        m_videoPage, &CameraDevSettingPage::s_resolutionHasChange, this,
        [this](bool is4K) {
            if (is4K && m_imagePage)
                m_imagePage->SetHdrChecked(false);
            emit s_resolutionHasChange(is4K);
        },
        Qt::DirectConnection);
    connect(m_imagePage, &Camera5236ImageProcPage::s_HDRStateChange, this, &Camera5236SettingView::OnHdrStateChange,
            Qt::DirectConnection);
}

// Sends one HDR usage record. For example, 1920, 1080, 30 and output mode 1 give "1920x1080", 30
// and "lossless"; a mode other than 1 is recorded as "standard".
void Camera5236SettingView::ReportHdr(const StreamFacts& facts)
{
    if (!m_tracker)
        return;
    m_tracker->Track(HXEventTrackType::APP_IMAGE_MODULE_HDR_ON_INFO, 0,
                     QVariantMap{{"resolution", QStringLiteral("%1x%2").arg(facts.width).arg(facts.height)},
                                 {"frame_rate", int(facts.fps)},
                                 {"quality_mode", facts.outputMode == 1 ? "lossless" : "standard"}});
}

namespace {

// A template because StreamFacts is a private nested type: this free function cannot name it, but
// members of the view can instantiate it.
template <typename Facts>
Facts ReadFacts(CameraDevice& camera)
{
    Facts facts;
    camera.getHdr(facts.hdr);
    camera.getResolution(facts.width, facts.height);
    camera.getFps(facts.fps);
    camera.getOutputmode(facts.outputMode);
    return facts;
}

} // namespace

void Camera5236SettingView::OnVideoStartStreaming()
{
    // The restart is passed on at once and does not wait for the reading, which serves just the
    // usage record. No record is sent if the reading failed or HDR is off.
    emit startStreaming();
    if (!m_device)
        return;
    m_commands->Call<CameraDevice>(this, &ReadFacts<StreamFacts>, [this](std::optional<StreamFacts> facts) {
        if (facts && facts->hdr)
            ReportHdr(*facts);
    });
}

void Camera5236SettingView::OnHdrStateChange(bool on)
{
    // The video page learns of both on and off, before any restart.
    if (m_videoPage)
        m_videoPage->OnHdrChanged(on);
    if (!on) {
        emit startStreaming();
        return;
    }
    if (!m_device)
        return;
    // The restart waits for the reading here, since the orientation decides who restarts the
    // preview. An empty result ends the matter with neither a record nor a restart.
    m_commands->Call<CameraDevice>(this, &ReadFacts<StreamFacts>, [this](std::optional<StreamFacts> facts) {
        if (!facts)
            return;
        ReportHdr(*facts);
        // A 1080 x 1920 stream is portrait, so it asks for landscape and returns; 1920 x 1080 goes
        // on to startStreaming. Emitting both would restart the preview twice.
        if (facts->width < facts->height) {
            // The content page turns the stream to landscape; it restarts the preview itself.
            emit screenSwitchChanged(false);
            return;
        }
        emit startStreaming();
    });
}

void Camera5236SettingView::onCameraBusy(bool busy)
{
    if (m_videoPage)
        m_videoPage->onCameraBusy(busy);
}

void Camera5236SettingView::OnScreenSwitch(bool portrait)
{
    if (m_videoPage)
        m_videoPage->OnScreenSwitch(portrait);
}

// Called when mini mode ends, since the mini window can change focus, framing and sound mode on
// the same camera without these pages taking part.
void Camera5236SettingView::RefreshPages()
{
    if (m_imagePage)
        m_imagePage->RefreshFocus();
    if (m_videoPage)
        m_videoPage->RefreshFraming();
    if (m_soundPage)
        m_soundPage->RefreshSoundMode();
}

void Camera5236SettingView::RetranslateUi()
{
    if (m_soundButton)
        m_soundButton->SetToolTip(tr("Sound"), -1, true);
    if (m_videoButton)
        m_videoButton->SetToolTip(tr("Video"), -1, true);
    if (m_imageButton)
        m_imageButton->SetToolTip(tr("Image"), -1, true);
}
