/*
 * Builds the main window's widget tree from the outside in: the title-bar frame over a global page
 * stack, whose second page holds the camera frame with an inner stack of its own. The order in
 * which pages are added fixes their index, and callers navigate by that number. The settings, help
 * and legacy firmware pages are only registered as makers during set-up; when one is made later,
 * it is placed first and then handed to its hook, if one is set. The makers capture the form's
 * address, so the form must not move or die while they can still run.
 */
#include "UI/MainWindow/Ui_HXHomeWindow.h"

#include "Camera/HXHomeCaptureView.h"
#include "UI/Help/FeedBack.h"
#include "UI/FirmwareUpgrade/FirmwareUpgrade.h"
#include "UI/MainWindow/HXNotifyToolButton.h"
#include "UI/Settings/HXSettingWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The 11 px padding leaves 70 - 2 * 11 = 48 px inside a 70 px button, exactly the icon size given
// here, which replaces the 30 px set in SetupLeftButton once the style polishes the button. The
// checked rules come last and also name checked:hover, so a checked button keeps its background
// under the pointer.
const char* const kLeftButtonSheet =
    "QToolButton { background: transparent; border: none; padding: 11px; qproperty-iconSize: 48px 48px; }\n"
    "QToolButton:hover { border-image: url(:/Images/Images/Dongle6150/Buttons/toolbutton/uneckedbackground.svg); }\n"
    "QToolButton:checked, QToolButton:checked:hover {"
    " border-image: url(:/Images/Images/Dongle6150/Buttons/toolbutton/checkedbackground.svg); }\n";

// Passing the parent to the constructor installs the layout on it, so call this once per widget:
// Qt refuses a second layout. Spacing and margins start at 0 instead of the style's defaults;
// callers that want gaps set them afterwards.
template <typename Layout>
Layout* BareLayout(QWidget* parent, const char* name)
{
    auto* layout = new Layout(parent);
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Appends the page, so its index is the number of pages already in the stack. Reordering the calls
// renumbers the pages.
QWidget* Page(QStackedWidget* stack, const char* name)
{
    auto* page = new QWidget(stack);
    page->setObjectName(name);
    stack->addWidget(page);
    return page;
}

// Auto-exclusion works among buttons with the same parent, so all of them must be children of
// widget_left_mid. None is checked at first; once one is, clicking it again does not uncheck it.
void SetupLeftButton(QToolButton* button, const char* name, const char* icon)
{
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(70, 70);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(30, 30));
}

// A page made after its holder: laid into it, wired, and shown at once if the holder already is.
template <typename Page>
void PlaceMadePage(Page* page, QWidget* holder, QHBoxLayout* layout, const std::function<void(Page*)>& wire)
{
    layout->addWidget(page);
    // An empty std::function throws when called, hence the test. Wiring comes before the page is
    // shown, so the connections exist by the time it appears.
    if (wire)
        wire(page);
    if (holder->isVisible()) {
        // A child added to a visible parent stays hidden until it is shown, and activating the
        // layout gives it its size now instead of at the next event-loop pass.
        page->show();
        layout->activate();
    }
}

} // namespace

// Call once, before anything else uses the form: the member pointers are null until then. The
// hooks may be set later, as long as that is before their page is first made.
void Ui_HXHomeWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName("HXHomeWindow");
    window->resize(991, 618);
    centralwidget = new QWidget(window);
    centralwidget->setObjectName("centralwidget");
    centralwidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    centralwidget->setStyleSheet("#centralwidget{\nborder-radius: 8px;\nbackground-color: #171719;\n}");
    verticalLayout = BareLayout<QVBoxLayout>(centralwidget, "verticalLayout");

    frameTop = new QFrame(centralwidget);
    frameTop->setObjectName("frameTop");
    // The fixed height sends all other height to the page stack: of the initial 618 px, 538 remain
    // for it.
    frameTop->setFixedHeight(80);
    frameTop->setFrameShape(QFrame::NoFrame);
    frameTop->setFrameShadow(QFrame::Raised);
    frameTop->setLineWidth(0);
    frameTop->setStyleSheet("background-color: #282828;");
    verticalLayout->addWidget(frameTop);

    stackedWidgetGlobal = new QStackedWidget(centralwidget);
    stackedWidgetGlobal->setObjectName("stackedWidgetGlobal");
    stackedWidgetGlobal->setLineWidth(0);
    verticalLayout->addWidget(stackedWidgetGlobal);
    setupGlobalPages();
    window->setCentralWidget(centralwidget);

    // Needs the label and the left buttons, so it runs after every page has been set up.
    retranslateUi(window);
    // A stack shows the first page it was given, so the start page is chosen explicitly: 1 is
    // pageConf.
    stackedWidgetGlobal->setCurrentIndex(1);
    // Inner index 2 is page_help: home 0, setting 1, help 2, empty 3, solution 4.
    stackedWidget_main->setCurrentIndex(2);
    // Matches slots named on_<objectName>_<signal> against the children that exist now, so it must
    // follow the naming of the widgets. Pages made on demand come too late for it and rely on
    // their hooks.
    QMetaObject::connectSlotsByName(window);
}

// Adds global pages 0 to 5 in the order that IMainWindowServices::setGlobalPage counts them.
void Ui_HXHomeWindow::setupGlobalPages()
{
    pageDeviceSel = Page(stackedWidgetGlobal, "pageDeviceSel");
    pageDeviceSel->setStyleSheet("#pageDeviceSel{\nbackground-color: #171719;\n}\n");
    horizontalLayout_7 = BareLayout<QHBoxLayout>(pageDeviceSel, "horizontalLayout_7");

    pageConf = Page(stackedWidgetGlobal, "pageConf");
    horizontalLayout_2 = BareLayout<QHBoxLayout>(pageConf, "horizontalLayout_2");
    // Creates frameBody, which is null before this call and is laid in on the next line.
    setupCameraFrame();
    horizontalLayout_2->addWidget(frameBody);

    pageSettingsGlo = Page(stackedWidgetGlobal, "pageSettingsGlo");
    horizontalLayout_3 = BareLayout<QHBoxLayout>(pageSettingsGlo, "horizontalLayout_3");
    // The settings page is made when it first shows or is first asked for.
    widSettingGlobal.setMaker([this] { return makeSettingsPage(); }, pageSettingsGlo);

    pageHelpGlo = Page(stackedWidgetGlobal, "pageHelpGlo");
    // Without a selector the colour also applies to child widgets, including the help page made
    // later; makeHelpPage therefore sets no sheet, unlike makeSettingsPage.
    pageHelpGlo->setStyleSheet("background-color: #272a32;");
    horizontalLayout_4 = BareLayout<QHBoxLayout>(pageHelpGlo, "horizontalLayout_4");
    // The help page is made when it first shows or is first asked for.
    widgetHelpGlo.setMaker([this] { return makeHelpPage(); }, pageHelpGlo);

    pageOta = Page(stackedWidgetGlobal, "pageOta");
    horizontalLayout_5 = BareLayout<QHBoxLayout>(pageOta, "horizontalLayout_5");
    wid5110 = new QWidget(pageOta);
    wid5110->setObjectName("wid5110");
    wid5110->setStyleSheet("#wid5110{\nbackground-color: #272a32;\n}\n");
    horizontalLayout_6 = BareLayout<QHBoxLayout>(wid5110, "horizontalLayout_6");
    horizontalLayout_6->setSpacing(7);
    horizontalLayout_5->addWidget(wid5110);

    pageNetworkConfig = Page(stackedWidgetGlobal, "pageNetworkConfig");
}

// The holder page owns the result through Qt's parent link. The hook runs before the page is
// returned to widSettingGlobal, so it should use the pointer it is handed.
HXSettingWidget* Ui_HXHomeWindow::makeSettingsPage()
{
    auto* page = new HXSettingWidget(pageSettingsGlo);
    page->setObjectName("widSettingGlobal");
    page->setStyleSheet("background-color: #272a32;");
    PlaceMadePage(page, pageSettingsGlo, horizontalLayout_3, settingsPageMade);
    return page;
}

FeedBack* Ui_HXHomeWindow::makeHelpPage()
{
    auto* page = new FeedBack(pageHelpGlo);
    page->setObjectName("widgetHelpGlo");
    PlaceMadePage(page, pageHelpGlo, horizontalLayout_4, helpPageMade);
    return page;
}

FirmwareUpgrade* Ui_HXHomeWindow::makeFirmwarePage()
{
    // Made without parent: the page stack adopts it.
    auto* page = new FirmwareUpgrade(nullptr);
    page->setObjectName("page_update");
    // Takes the solutions page's place: the firmware page becomes inner index 4 and the solutions
    // page moves from 4 to 5, while 0 to 3 stay put. If the solutions page is in front, the stack
    // keeps showing it under its new index.
    stackedWidget_main->insertWidget(stackedWidget_main->indexOf(page_solution), page);
    if (firmwarePageMade)
        firmwarePageMade(page);
    return page;
}

// Lays out three columns, of which only the inner stack stretches: at the initial 991 px width, 70
// for the buttons and 362 for the side panel leave it 559.
void Ui_HXHomeWindow::setupCameraFrame()
{
    frameBody = new QFrame(pageConf);
    frameBody->setObjectName("frameBody");
    frameBody->setFrameShape(QFrame::NoFrame);
    frameBody->setFrameShadow(QFrame::Raised);
    frameBody->setLineWidth(0);
    horizontalLayout = BareLayout<QHBoxLayout>(frameBody, "horizontalLayout");
    setupLeftColumn();
    horizontalLayout->addWidget(widget_left);

    frameSetting = new QFrame(frameBody);
    frameSetting->setObjectName("frameSetting");
    frameSetting->setFixedWidth(362);
    frameSetting->setFrameShape(QFrame::StyledPanel);
    frameSetting->setFrameShadow(QFrame::Raised);
    frameSetting->setStyleSheet("background-color: #272a32;");
    horizontalLayout->addWidget(frameSetting);

    stackedWidget_main = new QStackedWidget(frameBody);
    stackedWidget_main->setObjectName("stackedWidget_main");
    stackedWidget_main->setStyleSheet("background-color: #272a32;");
    setupInnerPages();
    horizontalLayout->addWidget(stackedWidget_main);
}

void Ui_HXHomeWindow::setupLeftColumn()
{
    widget_left = new QWidget(frameBody);
    widget_left->setObjectName("widget_left");
    widget_left->setFixedWidth(70);
    widget_left->setStyleSheet("background-color: #282828");
    gridLayout_3 = BareLayout<QGridLayout>(widget_left, "gridLayout_3");
    gridLayout_3->setContentsMargins(0, 64, 0, 0);

    widget_left_mid = new QWidget(widget_left);
    widget_left_mid->setObjectName("widget_left_mid");
    widget_left_mid->setMinimumHeight(300);
    // The tint is the column's own: as a bare declaration it reached the buttons too, whose
    // native bevel then drew it opaque.
    widget_left_mid->setStyleSheet(QString("#widget_left_mid { background-color: rgba(255, 91, 47, 3); }\n") + kLeftButtonSheet);
    verticalLayout_2 = BareLayout<QVBoxLayout>(widget_left_mid, "verticalLayout_2");
    buttonDevice = new QToolButton(widget_left_mid);
    SetupLeftButton(buttonDevice, "buttonDevice", ":/icon/ic_device2.svg");
    buttonImage = new QToolButton(widget_left_mid);
    SetupLeftButton(buttonImage, "buttonImage", ":/icon/ic_filter2.svg");
    buttonLight = new QToolButton(widget_left_mid);
    SetupLeftButton(buttonLight, "buttonLight", ":/icon/ic_light@3x.png");
    buttonSound = new QToolButton(widget_left_mid);
    SetupLeftButton(buttonSound, "buttonSound", ":/icon/home_device_sound.svg");
    buttonSolution = new HXNotifyToolButton(widget_left_mid);
    SetupLeftButton(buttonSolution, "buttonSolution", ":/Images/Images/Common/Icons/Solution.svg");
    // The list order is the order from top to bottom. The cast gives the braced list a single
    // element type; with mixed pointer types the loop would not compile.
    for (QToolButton* button : {buttonDevice, buttonImage, buttonLight, buttonSound,
                                static_cast<QToolButton*>(buttonSolution)})
        verticalLayout_2->addWidget(button);
    gridLayout_3->addWidget(widget_left_mid, 0, 0);
    // The expanding row between the two groups takes the spare height, keeping the buttons at the
    // top and the display button at the bottom.
    gridLayout_3->addItem(new QSpacerItem(20, 101, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    widget_left_bottom = new QWidget(widget_left);
    widget_left_bottom->setObjectName("widget_left_bottom");
    widget_left_bottom->setFixedHeight(100);
    pushButton_display = new QPushButton(widget_left_bottom);
    pushButton_display->setObjectName("pushButton_display");
    // Placed by hand, as its parent has no layout: it ends at 56 of 70 px across and 71 of 100 px
    // down.
    pushButton_display->setGeometry(15, 30, 41, 41);
    pushButton_display->setStyleSheet(
        "QPushButton{\n\tbackground: transparent;\n\timage: url(:/icon3/icNormalMore.svg);\n\tborder-style:inset;\n}\n");
    gridLayout_3->addWidget(widget_left_bottom, 2, 0);
}

void Ui_HXHomeWindow::setupInnerPages()
{
    page_home = Page(stackedWidget_main, "page_home");
    page_home->setStyleSheet("background-color: rgb(0,0,0);");
    gridLayout_2 = BareLayout<QGridLayout>(page_home, "gridLayout_2");
    gridLayout_2->setContentsMargins(5, 0, 5, 20);
    widget_captureView = new HXHomeCaptureView(page_home);
    widget_captureView->setObjectName("widget_captureView");
    gridLayout_2->addWidget(widget_captureView, 1, 0);

    page_setting = Page(stackedWidget_main, "page_setting");
    page_help = Page(stackedWidget_main, "page_help");

    page_empty = Page(stackedWidget_main, "page_empty");
    gridLayout_4 = BareLayout<QGridLayout>(page_empty, "gridLayout_4");
    // Expanding spacers on all four sides of cell (1, 1) keep the fixed 500 x 300 block centred.
    gridLayout_4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    gridLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    widget_em = new QWidget(page_empty);
    widget_em->setObjectName("widget_em");
    widget_em->setFixedSize(500, 300);
    gridLayout_4->addWidget(widget_em, 1, 1);
    gridLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout_4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    label_empty = new QLabel(widget_em);
    label_empty->setObjectName("label_empty");
    // Fixed positions inside widget_em: the picture ends at y = 10 + 211 = 221, above the text
    // that starts at 240.
    label_empty->setGeometry(20, 240, 471, 41);
    label_empty->setStyleSheet("color: rgb(255, 255, 255);");
    label_empty->setAlignment(Qt::AlignCenter);
    label_em = new QLabel(widget_em);
    label_em->setObjectName("label_em");
    label_em->setGeometry(90, 10, 331, 211);
    label_em->setStyleSheet("image: url(:/icon3/imgConnectdevice.png);\nbackground: transparent;");

    // The legacy firmware page is made when it is first asked for, in its place before the
    // solutions page.
    page_update.setMaker([this] { return makeFirmwarePage(); });

    // Its index is 4 now and 5 once the firmware page exists, so find this page by pointer, not by
    // number.
    page_solution = Page(stackedWidget_main, "page_solution");
    page_solution->setStyleSheet("background-color: rgb(40, 40, 40);");
}

// Can be called again after a language change, but only once setupUi has built the widgets. It
// does not touch the pages made on demand.
void Ui_HXHomeWindow::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QCoreApplication::translate("HXHomeWindow", "Helmix"));
    label_empty->setText(QCoreApplication::translate("HXHomeWindow", "Connect the device to the computer"));
    for (QToolButton* button : {buttonDevice, buttonImage, buttonLight, buttonSound,
                                static_cast<QToolButton*>(buttonSolution)})
        button->setText(QString());
}
