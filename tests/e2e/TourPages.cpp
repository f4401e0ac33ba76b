/*
 * Holds the table of device families the tour goes through, with the states shown for each, and
 * the page steps those states are made of. A state is a function that clicks its way to a page,
 * waits until the page shows real values, takes a picture and, where it left the device's page,
 * goes back. It returns an empty text on success and otherwise a sentence on what did not happen.
 * The waits go through the waitFor that is handed in, and widgets are found by type, object name
 * or accessor. Since the states of a family share one window, one that stops halfway leaves its
 * page open.
 */
#include "TourPages.h"

#include "Camera5236Tour.h"
#include "HeadsetDongleTour.h"
#include "MicSetTour.h"

#include "Common/CUtility.h"
#include "Controls/DeviceHelperButtonBox.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/HXNetworkConfigDevControl.h"
#include "HXViews/CoreViews/ASRViews/AsrView.h"
#include "HXViews/CoreViews/HXConfigDevNetworkView.h"
#include "HXViews/CoreViews/HXControlCenterView.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "HXViews/CoreViews/DeviceViews/FirmwareViews/BaseFirmwareInfoView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150SettingView.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/Headphone6150View.h"
#include "HXViews/CoreViews/DeviceViews/HeadphoneViews/Headphone6150Views/SettingContainerView.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/RollStackWidget.h"
#include "HXViews/SolutionViews/SolutionAddToCartView.h"
#include "HXViews/SolutionViews/SolutionDetailView.h"
#include "HXViews/SolutionViews/SolutionDeviceInfoView.h"
#include "HXViews/SolutionViews/SolutionImageView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "HXViews/SolutionViews/SolutionPopDialog.h"
#include "HXViews/SolutionViews/SolutionSelectionView.h"
#include "HXViews/SolutionViews/SolutionWorkSpaceTitleView.h"
#include "HXViews/SolutionViews/SolutionWorkspaceView.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/FirmwareUpgrade/HXFirmwareUpgrade5240.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "ConfigManager/AppConfig.h"

#include "Camera/multiDevInf.h"

#include <HXDevice/HXDeviceType.h>

#include <QAbstractButton>
#include <QSlider>
#include <QLabel>
#include <QStackedWidget>
#include <QPropertyAnimation>
#include <QTest>

namespace e2e {

namespace {

// The limit for a page or a value to appear. Waits whose outcome does not matter use shorter
// limits of their own.
constexpr int kPageWaitMs = 20000;

// The visible Firmware Info button of the container, or null.
HXNotifyButton* FirmwareInfoButton(HXControlCenterView* centre)
{
    // More than one box may exist at a time; isVisible is true only if all parents are shown too,
    // which leaves out the buttons of pages in the background.
    for (DeviceHelperButtonBox* box : centre->container()->findChildren<DeviceHelperButtonBox*>())
        for (HXNotifyButton* button : box->findChildren<HXNotifyButton*>())
            if (button->isVisible())
                return button;
    return nullptr;
}

// Searches the whole control centre and not only the container, and also serves as the test that
// no firmware page is open any more.
BaseFirmwareInfoView* ShownFirmwarePage(HXControlCenterView* centre)
{
    for (BaseFirmwareInfoView* page : centre->findChildren<BaseFirmwareInfoView*>())
        if (page->isVisible())
            return page;
    return nullptr;
}

// The network page with the plugged 5120's card, then back to the page it was opened from.
QString NetworkPage(TourContext& context)
{
    HXConfigDevNetworkView* network = context.window->networkConfigView();
    // Taken from the device's page before the window changes over; the card on the network page is
    // recognised by this serial number.
    const QString sn = context.page->GetSN();
    context.window->showNetworkConfigPage();
    // The page can be visible before the device has its card, so both are awaited before the
    // picture.
    if (!context.waitFor([&] { return network->isVisible() && network->Cards().contains(sn); }, kPageWaitMs))
        return QStringLiteral("the network page shows no card of %1").arg(sn);
    context.shot(QStringLiteral("network"));
    QTest::mouseClick(network->backButton(), Qt::LeftButton);
    if (!context.waitFor([&] { return !network->isVisible(); }, kPageWaitMs))
        return QStringLiteral("Back leaves the network page shown");
    return QString();
}

// The dongle headset's four settings tabs, one picture each, then back to the first.
QString Headset6150Tabs(TourContext& context)
{
    // Null if the page is of another class, which is reported instead of being used.
    auto* page = qobject_cast<Headphone6150View*>(context.page);
    if (!page || !page->Settings())
        return QStringLiteral("the headset page has no settings");
    SettingContainerView* container = page->Settings()->Container();
    if (!context.waitFor([&] { return container->IsInfoApplied(); }, kPageWaitMs))
        return QStringLiteral("the headset's settings were never read");
    // The last entry only fills the place of the fifth step, which takes no picture.
    const char* const names[] = {"settings", "noise-cancelling", "equalizer", "device-information", "settings"};
    for (int step = 0; step < 5; ++step) {
        // Steps 0 to 4 give the tabs 0, 1, 2, 3 and 0 again, so the fifth step leads back to the
        // first tab and checks that it got there.
        const int tab = step % 4;
        page->Settings()->TabButton(tab)->click();
        RollStackWidget* pages = container->Pages();
        // The index alone is not enough: the new tab may still be rolling in, and the picture
        // would show it halfway.
        if (!context.waitFor([&] { return pages->currentIndex() == tab && pages->IncomingAnimation()->state() != QAbstractAnimation::Running; },
                             kPageWaitMs))
            return QStringLiteral("the headset's tab %1 does not show").arg(tab);
        if (step < 4)
            context.shot(QLatin1String(names[step]));
    }
    return QString();
}

// The control centre's solutions page: the questionnaire, the fixed workspace once its page has
// its device list (and, with the fake cloud, the store's prices), the quick switch and the headset
// list; then back to the device page.
QString SolutionsPage(TourContext& context)
{
    HXControlCenterView* centre = context.centre;
    auto* button = centre->findChild<QAbstractButton*>(QStringLiteral("SolutionButton"));
    auto* page = centre->solutionView();
    // Where the program offers no solutions, its button stays hidden.
    if (HXControlCenterView::HidesSolution(AppConfig::GetLanguage(), AppConfig::GetCountry()))
        return button && button->isVisible() ? QStringLiteral("a Solution button where the program offers none")
                                             : QString();
    // From here on the program does offer solutions, so a missing or hidden button is a failure;
    // above, the same hidden button was the right result.
    if (!button || !button->isVisible() || !page)
        return QStringLiteral("no Solution button in the control centre");
    QTest::mouseClick(button, Qt::LeftButton);
    // Asks both the page and the control centre, because the way back at the end is judged by the
    // centre's answer alone.
    if (!context.waitFor([&] { return page->isVisible() && centre->IsSolutionPageShown(); }, kPageWaitMs))
        return QStringLiteral("the Solution button shows no solutions page");
    context.shot(QStringLiteral("solutions-questionnaire"));
    SolutionSelectionView* questionnaire = page->SelectionView();
    QTest::mouseClick(questionnaire->Tiles().value(0), Qt::LeftButton);
    SolutionDetailView* detail = nullptr;
    // Fetches the workspace page anew at each try, as it may not exist before the click. The
    // captured pointer keeps the last result, so detail is not null once the wait has succeeded.
    const auto opened = [&] {
        detail = page->DetailView();
        return detail && detail->isVisible() && detail->DeviceList() != nullptr;
    };
    if (!context.waitFor(opened, kPageWaitMs))
        return QStringLiteral("the fixed workspace's tile opens no workspace page");
    // Prices come from the fake cloud when it runs; without it the total stays "--.--".
    context.waitFor([&] { return !detail->CartBar()->TotalLabel()->text().endsWith(QLatin1String("--.--")); }, 5000);
    // The first hot spot, or null if there is none.
    SolutionImageView* camera = detail->WorkspaceView()->HotSpots().value(0);
    // Waits for the spot to reach its enlarged width, so that the picture does not catch it
    // growing. The outcome is not checked: after 2 seconds the picture is taken as it is.
    context.waitFor([&] { return camera && camera->geometry().width() == camera->EnlargedRect().width(); }, 2000);
    context.shot(QStringLiteral("solutions-workspace"));
    QTest::mouseClick(detail->TitleView()->TitleButton(), Qt::LeftButton);
    SolutionPopDialog* popup = detail->TitleView()->Popup();
    if (!context.waitFor([&] { return popup->isVisible(); }, kPageWaitMs))
        return QStringLiteral("the workspace title opens no quick switch");
    context.shot(QStringLiteral("solutions-quick-switch"));
    // Closed by the code and not by a click, so that the workspace is free again for the hot spot
    // clicked next.
    popup->close();
    // The third hot spot. The list's category, not the look of the page, tells that the click has
    // arrived.
    QTest::mouseClick(detail->WorkspaceView()->HotSpots().value(2), Qt::LeftButton);
    if (!context.waitFor([&] { return detail->DeviceList()->GetCategory() == SolutionDeviceModle::CategoryHeadset; },
                         kPageWaitMs))
        return QStringLiteral("the headset hot spot shows no headset list");
    context.shot(QStringLiteral("solutions-headsets"));
    // Goes back in two stages: first from the workspace to the questionnaire, then with the Device
    // button from the solutions to the device page.
    QTest::mouseClick(detail->TitleView()->BackButton(), Qt::LeftButton);
    if (!context.waitFor([&] { return questionnaire->isVisible(); }, kPageWaitMs))
        return QStringLiteral("Back leaves the workspace page shown");
    // A missing button is not reported here; without the click the wait below runs out and gives
    // its message.
    auto* devices = centre->findChild<QAbstractButton*>(QStringLiteral("DeviceButton"));
    if (devices)
        QTest::mouseClick(devices, Qt::LeftButton);
    if (!context.waitFor([&] { return !centre->IsSolutionPageShown(); }, kPageWaitMs))
        return QStringLiteral("the Device button leaves the solutions page shown");
    return QString();
}

// The control centre's recordings page, reached through its sidebar once a headset that records
// has been connected; then back to the device page.
QString RecordingsPage(TourContext& context)
{
    HXControlCenterView* centre = context.centre;
    AsrView* page = centre->asrView();
    QAbstractButton* button = nullptr;
    // The recordings page may hold a button of the same object name, so those inside it are passed
    // over. Of several outside, the last one found is taken.
    for (auto* candidate : centre->findChildren<QAbstractButton*>(QStringLiteral("TranscribeButton")))
        if (!page || !page->isAncestorOf(candidate))
            button = candidate;
    // The order matters: the condition uses button, so the two null tests must come first. The
    // wait is needed because the button may show only some time after the headset connected.
    if (!page || !button || !context.waitFor([&] { return button->isVisible(); }, kPageWaitMs))
        return QStringLiteral("no recordings button in the control centre");
    QTest::mouseClick(button, Qt::LeftButton);
    if (!context.waitFor([&] { return page->isVisible(); }, kPageWaitMs))
        return QStringLiteral("the recordings button shows no recordings page");
    context.shot(QStringLiteral("recordings"));
    auto* devices = centre->findChild<QAbstractButton*>(QStringLiteral("DeviceButton"));
    if (devices)
        QTest::mouseClick(devices, Qt::LeftButton);
    // Judged by the recordings page itself, so a Device button that was not found ends here too,
    // after the full wait.
    if (!context.waitFor([&] { return !page->isVisible(); }, kPageWaitMs))
        return QStringLiteral("the Device button leaves the recordings page shown");
    return QString();
}

// The 5248's firmware page once the camera's identity has been read from its module.
QString Camera5248Identity(TourContext& context)
{
    // Nothing is clicked and nothing closed, as this camera's page in the control centre is the
    // firmware page itself.
    BaseFirmwareInfoView* firmware = nullptr;
    if (!context.waitFor([&] { return (firmware = ShownFirmwarePage(context.centre)) != nullptr; }, kPageWaitMs))
        return QStringLiteral("the 5248's page shows no firmware page");
    // A second wait, since the page stands there before the camera has answered; until then its
    // version is empty.
    if (!context.waitFor([&] { return !firmware->CurrentVersion().isEmpty(); }, kPageWaitMs))
        return QStringLiteral("the 5248's firmware page shows no version of the camera");
    context.shot(QStringLiteral("identity"));
    return QString();
}

} // namespace

namespace steps {

// On success firmware points to the visible page; on failure it is null, because each try
// overwrites it. The page belongs to the control centre, and the caller must not delete it.
QString OpenFirmwarePage(HXControlCenterView* centre, BaseFirmwareInfoView*& firmware, const WaitFor& waitFor)
{
    // A page of firmware only shows it already.
    if ((firmware = ShownFirmwarePage(centre)) != nullptr)
        return QString();
    HXNotifyButton* button = nullptr;
    // The button may come later than the page it belongs to, so it is awaited and not just looked
    // up once.
    if (!waitFor([&] { return (button = FirmwareInfoButton(centre)) != nullptr; }, kPageWaitMs))
        return QStringLiteral("no Firmware Info button on the page");
    QTest::mouseClick(button, Qt::LeftButton);
    if (!waitFor([&] { return (firmware = ShownFirmwarePage(centre)) != nullptr; }, kPageWaitMs))
        return QStringLiteral("the Firmware Info button shows no firmware page");
    return QString();
}

// Needs the page OpenFirmwarePage found, never null. A page without a visible Back button is
// reported, so this is not for devices whose only page is the firmware page.
QString CloseFirmwarePage(HXControlCenterView* centre, BaseFirmwareInfoView* firmware, const WaitFor& waitFor)
{
    auto* back = firmware->findChild<QAbstractButton*>(QStringLiteral("BackButton"));
    if (!back || !back->isVisible())
        return QStringLiteral("the firmware page has no Back button");
    QTest::mouseClick(back, Qt::LeftButton);
    // Waits until no firmware page at all is visible, not just until this one is hidden.
    if (!waitFor([&] { return !ShownFirmwarePage(centre); }, kPageWaitMs))
        return QStringLiteral("Back leaves the firmware page shown");
    return QString();
}

// Finds the button by its place, as the title bar tells where a button of a type is, but not which
// widget it is. Null if the bar has no place for it or no visible button lies there.
HXIconButton* TitleBarButton(QTitleBar* bar, btnCtrl_type type)
{
    const QPoint corner = bar->buttonGlobalPos(type);
    if (corner.isNull())
        return nullptr;
    // Four pixels inside the corner, so the point does not fall on the edge to a neighbour. With
    // the bar at global (100, 10) and a corner at (900, 10) it is (804, 4) in the bar; a button
    // standing at (800, 0) sees it as (4, 4) and contains it, while one 30 wide at (770, 0) sees
    // (34, 4) and does not.
    const QPoint at = bar->mapFromGlobal(corner + QPoint(4, 4));
    for (HXIconButton* button : bar->findChildren<HXIconButton*>())
        if (button->isVisible() && button->rect().contains(button->mapFrom(bar, at)))
            return button;
    return nullptr;
}

// The whole visit as one state: open, picture, close. The state's name is also the name of the
// picture, and a page that does not close fails the state although its picture has been taken.
QString FirmwarePage(TourContext& context, const QString& state)
{
    BaseFirmwareInfoView* firmware = nullptr;
    const QString problem = OpenFirmwarePage(context.centre, firmware, context.waitFor);
    if (!problem.isEmpty())
        return problem;
    context.shot(state);
    return CloseFirmwarePage(context.centre, firmware, context.waitFor);
}

} // namespace steps

namespace {

// Looks at the first widget of that name only; a missing one counts as not shown, so it can be
// asked before the page is built.
bool ShownIn(QWidget* root, const char* name)
{
    auto* widget = root->findChild<QWidget*>(QString::fromLatin1(name));
    return widget && widget->isVisible();
}

// The camera frame's image section as a user opens it (the side panel's image button), once
// its sliders hold the camera's ranges: each number where its handle stands.
QString CameraImageSection(TourContext& context)
{
    auto* image = context.window->findChild<QAbstractButton*>(QStringLiteral("buttonImage"));
    if (!image || !image->isVisible())
        return QStringLiteral("the camera frame has no image button");
    QTest::mouseClick(image, Qt::LeftButton);
    QSlider* brightness = nullptr;
    QLabel* number = nullptr;
    if (!context.waitFor(
            [&] {
                // Looked up at each try, since the section may be built only by the click. A
                // QSlider starts with the range 0 to 99, so a minimum other than 0 shows that the
                // camera's range has arrived. With -64 to 64 and a value of 10, the label must
                // read "10". A camera whose range starts at 0 would never pass.
                brightness = context.window->findChild<QSlider*>(QStringLiteral("horizontalSlider_brightness"));
                number = context.window->findChild<QLabel*>(QStringLiteral("label_brightness_v"));
                return brightness && number && brightness->isVisible() && brightness->minimum() != 0 &&
                       number->text() == QString::number(brightness->value());
            },
            kPageWaitMs))
        return QStringLiteral("the image button shows no brightness slider with the camera's range");
    context.shot("image");
    return QString();
}

// The camera's firmware page as a user opens it: the camera frame's device button shows the
// side panel with the camera's serial number and version, and its update button opens the
// upgrade page (the webcam's own page, or the window's page of the legacy dialogs) once its
// check against the cloud has an outcome; then back to the camera frame.
QString CameraFirmware(TourContext& context)
{
    // If the side panel is open already, its update button is visible and the click on the device
    // button is left out.
    auto* update = context.window->findChild<QAbstractButton*>(QStringLiteral("updateBtn"));
    if (!update || !update->isVisible()) {
        auto* device = context.window->findChild<QAbstractButton*>(QStringLiteral("buttonDevice"));
        if (!device || !device->isVisible())
            return QStringLiteral("the camera frame has no device button");
        QTest::mouseClick(device, Qt::LeftButton);
        // The assignment inside the condition is meant: the button is searched again at each try,
        // and update holds the visible one afterwards.
        if (!context.waitFor([&] { return (update = context.window->findChild<QAbstractButton*>(QStringLiteral("updateBtn"))) &&
                                          update->isVisible(); }, kPageWaitMs))
            return QStringLiteral("the device button shows no update button");
    }
    // The camera's identity read for this preview (the panel may still show the last one's): the
    // upgrade page takes it when it opens.
    auto* serial = context.window->findChild<QLabel*>(QStringLiteral("label_device_sn_val"));
    if (!context.waitFor([&] { return serial && !serial->text().isEmpty() && !CUtility::GetInstance()->deviceSn().isEmpty(); },
                         kPageWaitMs))
        return QStringLiteral("the side panel shows no serial number of the camera");
    QTest::mouseClick(update, Qt::LeftButton);
    // Found once and possibly null; the legacy dialogs, by contrast, are searched anew at each
    // call of outcome, as they may be made only by the click.
    auto* webcam = context.window->findChild<FirmwareUpgrade*>();
    // The page that shows the result of its check, or null. A visible page alone does not count:
    // one of the two named widgets must be shown on it as well. The webcam's page is asked first.
    const auto outcome = [&]() -> QWidget* {
        if (webcam && webcam->isVisible() && (ShownIn(webcam, "downloadButton") || ShownIn(webcam, "labelLatestDes")))
            return webcam;
        for (auto* dialog : context.window->findChildren<HXFirmwareUpgrade5240*>())
            if (dialog->isVisible() && (ShownIn(dialog, "btnUpdate") || ShownIn(dialog, "btninspect")))
                return dialog;
        return nullptr;
    };
    // Longer than the other waits, because the check has to reach the cloud and come back, or
    // fail, first.
    if (!context.waitFor([&] { return outcome() != nullptr; }, 30000))
        return QStringLiteral("the update button opens no firmware page with a check outcome");
    // Which page it was decides the way back: each kind is left through a different call of the
    // window.
    QWidget* shown = outcome();
    context.shot("firmware");
    if (shown == webcam)
        context.window->backToMainPage();
    else
        context.window->backToCameraFrame();
    auto* stack = context.window->findChild<QStackedWidget*>(QStringLiteral("stackedWidgetGlobal"));
    // Index 1 of the stack is taken for the camera frame, so a page inserted before it would break
    // this. The second part makes sure that no upgrade page is still visible over the frame.
    if (!context.waitFor([&] { return stack && stack->currentIndex() == 1 && !outcome(); }, 20000))
        return QStringLiteral("the camera frame does not come back");
    return QString();
}

} // namespace

// One row for each family: its name, the device type its page is known by, the place where it
// appears, its states and, where a set has several units, the further types that belong to it. The
// list is built at the first call and the reference stays valid until the program ends.
const QList<TourFamily>& TourFamilies()
{
    using P = TourPlace;
    // Local to the function, so the lists joined here, some from other files, are made when the
    // table is first asked for and not in an uncertain order before main. A family with empty
    // braces has no states of its own beyond its place.
    static const QList<TourFamily> families = {
        {"dongle", HXDeviceType::Dongle6160, P::ControlCentre, DongleTourStates()},
        {"headset6150", HXDeviceType::Headset6150, P::ControlCentre,
         {{"tabs", Headset6150Tabs}, {"firmware", [](TourContext& c) { return steps::FirmwarePage(c, "firmware"); }}}},
        // The control centre's solutions and recordings pages are seen from this family's page.
        {"headset6154", HXDeviceType::Headset6154, P::ControlCentre,
         Headset6154TourStates() + QList<TourState>{{"solutions", SolutionsPage}, {"recordings", RecordingsPage}}},
        {"speaker5102", HXDeviceType::Speakerphone5102, P::Kept, {}},
        {"speaker5110", HXDeviceType::Speakerphone5110, P::Kept, {}},
        // Its page is its firmware page; the tour updates it when the fake cloud runs.
        {"speaker5120", HXDeviceType::Speakerphone5120, P::ControlCentre, {{"network", NetworkPage}}},
        {"micset", HXDeviceType::WirelessMicReceiver5126, P::ControlCentre, MicSetTourStates(), {HXDeviceType::WirelessMicTransmitter5126}},
        // A firmware-only page: its page is its firmware page.
        {"camera:5248", HXDeviceType::Camera5248, P::ControlCentre, {{"identity", Camera5248Identity}}},
        {"camera5236", HXDeviceType::Camera5236, P::ControlCentre, Camera5236TourStates()},
        {"camera:5230", DEVICE_5230, P::CameraHome, {{"image", CameraImageSection}, {"firmware", CameraFirmware}}},
        {"camera:5232", DEVICE_5232, P::CameraHome, {}},
        {"camera:5238", DEVICE_5238, P::CameraHome, {}},
        {"camera:5240", DEVICE_5240, P::CameraHome, {{"firmware", CameraFirmware}}},
        {"camera:5244", DEVICE_5244, P::CameraHome, {}},
    };
    return families;
}

} // namespace e2e
