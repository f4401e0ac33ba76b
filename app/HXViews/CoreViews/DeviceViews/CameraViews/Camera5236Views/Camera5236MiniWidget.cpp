/*
 * Builds and drives a compact webcam window with controls for zoom, pan, tilt, focus and noise
 * reduction. UpdateDevices brings in a camera and the device list, then RefreshFromDevice reads
 * the camera through its command queue and the answer fills the remembered ranges and the
 * controls. A user action moves the remembered value, keeps it within its range and queues a write
 * whose result is ignored, so the window shows what was asked for, not what the camera confirmed.
 * Camera calls go through the queue returned by Commands(), which belongs to one device at a time.
 * Tips and the disconnected notice share one overlay that lies over the controls.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"

#include "Common/CoreLinks.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "Controls/HXButton.h"
#include "Controls/HXMenuBtn.h"
#include "Controls/HXSlider.h"
#include "Controls/HXTitleMenu.h"
#include "Controls/HXWidgetBase.h"
#include "Controls/SliderRange.h"
#include "Controls/IconPixmap.h"
#include "Controls/StyleSheetFiles.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>
#include <HXDevice/IHXDevice.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <mutex>

namespace {

const char* const kDevicePicture = ":/Images/Images/Camera/5236MiniModeDevice.png";
const char* const kToggleOn = ":/Images/Images/Common/ToogleButton/on.svg";
const char* const kToggleOff = ":/Images/Images/Common/ToogleButton/off.svg";

// Null when there is no main window service, so callers test the result before using it.
QWidget* MainWindow()
{
    IMainWindowServices* window = CoreLinks::MainWindow();
    return window ? window->mainWidget() : nullptr;
}

// Qt does not re-evaluate style sheet rules that select on a dynamic property when the property
// changes. Unpolishing and polishing again makes them apply.
void Restyle(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QCheckBox* MakeToggle(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName("MiniToggleButton");
    box->setFixedSize(14, 8);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

// A label as high as its text needs (13-15 px at 10 px type, by the language's font).
QLabel* MakeSmallLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setStyleSheet("font-size: 10px;");
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

} // namespace

namespace {

// A callback waiting for the window to be made. The QPointer turns null when the context object is
// destroyed, and the callback is then skipped.
struct MadeListener {
    QPointer<QObject> context;
    std::function<void(Camera5236MiniWidget*)> use;
};

// Guards both the instance pointer and the listener list, so that "no instance yet" and "listener
// added" are one step. Without that, a listener could be added just after GetInstance had taken
// the list, and it would not be called.
std::mutex& InstanceLock()
{
    static std::mutex lock;
    return lock;
}

Camera5236MiniWidget*& Instance()
{
    static Camera5236MiniWidget* instance = nullptr;
    return instance;
}

std::vector<MadeListener>& MadeListeners()
{
    static std::vector<MadeListener> listeners;
    return listeners;
}

} // namespace

// Makes the window on the first call and hands it to everyone who registered through WhenMade. The
// constructor runs while the lock is held, so nothing it runs may call GetInstance, WhenMade or
// ExistingInstance: the mutex is not recursive.
Camera5236MiniWidget* Camera5236MiniWidget::GetInstance()
{
    std::vector<MadeListener> listeners;
    Camera5236MiniWidget* instance = nullptr;
    {
        std::lock_guard<std::mutex> guard(InstanceLock());
        if (!Instance()) {
            Instance() = new Camera5236MiniWidget(nullptr, nullptr);
            // Only the call that makes the instance takes the list. Later calls leave with an
            // empty local list and notify nobody.
            listeners.swap(MadeListeners());
        }
        instance = Instance();
    }
    // Runs after the lock is released, so a listener may itself call GetInstance or WhenMade
    // without a deadlock.
    for (const MadeListener& listener : listeners)
        if (listener.context)
            listener.use(instance);
    return instance;
}

// Calls use at once, on the caller's thread, if the window exists; otherwise keeps it until
// GetInstance makes the window. Each callback therefore runs at most once. It never makes the
// window itself.
void Camera5236MiniWidget::WhenMade(QObject* context, std::function<void(Camera5236MiniWidget*)> use)
{
    Camera5236MiniWidget* instance = nullptr;
    {
        std::lock_guard<std::mutex> guard(InstanceLock());
        instance = Instance();
        if (!instance) {
            std::vector<MadeListener>& listeners = MadeListeners();
            // Listeners whose context has died are dropped whenever a new one is added, so the
            // list does not grow with dead entries while no window is made.
            listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                           [](const MadeListener& listener) { return !listener.context; }),
                            listeners.end());
            listeners.push_back({context, std::move(use)});
            return;
        }
    }
    // Called outside the locked block, for the same reason as in GetInstance.
    use(instance);
}

// Returns null instead of making the window, for callers that only want to act on one that is
// already there.
Camera5236MiniWidget* Camera5236MiniWidget::ExistingInstance()
{
    std::lock_guard<std::mutex> guard(InstanceLock());
    return Instance();
}

// The order matters: BuildUi creates the widgets that ConnectControls and RetranslateUi
// dereference, and the tip timer must exist before it is connected. The camera is not read here;
// that waits for UpdateDevices.
Camera5236MiniWidget::Camera5236MiniWidget(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : HXDialogBase(parent, false), m_device(std::move(device))
{
    // The exitMiniMode signal carries this type, and Qt can deliver it over a queued connection
    // only when it is registered.
    qRegisterMetaType<std::shared_ptr<CameraDevice>>("std::shared_ptr<CameraDevice>");
    setObjectName("Camera5236MiniWidget");
    // Keeps it a top-level window even when it is given a parent.
    setWindowFlags(windowFlags() | Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(kWidth, kHeight);
    setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css") + ReadStyleSheet(":/QSS/QSS/Camera.css"));
    m_tipTimer = new QTimer(this);
    m_tipTimer->setObjectName("TipTimer");
    BuildUi();
    ConnectControls();
    RetranslateUi();
}

// Defined here because DeviceCommandQueue is a complete type in this file, which the unique_ptr
// needs in order to delete its queue.
Camera5236MiniWidget::~Camera5236MiniWidget() = default;

// Returns the queue of the current device, or null without one. When the device has changed, a new
// queue is made. The old one is destroyed if idle, otherwise moved to m_leftCommands so its
// remaining commands can finish, and a later call removes it once it is idle. Callers that use the
// result directly check m_device first.
DeviceCommandQueue* Camera5236MiniWidget::Commands()
{
    m_leftCommands.erase(std::remove_if(m_leftCommands.begin(), m_leftCommands.end(),
                                        [](const auto& queue) { return queue->IsIdle(); }),
                         m_leftCommands.end());
    if (!m_device)
        return nullptr;
    // The queue's device is remembered weakly. If that device is gone, lock() gives null, which
    // differs from the current device, so a new queue is made.
    if (!m_commands || m_commandsDevice.lock() != m_device) {
        if (m_commands && !m_commands->IsIdle())
            m_leftCommands.push_back(std::move(m_commands));
        m_commands = std::make_unique<DeviceCommandQueue>(GetDispatcher(), m_device);
        m_commandsDevice = m_device;
    }
    return m_commands.get();
}

// True only when neither the current queue nor one left behind by an earlier device still has
// work.
bool Camera5236MiniWidget::CommandsIdle() const
{
    return (!m_commands || m_commands->IsIdle()) &&
           std::all_of(m_leftCommands.begin(), m_leftCommands.end(), [](const auto& queue) { return queue->IsIdle(); });
}

// --- building ---

void Camera5236MiniWidget::BuildUi()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(BuildWindowButtons());
    auto* separator = new QLabel(this);
    separator->setObjectName("MiniWidgetSeparator");
    separator->setFixedSize(1, kHeight);
    separator->setStyleSheet("background-color : #383838;");
    layout->addWidget(separator, 0, Qt::AlignLeft);
    layout->addSpacing(9);
    layout->addWidget(BuildDevicePanel(), 0, Qt::AlignLeft);
    layout->addSpacing(4);
    m_wheel = new CameraWheelTool(this);
    layout->addWidget(m_wheel, 0, Qt::AlignLeft);
    layout->addLayout(BuildZoomColumn());
    layout->addWidget(BuildFocusColumn(), 0, Qt::AlignLeft);
    // What the fixed parts leave over stays at the right edge.
    layout->addStretch();
    BuildTip();
}

QVBoxLayout* Camera5236MiniWidget::BuildWindowButtons()
{
    // The left margin is 0 and the right one 2, so with 20 px buttons the column is 22 px wide.
    // BuildTip's position depends on this.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 2, 2, 0);
    column->setSpacing(0);
    auto make = [this](const char* name) {
        auto* button = new HXButton(this);
        button->setObjectName(name);
        button->setFixedSize(20, 20);
        return button;
    };
    m_closeButton = make("MiniWidgetCloseBtn");
    m_minButton = make("MiniWidgetMinBtn");
    m_maxButton = make("MiniWidgetMaxBtn");
    column->addWidget(m_closeButton, 0, Qt::AlignLeft);
    column->addStretch();
    column->addWidget(m_minButton, 0, Qt::AlignLeft);
    column->addStretch();
    column->addWidget(m_maxButton, 0, Qt::AlignLeft);
    return column;
}

QWidget* Camera5236MiniWidget::BuildDevicePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("MiniWidgetDevicePanel");
    panel->setFixedSize(58, kHeight - 12);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(1);
    auto* picture = new QLabel(panel);
    picture->setObjectName("MiniWidgetDeviceImage");
    picture->setFixedSize(50, 50);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(kDevicePicture));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    m_deviceName = new QLabel("V35", panel);
    m_deviceName->setObjectName("MiniWidgetDeviceName");
    m_deviceName->setStyleSheet("font-size:10px;");
    m_deviceName->setAlignment(Qt::AlignCenter);
    column->addWidget(m_deviceName, 0, Qt::AlignHCenter);

    // The menu button is laid over the whole panel, outside its layout, and raised above the
    // picture and name, so a click anywhere on the panel opens the device menu.
    m_menuButton = new HXMenuBtn(panel);
    m_menuButton->setObjectName("MiniWidgetDeviceSeletMenBtn");
    m_menuButton->setGeometry(0, 0, panel->width(), panel->height());
    m_menuButton->setCheckable(true);
    m_menuButton->SetMenuButtonHidden(true);
    m_menuButton->raise();
    m_menu = new HXTitleMenu(this);
    m_menu->setObjectName("MiniWidgetDeviceMenu");
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menuButton->SetMenu(m_menu);
    // Places the menu 4 px below the window's full height, not directly under the button.
    m_menuButton->SetMenuPos(QPoint(0, kHeight + 4));
    return panel;
}

QVBoxLayout* Camera5236MiniWidget::BuildZoomColumn()
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(16);
    auto make = [this](const char* name) {
        auto* button = new HXButton(this);
        button->setObjectName(name);
        button->setFixedSize(30, 30);
        // While the button is held down, Qt emits clicked again every 100 ms, so each repeat runs
        // the whole zoom handler and moves two more steps.
        button->setAutoRepeat(true);
        button->setAutoRepeatInterval(100);
        return button;
    };
    m_zoomInButton = make("MiniWidgetZoomAddBtn");
    m_zoomOutButton = make("MiniWidgetZoomMinBtn");
    column->addWidget(m_zoomInButton, 0, Qt::AlignLeft);
    column->addWidget(m_zoomOutButton, 0, Qt::AlignLeft);
    return column;
}

QWidget* Camera5236MiniWidget::BuildFocusColumn()
{
    m_focusColumn = new QWidget(this);
    m_focusColumn->setObjectName("AutoFocusWidget");
    auto* column = new QVBoxLayout(m_focusColumn);
    // 4 px above and below (not 8) leave the focus panel room for its three rows' texts.
    column->setContentsMargins(0, 4, 8, 4);
    column->setSpacing(4);
    column->addWidget(BuildFocusPanel());
    column->addWidget(BuildSoundModeButton());
    return m_focusColumn;
}

QWidget* Camera5236MiniWidget::BuildFocusPanel()
{
    auto* panel = new HXWidgetBase(m_focusColumn);
    panel->setObjectName("MiniWidgetFocusPanel");
    panel->setFixedWidth(150);
    panel->setStyleSheet("HXWidgetBase{border-radius: 4px;background: #333;}");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 4, 8, 4);
    // The slider keeps a gap to the texts above and below it.
    column->setSpacing(2);

    auto* autoRow = new QHBoxLayout;
    autoRow->setContentsMargins(0, 0, 0, 0);
    m_autoFocusLabel = MakeSmallLabel(panel);
    m_autoFocusLabel->setObjectName("MiniAutoFocusLabel");
    m_autoFocusBox = MakeToggle(panel);
    autoRow->addWidget(m_autoFocusLabel);
    autoRow->addStretch();
    autoRow->addWidget(m_autoFocusBox);
    column->addLayout(autoRow);
    column->addStretch();

    auto* focusRow = new QHBoxLayout;
    focusRow->setContentsMargins(0, 0, 0, 0);
    m_focusSlider = new HXSlider(panel);
    m_focusSlider->setObjectName("MiniSlider");
    m_focusSlider->setFixedHeight(10);
    m_focusSlider->SetHandleOffsets(4, 8);
    m_focusSlider->setCursor(Qt::PointingHandCursor);
    m_focusValue = new QLabel(panel);
    m_focusValue->setObjectName("FocusValue");
    m_focusValue->setFixedWidth(30);
    m_focusValue->setStyleSheet("#FocusValue{font-size: 10px;}");
    m_focusValue->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_focusValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    focusRow->addWidget(m_focusSlider);
    focusRow->addWidget(m_focusValue);
    column->addLayout(focusRow);

    m_faceFocusRow = new QWidget(panel);
    m_faceFocusRow->setObjectName("MiniFaceFocusRow");
    auto* faceRow = new QHBoxLayout(m_faceFocusRow);
    faceRow->setContentsMargins(0, 0, 0, 0);
    m_faceFocusLabel = MakeSmallLabel(m_faceFocusRow);
    m_faceFocusLabel->setObjectName("MiniFaceFocusLabel");
    m_faceFocusBox = MakeToggle(m_faceFocusRow);
    faceRow->addWidget(m_faceFocusLabel);
    faceRow->addStretch();
    faceRow->addWidget(m_faceFocusBox);
    column->addWidget(m_faceFocusRow);
    return panel;
}

QWidget* Camera5236MiniWidget::BuildSoundModeButton()
{
    // The button draws its text and switch picture with two child labels. Plain labels do not
    // accept mouse presses, so these pass on to the button, and the switch is a picture with no
    // state of its own: SetSoundPicture must be called whenever the checked state changes.
    m_soundModeButton = new HXButton(m_focusColumn);
    m_soundModeButton->setObjectName("MiniWidgetSoundModeBtn");
    m_soundModeButton->setCheckable(true);
    m_soundModeButton->setFixedSize(150, 22);
    auto* row = new QHBoxLayout(m_soundModeButton);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    m_soundModeLabel = new QLabel(m_soundModeButton);
    m_soundModeLabel->setObjectName("BtnLabel");
    m_soundModePicture = new QLabel(m_soundModeButton);
    m_soundModePicture->setObjectName("MiniSoundModePicture");
    m_soundModePicture->setFixedSize(14, 8);
    m_soundModePicture->setScaledContents(true);
    row->addWidget(m_soundModeLabel);
    row->addWidget(m_soundModePicture);
    // Matches the button's initial unchecked state.
    SetSoundPicture(false);
    return m_soundModeButton;
}

void Camera5236MiniWidget::BuildTip()
{
    // The overlay is a child placed by hand, not by the layout, so it can cover the controls
    // without moving them.
    m_tip = new QWidget(this);
    m_tip->setObjectName("TooltipWidget");
    m_tip->setAttribute(Qt::WA_StyledBackground);
    // Starts at x = 23: 22 px of window button column plus the 1 px separator. The close, minimise
    // and maximise buttons therefore stay usable while a tip is shown.
    m_tip->setGeometry(23, 0, 353, kHeight);
    auto* row = new QHBoxLayout(m_tip);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(10);
    row->setAlignment(Qt::AlignCenter);
    m_tipText = new QLabel(m_tip);
    m_tipText->setObjectName("TooltipText");
    m_tipText->setFixedHeight(64);
    m_tipText->setWordWrap(true);
    m_tipText->setText(tr("HDR cannot be turned on when the resolution is 4K."));
    m_tipButton = new QPushButton(m_tip);
    m_tipButton->setObjectName("TooltipText");
    m_tipButton->setCursor(Qt::PointingHandCursor);
    m_tipButton->setText(tr("Got it") + QString(" (%1)").arg(kTipSeconds));
    row->addWidget(m_tipText, 1);
    row->addWidget(m_tipButton, 0, Qt::AlignRight);
    m_tip->hide();
}

void Camera5236MiniWidget::ConnectControls()
{
    connect(m_closeButton, &QPushButton::clicked, this, &Camera5236MiniWidget::OnClose);
    connect(m_minButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_maxButton, &QPushButton::clicked, this, &Camera5236MiniWidget::OnMaximise);
    connect(m_menuButton, &QPushButton::clicked, this, &Camera5236MiniWidget::OnMenuButtonClicked);
    // The checked state follows the menu's visibility, also when the menu closes by a click
    // elsewhere. setChecked does not emit clicked, so OnMenuButtonClicked is not run again from
    // here.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_menuButton->lower();
        m_menuButton->setChecked(true);
    });
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        m_menuButton->raise();
        m_menuButton->setChecked(false);
    });
    connect(m_menu, &QMenu::triggered, this, &Camera5236MiniWidget::OnMenuTriggered);
    // Connected to clicked, which only the user triggers, so RefreshFromDevice can set the checked
    // state without writing it back to the camera.
    connect(m_soundModeButton, &QPushButton::clicked, this, &Camera5236MiniWidget::OnSoundModeClicked);
    connect(m_zoomInButton, &QPushButton::clicked, this, &Camera5236MiniWidget::OnZoomIn);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &Camera5236MiniWidget::OnZoomOut);
    connect(m_wheel, &CameraWheelTool::s_wheelClick, this, &Camera5236MiniWidget::OnWheelClick);
    // toggled and valueChanged also fire on changes made by code. ShowFocus therefore blocks
    // signals while it shows values, and OnAutoFocusToggled relies on the signal to switch face
    // focus off.
    connect(m_autoFocusBox, &QCheckBox::toggled, this, &Camera5236MiniWidget::OnAutoFocusToggled);
    connect(m_focusSlider, &QSlider::valueChanged, this, &Camera5236MiniWidget::OnFocusChanged);
    connect(m_faceFocusBox, &QCheckBox::toggled, this, &Camera5236MiniWidget::OnFaceFocusToggled);
    connect(m_tipButton, &QPushButton::clicked, this, &Camera5236MiniWidget::HideTip);
    connect(m_tipTimer, &QTimer::timeout, this, &Camera5236MiniWidget::OnTipTick);
}

// Covers only the fixed labels. Tip texts are translated when a tip is shown, and the menu title
// each time the menu is rebuilt.
void Camera5236MiniWidget::RetranslateUi()
{
    m_faceFocusLabel->setText(tr("Face Focus"));
    m_autoFocusLabel->setText(tr("Auto Focus"));
    m_soundModeLabel->setText(tr("AI Noise Reduction"));
}

// --- devices ---

void Camera5236MiniWidget::UpdateDevices(std::shared_ptr<CameraDevice> device, QList<std::shared_ptr<IHXDevice>> devices)
{
    // Also clears a disconnected notice, which has no timer or button to remove it.
    HideTip();
    m_devices = std::move(devices);
    // With no camera the notice stays up: its button is hidden and the countdown is not started.
    // The next call to UpdateDevices or ShowTip replaces it.
    if (!device) {
        m_device.reset();
        m_tipText->setText(tr("Helmix V35 disconnected."));
        m_tipButton->hide();
        m_tip->show();
        m_tip->raise();
        TrackEvent(HXEventTrackType::APP_MINI_MODULE_BREAK_LINK_MONITOR, 0, QVariant());
        return;
    }
    // The user's choice survives a list update. If A is shown and still listed, passing B keeps A;
    // if A has gone from the list, B takes over. Either way the values are read again.
    const bool currentListed = m_device && std::any_of(m_devices.begin(), m_devices.end(), [this](const auto& listed) {
                                   return listed.get() == m_device.get();
                               });
    if (device != m_device && !currentListed)
        m_device = std::move(device);
    RefreshFromDevice();
}

namespace {

// What the window shows of a camera, read in the order the window has always read it.
struct MiniReading {
    // The initial values are what the window shows if a getter writes nothing: noise reduction
    // switch off, auto focus off, face focus off.
    bool soloFrame = false;
    // The five numbers are in the getter's order. The check in RefreshFromDevice takes [1] and [2]
    // as the bounds and requires [3] to be positive.
    long zoom[5] = {};
    long pan[5] = {};
    long tilt[5] = {};
    unsigned char soundMode = 1;
    unsigned char autoFocus = 0;
    long focus[5] = {};
    bool faceFocus = false;
    // Only the values with a range record whether the read succeeded, since a handler must not
    // write positions from a range that is not known.
    bool zoomRead = false, panRead = false, tiltRead = false, focusRead = false;
};

} // namespace

// Rebuilds the menu at once, then reads the camera in one queued command and shows the result in
// its callback. Until that arrives, the controls keep their earlier values. Does nothing without a
// device.
void Camera5236MiniWidget::RefreshFromDevice()
{
    DeviceCommandQueue* commands = Commands();
    if (!commands)
        return;
    RebuildMenu();
    commands->Call<CameraDevice>(
        this,
        [](CameraDevice& camera) {
            MiniReading read;
            camera.getSoloFrame(read.soloFrame);
            read.zoomRead = camera.getZoom(read.zoom[0], read.zoom[1], read.zoom[2], read.zoom[3], read.zoom[4]);
            // A refresh is not purely a read: unless the camera is in solo frame, it also switches
            // wheel mode on, after the zoom has been read and before pan and tilt.
            if (!read.soloFrame)
                camera.setWheelMode(true);
            read.panRead = camera.getPan(read.pan[0], read.pan[1], read.pan[2], read.pan[3], read.pan[4]);
            read.tiltRead = camera.getTilt(read.tilt[0], read.tilt[1], read.tilt[2], read.tilt[3], read.tilt[4]);
            camera.getSoundMode(read.soundMode);
            camera.getAutoFocus(read.autoFocus);
            read.focusRead = camera.getFocus(read.focus[0], read.focus[1], read.focus[2], read.focus[3], read.focus[4]);
            camera.getAiFoucing(read.faceFocus);
            return read;
        },
        [this](std::optional<MiniReading> read) {
            // An empty optional means there is no reading, so the window keeps what it shows.
            if (!read)
                return;
            // A range that was not read, or makes no sense, stays unknown.
            auto range = [](bool ok, const long (&values)[5]) {
                // Bounds must also fit an int because the slider works in int. For example, 0 to
                // 100 with step 5 is accepted, while the same bounds with step 0 give an unknown
                // range, and the handlers then write nothing for it.
                const bool known = ok && values[3] > 0 && values[1] <= values[2] && values[1] >= INT_MIN &&
                                   values[2] <= INT_MAX;
                return known ? Range{values[0], values[1], values[2], values[3], values[4], true} : Range();
            };
            m_soloFrame = read->soloFrame;
            m_zoom = range(read->zoomRead, read->zoom);
            m_pan = range(read->panRead, read->pan);
            m_tilt = range(read->tiltRead, read->tilt);
            // Mode 0 is the checked state, the same mapping that OnSoundModeClicked writes.
            m_soundModeButton->setChecked(read->soundMode == 0);
            SetSoundPicture(read->soundMode == 0);
            m_soundModeLabel->setText(tr("AI Noise Reduction"));
            ShowFocus(read->autoFocus == 1, range(read->focusRead, read->focus), read->faceFocus);
        });
}

// Fills m_actions in the order of m_devices, with one action for each device, so that
// OnMenuTriggered can use an action's index to find its device. Needs m_device to be set, because
// the name falls back to it when the list is empty.
void Camera5236MiniWidget::RebuildMenu()
{
    // The actions belong to the group, not to the menu, so this only takes them out of the menu.
    // Deleting the group is what deletes them.
    m_menu->clear();
    m_menu->SetTitle(tr("Switch"));
    // The old actions go with their group; the menu may still be delivering one of them.
    if (m_actionGroup)
        m_actionGroup->deleteLater();
    m_actions.clear();
    m_actionGroup = new QActionGroup(this);
    m_actionGroup->setExclusive(true);
    if (m_devices.size() > 1) {
        m_menuButton->setEnabled(true);
        for (const auto& listed : m_devices) {
            auto* action = new QAction(QString::fromStdString(listed->Name()), m_actionGroup);
            action->setCheckable(true);
            m_menu->addAction(action);
            m_actions.append(action);
            if (listed.get() == m_device.get()) {
                action->setChecked(true);
                m_deviceName->setText(ShortName(action->text()));
            }
        }
        return;
    }
    // With one device or none there is nothing to switch to, so the menu cannot be opened and its
    // name is simply shown.
    m_menuButton->setEnabled(false);
    const std::shared_ptr<IHXDevice> shown = m_devices.isEmpty() ? m_device : m_devices.first();
    m_deviceName->setText(ShortName(QString::fromStdString(shown->Name())));
}

// Shows a reading without sending it back. Signals of the three controls are blocked, otherwise
// setting them would run their handlers and queue writes to the camera.
void Camera5236MiniWidget::ShowFocus(bool on, const Range& focus, bool face)
{
    for (QObject* control : std::initializer_list<QObject*>{m_autoFocusBox, m_faceFocusBox, m_focusSlider})
        control->blockSignals(true);
    m_autoFocusBox->setChecked(on);
    m_faceFocusBox->setChecked(face);
    // Must come before FocusRange(), which builds its result from m_focus.
    m_focus = focus;
    if (focus.known)
        FocusRange().Show(*m_focusSlider, focus.value);
    for (QObject* control : std::initializer_list<QObject*>{m_autoFocusBox, m_faceFocusBox, m_focusSlider})
        control->blockSignals(false);
    // The label tells where the handle stands.
    m_focusValue->setText(focus.known ? QString::number(m_focusSlider->value()) : QString());
    ApplyFocusState(on);
}

// Manual and automatic focus exclude each other in the window: the slider works only with auto
// focus off, and the face focus row is visible only with it on.
void Camera5236MiniWidget::ApplyFocusState(bool autoFocus)
{
    // The property is set on the column, but the widgets to refresh are the slider and value below
    // it, so those two are restyled after their enabled state is final.
    m_focusColumn->setProperty("AutoFocus", autoFocus ? "On" : "Off");
    // A focus whose range could not be read is not offered.
    m_focusSlider->setEnabled(!autoFocus && m_focus.known);
    m_focusValue->setEnabled(!autoFocus && m_focus.known);
    m_faceFocusRow->setVisible(autoFocus);
    Restyle(m_focusSlider);
    Restyle(m_focusValue);
}

void Camera5236MiniWidget::SetSoundPicture(bool on)
{
    m_soundModePicture->setPixmap(LoadIconPixmapScaled(on ? kToggleOn : kToggleOff, 1.0f));
}

// Strips the brand prefix and the product suffix so that the name fits the narrow panel. A name
// with neither comes back unchanged.
QString Camera5236MiniWidget::ShortName(QString name)
{
    return name.remove("Helmix ").remove(" Webcam");
}

// --- tips ---

QString Camera5236MiniWidget::SoloFrameTip() const
{
    return tr("The current field of view is selected as Solo-Frame, which cannot be adjusted using angle "
              "fine-tuning mode.");
}

QString Camera5236MiniWidget::WidestViewTip() const
{
    return tr("The current field of view is at its maximum and you cannot continue to zoom out or shift.");
}

// Starting a running QTimer restarts it, so a second tip shown during the first one gets the full
// countdown. The button is shown explicitly because the disconnected notice hides it.
void Camera5236MiniWidget::ShowTip(const QString& text)
{
    m_countdown = kTipSeconds;
    m_tipText->setText(text);
    m_tipButton->setText(tr("Got it") + QString(" (%1)").arg(m_countdown));
    m_tipButton->show();
    m_tip->show();
    m_tip->raise();
    m_tipTimer->start(kTipTickMs);
}

void Camera5236MiniWidget::HideTip()
{
    m_tipTimer->stop();
    m_tip->hide();
}

// Counts down before testing. Starting from 3, the button shows 3, then 2, then 1, and the third
// tick hides the tip.
void Camera5236MiniWidget::OnTipTick()
{
    --m_countdown;
    if (m_countdown <= 0) {
        HideTip();
        return;
    }
    m_tipButton->setText(tr("Got it") + QString(" (%1)").arg(m_countdown));
}

// --- window buttons and the device menu ---

void Camera5236MiniWidget::OnClose()
{
    if (QWidget* window = MainWindow())
        window->close();
}

// Hands the camera over to whoever handles exitMiniMode and keeps no reference of its own in
// m_device.
void Camera5236MiniWidget::OnMaximise()
{
    qInfo() << "exit miniMode";
    std::shared_ptr<CameraDevice> device = std::move(m_device);
    m_device.reset();
    emit exitMiniMode(device);
    // The main window is shown before this one closes. This window has WA_QuitOnClose, so closing
    // it as the last visible window could make Qt quit the application.
    if (QWidget* window = MainWindow())
        window->show();
    close();
    // Empties the device list and leaves the notice covering the controls until UpdateDevices is
    // given a camera again.
    UpdateDevices(nullptr, {});
}

void Camera5236MiniWidget::OnMenuButtonClicked(bool checked)
{
    // The button is checkable, so clicks alternate its state; only the click that checks it opens
    // the menu.
    if (checked)
        m_menuButton->showMenu();
}

void Camera5236MiniWidget::OnMenuTriggered(QAction* action)
{
    // An action that is not in the current list gives -1 and is ignored, as is an index beyond the
    // device list.
    const int index = m_actions.indexOf(action);
    if (index < 0 || index >= m_devices.size())
        return;
    m_deviceName->setText(action->text().remove("Helmix "));
    // The list holds general devices. One that is not a camera gives a null pointer here, and
    // RefreshFromDevice then returns without reading anything.
    m_device = std::dynamic_pointer_cast<CameraDevice>(m_devices.at(index));
    RefreshFromDevice();
}

// --- camera controls ---

void Camera5236MiniWidget::OnZoomIn()
{
    TrackEvent(HXEventTrackType::APP_MINI_MODULE_AMPLIFY_CLICK, 0, QVariant());
    if (m_soloFrame) {
        ShowTip(SoloFrameTip());
    } else if (m_zoom.value == m_zoom.maximum) {
        ShowTip(tr("The current field of view is at its minimum and you cannot continue to zoom in."));
    } else if (m_device && m_zoom.known) {
        // Moves two steps and stops at the limit. With a maximum of 500, a step of 10 and a value
        // of 490, the click gives 500, and the next one shows the tip instead. The value is
        // updated before the camera answers, so quick repeats build on each other.
        m_zoom.value = std::min(m_zoom.maximum, m_zoom.value + 2 * m_zoom.step);
        const auto zoom = static_cast<unsigned long>(m_zoom.value);
        // Zooming in and out queue under the same name, "zoom", so they count as one setting.
        Commands()->Set<CameraDevice>(
            "zoom", this, [zoom](CameraDevice& camera) { return camera.setZoom(zoom, true); },
            [](std::optional<bool>) {});
    }
}

void Camera5236MiniWidget::OnZoomOut()
{
    TrackEvent(HXEventTrackType::APP_MINI_MODULE_REDUCE_CLICK, 0, QVariant());
    if (m_soloFrame) {
        ShowTip(SoloFrameTip());
    } else if (m_zoom.value == m_zoom.minimum) {
        ShowTip(WidestViewTip());
    } else if (m_device && m_zoom.known) {
        // The mirror of OnZoomIn: with a minimum of 100, a step of 10 and a value of 110, max(100,
        // 90) gives 100.
        m_zoom.value = std::max(m_zoom.minimum, m_zoom.value - 2 * m_zoom.step);
        const auto zoom = static_cast<unsigned long>(m_zoom.value);
        Commands()->Set<CameraDevice>(
            "zoom", this, [zoom](CameraDevice& camera) { return camera.setZoom(zoom, true); },
            [](std::optional<bool>) {});
    }
}

// Moves the view one step in the clicked direction. Shifting is refused in solo frame and at the
// smallest zoom, each with its own tip.
void Camera5236MiniWidget::OnWheelClick(btnType type)
{
    // Must come before kValues is indexed, since that table has entries only for the four
    // directions.
    if (type == btn_all)
        return;
    if (m_soloFrame) {
        ShowTip(SoloFrameTip());
        return;
    }
    if (m_zoom.value == m_zoom.minimum) {
        ShowTip(WidestViewTip());
        return;
    }
    // Indexed by the button type, so the order of these words has to match the enum's order of up,
    // left, down and right.
    static const char* const kValues[] = {"up", "left", "down", "right"};
    TrackEvent(HXEventTrackType::APP_MINI_MODULE_KEY_CLICK, 0, QString(kValues[type]));
    if (!m_device)
        return;
    // Sends a position only if that axis has a known range. Pan and tilt queue under separate
    // names, so a write for one does not stand in for the other.
    auto write = [this](bool tilt, long value) {
        if (!(tilt ? m_tilt : m_pan).known)
            return;
        const auto position = static_cast<unsigned long>(value);
        Commands()->Set<CameraDevice>(
            tilt ? "tilt" : "pan", this,
            [tilt, position](CameraDevice& camera) {
                return tilt ? camera.setTilt(position, true) : camera.setPan(position, true);
            },
            [](std::optional<bool>) {});
    };
    switch (type) {
    case btn_up:
        m_tilt.value = std::min(m_tilt.maximum, m_tilt.value + m_tilt.step);
        write(true, m_tilt.value);
        break;
    case btn_left:
        // Left raises the pan value and right lowers it. At the limit the value stays put and is
        // still written.
        m_pan.value = std::min(m_pan.maximum, m_pan.value + m_pan.step);
        write(false, m_pan.value);
        break;
    case btn_down:
        m_tilt.value = std::max(m_tilt.minimum, m_tilt.value - m_tilt.step);
        write(true, m_tilt.value);
        break;
    default:
        m_pan.value = std::max(m_pan.minimum, m_pan.value - m_pan.step);
        write(false, m_pan.value);
        break;
    }
}

void Camera5236MiniWidget::OnSoundModeClicked(bool checked)
{
    TrackEvent(HXEventTrackType::APP_MINI_MODULE_NOISE_ERDUCTION_CLICK, 0,
               checked ? QString("Pure") : QString("AI Noise Reduction"));
    if (m_device)
        Commands()->Call<CameraDevice>(
            this, [checked](CameraDevice& camera) { return camera.setSoundMode(checked ? 0 : 1); },
            [](std::optional<bool>) {});
    // The picture changes at once, without waiting for the camera's answer, and also when there is
    // no device.
    SetSoundPicture(checked);
}

// When auto focus goes off, the commands are queued in a fixed order: auto focus off, face focus
// off if it was on, then the slider's position. The focus is thus written after the camera has
// been told to leave automatic mode.
void Camera5236MiniWidget::OnAutoFocusToggled(bool on)
{
    if (m_device)
        Commands()->Call<CameraDevice>(
            this, [on](CameraDevice& camera) { return camera.setAutoFocus(on ? 1 : 0); }, [](std::optional<bool>) {});
    if (!on) {
        // Its own handler switches face focus off on the camera.
        m_faceFocusBox->setChecked(false);
        if (m_device)
            WriteFocus(m_focusSlider->value(), false);
    }
    ApplyFocusState(on);
}

// Writes nothing while the range is unknown, because the slider's position then says nothing about
// the camera. Callers make sure there is a device, since Commands() would otherwise return null.
void Camera5236MiniWidget::WriteFocus(int value, bool latestOnly)
{
    if (!m_focus.known)
        return;
    const auto focus = static_cast<unsigned long>(value);
    auto work = [focus](CameraDevice& camera) { return camera.setFocus(focus); };
    // A slider drag sends its latest position; the write after switching auto focus off keeps its place.
    if (latestOnly)
        Commands()->Set<CameraDevice>("focus", this, work, [](std::optional<bool>) {});
    else
        Commands()->Call<CameraDevice>(this, work, [](std::optional<bool>) {});
}

SliderRange Camera5236MiniWidget::FocusRange() const
{
    return SliderRange{m_focus.minimum, m_focus.maximum, m_focus.step};
}

// Runs for each slider movement: puts the handle on a valid step, queues that value and shows it.
void Camera5236MiniWidget::OnFocusChanged(int value)
{
    // The handle lands on a focus the camera takes.
    if (m_focus.known) {
        const int onStep = static_cast<int>(FocusRange().Snap(value));
        if (onStep != value) {
            // Without the blocker, setValue would call this handler again and queue a second
            // write. If Snap turns 43 into 40, for example, the handle moves to 40 and only 40 is
            // written.
            const QSignalBlocker blocker(m_focusSlider);
            m_focusSlider->setValue(onStep);
            value = onStep;
        }
    }
    if (m_device)
        WriteFocus(value, true);
    m_focusValue->setText(QString::number(value));
}

// Runs for a user's click and also when OnAutoFocusToggled clears the box, which is how switching
// auto focus off reaches face focus on the camera.
void Camera5236MiniWidget::OnFaceFocusToggled(bool on)
{
    if (m_device)
        Commands()->Call<CameraDevice>(
            this, [on](CameraDevice& camera) { return camera.setAiFoucing(on); }, [](std::optional<bool>) {});
}

// Esc is kept from the base class, since a QDialog closes on it, and is marked as ignored so that
// it counts as unhandled. Other keys behave as usual.
void Camera5236MiniWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    HXDialogBase::keyPressEvent(event);
}
