/*
 * Builds the main window and routes signals between its title bar, pages, device views and helper
 * objects. The constructor makes the helpers, the generated interface and the timers; onInit then
 * builds the title bar and the control centre and connects them, and showWindow puts the result on
 * screen. Some pages are made only when first needed: what they missed is kept in members and
 * handed over in the wire functions, while made() tests for a page without creating it. Two stacks
 * hold the pages, an outer global one and an inner one for the camera frame.
 */
#include "UI/MainWindow/HXHomeWindow.h"

#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/FontHelper.h"
#include "Controls/HXTipWidget.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "HXViews/CoreViews/NetworkDeviceFeed.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "HXViews/MessageViews/HXMessageView.h"
#include "HXViews/MessageViews/MessageCentre.h"
#include "UI/MainWindow/ApplicationWatcher.h"
#include "UI/MainWindow/ExitWatchdog.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5244.h"
#include "UI/FirmwareUpgrade/LegacyUpgradeForm.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/Settings/HXSettingWidget.h"
#include "UI/MainWindow/MultiDevSel.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Help/QNetWorkOpSyn.h"
#include "UI/MainWindow/Ui_HXHomeWindow.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"
#include "BackService/UserConfig.h"
#include "AppUpdate/SparkDeal.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"

#include <HXEventBus/EventBus.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QtConcurrentRun>

namespace {

// Usage events of the window (operation 0).
void Track(int eventId, const QVariant& value = QVariant(QString()))
{
    TrackEvent(eventId, 0, value);
}

// Older usage records of the window.
constexpr int kAppStartEvent = 91;
constexpr int kAppUseTimeEvent = 83;

// For these types closeEvent ignores the close and leaves the quit to the dialog connected to
// s_close, so a type listed here needs such a dialog.
bool IsLegacyDialogType(int type)
{
    return type == 3 || type == 5 || type == 6 || type == 7 || type == 8;
}

multiDevInf* Catalogue()
{
    return multiDevInf::GetInstance();
}

// Asked anew on each call, because the type changes while the program runs; showWindow, for
// instance, sets it to 0.
int CurrentType()
{
    return Catalogue()->getDeviceType();
}

// Only emits the signal, so receivers on another thread act on it later. The aboutToQuit handler
// calls the slot directly instead, because there the call has to return before the application
// goes on quitting.
void StopVideo()
{
    emit QCameraSettingSyn::GetInstance()->s_stopVideo(true);
}

} // namespace

// The object is created with new, so static teardown does not destroy it; its destructor runs only
// when something deletes the window explicitly.
HXHomeWindow* HXHomeWindow::GetInstance()
{
    // Made once, also when first calls race (a function-local static is initialised once).
    static HXHomeWindow* const instance = new HXHomeWindow(nullptr);
    return instance;
}

// Both sides must be strictly larger for the fixed size. An area of 1920x1040 gives 1280x800,
// while 1280x1024 fails on its width and gives 1240x984, so both sides then come from the screen.
QSize HXHomeWindow::MinimumSizeFor(const QSize& availableArea)
{
    if (availableArea.width() > 1280 && availableArea.height() > 800)
        return QSize(1280, 800);
    return QSize(availableArea.width() - 40, availableArea.height() - 40);
}

// Counts up to 4 and stays there, which is enough to tell the first three launches from later
// ones. An empty text, "abc" and "0" all give 1, "3" gives 4, and "4" stays 4.
int HXHomeWindow::NextLaunchCount(const QString& stored)
{
    bool ok = false;
    const int count = stored.toInt(&ok);
    if (stored.isEmpty() || !ok || count == 0)
        return 1;
    return count <= 3 ? count + 1 : count;
}

void HXHomeWindow::SetExitWatchdog(int delayMs, std::function<void()> action)
{
    ExitWatchdog::Configure(delayMs, std::move(action));
}

HXHomeWindow::HXHomeWindow(QWidget* parent)
    : CFramelessWindowMain(parent),
      m_ui(new Ui_HXHomeWindow),
      m_eventTrack(new HXEventTrackManager(this)),
      m_frameLayout(this, m_ui),
      m_upgradeViews(this),
      m_navigation(m_ui)
{
    m_cameraSettings = std::make_unique<HomeCameraSettings>(*this, *m_ui, m_frameLayout, *m_eventTrack);
    m_firmwareCheck = std::make_unique<HomeFirmwareCheck>(*this, *m_ui, m_frameLayout, m_upgradeViews, *m_eventTrack);
    m_controls = std::make_unique<HomeFrameControls>(*this, m_frameLayout, *m_eventTrack);
    m_guides = std::make_unique<HomeFrameGuides>(*this, *m_eventTrack);
    // Made before the title bar commands, because their constructor is handed *m_popUps. The same
    // holds for the layout and upgrade views, which the member initialisers have already built.
    m_popUps = std::make_unique<HomePopUps>(*this);
    m_commands = std::make_unique<HomeTitleBarCommands>(*this, m_frameLayout, m_upgradeViews, *m_popUps);
    m_tours = std::make_unique<HomeTours>(*this, m_navigation);
    m_signIn = std::make_unique<SignInPersistence>();
    m_recovery = std::make_unique<HomeFrameRecovery>(*this, m_frameLayout);
    // The three callbacks are set before setupUi, so a page made as early as that is still wired.
    // Each one receives the new page and connects it to the window.
    m_ui->helpPageMade = [this](FeedBack* page) { wireHelpPage(page); };
    m_ui->settingsPageMade = [this](HXSettingWidget* page) { wireSettingsPage(page); };
    m_ui->firmwarePageMade = [this](FirmwareUpgrade* page) { wireFirmwarePage(page); };
    m_ui->setupUi(this);
    // Has to follow setupUi, which creates the layout used as holder.
    m_upgradeViews.setHolder(m_ui->horizontalLayout_6);

    const QString family = FontHelper::Instance().Family();
    QFont emptyFont(family);
    emptyFont.setPixelSize(18);
    emptyFont.setWeight(QFont::Normal);
    m_ui->label_empty->setFont(emptyFont);
    QFont buttonFont(family);
    buttonFont.setPixelSize(12);
    for (QToolButton* button : {m_ui->buttonDevice, m_ui->buttonImage, m_ui->buttonLight, m_ui->buttonSound,
                                static_cast<QToolButton*>(m_ui->buttonSolution)})
        button->setFont(buttonFont);

    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, [this] { m_frameLayout.onScreenChanged(); });

    setAttribute(Qt::WA_MouseTracking);
    // Any mouse move in the application sets the tick count back to 0, so the full-screen ticks
    // count from the last move. Window state changes of any window in the process place the
    // floating panels again.
    m_applicationWatcher = new ApplicationWatcher(
        this, [this] { m_fullScreenTicks = 0; }, [this] { updateFloatingPanels(); });
    qApp->installEventFilter(m_applicationWatcher);

    if (QScreen* primary = QGuiApplication::primaryScreen())
        setMinimumSize(MinimumSizeFor(primary->availableGeometry().size()));

    QString stored;
    CUtility::readUserValue("user.ini", "luanchTimes", stored);
    // Worked out here at once, while only the write goes to the pool. The task captures its own
    // copy of the text and does not touch the window, and the future is kept so that the
    // destructor can wait for it.
    m_launchCount = NextLaunchCount(stored);
    // Stored on the pool: the file's flush to disk took up to several ms before the first window.
    m_launchCountStored = QtConcurrent::run([count = QString::number(m_launchCount)] {
        CUtility::writeUserValue("user.ini", "luanchTimes", count);
    });

    // The full-screen auto-hide ticks only while the window is full screen.
    m_fullScreenTimer = new QTimer(this);
    // One tick a second: the handler passes the tick count to the frame layout, and changeEvent
    // starts and stops the timer.
    m_fullScreenTimer->setInterval(1000);
    connect(m_fullScreenTimer, &QTimer::timeout, this, &HXHomeWindow::onFullTimeOut);
    connect(SparkDeal::GetInstance(), &SparkDeal::s_checkForFireWare, this, &HXHomeWindow::checkOtaInfo);
    m_firmwareCheck->connectDeviceInfo();
    m_cameraSettings->connectDeviceSetup();
    m_tours->connectCatalogue();
    // The device-info answer held back during the tour comes now.
    connect(m_tours.get(), &HomeTours::ended, m_firmwareCheck.get(), &HomeFirmwareCheck::passAnswerKeptDuringTour);

    // The dialog is made when first opened; the store and the badges run from here.
    m_messageCentre = new MessageCentre(this);

    m_ui->stackedWidgetGlobal->setCurrentIndex(0);

    m_tip = new HXTipWidget(this);
    m_tip->setTextAlignment(Qt::AlignCenter);
    m_tip->hide();
    m_upgradeTip = new HXTipWidget(this);
    m_upgradeTip->setObjectName("UpgradeTip");
    m_upgradeTip->hide();

    if (UserConfig::NeedSolutionNotify())
        m_ui->buttonSolution->SetShowNotifyDot(true);

    // Paired with RemoveRegistrations in the destructor; without that the bus could still call
    // into a destroyed window.
    EventBus::Global().AddHandler<EventModels::RegionChangedEvent>(*this);
}

HXHomeWindow::~HXHomeWindow()
{
    // Waits for the pool task, so the launch count is written before the window is gone.
    m_launchCountStored.waitForFinished();
    // The tour overlay goes with the window's children, after the tours that follow it.
    RemoveRegistrations();
    // The watcher's callbacks use members of this window, so it must stop receiving events before
    // the teardown goes on.
    qApp->removeEventFilter(m_applicationWatcher);
    qDebug().noquote() << "##################################";
    qDebug().noquote() << "######    ~HXHomeWindow     ######";
    qDebug().noquote() << "##################################";
    // Started before the pages are deleted, so a hang in the rest of the teardown is covered by
    // the delay too.
    ExitWatchdog::Start();
    // The device-selection view lives for the whole process: take it out before the pages go.
    if (m_deviceSel && isAncestorOf(m_deviceSel)) {
        // Left in the window, the view would be deleted as a child of the pages, and the pointer
        // held by MultiDevSel::GetInstance would point to a destroyed object.
        m_deviceSel->hide();
        m_deviceSel->setParent(nullptr);
    }
    delete m_ui;
    m_ui = nullptr;
}

void HXHomeWindow::onInit()
{
    // Read while the pages are built; the recovery check below takes the list.
    CUtility::prefetchSerialPorts();
    // The title bar has to exist before connectWindow below, which passes it to the command helper
    // and connects the message badge to it.
    buildTitleBar();
    qDebug().noquote() << "device type:" << CurrentType();
    // 16 matches none of the type branches in initUpgradeView, so only the rebuild runs and no
    // dialog signals are connected.
    initUpgradeView(16);
    if (!m_deviceSel) {
        m_deviceSel = MultiDevSel::GetInstance();
        m_deviceSel->setHomeWindow(this);
        m_ui->horizontalLayout_7->addWidget(m_deviceSel);
        m_deviceSel->show();
    }
    // Keeps the window's connections and the two start events to one time, even when onInit runs
    // again. buildTitleBar and buildDeviceFrames have their own guards for the same reason.
    if (!m_once) {
        m_once = true;
        connectWindow();
        onRetranslateUi();
        m_eventTrack->SendEvent(HXEventTrack_5230(kAppStartEvent), CUtility::kAppVersion);
        // The usage time the quit handler of the previous run stored.
        m_eventTrack->SendEvent(HXEventTrack_5230(kAppUseTimeEvent), QString::number(AppConfig::GetAppUsegeTime()));
    }
    resetLeftBtnSytle(1);
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_home);
    QTimer::singleShot(1000, this, &HXHomeWindow::resetFaq);
    buildDeviceFrames();
    // UniqueConnection keeps a repeated onInit from connecting twice. It works with member
    // functions but not with lambdas, so these slots can't simply be turned into lambdas. The
    // control centre used below is made by buildDeviceFrames just before.
    connect(m_ui->stackedWidgetGlobal, &QStackedWidget::currentChanged, this,
            &HXHomeWindow::updateDeviceViewsActivity, Qt::UniqueConnection);
    connect(this, &HXHomeWindow::initDeviceManagerViews, m_controlCenter,
            &HXControlCenterView::onInitDeviceManagerViews, Qt::UniqueConnection);
    connect(m_controlCenter, &HXControlCenterView::controlCenterViewShow, this,
            &HXHomeWindow::onTourControlCenterShown, Qt::UniqueConnection);
    connect(this, &HXHomeWindow::resetCurDevViewsState, m_controlCenter,
            &HXControlCenterView::onResetCurDevViewsState, Qt::UniqueConnection);
    m_recovery->checkAtStart();
}

void HXHomeWindow::buildTitleBar()
{
    // The layout pointer doubles as the mark that the bar is built; a second bar would need a
    // second layout on frameTop.
    if (m_titleBarLayout)
        return;
    m_titleBar = new QTitleBar(this);
    m_titleBar->setFixedHeight(80);
    m_titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleBarLayout = new QHBoxLayout(m_ui->frameTop);
    m_titleBarLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBarLayout->addWidget(m_titleBar);
    setTitleBarWidget(m_titleBar);
    m_frameLayout.setTitleBar(m_titleBar);
    addCaptionWidget(m_titleBar->systemBar());
    addCaptionWidget(m_titleBar->controlBar());
    setBorderWidth(8);
    m_ui->pushButton_display->hide();
}

void HXHomeWindow::buildDeviceFrames()
{
    if (m_controlCenter)
        return;
    // Made in the page stack: moved there after it was made, its style sheets would be applied twice.
    m_controlCenter = new HXControlCenterView(m_ui->stackedWidgetGlobal);
    m_ui->stackedWidgetGlobal->addWidget(m_controlCenter);
    // Gives the selection view the devices known so far; later changes come through
    // onDeviceCountChanged.
    m_deviceSel->updateDeviceViews(m_controlCenter->GetDeviceViews());
    connect(m_controlCenter, &HXControlCenterView::ConnectDeviceCountChanged, this,
            &HXHomeWindow::onDeviceCountChanged);
    // The settings page may not exist yet. In that case the change is only noted in
    // m_settingsPathStale, and wireSettingsPage refreshes the page when it is made.
    connect(m_controlCenter, &HXControlCenterView::ConnectDeviceCountChanged, this, [this] {
        if (HXSettingWidget* settings = m_ui->widSettingGlobal.made())
            settings->refreshRecordingPathVisible();
        else
            m_settingsPathStale = true;
    });
    connect(m_controlCenter, &HXControlCenterView::UpdateStstusChanged, this,
            &HXHomeWindow::RefreshTitleBarButtonEnableStatus);
    connect(m_controlCenter, &HXControlCenterView::DeviceConnected, this,
            [this](ushort, ushort, QString, QString, QString name) { onDeviceConnected(name); });
    connect(m_controlCenter, &HXControlCenterView::DevicePageSwitched, this,
            &HXHomeWindow::devicePageSwitchedHandle);
    m_navigation.attach(m_titleBar, m_controlCenter, m_deviceSel);
    // The network page is made when it is first shown; the devices it lists are followed from here.
    m_networkFeed = new NetworkDeviceFeed(this);
    m_networkView.setMaker([this] { return makeNetworkView(); });
}

HXConfigDevNetworkView* HXHomeWindow::networkConfigView() const { return m_networkView.get(); }

HXConfigDevNetworkView* HXHomeWindow::makeNetworkView()
{
    QStackedWidget* global = m_ui->stackedWidgetGlobal;
    // Made in the page stack: moved there after it was made, its style sheets would be applied twice.
    auto* view = new HXConfigDevNetworkView(*m_networkFeed, global);
    // Placed right behind the control centre, so pages up to and including it keep their indexes.
    // That matters because setGlobalPage and IsInMainFrame work with fixed numbers.
    global->insertWidget(global->indexOf(m_controlCenter) + 1, view);
    m_navigation.setNetworkView(view);
    connect(view, &HXConfigDevNetworkView::backPage, this,
            [this](int index) { m_ui->stackedWidgetGlobal->setCurrentIndex(index); });
    return view;
}

void HXHomeWindow::connectWindow()
{
    // Stores the running time in seconds for the next start, which reports it from onInit: started
    // at second 1000 and quitting at 4600, it stores 3600. The direct connection makes the handler
    // finish while aboutToQuit is still being emitted.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        qDebug().noquote() << "QCoreApplication aboutToQuit";
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        AppConfig::SetAppUsegeTime(static_cast<int>(now - CUtility::GetInstance()->startTime()));
        qDebug().noquote() << "slot_stopObtain";
        QCameraSettingSyn::GetInstance()->slot_stopVideo(true);
    }, Qt::DirectConnection);

    m_commands->connectTitleBar(m_titleBar);
    connect(QLoginSyn::GetInstance(), &QLoginSyn::s_loginSuc, this, &HXHomeWindow::updateAccountButtons);
    connect(QLoginSyn::GetInstance(), &QLoginSyn::s_tokenTimeout, this, &HXHomeWindow::onTokenTimeout);
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FinswitchToRecoveryMode, this,
            &HXHomeWindow::ononSwitchToRecoveryModeFin);
    connectPages();
    onConnect();
}

void HXHomeWindow::connectPages()
{
    m_commands->makeNewDeviceTip();
    connect(m_messageCentre, &MessageCentre::ShowMessageRedDot, m_titleBar, &QTitleBar::showMessageRedDot);
}

void HXHomeWindow::wireSettingsPage(HXSettingWidget* page)
{
    connect(page, &HXSettingWidget::sigChangeLanguage, this, &HXHomeWindow::onChangeLanguage);
    connect(page, &HXSettingWidget::sigExit, this, &HXHomeWindow::closePublicPage, Qt::DirectConnection);
    connect(page, &HXSettingWidget::sigRestore, this, &HXHomeWindow::onRestoreDefaults, Qt::DirectConnection);
    // What the window told it before it was made.
    if (m_settingsNetworkEntry != SettingsNetworkEntry::Untold)
        page->setNetworkConfigEntryVisible(m_settingsNetworkEntry == SettingsNetworkEntry::Shown);
    // Set when the number of connected devices changed before this page existed, so its recording
    // path entry still has to catch up.
    if (m_settingsPathStale)
        page->refreshRecordingPathVisible();
    // Made later than the window: it takes the current language as a retranslation would.
    page->onRetranslateUi();
}

void HXHomeWindow::wireHelpPage(FeedBack* page)
{
    connect(this, &HXHomeWindow::sigSwitchedToRecoveryMode, page, &FeedBack::switchedToRecoveryMode);
    connect(page, &FeedBack::switchToRecoveryMode, this, &HXHomeWindow::onSwitchToRecoveryMode);
    connect(page, &FeedBack::cancel, this, &HXHomeWindow::closePublicPage, Qt::DirectConnection);
    m_firmwareCheck->shareDeviceReferences(page);
    // Made later than the window: it takes the current language as a retranslation would.
    page->retranslateUi();
}

void HXHomeWindow::showWindow()
{
    // The window is shown fully transparent while the pages settle; 50 ms later the timer makes it
    // visible and centres it, so the intermediate states are not seen.
    setWindowOpacity(0);
    show();
    m_ui->stackedWidgetGlobal->setCurrentIndex(0);
    if (m_controlCenter)
        m_controlCenter->ClickDeviceButton();
    RefreshTitleBarButtonEnableStatus();
    updateFloatingPanels();
    Catalogue()->setDeviceType(0);
    // The rescan runs from here only when both don't-show settings are true; with either one false
    // it is left out.
    if (m_deviceSel && AppConfig::GetDontShowNoDevConGuidview() && AppConfig::GetDontShowDevConGuidview())
        MultiDevSel::rescanDevices();
    QTimer::singleShot(50, this, [this] {
        setWindowOpacity(1);
        CUtility::moveToScreenCenter(this);
    });
}

bool HXHomeWindow::IsInMainFrame() const
{
    const int index = m_ui->stackedWidgetGlobal->currentIndex();
    return index == 1 || index == 4;
}

// The solution page can be in two places, in the camera frame's inner stack and in the control
// centre, so both are asked.
bool HXHomeWindow::isSolutionPageShown() const
{
    if (m_ui->stackedWidget_main->currentWidget() == m_ui->page_solution)
        return true;
    return m_controlCenter && m_controlCenter->IsSolutionPageShown();
}

bool HXHomeWindow::isCameraCheckEnabled() const { return m_cameraCheckEnabled; }

void HXHomeWindow::setCameraCheckEnabled(bool enabled)
{
    m_cameraCheckEnabled = enabled;
    RefreshTitleBarButtonEnableStatus();
}

void HXHomeWindow::showUpgradeTip(const QString& text)
{
    m_upgradeTip->setContent(text, tr("Got it"), tr("Upgrade Now"));
    // setContent sets the texts of both buttons, so the right one is hidden afterwards. It is the
    // button whose signal createGuides connects to the firmware page.
    m_upgradeTip->setRightButtonVisible(false);
    CUtility::moveToScreenCenter(m_upgradeTip);
    m_upgradeTip->exec();
}

// Gives an empty list until buildDeviceFrames has made the control centre, so callers may ask
// early.
QList<std::shared_ptr<IHXDeviceView>> HXHomeWindow::getDeviceViews() const
{
    return m_controlCenter ? m_controlCenter->GetDeviceViews() : QList<std::shared_ptr<IHXDeviceView>>();
}

bool HXHomeWindow::hasDeviceConnectedChanged() const
{
    return m_controlCenter && m_controlCenter->hasDeviceConnectedChanged();
}

void HXHomeWindow::setDeviceConnectedChanged(bool changed)
{
    if (m_controlCenter)
        m_controlCenter->setDeviceConnectedChanged(changed);
}

bool HXHomeWindow::controlCenterHasDeviceView() const { return m_controlCenter && m_controlCenter->HasDeviceView(); }

void HXHomeWindow::updateDeviceButtons() { MultiDevSel::GetInstance()->updateDeviceButtons(); }
void HXHomeWindow::selectSpeakerphone5110() { MultiDevSel::GetInstance()->selectSpeakerphone5110(); }
QWidget* HXHomeWindow::deviceSelectionWidget() { return MultiDevSel::GetInstance(); }

void HXHomeWindow::setNetworkConfigEntryVisible(bool visible)
{
    // Remembered before the page is looked up, so a page made later gets the last answer from
    // wireSettingsPage. As long as nobody has called this, the value is Untold and the page keeps
    // its own default.
    m_settingsNetworkEntry = visible ? SettingsNetworkEntry::Shown : SettingsNetworkEntry::Hidden;
    if (HXSettingWidget* settings = m_ui->widSettingGlobal.made())
        settings->setNetworkConfigEntryVisible(visible);
}

// --- Pages ---

void HXHomeWindow::setGlobalPage(int index)
{
    // Switching comes first; the button states and floating panels are refreshed for the new page
    // afterwards. Index 0 also returns the control centre to its device button, and index 1 puts
    // the inner stack back on page_home.
    m_ui->stackedWidgetGlobal->setCurrentIndex(index);
    if (index == 0) {
        if (m_controlCenter)
            m_controlCenter->ClickDeviceButton();
        RefreshTitleBarButtonEnableStatus();
    } else if (index == 1) {
        RefreshTitleBarButtonEnableStatus();
        m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_home);
        resetLeftBtnSytle(1);
        // Comes after page_home was selected, because that selection would undo any page chosen by
        // the recovery helper.
        m_recovery->enterIfNeeded();
    } else {
        RefreshTitleBarButtonEnableStatus();
    }
    updateFloatingPanels();
}

void HXHomeWindow::setTitleBarCtrlEnabled(bool enabled)
{
    if (m_titleBar)
        m_titleBar->controlBar()->setEnabled(enabled);
}

// May be called only once onInit has made the control centre, since the pointer is used without a
// test.
void HXHomeWindow::switchToNotSolution() { m_controlCenter->ClickDeviceButton(); }

void HXHomeWindow::SetCurrentDeviceView(std::shared_ptr<IHXDeviceView> view)
{
    m_popUps->startNotificationCheck();
    m_controlCenter->SetCurrentDeviceView(std::move(view));
    // Only page 0 gives way to the control centre; a user on another global page stays there while
    // the current device changes underneath.
    if (m_ui->stackedWidgetGlobal->currentIndex() == 0)
        m_ui->stackedWidgetGlobal->setCurrentWidget(m_controlCenter);
    RefreshTitleBarButtonEnableStatus();
}

void HXHomeWindow::onDeviceCountChanged()
{
    m_deviceSel->updateDeviceViews(m_controlCenter->GetDeviceViews());
    RefreshTitleBarButtonEnableStatus();
}

void HXHomeWindow::onDeviceConnected(const QString& deviceName)
{
    if (!m_deviceSel->isVisible())
        m_titleBar->showNewDeviceTip(deviceName);
}

void HXHomeWindow::stopPreview() { StopVideo(); }

void HXHomeWindow::showFirmwarePage()
{
    m_ui->frameSetting->hide();
    resetLeftBtnSytle(1);
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_update);
    if (QWidget* bar = m_frameLayout.bottomBar())
        bar->hide();
    // Started only after the page is in front and the side panel and bottom bar are hidden, so the
    // check begins on a page the user sees.
    m_ui->page_update->startToCheckUpdate();
}

void HXHomeWindow::backToMainPage()
{
    qDebug().noquote() << "back to main page";
    resetLeftBtnSytle(1);
    // Undoes the lock set by lockForDownload, which disables this button when a download starts.
    m_ui->pushButton_display->setEnabled(true);
    m_ui->stackedWidget_main->setCurrentWidget(m_ui->page_home);
    update();
}

void HXHomeWindow::lockForDownload()
{
    resetLeftBtnSytle(2);
    m_ui->pushButton_display->setEnabled(false);
}

void HXHomeWindow::showHelpFromReview()
{
    Track(HXEventTrackType::INVITE_COMMENT_FEEDBACK_YES);
    m_ui->stackedWidgetGlobal->setCurrentIndex(3);
    RefreshTitleBarButtonEnableStatus();
    updateFloatingPanels();
    m_ui->widgetHelpGlo->showFeedbackPage();
}

HXMessageView* HXHomeWindow::messageView() const { return m_messageCentre->View(); }

void HXHomeWindow::showNetworkConfigPage()
{
    // Converting to a pointer makes the page on first use and puts it into the stack, which
    // setCurrentWidget below requires.
    HXConfigDevNetworkView* view = m_networkView;
    // Read before the switch; afterwards the current index would be that of the network page
    // itself, and going back would lead nowhere.
    view->SetBackPageIndex(m_ui->stackedWidgetGlobal->currentIndex());
    m_ui->stackedWidgetGlobal->setCurrentWidget(view);
}

void HXHomeWindow::requestDeviceSwitch()
{
    // A page not made yet is not in front.
    if (HXConfigDevNetworkView* view = m_networkView.made(); view && m_ui->stackedWidgetGlobal->currentWidget() == view)
        return;
    // Emits the title bar's own click signal, so the request takes the same path as a click on
    // that button.
    emit m_titleBar->s_clicked(btnCtrl_deviceSwitch);
}

// --- Firmware dialogs ---

void HXHomeWindow::initUpgradeView(int type)
{
    // The connections below belong to the dialog returned here, so they are made again after each
    // rebuild.
    QWidget* dialog = m_upgradeViews.rebuild(type);
    if (type == 3 || type == 4 || type == 6)
        connectInstall(dialog);
    if (type == 3 || type == 4) {
        // static_cast does not check the type: rebuild has to return an HXFirmwareUpgrade5240 for
        // both 3 and 4.
        connect(static_cast<HXFirmwareUpgrade5240*>(dialog), &HXFirmwareUpgrade5240::cancel, this,
                &HXHomeWindow::backToCameraFrame);
        if (type == 4)
            qDebug().noquote() << "5238 ota 4";
    } else if (type == 6) {
        connect(m_upgradeViews.videoBar5244(), &HXFirmwareUpgrade5244::cancel, this, &HXHomeWindow::backToCameraFrame);
    }
}

// --- Camera frame layout ---

void HXHomeWindow::onFullTimeOut() { m_frameLayout.onFullScreenTick(m_fullScreenTicks, CurrentType() == 15); }

// --- Language and region ---

void HXHomeWindow::resetFaq() { QNetWorkOpSyn::GetInstance()->resetFaq(); }

void HXHomeWindow::onChangeLanguage(QString language)
{
    Track(HXEventTrackType::APP_SETTING_LAUNGUAGE_CLICK, language);
    // The order matters: the language is stored first because onRetranslateUi reads it back for
    // the solution rule, and the translations are installed before any text is fetched with tr().
    // The event goes out last of these, so its receivers already find the new translations. It
    // carries the name install returned, not the one asked for.
    AppConfig::SetLanguage(language);
    const QString installed = m_languages.install(language, this);
    onRetranslateUi();
    EventModels::LanguageChangedEvent event;
    event.Language = installed;
    EventBus::Global().Publish(event);
    resetFaq();
}

void HXHomeWindow::onEvent(EventModels::RegionChangedEvent& event)
{
    // Uses the region from the event itself, so the result does not depend on whether the stored
    // country has already been updated.
    applySolutionRule(event.Region);
    update();
}

// --- Camera frame: wiring ---

HXHomeSettingWidget* HXHomeWindow::homeSettingPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.sidePanel());
}

// Null while the panel has not been made. onRetranslateUi uses this form so that a language change
// does not create the panel just to translate it.
HXHomeSettingWidget* HXHomeWindow::madeHomeSettingPanel() const
{
    return qobject_cast<HXHomeSettingWidget*>(m_frameLayout.madeSidePanel());
}

void HXHomeWindow::onConnect()
{
    if (!m_frameLayout.hasSidePanel()) {
        // Hidden until a camera's frame opens: made when first asked for or when its frame shows.
        const auto connectSettings = [this](HXHomeSettingWidget* panel) { m_cameraSettings->connectPanel(panel); };
        // The maker can run long after onConnect has returned, so connectSettings is captured by
        // value; a reference to the local would dangle.
        m_frameLayout.setSidePanelMaker([this, connectSettings] { return m_controls->makeSidePanel(connectSettings); },
                                        m_ui->frameSetting);
        QtCamera* watcher = m_ui->widget_captureView->watcher();
        connect(watcher, &QtCamera::deviceListChanged, this, &HXHomeWindow::onDeviceListChanged);
        connect(watcher, &QtCamera::sigCameraIsOccupied, this, &HXHomeWindow::onCameraIsOccupied);
        m_cameraSettings->connectWorker();
        m_ui->frameSetting->move(70, 0);
        m_ui->frameSetting->hide();
        update();
    }
    m_controls->prepareBottomBar();

    m_firmwareCheck->connectCamera();
    // connectWindow has already connected the same signal to ononSwitchToRecoveryModeFin, so each
    // result reaches both slots, that one first.
    connect(QCameraSettingSyn::GetInstance(), &QCameraSettingSyn::s_FinswitchToRecoveryMode, this,
            &HXHomeWindow::onInstallRecoveryResult);
    m_popUps->connectPopUps();

    m_signIn->signInRemembered();
    m_signIn->connectAccount();
    createGuides();
}

void HXHomeWindow::wireFirmwarePage(FirmwareUpgrade* page)
{
    connect(page, &FirmwareUpgrade::download, this, &HXHomeWindow::lockForDownload);
    connect(page, &FirmwareUpgrade::restarted, this, &HXHomeWindow::onRestarted);
    connectInstall(page);
    connect(page, &FirmwareUpgrade::cancel, this, &HXHomeWindow::backToMainPage);
    // Made later than the window: it takes the current language as a retranslation would.
    page->retranslateUi();
}

void HXHomeWindow::connectInstall(QObject* dialog)
{
    // Each install request gets three tries to reach the update mode.
    const auto install = [this] { m_recovery->startInstall(); };
    // The two dialog families share no common install signal, so each type is tried in turn.
    // qobject_cast gives null for another type, and such an object is left unconnected.
    if (auto* page = qobject_cast<FirmwareUpgrade*>(dialog))
        connect(page, &FirmwareUpgrade::install, this, install);
    else if (auto* form = qobject_cast<LegacyUpgradeForm*>(dialog))
        connect(form, &LegacyUpgradeForm::install, this, install);
}

void HXHomeWindow::createGuides()
{
    m_guides->wire();
    // The upgrade prompt is the window's upgrade tip, made with the window.
    m_upgradeTip->setContent(QString(), tr("Got it"), tr("Upgrade Now"));
    m_upgradeTip->close();
    // Pressing the right button leads to the firmware page. The tip is both sender and context
    // here, so the connection ends with it.
    connect(m_upgradeTip, &HXTipWidget::sigRight, m_upgradeTip, [this] { showFirmwarePage(); },
            Qt::DirectConnection);
}

void HXHomeWindow::onSelectDevice1() { m_controls->selectDevice(DEVICE_5230); }
void HXHomeWindow::onSelectDevice2() { m_controls->selectDevice(DEVICE_5232); }
void HXHomeWindow::onSelectDevice3() { m_controls->selectDevice(DEVICE_5244); }
void HXHomeWindow::onRestarted() { qDebug().noquote() << "device restarted"; }

// --- Texts ---

void HXHomeWindow::onRetranslateUi()
{
    // Covers the texts of the generated interface; the calls after it handle parts with their own
    // texts. Pages that do not exist yet are skipped, because their wire functions translate them
    // when they are made.
    m_ui->retranslateUi(this);
    if (HXSettingWidget* settings = m_ui->widSettingGlobal.made())
        settings->onRetranslateUi();
    if (FeedBack* help = m_ui->widgetHelpGlo.made())
        help->retranslateUi();
    if (FirmwareUpgrade* page = m_ui->page_update.made())
        page->retranslateUi();
    if (HXHomeSettingWidget* panel = madeHomeSettingPanel())
        panel->onRetranslateUi();
    if (m_titleBar)
        m_titleBar->RetranslateUi();

    m_upgradeViews.retranslateUi();
    m_guides->retranslate(m_upgradeViews.videoBar5244() != nullptr);
    m_cameraSettings->retranslateTips();

    m_frameTexts.firmwareUpgrade = tr("Firmware Upgrade");
    m_frameTexts.upgrade = tr("Upgrade");
    m_frameTexts.cancel = tr("Cancel");
    m_frameTexts.device = tr("Device");
    m_frameTexts.image = tr("Image");
    m_frameTexts.light = tr("Light");
    m_frameTexts.solution = tr("Solution");
    m_ui->buttonDevice->setToolTip(m_frameTexts.device);
    m_ui->buttonImage->setToolTip(m_frameTexts.image);
    m_ui->buttonLight->setToolTip(m_frameTexts.light);
    m_ui->buttonSolution->setToolTip(m_frameTexts.solution);

    m_commands->retranslate();
    // Device details are loaded again only while the camera worker is started.
    if (QCameraSettingSyn::GetInstance()->IsStart())
        loadDeviceInfo();
    // The sign-in dialog is made when first asked for, in the language current then.
    if (hxLogin* signIn = hxLogin::ExistingInstance())
        signIn->RetranslateUi();
    else
        hxLogin::RetranslateWithoutDialog();
    // The account dialog takes the language when it is made: not made here just to translate it.
    if (hxLoginInf* account = hxLoginInf::ExistingInstance())
        account->RetranslateUi();
    // The rule depends on the language as well as the country, so the button's visibility is
    // worked out again with each retranslation.
    applySolutionRule(AppConfig::GetCountry());
}

// Either value alone is enough to withhold the page: "en-US" with "JP" gives false, and so does
// "ja-JP" with "US". "en-US" with "US" gives true. Chinese in its zh-TW form counts only as a
// language; a region "TW" with "en-US" still gives true. The comparison is exact and
// case-sensitive.
bool HXHomeWindow::SolutionOffered(const QString& language, const QString& region)
{
    return !(language == "ja-JP" || region == "JP" || region == "CN" || language == "zh-CN" || language == "zh-TW");
}

void HXHomeWindow::applySolutionRule(const QString& region)
{
    if (SolutionOffered(AppConfig::GetLanguage(), region)) {
        m_ui->buttonSolution->show();
        return;
    }
    // If the hidden button was the selected one, its page would stay open with no button to show
    // for it, so the view goes back to the devices.
    const bool wasOn = m_ui->buttonSolution->isChecked();
    m_ui->buttonSolution->hide();
    if (wasOn && m_controlCenter)
        m_controlCenter->ClickDeviceButton();
}

// --- Window events ---

void HXHomeWindow::closeEvent(QCloseEvent* event)
{
    // Every handler may veto first, so neither this window nor a legacy dialog ends the run
    // while a device page's update must not be cut.
    EventModels::CloseMainWindowsEvent closing;
    // The answer is read right after this call, so a handler has to cancel before it returns; a
    // later cancel has no effect.
    EventBus::Global().Publish(closing);
    if (closing.IsCanceled()) {
        event->ignore();
        return;
    }
    // Sent only when no handler objected. The connected legacy dialogs set the exiting flag and
    // call quit from their own handlers.
    emit m_signals.s_close();
    if (IsLegacyDialogType(CurrentType())) {
        // The legacy dialog of that device quits, or warns while it updates.
        event->ignore();
        return;
    }
    // The flag is set before quit, so code that runs during the shutdown already finds it.
    CUtility::setAppExiting();
    QCoreApplication::quit();
}

void HXHomeWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && windowState() == Qt::WindowFullScreen) {
        qDebug().noquote() << "Key_Escape WindowFullScreen";
        Track(HXEventTrackType::CAM_DEVICE_ESC_QUIT_FULLSCREEN);
        setFullScreen(false);
    }
}

void HXHomeWindow::resizeEvent(QResizeEvent* event)
{
    m_frameLayout.updateFloatingPanels(HomeFrameLayout::Placement::Resize);
    m_tours->onWindowResized();
    CFramelessWindowMain::resizeEvent(event);
}

void HXHomeWindow::showEvent(QShowEvent* event)
{
    CFramelessWindowMain::showEvent(event);
    QTimer::singleShot(1000, this, &HXHomeWindow::popLoginOnce);
    m_frameLayout.updateFloatingPanels(HomeFrameLayout::Placement::Show);
    static bool firstShow = true;
    if (firstShow) {
        firstShow = false;
        // Centres on the virtual desktop, which spans all screens, and only on the first show in
        // the process. A 1920x1080 desktop and a 1280x800 window give (320, 140); two such screens
        // side by side give x 1280. When the window was opened by showWindow, its timer centres it
        // again shortly after.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize desktop = screen->virtualGeometry().size();
            move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
        }
    }
}

void HXHomeWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        qDebug().noquote() << "changeEvent:" << event << isWindowType();
        // Cleared for every state first, so only the maximized case below has to set it again.
        if (m_titleBar)
            m_titleBar->setMaximizedState(false);
        // Tests the single bit, so full screen combined with maximized keeps the timer running
        // too. An active timer is left alone, because start() would begin its interval anew.
        if (!(windowState() & Qt::WindowFullScreen))
            m_fullScreenTimer->stop();
        else if (!m_fullScreenTimer->isActive())
            m_fullScreenTimer->start();
        // Matches whole values: a combination such as maximized with full screen falls to default,
        // and neither the title bar nor the usage events change for it.
        switch (windowState()) {
        case Qt::WindowFullScreen:
            break;
        case Qt::WindowNoState:
            // Reached by every return to the normal state, from maximized or full screen as well
            // as from minimized.
            Track(HXEventTrackType::COMMON_APP_ENTER_FRONT);
            break;
        case Qt::WindowMaximized:
            if (m_titleBar)
                m_titleBar->setMaximizedState(true);
            break;
        case Qt::WindowMinimized:
            Track(HXEventTrackType::COMMON_APP_ENTER_BACKEND);
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::LanguageChange) {
        qDebug().noquote() << "QEvent::LanguageChange main";
    }
    CFramelessWindowMain::changeEvent(event);
}
