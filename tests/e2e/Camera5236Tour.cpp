/*
 * Drives the 5236 webcam's page with simulated mouse clicks and takes pictures on the way. The
 * table at the end hands the tour three functions with one contract: an empty string means the
 * state was reached, other text says what did not show. They fetch the page from the tour context,
 * act on it, then poll with a time limit until the widgets and the capture engine are where they
 * should be before a picture is taken. The mini-window state also checks that the page's preview
 * closes on the way out and runs again on the way back.
 */
#include "Camera5236Tour.h"

#include "Controls/HXIconButton.h"
#include "Controls/HXListPanel.h"
#include "Controls/OpenGLRgbRenderWidget1.h"
#include "Controls/RollStackWidget.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236DisplayedView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ImageProcPage.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236MiniWidget.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236SettingView.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236View.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/MainWindow/ImageText.h"
#include "UI/MainWindow/QTitleBar.h"

#include "Camera/Camera.h"
#include "Camera/multiDevInf.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPropertyAnimation>
#include <QTest>

#include <limits>

namespace e2e {

namespace {

// The limit for one wait, not for a whole state: MiniWindow makes five waits in a row when it goes
// through the device selection, so it can take close to 100 seconds.
constexpr int kWaitMs = 20000;

// Null when the tour stands on a page of another class or on none; the states check for this
// before they use the page.
Camera5236View* Webcam(TourContext& context)
{
    return qobject_cast<Camera5236View*>(context.page);
}

// The page's preview runs and has drawn pictures of the camera.
bool PreviewLive(Camera5236View* page)
{
    // Without content the engine is null, and the chain below stops at the engine test before it
    // reaches content again. The buffer width comes last because an opened engine alone does not
    // prove that a picture has reached the renderer.
    Camera5236ContentView* content = page->Content();
    const auto engine = content ? content->CaptureEngine() : nullptr;
    return page->isVisible() && !page->StartPending() && engine && engine->state() == CameraState::Opened &&
           content->Displayed() && content->Displayed()->Renderer() &&
           content->Displayed()->Renderer()->BufferWidth() > 0;
}

QString Preview(TourContext& context)
{
    Camera5236View* page = Webcam(context);
    // Asked before the wait so that a page without content fails at once; PreviewLive would just
    // stay false until the time ran out.
    if (!page || !page->Content())
        return QStringLiteral("the 5236's page has no preview");
    if (!context.waitFor([page] { return PreviewLive(page); }, kWaitMs))
        return QStringLiteral("the 5236's preview shows no picture of the camera");
    context.shot(QStringLiteral("preview"));
    return QString();
}

// The Image tab's end: the colour temperature and the four image sliders with their values.
QString ImageSliders(TourContext& context, Camera5236SettingView* settings)
{
    Camera5236ImageProcPage* image = settings->ImagePage();
    HXListPanel* list = image ? image->ItemList() : nullptr;
    if (!list)
        return QStringLiteral("the 5236's image page has no list to scroll");
    // The largest int asks for the end of the list, so its real length need not be known here. The
    // jump to 0 after the picture puts the tab back at its top for whatever follows.
    list->ScrollToOffset(std::numeric_limits<int>::max(), false);
    context.shot(QStringLiteral("image-sliders"));
    list->ScrollToOffset(0, false);
    return QString();
}

// The Image, Video and Sound tabs, one picture each (and the Image tab's end), then back to the first.
QString Tabs(TourContext& context)
{
    Camera5236View* page = Webcam(context);
    Camera5236SettingView* settings = page ? page->Settings() : nullptr;
    if (!settings)
        return QStringLiteral("the 5236's page has no settings");
    const char* const names[] = {"image", "video", "sound"};
    RollStackWidget* pages = settings->PageStack();
    // Four steps over three tabs: step % 3 gives 0, 1, 2, 0. The last step clicks and waits like
    // the others but takes no picture; it leaves the settings on the Image tab.
    for (int step = 0; step <= 3; ++step) {
        const int tab = step % 3;
        // The same number is used as button id, as page index and as index into names, so the
        // three have to keep one order.
        QAbstractButton* button = settings->TabGroup()->button(tab);
        if (!button || !button->isVisible())
            return QStringLiteral("the 5236's tab %1 has no button to click").arg(names[tab]);
        QTest::mouseClick(button, Qt::LeftButton);
        // Both conditions are needed: with the index alone, the picture could be taken while the
        // page is still moving in.
        if (!context.waitFor([&] { return pages->currentIndex() == tab && pages->IncomingAnimation()->state() != QAbstractAnimation::Running; },
                             kWaitMs))
            return QStringLiteral("the 5236's tab %1 does not show").arg(names[tab]);
        if (step < 3)
            context.shot(QLatin1String(names[tab]));
        // The sliders need the Image tab in front, so they are done on its first visit; step 3
        // comes back to the tab and would only repeat the picture.
        if (step == 0) {
            const QString problem = ImageSliders(context, settings);
            if (!problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

// The device switch, then the camera's button on the device selection.
QString SelectOnDeviceSelection(TourContext& context, Camera5236View* page)
{
    HXIconButton* deviceSwitch = steps::TitleBarButton(context.window->titleBar(), btnCtrl_deviceSwitch);
    if (!deviceSwitch || !deviceSwitch->isEnabled())
        return QStringLiteral("the title bar has no device switch to click");
    QTest::mouseClick(deviceSwitch, Qt::LeftButton);
    ImageText* button = nullptr;
    const QString name = page->GetDeviceName();
    // Searches anew at each poll, since the buttons may come up only some time after the click. A
    // button fits when its trimmed caption begins the device's full name: "AB 12" fits "AB 12
    // Pro". Empty captions are passed over because any string starts with the empty one.
    const auto found = [&] {
        for (ImageText* candidate : context.window->findChildren<ImageText*>(QStringLiteral("PageButton")))
            if (candidate->isVisible() && !candidate->caption().isEmpty() &&
                name.startsWith(candidate->caption().trimmed()))
                button = candidate;
        return button != nullptr;
    };
    if (!context.waitFor(found, kWaitMs))
        return QStringLiteral("the device selection has no button of %1").arg(name);
    QTest::mouseClick(button, Qt::LeftButton);
    // The wait is on the page passed in, so the click has to bring back that same view object, not
    // merely one of its class.
    if (!context.waitFor([page] { return PreviewLive(page); }, kWaitMs))
        return QStringLiteral("the device selection's button of %1 shows no page with its preview").arg(name);
    return QString();
}

// The title bar's mini-mode button hides the main window for the mini window of the page's
// camera; its maximise button brings the window back with the page's preview running again.
QString MiniWindow(TourContext& context)
{
    Camera5236View* page = Webcam(context);
    if (!page)
        return QStringLiteral("no 5236 page");
    // The bar shows the button for the camera type of the 5236, which the device selection's
    // button of the camera sets.
    if (multiDevInf::GetInstance()->getDeviceType() != DEVICE_5236) {
        const QString problem = SelectOnDeviceSelection(context, page);
        if (!problem.isEmpty())
            return problem;
    }
    HXIconButton* button = nullptr;
    // Looks the button up again at each poll and leaves the last result in button for the click
    // below, since the title bar may show or enable it only after the camera type has changed.
    const auto shown = [&] {
        button = steps::TitleBarButton(context.window->titleBar(), btnCtrl_miniMode);
        return multiDevInf::GetInstance()->getDeviceType() == DEVICE_5236 && button && button->isEnabled();
    };
    if (!context.waitFor(shown, kWaitMs))
        return QStringLiteral("the title bar shows no mini-mode button (camera type %1)")
            .arg(int(multiDevInf::GetInstance()->getDeviceType()));
    QTest::mouseClick(button, Qt::LeftButton);
    Camera5236MiniWidget* mini = Camera5236MiniWidget::GetInstance();
    // Taken once, so that the wait and the failure text read the same engine.
    const auto engine = page->Content()->CaptureEngine();
    if (!context.waitFor(
            [&] {
                // A visible mini window is not enough: the page's own engine must have closed and
                // the mini window's calls must be done, or the picture could show a half-finished
                // change.
                return mini->isVisible() && !context.window->isVisible() && mini->CurrentDevice() &&
                       mini->CommandsIdle() && engine->state() == CameraState::Closed;
            },
            kWaitMs))
        return QStringLiteral("the mini-mode button shows no mini window of the camera (mini window %1, main "
                              "window %2, camera %3, calls %4, preview state %5)")
            .arg(mini->isVisible() ? "shown" : "hidden", context.window->isVisible() ? "shown" : "hidden",
                 mini->CurrentDevice() ? "set" : "none", mini->CommandsIdle() ? "done" : "running")
            .arg(int(engine->state()));
    // The main window is hidden by now, so the picture is taken of the mini window itself.
    context.shotOf(mini, QStringLiteral("mini"));
    auto* maximise = mini->findChild<QAbstractButton*>(QStringLiteral("MiniWidgetMaxBtn"));
    if (!maximise)
        return QStringLiteral("the mini window has no button back to the main window");
    QTest::mouseClick(maximise, Qt::LeftButton);
    // PreviewLive is asked of the same page as before, so its engine has to go from closed back to
    // opened for the state to pass.
    if (!context.waitFor([&] { return !mini->isVisible() && context.window->isVisible() && PreviewLive(page); }, kWaitMs))
        return QStringLiteral("leaving the mini window brings back no page with its preview");
    context.shot(QStringLiteral("after-mini"));
    return QString();
}

} // namespace

QList<TourState> Camera5236TourStates()
{
    return {{"preview", Preview}, {"tabs", Tabs}, {"mini", MiniWindow}};
}

} // namespace e2e
