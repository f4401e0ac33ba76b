/*
 * Builds the sidebar, the page stack and the device view manager, then routes everything between
 * them. A device report runs from the view manager through OnDeviceViewChanged to the container,
 * and from there to the button rules and the mini window's list. The recordings and solutions
 * pages are made on demand, so code that must not create them asks made(), while get() makes them.
 * Until a page exists, this class does its share: it keeps device reports for the solutions page
 * and applies sign-ins for the recordings page. The camera logger and the first-show flag are
 * shared by the whole process, not held per instance.
 */
#include "HXViews/CoreViews/HXControlCenterView.h"

#include "Common/HandOff.h"

#include "BackService/UserConfig.h"
#include "Camera/CameraLog.h"
#include "Camera/multiDevInf.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/AfterFirstPaint.h"
#include "Controls/HXButton.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/LogicSiderBarView.h"
#include "Controls/StyleSheetFiles.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"
#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>
#include <HXDevice/HXDeviceManager.h>
#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>
#include <HXMultimedia/HXAudioDeviceFactory.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedLayout>

#include <atomic>
#include <mutex>

namespace {

const char* const kMiniModeProductCode = "A5236";

// Guards the slot below: engine lines may be logged while another control centre puts a new logger
// there. A function-local static is initialised once, on first use, even with several threads.
std::mutex& CameraLoggerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Returns a reference to the slot itself, so callers must hold CameraLoggerMutex while they read
// or replace it.
std::shared_ptr<HXLog::HXLogger>& CameraLoggerSlot()
{
    static std::shared_ptr<HXLog::HXLogger> logger;
    return logger;
}

// One flag for the process: a second control centre does not count as a first show again.
std::atomic<bool>& ControlCenterShown()
{
    static std::atomic<bool> shown{false};
    return shown;
}

// The capture engine's lines go to the "Camera" logger at information level, whatever level the
// engine gives them.
void InstallCameraLogger()
{
    {
        // The slot is filled before the callback is installed, so the first line finds a logger.
        // The lock ends with this block because the callback takes the same mutex, which is not
        // recursive.
        std::lock_guard<std::mutex> lock(CameraLoggerMutex());
        CameraLoggerSlot() = HXLog::CreateLogger("Camera");
    }
    setCameraLogCallback([](int, const char* text) {
        if (!text)
            return;
        // This copy keeps the logger alive while the line is written, even if the slot is replaced
        // meanwhile.
        const std::shared_ptr<HXLog::HXLogger> logger = HXControlCenterView::CameraLogger();
        HXLOG_INFO(logger, "{}", text);
    });
}

// The cameras whose connect reports the camera home handles itself while one of its models is
// selected.
bool IsCameraHomeProduct(const QString& productCode)
{
    // Whole codes are compared here, unlike the substring test in UpdateTranscribeButton.
    static const QStringList codes{"A5230", "A5232", "A5110", "A5238", "A5240"};
    return codes.contains(productCode);
}

} // namespace

// Either value is enough: language en-US with region JP hides the page, and so does ja-JP with
// region US. The comparison is exact and case-sensitive.
bool HXControlCenterView::HidesSolution(const QString& language, const QString& region)
{
    return language == QLatin1String("ja-JP") || language == QLatin1String("zh-CN") ||
           language == QLatin1String("zh-TW") || region == QLatin1String("JP") || region == QLatin1String("CN");
}

HXControlCenterView::HXControlCenterView(QWidget* parent) : HXWidgetBase(parent)
{
    Build(std::make_shared<HXDeviceManager>());
}

HXControlCenterView::HXControlCenterView(std::shared_ptr<HXDeviceManager> deviceManager, QWidget* parent)
    : HXWidgetBase(parent)
{
    Build(std::move(deviceManager));
}

HXControlCenterView::~HXControlCenterView()
{
    // The registrations go first, so that the event bus cannot call into an object whose members
    // are being torn down.
    EventHandler<EventModels::TranscribeEnableEvent>::RemoveRegistrations();
    EventHandler<EventModels::RegionChangedEvent>::RemoveRegistrations();
    EventHandler<EventModels::DeviceDetectedEvent>::RemoveRegistrations();
    EventHandler<EventModels::LoginEvent>::RemoveRegistrations();
    // The pages belong to their shared owners: none goes with the container. The view manager
    // goes first, so that no device thread hands it anything meanwhile.
    const QList<std::shared_ptr<IHXDeviceView>> pages = GetDeviceViews();
    // The list above was taken through the view manager, so it had to be read before this delete;
    // its shared pointers keep the pages alive past it.
    delete m_viewManager;
    m_viewManager = nullptr;
    // A page still parented here would be deleted by Qt as a child and again by its shared owners.
    for (const auto& page : pages)
        if (page)
            page->setParent(nullptr);
}

std::shared_ptr<HXLog::HXLogger> HXControlCenterView::CameraLogger()
{
    std::lock_guard<std::mutex> lock(CameraLoggerMutex());
    return CameraLoggerSlot();
}

// Runs once, from either constructor. The order matters: ConnectParts needs the container, the
// buttons and the view manager, and it replays pages into all of them.
void HXControlCenterView::Build(std::shared_ptr<HXDeviceManager> deviceManager)
{
    setObjectName("HXControlCenterView");
    m_logger = HXLog::CreateLogger("HXControlCenterView");
    InstallCameraLogger();
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_sideBar = new LogicSiderBarView(this);
    m_sideBar->setObjectName("LogicSiderBarView");
    m_sideBar->setFixedWidth(kSideBarWidth);
    layout->addWidget(m_sideBar);
    m_stack = new QStackedLayout;
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    layout->addLayout(m_stack);

    m_container = new HXDeviceContainerView(std::make_shared<HXAudioDeviceFactory>(), this);
    // The recordings page is not shown at start: made once the first frame is up.
    m_asrView.setMaker([this] { return MakeAsrView(); });
    // The control centre may be gone before the first paint, hence the guarded pointer. The get()
    // is called only for its effect of making the page.
    AfterFirstPaint::Run(window(), [centre = QPointer<HXControlCenterView>(this)] {
        if (centre)
            centre->m_asrView.get();
    });
    // The solutions page is made when first shown; its device reports are kept from now on.
    m_solutionView.setMaker([this] { return MakeSolutionView(); });
    // Registered before the view manager is made, so that reports sent while it starts are kept
    // too.
    EventBus::Global().AddHandler<EventModels::DeviceDetectedEvent>(*this);
    EventBus::Global().AddHandler<EventModels::LoginEvent>(*this);
    // The first widget added to a stacked layout becomes the current one, which matches the Device
    // button being checked at start.
    m_stack->addWidget(m_container);
    BuildButtons();

    m_viewManager = new HXDeviceViewManager(std::move(deviceManager), this);
    ConnectParts();
    RetranslateUi();
    EventBus::Global().AddHandler<EventModels::TranscribeEnableEvent>(*this);
    EventBus::Global().AddHandler<EventModels::RegionChangedEvent>(*this);
    // A replayed page has already set this button; with no pages this call gives it its first
    // state.
    UpdateTranscribeButton();
}

void HXControlCenterView::BuildButtons()
{
    m_deviceButton = new HXButton(m_sideBar);
    m_deviceButton->setObjectName("DeviceButton");
    m_transcribeButton = new HXButton(m_sideBar);
    m_transcribeButton->setObjectName("TranscribeButton");
    m_solutionButton = new HXNotifyButton(m_sideBar);
    m_solutionButton->setObjectName("SolutionButton");
    // In an exclusive group a switch sends two toggled signals, false from the old button and true
    // from the new one. The slots therefore ignore false.
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    // The cast gives the braced list one element type; without it the loop does not compile.
    for (HXButton* button : {m_deviceButton, m_transcribeButton, static_cast<HXButton*>(m_solutionButton)}) {
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->SetToolTipDirection(1);
        m_buttons->addButton(button);
        m_sideBar->AddWidget(button);
    }
    // Checked before ConnectParts connects toggled, so no slot runs during the build.
    m_deviceButton->setChecked(true);
    if (UserConfig::NeedSolutionNotify()) {
        // Needs the fixed size set in the loop above: with a width of 48 the dot sits at (37, 3).
        m_solutionButton->SetNotifyDotPosition(QPoint(m_solutionButton->width() - 11, 3));
        m_solutionButton->SetShowNotifyDot(true);
    }
}

void HXControlCenterView::ConnectParts()
{
    connect(m_deviceButton, &QAbstractButton::toggled, this, &HXControlCenterView::OnDeviceButtonToggled);
    connect(m_transcribeButton, &QAbstractButton::toggled, this, &HXControlCenterView::OnTranscribeButtonToggled);
    connect(m_solutionButton, &QAbstractButton::toggled, this, &HXControlCenterView::OnSolutionButtonToggled);
    // A null device goes only to a page that exists; a real one is handed over even before the
    // page's usual making after the first paint.
    connect(m_container, &HXDeviceContainerView::CurrentAudioDeviceChanged, this,
            [this](std::shared_ptr<IHXAudioDevice> device) {
                // No device for a page not made yet: nothing to hand it.
                if (device || m_asrView.made())
                    m_asrView->SetAudioDevice(std::move(device));
            });
    // True marks the container's delayed signal after a page has stayed current; showEvent sends
    // false for the first show.
    connect(m_container, &HXDeviceContainerView::setCurrentView, this, [this] { emit controlCenterViewShow(true); });
    // Reports from the device library's threads arrive queued, those of the GUI thread at once.
    connect(m_viewManager, &HXDeviceViewManager::DeviceViewChanged, this, &HXControlCenterView::OnDeviceViewChanged);
    connect(m_container, &HXDeviceContainerView::UpdateStstusChanged, this,
            &HXControlCenterView::OnContainerUpdateStatus);
    connect(m_container, &HXDeviceContainerView::DeviceDisconnected, this,
            &HXControlCenterView::OnContainerDeviceDisconnected);
    connect(m_viewManager, &HXDeviceViewManager::DeviceConnected, this, &HXControlCenterView::OnDeviceConnected);
    // The mini window is made by the first 5236 page; it is not made here for its one signal.
    Camera5236MiniWidget::WhenMade(this, [this](Camera5236MiniWidget* mini) {
        connect(mini, &Camera5236MiniWidget::exitMiniMode, this, &HXControlCenterView::OnExitMiniMode);
    });
    // The view manager may have announced pages while it was made, before anyone listened.
    for (const auto& page : m_viewManager->GetDeviceViews())
        OnDeviceViewChanged(HXType::Connected, page);
}

// Empty while the view manager is not made yet and after the destructor has dropped it.
QList<std::shared_ptr<IHXDeviceView>> HXControlCenterView::GetDeviceViews() const
{
    return m_viewManager ? m_viewManager->GetDeviceViews() : QList<std::shared_ptr<IHXDeviceView>>();
}

QList<std::shared_ptr<IHXDeviceView>> HXControlCenterView::GetConnectedDeviceViews() const
{
    return m_viewManager ? m_viewManager->GetConnectedDeviceViews() : QList<std::shared_ptr<IHXDeviceView>>();
}

std::shared_ptr<IHXDeviceView> HXControlCenterView::GetCurrentDeviceView() const
{
    return m_container->GetCurrentDeviceView();
}

void HXControlCenterView::SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> view)
{
    m_container->SetCurrentDeviceView(std::move(view));
}

bool HXControlCenterView::IsUpgrading() const
{
    return m_container->IsUpgrading();
}

bool HXControlCenterView::HasDeviceView() const
{
    return m_container->GetCurrentDeviceView() != nullptr || m_container->IsUpgradeViewShown();
}

// The recordings page is asked first, so its refusal leaves the container and its current page
// untouched. The container may still refuse for its own page.
bool HXControlCenterView::SwitchToDeviceSelection()
{
    // A page not made yet records nothing.
    if (AsrView* page = m_asrView.made(); page && !page->TryToDeviceSwitchView())
        return false;
    return m_container->SwitchToDeviceSelection();
}

void HXControlCenterView::SetDeviceButtonChecked(bool checked)
{
    m_deviceButton->setChecked(checked);
}

// setChecked(true) sends nothing when the button is already checked, so the signal is emitted
// directly and OnDeviceButtonToggled runs in either case.
void HXControlCenterView::ClickDeviceButton()
{
    emit m_deviceButton->toggled(true);
}

void HXControlCenterView::ShowSolutionPage()
{
    // The explicit emit after this line covers a button that was already checked, for example
    // after TakeSolutionView has removed the page from the stack.
    m_solutionButton->setChecked(true);
    emit m_solutionButton->toggled(true);
}

bool HXControlCenterView::IsSolutionPageShown() const
{
    // Asking whether the page is shown must not make it.
    SolutionMainView* page = m_solutionView.made();
    return page && m_stack->currentWidget() == page;
}

// Makes the page if needed. Removing it from the layout does not change its parent, so it stays a
// child of the control centre until the caller re-parents it.
SolutionMainView* HXControlCenterView::TakeSolutionView()
{
    SolutionMainView* page = m_solutionView.get();
    if (!page)
        return nullptr;
    m_stack->removeWidget(page);
    return page;
}

// The stack already holds the container, so adding this page does not change what is shown.
AsrView* HXControlCenterView::MakeAsrView()
{
    auto* page = new AsrView(this);
    m_stack->addWidget(page);
    return page;
}

void HXControlCenterView::SetTranscribeTip(bool transcribe)
{
    m_transcribeButton->SetToolTip(transcribe ? tr("Transcribe") : tr("Recordings"), -1, true);
}

// An existing page answers for both its device and its region; before that only the configured
// country can be judged.
bool HXControlCenterView::TranscriptionOffered() const
{
    if (const AsrView* page = m_asrView.made())
        return page->HasTranscribeDevice() && page->IsTranscribeRegion();
    return AsrView::OffersTranscription(AppConfig::GetCountry());
}

SolutionMainView* HXControlCenterView::MakeSolutionView()
{
    // The page starts with the devices collected so far. The set is then emptied, as
    // OnSolutionDeviceDetected passes later reports straight to the page.
    const std::vector<std::string> devices(m_solutionDevices.begin(), m_solutionDevices.end());
    m_solutionDevices.clear();
    auto* page = new SolutionMainView(devices, this);
    // The page is not in the stack yet. Without an explicit hide, Qt would show it as a loose
    // child the next time the control centre is shown.
    page->hide();
    return page;
}

void HXControlCenterView::onEvent(EventModels::DeviceDetectedEvent& event)
{
    // The values are copied out because the queued call runs after this event has been handled. Qt
    // drops the call if the control centre is destroyed first.
    const bool connected = event.Detected;
    const QString code = QString::fromLocal8Bit(event.ProductCode.c_str());
    QMetaObject::invokeMethod(
        this, HandOff::Post([this, connected, code] { OnSolutionDeviceDetected(connected, code); }),
        Qt::QueuedConnection);
}

void HXControlCenterView::onEvent(EventModels::LoginEvent& event)
{
    if (!m_asrView.made())
        AsrView::ApplySignIn(GetDispatcher().data(), event.IsLogout != 0);
}

// Three cases: a live page gets the report, a page that was made and is gone gets nothing, and
// before any page the set is kept up to date. The set is keyed by product code, so a repeated
// connect is stored once.
void HXControlCenterView::OnSolutionDeviceDetected(bool connected, const QString& code)
{
    if (SolutionMainView* page = m_solutionView.made()) {
        page->onDeviceConnected(connected, code);
        return;
    }
    if (m_solutionView.wasMade())
        return;
    if (connected)
        m_solutionDevices.insert(code.toStdString());
    else
        m_solutionDevices.erase(code.toStdString());
}

QPoint HXControlCenterView::GetSolutionButtonPos() const
{
    return m_solutionButton->mapToGlobal(QPoint(0, 0));
}

QPoint HXControlCenterView::GetFirmwareInfoButtonPos()
{
    return m_container->HighlightUpgradeButton();
}

void HXControlCenterView::SetFirmwareInfoButtonStyle(const QString& styleSheet)
{
    m_container->SetUpgradeButtonStyle(styleSheet);
}

bool HXControlCenterView::hasDeviceConnectedChanged() const
{
    return m_viewManager && m_viewManager->hasDeviceConnectedChanged();
}

void HXControlCenterView::setDeviceConnectedChanged(bool changed)
{
    if (m_viewManager)
        m_viewManager->setDeviceConnectedChanged(changed);
}

void HXControlCenterView::AddDeviceView(const std::shared_ptr<IHXDeviceView>& view)
{
    m_viewManager->AddOutsideView(view);
}

void HXControlCenterView::RemoveDeviceView(const std::shared_ptr<IHXDeviceView>& view)
{
    m_viewManager->RemoveOutsideView(view);
}

void HXControlCenterView::onInitDeviceManagerViews()
{
    m_viewManager->InitDeviceViews();
}

void HXControlCenterView::onResetCurDevViewsState()
{
    m_container->ResetCurrentDeviceState();
}

void HXControlCenterView::OnDeviceButtonToggled(bool checked)
{
    if (!checked)
        return;
    // Read before the switch, since afterwards the current widget is the container.
    QWidget* previous = m_stack->currentWidget();
    m_stack->setCurrentWidget(m_container);
    // The null test matters: with no current widget and no solutions page, both sides would be
    // null and equal.
    if (previous && previous == m_solutionView.made())
        emit DevicePageSwitched();
}

void HXControlCenterView::OnTranscribeButtonToggled(bool checked)
{
    // setCurrentWidget accepts only a widget already in the stack; MakeAsrView adds the page as it
    // makes it.
    if (checked)
        m_stack->setCurrentWidget(m_asrView);
}

void HXControlCenterView::OnSolutionButtonToggled(bool checked)
{
    if (!checked)
        return;
    SolutionMainView* page = m_solutionView.get();
    if (!page)
        return;
    // True on the first visit and again after TakeSolutionView.
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
    page->show();
    m_solutionButton->SetShowNotifyDot(false);
    UserConfig::SetSolutionNotify();
    DeviceUsageTracking::TrackEvent(HXEventTrackType::CAM_TAB_SOLUTION, 0, QVariant());
    m_stack->setCurrentWidget(page);
}

void HXControlCenterView::OnDeviceViewChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView> view)
{
    // The container goes first, so that listeners of ConnectDeviceCountChanged already find the
    // new current page.
    m_container->DeviceViewChanged(type, view);
    emit ConnectDeviceCountChanged();
    UpdateTranscribeButton();
    RefreshMiniDeviceList(view);
}

// Rebuilds the whole list from the view manager's pages and hands it to the page that changed.
// With two A5236 pages and one of another product the list holds two devices; pages without a
// device are skipped.
void HXControlCenterView::RefreshMiniDeviceList(const std::shared_ptr<IHXDeviceView>& view)
{
    if (!view || view->GetProductCode() != QLatin1String(kMiniModeProductCode))
        return;
    QList<std::shared_ptr<IHXDevice>> devices;
    for (const auto& page : GetDeviceViews()) {
        const std::shared_ptr<IHXDevice> device = page ? page->GetDevice() : nullptr;
        if (device && device->ProductCode() == kMiniModeProductCode)
            devices.append(device);
    }
    view->UpdateMiniDeviceList(devices, false);
}

void HXControlCenterView::UpdateTranscribeButton()
{
    // Hidden first and shown at the first match, so an empty device list leaves it hidden. The
    // codes are matched as substrings, so a longer code containing A6150 counts too.
    m_transcribeButton->hide();
    for (const HXDeviceInfo& info : AppConfig::GetConnectDeviceInfos()) {
        const QString& code = info.ProductCode;
        if (code.contains("A6150") || code.contains("A6152") || code.contains("A6154")) {
            m_transcribeButton->show();
            return;
        }
    }
}

void HXControlCenterView::OnDeviceConnected(ushort vendorId, ushort productId, QString path, QString productCode,
                                            QString productName)
{
    // A visible control centre on its device selection handles the arrival itself.
    if (isVisible() && !HasDeviceView())
        return;
    // Both tests must hold: A5230 arriving at type 3 stops here, while the same camera at type 0
    // or 9 is reported on, as is an A5236 at type 3.
    const int type = multiDevInf::GetInstance()->getDeviceType();
    if (type >= 1 && type <= 8 && IsCameraHomeProduct(productCode))
        return;
    emit DeviceConnected(vendorId, productId, path, productCode, productName);
}

void HXControlCenterView::OnContainerUpdateStatus(int state)
{
    emit UpdateStstusChanged();
    // 0: an update started, 1: it ended.
    const bool enabled = state != 0;
    // This stops only the user: setChecked still works on a disabled button, so code can switch
    // pages during an update.
    m_deviceButton->setEnabled(enabled);
    m_transcribeButton->setEnabled(enabled);
    m_solutionButton->setEnabled(enabled);
}

// Runs when the current page has gone and its group has no hosted page left. Pages of other groups
// are offered through the main window; with none, the container's empty picture is enough. The
// container holds its group mutex during this signal, so nothing called from here may re-enter its
// DeviceViewChanged.
void HXControlCenterView::OnContainerDeviceDisconnected()
{
    if (GetDeviceViews().isEmpty())
        return;
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->requestDeviceSwitch();
}

// The mini window hands over a camera, not a page, so the page is found by device id. Without a
// match the current page stays.
void HXControlCenterView::OnExitMiniMode(std::shared_ptr<CameraDevice> camera)
{
    if (!camera)
        return;
    const QString deviceId = QString::fromStdString(camera->DeviceId());
    for (const auto& page : GetDeviceViews()) {
        if (page && page->GetDeviceId() == deviceId) {
            SetCurrentDeviceView(page);
            return;
        }
    }
}

// Applies the rules as well as the texts, which is why TranscribeEnableEvent comes here too.
void HXControlCenterView::RetranslateUi()
{
    SetTranscribeTip(TranscriptionOffered());
    m_deviceButton->SetToolTip(tr("Device"), -1, true);
    m_solutionButton->SetToolTip(tr("Solution"), -1, true);
    ApplySolutionRule(AppConfig::GetCountry());
}

void HXControlCenterView::ApplySolutionRule(const QString& region)
{
    if (HidesSolution(AppConfig::GetLanguage(), region)) {
        // The switch comes before the hiding; otherwise the solutions page would stay in front
        // with its button gone.
        if (m_solutionButton->isChecked())
            m_deviceButton->setChecked(true);
        m_solutionButton->hide();
    } else {
        m_solutionButton->show();
    }
}

void HXControlCenterView::onEvent(EventModels::TranscribeEnableEvent&)
{
    RetranslateUi();
}

void HXControlCenterView::onEvent(EventModels::RegionChangedEvent& event)
{
    // Uses the region carried by the event, so the result does not depend on whether AppConfig has
    // already taken it over.
    ApplySolutionRule(event.Region);
    // A recordings page announces the change itself.
    if (!m_asrView.made())
        SetTranscribeTip(AsrView::OffersTranscription(event.Region));
    update();
    HXLOG_INFO(m_logger, "Solution Change  Region Notify");
}

void HXControlCenterView::showEvent(QShowEvent* event)
{
    HXWidgetBase::showEvent(event);
    // exchange returns the former value, so only the first show in the process emits.
    if (!ControlCenterShown().exchange(true))
        emit controlCenterViewShow(false);
}
