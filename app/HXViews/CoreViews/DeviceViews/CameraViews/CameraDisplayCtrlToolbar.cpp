/*
 * Builds the button bar of a camera view and turns its clicks into signals for the owner, which
 * does the actual playing, recording or resizing. A one-row grid holds an empty label on the left,
 * a centre group and a right group, filled by separate init methods. InitConnections has to run
 * after InitUi, because it wires only the buttons and the menu that exist by then. Full screen
 * state lives in the checked state of its button, and a click and the Esc key both end in
 * OnFullScreenClicked.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/CameraDisplayCtrlToolbar.h"

#include "ConfigManager/DataPath.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconStyle.h"
#include "Controls/HXMicrophoneButton.h"
#include "Controls/HXTitleMenu.h"
#include "Controls/ShowInExplorer.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackType.h"

#include <HXDevice/CameraDevice.h>

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

HXButton* ToolButton(const char* name, QWidget* parent)
{
    auto* button = new HXButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    return button;
}

} // namespace

CameraDisplayCtrlToolbar::CameraDisplayCtrlToolbar(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : HXWidgetBase(parent), m_device(std::move(device))
{
    // Key events reach a widget only while it has focus, so the Esc handling in keyPressEvent
    // depends on this policy.
    setFocusPolicy(Qt::StrongFocus);
}

void CameraDisplayCtrlToolbar::InitUi()
{
    m_gridContainer = new QWidget(this);
    m_gridLayout = new QGridLayout(m_gridContainer);
    m_gridLayout->setContentsMargins(0, 12, 0, 12);
    m_gridLayout->setSpacing(0);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_gridContainer);
    m_gridLayout->addWidget(new QLabel(m_gridContainer), 0, 0, Qt::AlignRight);
    InitCenterButtons();
    InitRightButtons();
}

void CameraDisplayCtrlToolbar::InitCenterButtons()
{
    auto* group = new QWidget(m_gridContainer);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_playButton = ToolButton("playButton", group);
    m_recordButton = ToolButton("recordButton", group);
    m_screenshotButton = ToolButton("screenshootButton", group);
    row->addWidget(m_playButton);
    row->addWidget(m_recordButton);
    row->addWidget(m_screenshotButton);
    m_gridLayout->addWidget(group, 0, 1, Qt::AlignCenter);
}

// Fills the same cell as InitCenterButtons but creates no buttons, so a bar uses one or the other.
void CameraDisplayCtrlToolbar::InitEmptyCenter()
{
    m_gridLayout->addWidget(new QWidget(m_gridContainer), 0, 1, Qt::AlignCenter);
}

// Returns the layout rather than the group; callers get the group back through parentWidget(),
// which works because the layout is installed on it.
QHBoxLayout* CameraDisplayCtrlToolbar::AddRightGroup()
{
    auto* group = new QWidget(m_gridContainer);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(8);
    m_gridLayout->addWidget(group, 0, 2, Qt::AlignRight);
    return row;
}

// Expects a row already installed on a widget, such as the one from AddRightGroup, since that
// widget becomes the button's parent.
void CameraDisplayCtrlToolbar::AddFullScreenButton(QHBoxLayout* row)
{
    m_fullScreenButton = new HXButton(row->parentWidget());
    m_fullScreenButton->setObjectName(QStringLiteral("fullScreenButton"));
    m_fullScreenButton->setCheckable(true);
    m_fullScreenButton->SetToolTip(tr("Full Screen"), 200, false);
    m_fullScreenButton->SetToolTipDirection(2);
    m_fullScreenButton->SetToolTipEnabled(true);
    row->addWidget(m_fullScreenButton, 0, Qt::AlignRight);
}

void CameraDisplayCtrlToolbar::InitRightButtons()
{
    QHBoxLayout* row = AddRightGroup();
    QWidget* group = row->parentWidget();
    m_microphoneButton = new HXMicrophoneButton(group);
    m_microphoneButton->setCheckable(true);
    m_microphoneButton->setFixedWidth(48);
    m_fileButton = ToolButton("fileButton", group);
    m_fullScreenButton = ToolButton("fullScreenButton", group);
    row->addWidget(m_microphoneButton);
    row->addWidget(m_fileButton);
    row->addWidget(m_fullScreenButton);
    m_microphoneMenu = new HXTitleMenu(m_microphoneButton);
    // A widget does not own the style it is given.
    auto* menuStyle = new HXIconStyle(16);
    // As a child of the menu, the style is deleted along with it.
    menuStyle->setParent(m_microphoneMenu);
    m_microphoneMenu->setStyle(menuStyle);
    // This replaces all window flags, so Popup is given again; on Windows the translucent
    // background below also needs the frameless hint.
    m_microphoneMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_microphoneMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_microphoneButton->SetMenu(m_microphoneMenu);
}

void CameraDisplayCtrlToolbar::InitConnections()
{
    if (m_microphoneMenu)
        connect(m_microphoneMenu, &QMenu::triggered, this, [this](QAction* action) {
            // An action that the click has just unchecked is not reported. The signal carries the
            // position in m_microphoneActions, so the third entry gives 2.
            if (action && action->isChecked())
                emit SelectMicrophoneChanged(m_microphoneActions.indexOf(action));
        });
    if (m_playButton)
        connect(m_playButton, &QPushButton::clicked, this, &CameraDisplayCtrlToolbar::PauseAndResumeButtonClick);
    if (m_recordButton)
        connect(m_recordButton, &QPushButton::clicked, this, &CameraDisplayCtrlToolbar::RecordButtonClick);
    if (m_screenshotButton)
        connect(m_screenshotButton, &QPushButton::clicked, this, [this] { emit ScreenshotButtonClick(); });
    if (m_fileButton)
        connect(m_fileButton, &QPushButton::clicked, this, [] { ShowInExplorer(DataPath::GetDocumentPath()); });
    if (m_fullScreenButton)
        connect(m_fullScreenButton, &QPushButton::clicked, this, [this](bool checked) { OnFullScreenClicked(checked); });
    if (m_microphoneButton)
        connect(m_microphoneButton, &QPushButton::clicked, this, &CameraDisplayCtrlToolbar::MicrophoneButtonClick);
}

// The button has already toggled when this runs: true means full screen was just requested, false
// that it was just left.
void CameraDisplayCtrlToolbar::OnFullScreenClicked(bool checked)
{
    TrackEvent(checked ? HXEventTrackType::CAM_DEVICE_FULLSCREEN_CLICK : HXEventTrackType::CAM_DEVICE_QUIT_FULLSCREEN_CLICK,
               0);
    emit FullScreenButtonClick(checked);
}

void CameraDisplayCtrlToolbar::keyPressEvent(QKeyEvent* event)
{
    // Esc acts only while the full screen button is checked.
    if (event->key() != Qt::Key_Escape || !m_fullScreenButton || !m_fullScreenButton->isChecked())
        return;
    TrackEvent(HXEventTrackType::CAM_DEVICE_ESC_QUIT_FULLSCREEN, 0);
    m_fullScreenButton->setChecked(false);
    // setChecked does not emit clicked, so it is emitted by hand; it reaches
    // OnFullScreenClicked(false), which tells the owner to leave full screen.
    emit m_fullScreenButton->clicked(false);
}

// The null checks allow for bars built without a microphone menu or a full screen button.
void CameraDisplayCtrlToolbar::RetranslateUi()
{
    if (m_microphoneMenu)
        m_microphoneMenu->SetTitle(tr("Select Microphone"));
    if (m_fullScreenButton)
        m_fullScreenButton->SetToolTip(tr("Full Screen"), 200, false);
}
