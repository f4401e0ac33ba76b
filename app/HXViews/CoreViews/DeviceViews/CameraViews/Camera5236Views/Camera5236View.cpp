/*
 * Joins one camera's settings, preview and firmware pages and passes the camera between its own
 * preview and the mini window shared by the process. The constructor installs the pages in the
 * base class, and Connect then wires them to each other. Showing the page starts the preview after
 * a short delay; hiding it or switching to mini mode stops it, and on_miniModeExit brings it back.
 * Pages are looked up through Content() and Settings(), which can return null, so later handlers
 * check them.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236View.h"

#include "Camera/multiDevInf.h"
#include "Common/CoreLinks.h"
#include "Controls/BaseMaskWidget.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SettingView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/OTAFlowFirmwareInfoView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QDebug>
#include <QTimer>

namespace {

// The mini widget shows the listed cameras' device of this page, else the first listed camera.
std::shared_ptr<CameraDevice> MiniDevice(const std::shared_ptr<CameraDevice>& own,
                                         const QList<std::shared_ptr<IHXDevice>>& devices)
{
    // With own camera B, the list [A, B] gives B and [A, C] gives A. The test for a null entry
    // keeps a missing own camera from matching one. The result is null for an empty list, or when
    // the first entry is not a CameraDevice.
    for (const auto& device : devices)
        if (device && device == std::static_pointer_cast<IHXDevice>(own))
            return own;
    return devices.isEmpty() ? nullptr : std::dynamic_pointer_cast<CameraDevice>(devices.first());
}

} // namespace

Camera5236View::Camera5236View(std::shared_ptr<IHXDevice> device) : CameraView(device, IHXDeviceView::OrdinaryView)
{
    setObjectName(QStringLiteral("Camera5236View"));
    m_imagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5236/DeviceSelectImage@3x.png");
    m_miniImagePath = QStringLiteral(":/Images/Images/Common/DeviceImage/Camera5236/DeviceSelectImageMini@3x.png");
    std::shared_ptr<CameraDevice> camera = std::dynamic_pointer_cast<CameraDevice>(device);
    m_cameraDevice = camera;
    m_miniWidget = Camera5236MiniWidget::GetInstance();
    // The window is shared, so its exit signal reaches each page of this kind that exists;
    // on_miniModeExit sorts out whose camera it concerns.
    connect(m_miniWidget.data(), &Camera5236MiniWidget::exitMiniMode, this, &Camera5236View::on_miniModeExit);

    auto* settings = new Camera5236SettingView(camera, m_tracker, nullptr, m_commands);
    auto* content = new Camera5236ContentView(camera, nullptr, m_commands);
    // Must precede Connect, which fetches both pages from the base class and connects to them
    // without a null check.
    InstallPages(settings, content, "Camera5236");
    Connect();
    ReadIdentity();
}

Camera5236View::~Camera5236View()
{
    qDebug() << "~Camera5236View";
}

void Camera5236View::Connect()
{
    Camera5236SettingView* settings = Settings();
    Camera5236ContentView* content = Content();
    OTAFlowFirmwareInfoView* firmware = Firmware();
    // The lambdas below have this view as their context, which may outlive a page, so they hold
    // the pages as QPointers.
    QPointer<Camera5236SettingView> host = settings;
    QPointer<Camera5236ContentView> page = content;
    connect(settings, &Camera5236SettingView::s_areaMeteringEnabledChange, this, [page](bool on) {
        if (page)
            page->SetAreaMeteringEnabled(on, true);
    });
    // The stream stops before its view is replaced and starts again once the new view is there to
    // receive it.
    connect(settings, &Camera5236SettingView::s_outputModeChange, this, [page] {
        if (!page)
            return;
        page->stopStreaming();
        page->RecreateDisplayedView(false);
        page->startStreaming();
    });
    // The layout is updated for a change in either direction, so the 4K flag is ignored.
    connect(settings, &Camera5236SettingView::s_resolutionHasChange, this, [page](bool) {
        if (page)
            page->UpdateDisplayLayout();
    });
    connect(content, &Camera5236ContentView::s_ScreenSwitchBtnClick, this, [host](bool portrait) {
        if (host)
            host->OnScreenSwitch(portrait);
    });
    connect(this, &IHXDeviceView::upgradeViewHasShown, this, [this] {
        const QString version = m_cameraDevice ? QString::fromStdString(m_cameraDevice->FirmwareVersion()) : QString();
        TrackEvent(HXEventTrackType::APP_OTA_MODULE_FIRMWARE_CLICK, 0, version);
    });
    connect(settings, &Camera5236SettingView::screenSwitchChanged, content, &Camera5236ContentView::setScreenSwitch);
    connect(settings, &Camera5236SettingView::s_grayHistogramStateChange, content,
            &Camera5236ContentView::setGrayHistogramState);
    connect(settings, &Camera5236SettingView::startStreaming, content, &Camera5236ContentView::startStreaming);
    connect(content, &Camera5236ContentView::cameraBusy, settings, &Camera5236SettingView::onCameraBusy);
    if (firmware)
        connect(firmware, &IUpgradeView::BeginUpgrade, content, &Camera5236ContentView::stopStreaming);
}

// Null once the page is destroyed, or if the installed page has another type.
Camera5236ContentView* Camera5236View::Content() const
{
    return qobject_cast<Camera5236ContentView*>(m_contentPage.data());
}

Camera5236SettingView* Camera5236View::Settings() const
{
    return qobject_cast<Camera5236SettingView*>(m_controlPage.data());
}

void Camera5236View::ShowUserManualView()
{
    TrackEvent(HXEventTrackType::APP_USER_MANUAL_ENTER_CLICK, 0);
    CameraView::ShowUserManualView();
}

void Camera5236View::OnShowView()
{
    // A visible mini window has the camera, so the preview stays off. isHidden is also true for a
    // window not yet shown, so the preview can start before mini mode was ever used. The pending
    // flag folds repeated shows into one timer.
    if (!m_miniWidget || !m_miniWidget->isHidden() || m_startPending)
        return;
    m_startPending = true;
    QPointer<Camera5236View> self = this;
    QTimer::singleShot(kStartDelayMs, this, [self] {
        if (!self)
            return;
        // Asked when the timer fires, as the control centre may have gone during the delay. The
        // flag is cleared whether or not the preview started, so a later show can try again.
        IMainWindowServices* window = CoreLinks::MainWindow();
        if (window && window->isControlCenterShown())
            if (Camera5236ContentView* content = self->Content())
                content->startStreaming();
        self->m_startPending = false;
    });
}

void Camera5236View::OnHideView()
{
    multiDevInf::GetInstance()->setDeviceType(0);
    if (Camera5236ContentView* content = Content())
        content->stopStreaming();
}

// Does two jobs: with switchToMini it hands this page's camera to the mini window and shows it;
// otherwise it refreshes the device list of a mini window already on screen and does nothing if it
// is hidden.
void Camera5236View::UpdateMiniDeviceList(QList<std::shared_ptr<IHXDevice>> devices, bool switchToMini)
{
    qDebug() << "miniWiwgetIsSwitched " << devices.size() << switchToMini << m_miniWidget.data();
    if (switchToMini) {
        // The preview stops before the mini window takes the camera over.
        if (Camera5236ContentView* content = Content())
            content->stopStreaming();
        if (!m_miniWidget)
            return;
        m_miniWidget->UpdateDevices(m_cameraDevice, devices);
        // Climbs the mini window's parents to the nearest mask widget that is a top-level window
        // and masks that one alone.
        for (QWidget* widget = m_miniWidget->parentWidget(); widget; widget = widget->parentWidget()) {
            auto* mask = dynamic_cast<BaseMaskWidget*>(widget);
            if (mask && widget->isWindow()) {
                mask->showMask();
                break;
            }
        }
        // Changing a window flag makes Qt hide the widget, so show() has to come after it.
        m_miniWidget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        m_miniWidget->show();
        return;
    }
    if (!m_miniWidget || m_miniWidget->isHidden())
        return;
    qDebug() << "update mini device list " << devices.size();
    QPointer<Dispatcher> dispatcher = GetDispatcher();
    if (!dispatcher)
        return;
    QPointer<Camera5236MiniWidget> mini = m_miniWidget;
    const std::shared_ptr<CameraDevice> own = m_cameraDevice;
    // The lambda holds copies and no pointer to this page, so it can run after the page is gone;
    // the mini window is checked again when it runs.
    Dispatcher::invoke(dispatcher.data(), [mini, own, devices] {
        if (!mini)
            return;
        if (devices.isEmpty()) {
            qDebug() << "updateDeviceList empty";
            // A null camera makes the mini window report the camera as lost.
            mini->UpdateDevices(nullptr, devices);
            return;
        }
        qDebug() << "updateDeviceList not empty";
        mini->UpdateDevices(MiniDevice(own, devices), devices);
    });
}

void Camera5236View::on_miniModeExit(std::shared_ptr<CameraDevice> device)
{
    Camera5236ContentView* content = Content();
    // Each page hears the exit, but just the one whose device id matches restarts its preview.
    if (multiDevInf::GetInstance()->getDeviceType() == DEVICE_5236 && device && m_cameraDevice &&
        device->DeviceId() == GetDeviceId().toStdString()) {
        QPointer<Camera5236ContentView> page = content;
        m_commands->Call<CameraDevice>(
            this,
            [](CameraDevice& camera) {
                // Reads the size and frame rate and writes the same values back, size first. The
                // preview starts in the reply, after these calls, whatever result the reply
                // carries.
                unsigned width = 0, height = 0, fps = 0;
                camera.getResolution(width, height);
                camera.setResolution(width, height);
                camera.getFps(fps);
                camera.setFps(fps);
            },
            [page](bool) {
                if (page)
                    page->startStreaming();
            });
    }
    // Runs for pages of other cameras too, and does not wait for the queued call above.
    if (Camera5236SettingView* settings = Settings())
        settings->RefreshPages();
    if (content)
        content->RefreshAreaMetering();
}
