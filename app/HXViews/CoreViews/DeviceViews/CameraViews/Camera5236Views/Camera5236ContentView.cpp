/*
 * Runs a camera preview across three threads: the GUI thread owns the widgets, a stream worker
 * opens and closes the capture engine, and the engine's callbacks deliver frames, states and
 * errors. A start request first reads the camera's settings through the device command queue, then
 * goes into a one-slot queue for the worker. Callbacks post their widget updates to the GUI
 * thread, except frames, which go straight to the displayed view under m_displayMutex. That mutex
 * also covers replacing the view, which happens on each full-screen change. Area metering is read
 * from the camera at construction and mirrored in the view.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"

#include "Camera/Camera.h"
#include "Camera/CaptureKitSource.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXWidgetBase.h"
#include "Controls/IconPixmap.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayCtrlToolbar.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayedView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/SystemSleepWatcher.h"

#include <HXDevice/CameraDevice.h>

#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <spdlog/spdlog.h>

#include <optional>
#include <tuple>

namespace {

// The metering rectangle used when the camera reports none and after a screen switch. It spans x
// 1600 to 2239 and y 900 to 1259 inclusive, which centres it on 1920, 1080.
constexpr uint16_t kDefaultX = 1600, kDefaultY = 900, kDefaultWidth = 640, kDefaultHeight = 360;

// Cuts the device id at its first '#': "/dev/video0#cam" gives "/dev/video0". Without a '#', find
// returns npos and substr keeps the whole id.
std::string CaptureNode(const std::string& deviceId)
{
    return deviceId.substr(0, deviceId.find('#'));
}

// Carries the values read by the command queue back to the GUI callback in one piece, so that the
// widgets are updated from a single reading.
struct MeteringStart {
    bool on = false;
    uint16_t x = 0, y = 0, width = 0, height = 0;
    unsigned char usbVersion = 0;
    unsigned streamWidth = 0, streamHeight = 0;
};

struct StartSettings {
    unsigned width = 0, height = 0, fps = 0;
    unsigned char outputMode = 0;
    std::string deviceId;
};

} // namespace

Camera5236ContentView::Camera5236ContentView(std::shared_ptr<CameraDevice> device, QWidget* parent,
                                             std::shared_ptr<DeviceCommandQueue> commands)
    : CameraContentView(std::move(device), parent), m_commands(std::move(commands))
{
    setObjectName(QStringLiteral("Camera5236ContentView"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The worker and the engine callbacks post to the GUI thread through this pointer, so it has
    // to be set before either starts.
    m_dispatcher = GetDispatcher().data();
    // With neither a queue nor a device, m_commands stays null; the methods that talk to the
    // camera check for that.
    if (!m_commands && m_device)
        m_commands = std::make_shared<DeviceCommandQueue>(GetDispatcher(), m_device);
    m_captureInput.url = &CaptureNode;
    // Inside a constructor this virtual call runs this class's own version. It has to come before
    // InitAreaMetering and RetranslateUi, which use the widgets it creates.
    InitDisplay();
    InitAreaMetering();

    m_statisticsTimer = new QTimer(this);
    m_statisticsTimer->setInterval(kStatisticsPeriodMs);
    // exchange reads and clears the counter in one atomic step, so a frame arriving at that moment
    // is counted in the next period instead of being lost.
    connect(m_statisticsTimer, &QTimer::timeout, this,
            [this] { SPDLOG_INFO("frame receive cnt: {0} (5s)", m_frameCounter.exchange(0)); });
    m_statisticsTimer->start();
    m_toolbarHideTimer = new QTimer(this);
    m_toolbarHideTimer->setSingleShot(true);
    connect(m_toolbarHideTimer, &QTimer::timeout, this, [this] {
        if (m_toolbar)
            m_toolbar->hide();
    });

    m_errorContainer->hide();
    RetranslateUi();

    // The engine must exist and have its subscriber before the worker starts, because the worker
    // uses m_camera without a null check.
    m_camera = std::make_shared<Camera>();
    m_camera->subscribe(this);
    m_streamWorker = std::async(std::launch::async, [this] { StreamWorker(); });

    m_loading = new HXLoadingControl(this, QString(), QSize(100, 100), QSize(50, 50));
    m_loading->hide();
    m_sleepWatcher = new SystemSleepWatcher(this);
}

// Teardown order matters. The flag makes callbacks and the worker stop acting, the engine is
// unsubscribed and closed, and the semaphore then wakes a worker that is waiting for a command so
// that it sees the flag and leaves its loop. Waiting on the future guarantees that the thread no
// longer uses members when they are destroyed.
Camera5236ContentView::~Camera5236ContentView()
{
    qDebug() << "~Camera5236ContentView()";
    m_destroying = true;
    m_camera->unsubscribe(this);
    m_camera->close();
    m_commandSemaphore.release();
    if (m_streamWorker.valid()) {
        try {
            // get rethrows whatever ended the worker; it is swallowed because an exception must
            // not leave a destructor.
            m_streamWorker.get();
        } catch (...) {
        }
    }
    // Waits for a frame delivery still in progress, then clears the pointer so that no later one
    // reaches the view, which is deleted with the other child widgets.
    std::lock_guard<std::mutex> lock(m_displayMutex);
    m_displayedView = nullptr;
}

void Camera5236ContentView::InitDisplay()
{
    auto* view = new Camera5236DisplayedView(m_device, this, m_commands);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    AddWidget(view);
    m_displayedView = view;
    auto* toolbar = new Camera5236DisplayCtrlToolbar(m_device, this, m_commands);
    toolbar->setFixedHeight(64);
    toolbar->move(width() - toolbar->width(), height() - toolbar->height());
    m_toolbar = toolbar;
    BuildMeteringTip();
    connect(toolbar, &CameraDisplayCtrlToolbar::FullScreenButtonClick, this,
            &Camera5236ContentView::on_fullScreenButtonClick);
    connect(toolbar, &Camera5236DisplayCtrlToolbar::s_ScreenSwitchBtnClick, this,
            &Camera5236ContentView::OnScreenSwitchAccepted);
    ConnectDisplayedView(view);
    BuildErrorPage();
    // The error page covers the preview, and the toolbar is raised after it so that its buttons
    // stay reachable on top of both.
    m_errorContainer->raise();
    toolbar->raise();
}

// Needed for every new view, since the connection disappears with the view that full-screen
// switching deletes.
void Camera5236ContentView::ConnectDisplayedView(Camera5236DisplayedView* view)
{
    connect(view, &Camera5236DisplayedView::s_allocateMemoryError, this,
            &Camera5236ContentView::OnAllocateMemoryError);
}

void Camera5236ContentView::BuildMeteringTip()
{
    m_meteringTip = new QWidget(this);
    m_meteringTip->setObjectName(QStringLiteral("AreaMeteringTipDiolog"));
    m_meteringTip->setAttribute(Qt::WA_StyledBackground, true);
    m_meteringTip->setFixedWidth(600);
    auto* row = new QHBoxLayout(m_meteringTip);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(0);
    m_meteringTipLabel = new QLabel(m_meteringTip);
    m_meteringTipLabel->setWordWrap(true);
    m_meteringTipLabel->setFixedWidth(536);
    row->addWidget(m_meteringTipLabel, 0, Qt::AlignTop | Qt::AlignHCenter);
    auto* close = new QPushButton(m_meteringTip);
    close->setObjectName(QStringLiteral("cameraTransparentButton"));
    close->setAttribute(Qt::WA_TranslucentBackground);
    close->setIcon(QIcon(QStringLiteral(":/icon/close-normal.png")));
    close->setIconSize(QSize(24, 24));
    row->addWidget(close, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Closing only hides the hint. ShowMeteringState shows it again the next time it runs with
    // metering enabled.
    connect(close, &QPushButton::clicked, m_meteringTip, &QWidget::hide);
    m_meteringTip->hide();
}

// Neither the container nor its content is in a layout, so resizeEvent has to give both their
// geometry. The two expanding spacers keep the icon and text vertically centred in the content.
void Camera5236ContentView::BuildErrorPage()
{
    auto* container = new HXWidgetBase(this);
    container->setObjectName(QStringLiteral("ErrorContainerWidget"));
    container->setStyleSheet(QStringLiteral("#ErrorContainerWidget{background: #121212;}"));
    auto* content = new HXWidgetBase(container);
    content->setObjectName(QStringLiteral("ErrorContentWidget"));
    content->setStyleSheet(QStringLiteral("#ErrorContentWidget{background: #333333;}"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(80, 0, 80, 0);
    column->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* icon = new QLabel(content);
    icon->setScaledContents(true);
    icon->setFixedSize(64, 64);
    icon->setPixmap(LoadIconPixmapScaled(QStringLiteral(":/Images/Images/Common/Icons/MessageBoxIcon/warning.svg"), 3));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(32);
    m_errorLabel = new QLabel(content);
    m_errorLabel->setStyleSheet(QStringLiteral("font-size: 14px;color:#ffffff"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(m_errorLabel);
    column->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_errorContainer = container;
    m_errorContent = content;
}

// The first lambda talks to the camera and touches no widgets; the second receives the result and
// updates the page. An empty optional means there is no reading, and the page then stays as it
// was.
void Camera5236ContentView::InitAreaMetering()
{
    if (!m_commands)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            MeteringStart start;
            camera.getAreaMetering(start.on, start.x, start.y, start.width, start.height);
            // A rectangle without area can't be shown or dragged, so the default one is written to
            // the camera and also put in the result. Camera and view then agree, and the on/off
            // state is kept.
            if (start.width == 0 || start.height == 0) {
                qDebug() << "AreaMetering data is error";
                camera.setAreaMetering(start.on, kDefaultX, kDefaultY, kDefaultWidth, kDefaultHeight);
                start.x = kDefaultX;
                start.y = kDefaultY;
                start.width = kDefaultWidth;
                start.height = kDefaultHeight;
            }
            camera.getUsbProtocolVersion(start.usbVersion);
            camera.getResolution(start.streamWidth, start.streamHeight);
            return start;
        },
        [this](std::optional<MeteringStart> start) {
            if (!start)
                return;
            m_meteringEnabled = start->on;
            ShowMeteringState();
            // The view takes inclusive corners, hence the minus one: x 1600 with width 640 ends at
            // 2239.
            if (auto* view = Displayed())
                view->SetMeteringArea(start->x, start->y, start->x + start->width - 1, start->y + start->height - 1,
                                      true);
            m_meteringTip->move((width() - m_meteringTip->width()) / 2, 18);
            if (auto* toolbar = DisplayToolbar())
                toolbar->SetScreenSwitchHidden(start->usbVersion == 0);
            // A stream taller than wide, such as 1080 by 1920, means the camera is already in
            // portrait, so the switch is set to match after a short delay. The toolbar is looked
            // up again when the timer fires.
            if (start->streamHeight > start->streamWidth)
                QTimer::singleShot(kPortraitSwitchDelayMs, this, [this] {
                    if (auto* toolbar = DisplayToolbar())
                        toolbar->SetScreenSwitchChecked(true);
                });
        });
}

// The hint is also suppressed while the device needs a forced update, whereas the rectangle in the
// view follows the enabled flag alone.
void Camera5236ContentView::ShowMeteringState()
{
    if (!m_meteringTip)
        return;
    m_meteringTip->setVisible(m_meteringEnabled && !(m_device && m_device->needForceUpdate()));
    if (auto* view = Displayed())
        view->SetMeteringAreaHidden(!m_meteringEnabled);
}

// With apply false only the page changes, which suits a state the camera already has; with true
// the new state is also handed to the view's ApplyAreaMetering.
void Camera5236ContentView::SetAreaMeteringEnabled(bool enabled, bool apply)
{
    if (!m_meteringTip)
        return;
    m_meteringEnabled = enabled;
    ShowMeteringState();
    if (apply)
        if (auto* view = Displayed())
            view->ApplyAreaMetering(enabled);
}

void Camera5236ContentView::RefreshAreaMetering()
{
    if (!m_commands)
        return;
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            bool on = false;
            uint16_t x = 0, y = 0, width = 0, height = 0;
            const bool read = camera.getAreaMetering(on, x, y, width, height);
            return std::make_tuple(read, x, y, width, height);
        },
        [this](std::optional<std::tuple<bool, uint16_t, uint16_t, uint16_t, uint16_t>> area) {
            // Both an empty result and a failed read leave the current rectangle in place.
            if (!area || !std::get<0>(*area))
                return;
            const auto [read, x, y, width, height] = *area;
            if (auto* view = Displayed())
                view->SetMeteringArea(x, y, x + width - 1, y + height - 1, true);
        });
}

void Camera5236ContentView::UpdateDisplayLayout()
{
    if (m_displayedView)
        m_displayedView->UpdateLayout();
}

void Camera5236ContentView::OnScreenSwitchAccepted(bool portrait)
{
    if (m_commands) {
        // Copied on the GUI thread because the command runs later through the queue and must not
        // read the member from there.
        const bool enabled = m_meteringEnabled;
        m_commands->Set<CameraDevice>(
            QStringLiteral("areaMetering"), this,
            [enabled](CameraDevice& camera) {
                return camera.setAreaMetering(enabled, kDefaultX, kDefaultY, kDefaultWidth, kDefaultHeight);
            },
            [](std::optional<bool>) {});
    }
    // The view is reset to the same rectangle that was sent to the camera, without waiting for the
    // command's result.
    if (auto* view = Displayed())
        view->SetMeteringArea(kDefaultX, kDefaultY, kDefaultX + kDefaultWidth - 1, kDefaultY + kDefaultHeight - 1,
                              false);
    emit s_ScreenSwitchBtnClick(portrait);
}

void Camera5236ContentView::setScreenSwitch(bool)
{
    if (auto* toolbar = DisplayToolbar()) {
        toolbar->onScreenSwitchBtn(false);
        toolbar->SetScreenSwitchChecked(false);
    }
}

void Camera5236ContentView::setGrayHistogramState(bool visible)
{
    if (m_displayedView)
        m_displayedView->SetGrayHistogramVisible(visible);
}

// --- streaming -------------------------------------------------------------------------------

void Camera5236ContentView::SetCaptureInput(CaptureInput input)
{
    std::lock_guard<std::mutex> lock(m_inputMutex);
    if (!input.url)
        input.url = &CaptureNode;
    // From here on, starts skip the installed frame source and use this input. A start whose
    // command is already queued keeps the url it was given, but its input format is still looked
    // up by the worker if it was left empty.
    m_captureInput = std::move(input);
    m_captureInputSet = true;
}

void Camera5236ContentView::SetWorkerGate(std::function<void()> gate)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_workerGate = std::move(gate);
}

void Camera5236ContentView::startStreaming()
{
    // No start is queued for a camera that needs a forced update; UpdateErrorPage shows the
    // matching message for that state.
    if (!m_device || m_device->needForceUpdate() || !m_commands)
        return;
    // The settings are read at the time of the start, so a resolution or frame rate changed
    // earlier through the same camera is picked up by restarting the stream.
    m_commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            StartSettings settings;
            camera.getResolution(settings.width, settings.height);
            camera.getFps(settings.fps);
            camera.getOutputmode(settings.outputMode);
            settings.deviceId = camera.DeviceId();
            return settings;
        },
        [this](std::optional<StartSettings> settings) {
            if (!settings)
                return;
            StreamCommand command;
            command.kind = 1;
            command.width = settings->width;
            command.height = settings->height;
            command.fps = settings->fps;
            command.pixelFormat = 0;
            // Output mode 1 selects yuy2 and all other values select mjpeg. An installed frame
            // source may replace this choice below.
            command.vcodec = settings->outputMode == 1 ? "yuy2" : "mjpeg";
            vexlen::VideoNodeFacts facts;
            facts.devNode = CaptureNode(settings->deviceId);
            CaptureKit::Source source;
            {
                // The url function runs with this lock held, so it must not call SetCaptureInput:
                // the mutex isn't recursive and the call would deadlock.
                std::lock_guard<std::mutex> lock(m_inputMutex);
                if (!m_captureInputSet && CaptureKitSource::Resolve(facts, int(settings->width), int(settings->height),
                                                                    int(settings->fps), source)) {
                    command.url = source.url;
                    command.inputFormat = source.inputFormat;
                    command.vcodec = source.vcodec;
                } else {
                    command.url = m_captureInput.url(settings->deviceId);
                }
            }
            QueueCommand(std::move(command));
        });
}

void Camera5236ContentView::stopStreaming()
{
    // Behind any start still reading its settings, so that the later request wins.
    if (!m_commands) {
        QueueCommand(StreamCommand());
        return;
    }
    m_commands->Call<CameraDevice>(
        this, [](CameraDevice&) {}, [this](bool) { QueueCommand(StreamCommand()); });
}

// Keeps just the newest request. If start, stop and start arrive while the worker is busy, the
// first two are dropped and one start is carried out. The semaphore still gains three permits, so
// the worker has to cope with waking to an empty queue.
void Camera5236ContentView::QueueCommand(StreamCommand command)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Copied before the move below leaves the command's strings unspecified.
    if (command.kind == 1)
        m_lastStartRequest = command;
    m_commandQueue.clear();
    m_commandQueue.push_back(std::move(command));
    m_commandSemaphore.release();
}

Camera5236ContentView::StreamCommand Camera5236ContentView::LastStartRequest()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_lastStartRequest;
}

// Waits for a permit, takes at most one command and carries it out, until the page is being
// destroyed. Opening and closing the engine happens here because both may block, and running them
// on one thread keeps them in order.
void Camera5236ContentView::StreamWorker()
{
    m_commandSemaphore.acquire();
    while (!m_destroying) {
        std::function<void()> gate;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            gate = m_workerGate;
        }
        // Called without the lock, so a gate that blocks doesn't block QueueCommand, and before
        // the command is taken, so a newer request can still replace the waiting one.
        if (gate)
            gate();
        std::optional<StreamCommand> command;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (!m_commandQueue.empty()) {
                command = m_commandQueue.front();
                m_commandQueue.erase(m_commandQueue.begin());
            }
        }
        // The queue is empty when an earlier pass already took the command that replaced several
        // others; the flag is checked again because the gate may have waited through the start of
        // teardown.
        if (command && !m_destroying) {
            ++m_commandsTaken;
            if (command->kind == 0) {
                m_streamWanted = false;
                if (m_camera->state() != CameraState::Closed)
                    m_camera->close();
            } else {
                // Set before the close below, so that the state changes of a restart are seen as
                // belonging to a pending start and the page stays busy between the two streams.
                m_streamWanted = true;
                const CameraState state = m_camera->state();
                if (state == CameraState::Opening || state == CameraState::Opened)
                    m_camera->close();
                // A new attempt starts with a clean slate; otherwise an old error would still win
                // in UpdateErrorPage after this start succeeds.
                m_memoryError = false;
                m_lastErrorCode = 0;
                {
                    std::lock_guard<std::mutex> lock(m_inputMutex);
                    // An empty format in the command means the url came from m_captureInput, so
                    // the format is taken from there too.
                    m_camera->setInputFormat(command->inputFormat.empty() ? m_captureInput.inputFormat
                                                                          : command->inputFormat);
                }
                ++m_startsCarriedOut;
                m_camera->start(command->url, int(command->width), int(command->height), int(command->fps),
                                command->pixelFormat, command->vcodec, [this](CameraErrorCode code, std::string text) {
                                    // The start is no longer pending whatever the result. Only
                                    // success refreshes the page from here; error codes reach it
                                    // through onError.
                                    m_streamWanted = false;
                                    qDebug() << "camera open error code:" << int(code)
                                             << " message:" << QString::fromStdString(text);
                                    if (code == CameraErrorCode::Success) {
                                        m_lastErrorCode = 0;
                                        Dispatcher::post(m_dispatcher, [this] { UpdateErrorPage(); });
                                    }
                                });
            }
        }
        m_commandSemaphore.acquire();
    }
    qDebug() << "exit streamFuture";
}

// Runs off the GUI thread. The lock keeps the view alive during OnFrame, since
// RecreateDisplayedView deletes it under the same lock; OnFrame must therefore return quickly or
// the GUI waits. Frames are counted even when no view takes them.
void Camera5236ContentView::onFrame(std::shared_ptr<Frame> frame)
{
    std::lock_guard<std::mutex> lock(m_displayMutex);
    ++m_frameCounter;
    if (!m_destroying && m_displayedView)
        m_displayedView->OnFrame(std::move(frame));
}

void Camera5236ContentView::onStateChanged(int state)
{
    if (m_destroying)
        return;
    // Whether a start is pending when the state changed, not when the GUI gets to it: a restart's
    // Closed must not end the busy state after the new open already cleared the flag.
    const bool startPending = m_streamWanted;
    Dispatcher::post(m_dispatcher, [this, state, startPending] { OnStateOnGui(state, startPending); });
}

void Camera5236ContentView::OnStateOnGui(int state, bool startPending)
{
    const auto cameraState = static_cast<CameraState>(state);
    if (cameraState == CameraState::Opening || cameraState == CameraState::Closing) {
        showMask(m_loading, true);
        emit cameraBusy(true);
        return;
    }
    // With a start still pending, Closed is just the middle of a restart, so the loading mask and
    // the busy signal stay until a later state arrives.
    if (startPending)
        return;
    hidMask(m_loading);
    emit cameraBusy(false);
}

void Camera5236ContentView::onError(CameraErrorCode code, std::string)
{
    // AlreadyRunning doesn't mean that the current stream failed, so it must not replace the
    // preview with an error.
    if (code == CameraErrorCode::AlreadyRunning || m_destroying)
        return;
    // Stored before posting, so the update on the GUI thread sees this code or a newer one.
    m_lastErrorCode = int(code);
    Dispatcher::post(m_dispatcher, [this] { UpdateErrorPage(); });
}

void Camera5236ContentView::OnAllocateMemoryError()
{
    // Set before the page is updated so that the memory message is chosen; it stays set until the
    // worker begins another start.
    m_memoryError = true;
    UpdateErrorPage();
    stopStreaming();
}

// --- error page, full screen, layout ---------------------------------------------------------

void Camera5236ContentView::UpdateErrorPage()
{
    // The preview is hidden first and comes back only in the case for code 0. The checks run by
    // priority: a needed forced update hides a memory error, and a memory error hides the engine's
    // last code. This touches widgets, so other threads must post it.
    if (m_displayedView)
        m_displayedView->hide();
    if (m_device && m_device->needForceUpdate()) {
        m_errorLabel->setText(tr("The display is not working correctly because the connection between the device "
                                 "and the PC was disconnected during the firmware update. Please try updating "
                                 "firmware again to fix this problem."));
        m_errorContainer->show();
        return;
    }
    const QString memoryText = tr("The system allocates memory resources abnormally, resulting in the inability "
                                  "to stream normally. Please restart the software.");
    if (m_memoryError) {
        m_errorLabel->setText(memoryText);
        m_errorContainer->show();
        return;
    }
    m_errorContainer->show();
    switch (m_lastErrorCode.load()) {
    case 0:
        m_errorLabel->clear();
        m_errorContainer->hide();
        if (m_displayedView)
            m_displayedView->show();
        if (m_toolbar)
            m_toolbar->show();
        break;
    case 2:
        m_errorLabel->setText(tr("you are currently using third-party software"));
        break;
    case 3:
        m_errorLabel->setText(
            tr("An exception occurred on the Helmix device, please unplug the device and try again."));
        break;
    case 6:
        m_errorLabel->setText(memoryText);
        break;
    default:
        m_errorLabel->setText(tr("Loading failed, try again."));
        break;
    }
}

void Camera5236ContentView::RetranslateUi()
{
    if (m_meteringTipLabel)
        m_meteringTipLabel->setText(
            tr("Please drag the check box in the screen, the area metering will adjust the global exposure "
               "according to the average brightness of the frame selection screen."));
    // Sets the error text again in the new language, since the label holds an already translated
    // string.
    UpdateErrorPage();
}

// The cast needs no check because InitDisplay and RecreateDisplayedView store only this type in
// the base class's pointer.
Camera5236DisplayedView* Camera5236ContentView::Displayed() const
{
    return static_cast<Camera5236DisplayedView*>(m_displayedView);
}

Camera5236DisplayCtrlToolbar* Camera5236ContentView::DisplayToolbar() const
{
    return static_cast<Camera5236DisplayCtrlToolbar*>(m_toolbar);
}

// Builds a new view for the new mode, then changes the window itself. Qt hides a widget when its
// window flags change, so the show calls after setWindowFlags are required.
void Camera5236ContentView::on_fullScreenButtonClick(bool fullScreen)
{
    if (m_displayedView)
        RecreateDisplayedView(fullScreen);
    if (fullScreen) {
        // Saved before the window grows, as the way back restores exactly this size.
        m_savedWidth = width();
        m_savedHeight = height();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        showFullScreen();
        return;
    }
    setWindowFlags(Qt::SubWindow);
    showNormal();
    QTimer::singleShot(kRebuildDelayMs, this, [this] {
        // The fixed size forces the old dimensions at once; resetting the minimum and maximum
        // afterwards makes the page resizable again.
        setFixedSize(m_savedWidth, m_savedHeight);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        move(0, 0);
    });
}

void Camera5236ContentView::RecreateDisplayedView(bool fullScreen)
{
    // The user's metering rectangle lives in the view, so it is read before the old view is
    // deleted and given to the new one.
    QRect area;
    if (auto* view = Displayed())
        view->GetMeteringAreaRect(area);
    Camera5236DisplayedView* fresh = nullptr;
    {
        // Deleting and replacing under the lock means the capture thread finds either the old view
        // or the new one, never a deleted one.
        std::lock_guard<std::mutex> lock(m_displayMutex);
        delete m_displayedView;
        fresh = new Camera5236DisplayedView(m_device, this, m_commands);
        fresh->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_displayedView = fresh;
    }
    ConnectDisplayedView(fresh);
    // A second switch within the 200 ms delay deletes this view; the guarded pointer then becomes
    // null and the callback does nothing.
    QPointer<Camera5236DisplayedView> guarded = fresh;
    QTimer::singleShot(kRebuildDelayMs, this, [this, guarded, area, fullScreen] {
        if (!guarded)
            return;
        InsertWidget(0, guarded);
        guarded->SetMeteringAreaRect(area);
        // A hide timer left from full screen would otherwise hide the toolbar in the normal page.
        m_toolbarHideTimer->stop();
        if (m_toolbar)
            m_toolbar->show();
        m_errorContainer->raise();
        if (m_toolbar)
            m_toolbar->raise();
        guarded->SetFullScreen(fullScreen);
        ShowMeteringState();
        m_meteringTip->raise();
        // Only a full-screen view wakes the toolbar on mouse movement. The normal view isn't
        // connected, so nothing starts the hide timer there.
        if (fullScreen)
            connect(guarded, &Camera5236DisplayedView::s_mouseIsMoving, this, &Camera5236ContentView::OnMouseMoving);
    });
}

// Shows a hidden toolbar for six seconds and extends that time while the mouse keeps moving.
// Extensions are limited by whole seconds: after one at second 100, moves at 101 and 102 are
// ignored and one at 103 restarts the timer.
void Camera5236ContentView::OnMouseMoving()
{
    if (!m_toolbar)
        return;
    const auto now = unsigned(QDateTime::currentSecsSinceEpoch());
    if (m_toolbar->isHidden()) {
        m_toolbar->show();
        m_toolbarHideTimer->start(kToolbarHideMs);
    } else if (now - m_lastWakeSeconds > 2) {
        m_toolbarHideTimer->start(kToolbarHideMs);
        m_lastWakeSeconds = now;
    }
}

// Places the children that no layout manages: the toolbar in the bottom right corner, the hint
// centred near the top and the error page over the whole area. The null checks allow a resize
// before those widgets exist.
void Camera5236ContentView::resizeEvent(QResizeEvent* event)
{
    ApplyRoundedMask();
    if (m_toolbar)
        m_toolbar->move(width() - m_toolbar->width(), height() - m_toolbar->height());
    if (m_meteringTip)
        m_meteringTip->move(width() / 2 - m_meteringTip->width() / 2, 18);
    if (m_errorContainer) {
        m_errorContainer->setGeometry(0, 0, width(), height());
        // Leaves 112 pixels free above and below, so a height of 500 gives 276. At 224 or less the
        // height becomes 0 instead of negative.
        m_errorContent->setGeometry(0, 112, width(), height() > 224 ? height() - 224 : 0);
    }
    CameraContentView::resizeEvent(event);
}
