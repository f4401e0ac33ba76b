/*
 * Shows the preview with a toolbar floating over its lower right corner, and switches between a
 * page inside its parent and a full-screen window. The preview view is deleted and rebuilt on each
 * switch, with the window change made in between; delayed steps then finish the layout and emit
 * DisplayRebuilt and NormalSizeRestored.
 */
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244ContentView.h"

#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DisplayCtrlToolbar.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244DisplayedView.h"

#include <HXDevice/CameraDevice.h>

#include <QPointer>
#include <QResizeEvent>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

Camera5244ContentView::Camera5244ContentView(std::shared_ptr<CameraDevice> device, QWidget* parent)
    : CameraContentView(std::move(device), parent)
{
    setObjectName(QStringLiteral("Camera5244ContentView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    InitDisplay();
}

Camera5244ContentView::~Camera5244ContentView()
{
    // Closing waits on the camera: on the thread pool, never here.
    if (std::shared_ptr<CameraDevice> camera = m_device)
        QThreadPool::globalInstance()->start([camera] {
            // The captured shared_ptr keeps the camera alive until this task has run, even though
            // the view is gone.
            if (camera->IsOpen())
                camera->Close();
        });
}

void Camera5244ContentView::InitDisplay()
{
    m_displayedView = new Camera5244DisplayedView(m_device, this);
    AddWidget(m_displayedView, 1, Qt::AlignVCenter);
    m_toolbar = new Camera5244DisplayCtrlToolbar(m_device, this);
    m_toolbar->setFixedHeight(64);
    PlaceToolbar();
    connect(m_toolbar, &CameraDisplayCtrlToolbar::FullScreenButtonClick, this,
            &Camera5244ContentView::on_fullScreenButtonClick);
}

void Camera5244ContentView::PlaceToolbar()
{
    // The toolbar is not in the layout, so it is placed by hand: in an 800 x 600 view, a toolbar
    // 300 wide and 64 high goes to (500, 536).
    if (m_toolbar)
        m_toolbar->move(width() - m_toolbar->width(), height() - m_toolbar->height());
}

void Camera5244ContentView::resizeEvent(QResizeEvent* event)
{
    ApplyRoundedMask();
    PlaceToolbar();
    CameraContentView::resizeEvent(event);
}

void Camera5244ContentView::on_fullScreenButtonClick(bool fullScreen)
{
    if (m_displayedView) {
        delete m_displayedView;
        m_displayedView = nullptr;
        // With this view as its context, the timer is dropped if the view is destroyed first.
        QTimer::singleShot(kRebuildDelayMs, this, [this, fullScreen] {
            if (m_displayedView)
                return;
            m_displayedView = new Camera5244DisplayedView(m_device, this);
            InsertWidget(0, m_displayedView, 1, Qt::AlignVCenter);
            // A new child is stacked on top and would cover the toolbar.
            if (m_toolbar)
                m_toolbar->raise();
            m_displayedView->SetFullScreen(fullScreen);
            if (fullScreen)
                m_displayedView->setFixedSize(size());
            emit DisplayRebuilt();
        });
    }
    if (fullScreen) {
        // Saved before showFullScreen changes it.
        m_savedSize = size();
        // Full screen needs a top-level window, which Qt::Window makes of this child widget.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        showFullScreen();
    } else {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        QTimer::singleShot(kRebuildDelayMs, this, [this] {
            // Fixing the size forces the saved one, say 800 x 600, by setting both limits to it;
            // resetting the limits lets the layout resize the view again.
            setFixedSize(m_savedSize);
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            move(0, 0);
            emit NormalSizeRestored();
        });
    }
}
