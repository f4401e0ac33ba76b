// Gallery pages of the kit's bases: masks, dialogs, message boxes, tool tips, buttons,
// indicators, switches and toasts.

#include "Gallery.h"

#include "Controls/BaseMessageBox.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXAnimationControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXCircleProgress.h"
#include "Controls/HXDialogBase.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXLoadingButton.h"
#include "Controls/HXLoadingControl.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXMenuBtn.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXMouseResizableAndDraggableBase.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXTitleDialogBase.h"
#include "Controls/HXTitleWidget.h"
#include "Controls/HXToastControl.h"
#include "Controls/HXToolTip.h"
#include "Controls/HXUpdateMessageBox.h"
#include "Controls/IconPixmap.h"
#include "Controls/ImageSwitch.h"
#include "Controls/MaskWin.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/WaitingSpinner.h"
#include "Controls/frameBtn.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const char* const kUpdateIcon = ":/Images/Images/Common/Icons/FirmwareUpdateBoxTitleImage.svg";

// A main window with some content, as the pages would look behind a mask or a box.
HXMaskMainWindow* MainWindow(Gallery& gallery)
{
    auto* window = new HXMaskMainWindow;
    // The two object names are what the rule appended to the sheet selects; without them the
    // window and its content would not get the dark background.
    window->setObjectName("GalleryMain");
    window->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/") +
                          "#GalleryMain, #GalleryContent { background-color: #1C1C1C; }");
    auto* content = new QWidget;
    content->setObjectName("GalleryContent");
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(32, 32, 32, 32);
    auto* title = new QLabel("Device settings");
    title->setObjectName("Title1");
    layout->addWidget(title);
    auto* text = new QLabel("Noise cancelling, equaliser and the indicator lights of the headset.");
    text->setObjectName("Content0");
    layout->addWidget(text);
    auto* apply = new HXButton("Apply");
    apply->setFixedSize(160, 40);
    layout->addWidget(apply);
    layout->addStretch();
    // The window takes ownership of the content, so keeping the window is enough to release the
    // whole tree at the end of the page.
    window->setCentralWidget(content);
    window->setGeometry(100, 100, 900, 600);
    window->show();
    // From here the Gallery deletes the window, after the page function has returned. Dialogs and
    // masks that a page holds on its stack are therefore gone before it.
    gallery.Keep(window);
    Gallery::Settle();
    return window;
}

// Finds windows that a page gets no pointer to, such as toasts. It returns the first visible
// match, so a page has to remove the previous window of that class before it looks for the next.
// The result is null when none is visible.
QWidget* VisibleTopLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

// Searches by the text on display, so the result depends on the installed translation. isVisibleTo
// leaves out buttons that the box has hidden, and null comes back when nothing matches.
HXButton* ButtonWithText(QWidget* box, const QString& text)
{
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->text() == text && button->isVisibleTo(box))
            return button;
    return nullptr;
}

// A switch picture of our own for the gallery (the switch pictures belong to the pages).
QString SwitchPicture(const QTemporaryDir& dir, bool on)
{
    // The radius 31.5 is half the height of 63, which makes the ends full half circles. The knob
    // is 51 wide with a margin of 6: switched on it starts at 54 and ends at 105, which is 6 short
    // of 111.
    QImage image(111, 63, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(0x12, 0x8F, 0xFF) : QColor(0x55, 0x55, 0x55));
    painter.drawRoundedRect(QRectF(0, 0, 111, 63), 31.5, 31.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(on ? 54 : 6, 6, 51, 51));
    // Finishes the drawing before the image is saved.
    painter.end();
    // The file lies in the caller's temporary folder and disappears with it, so that folder has to
    // stay alive for as long as the path may be read.
    const QString path = dir.filePath(on ? "on.png" : "off.png");
    image.save(path);
    return path;
}

} // namespace

// Goes through the overlay states on one window. Each state is hidden again before the next is
// shown, so that no picture contains traces of the one before.
HX_GALLERY_PAGE(masks)
{
    HXMaskMainWindow* window = MainWindow(gallery);
    gallery.Shoot("content", window);
    window->showMask();
    gallery.Shoot("dimmed", window);
    window->hidMask();

    // Created without a parent and sized before it is handed to showMask. The same pointer is
    // needed again for hidMask, which takes away this particular panel.
    auto* loading = new HXLoadingControl(nullptr, "Transcribing...", QSize(100, 100), QSize(50, 50));
    loading->setFixedWidth(160);
    window->showMask(loading, true);
    gallery.Shoot("panel-dimmed", window);
    window->hidMask(loading);

    auto* panel = new HXLoadingControl(200, 120);
    // The second argument is the difference from the panel before: that one was shown with true,
    // this one with false.
    window->showMask(panel, false);
    gallery.Shoot("panel-transparent", window);
    window->hidMask(panel);

    // This mask is a local object, unlike the panels above. It is hidden and detached from the
    // window at the end, so no parent is left holding an object on the stack.
    MaskWin mask;
    mask.attachTo(window);
    mask.show();
    gallery.Shoot("maskwin", window);
    mask.hide();
    mask.setParent(nullptr);
}

// The two dialogs are locals with the main window as parent; they are destroyed when the page
// returns, while the window is still alive. The later parts use stages of their own.
HX_GALLERY_PAGE(dialogs)
{
    HXMaskMainWindow* window = MainWindow(gallery);

    HXDialogBase dialog(window, true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(32, 64, 32, 32);
    auto* text = new QLabel("A dialog of the kit: dark, rounded, with its close button.");
    text->setObjectName("Content0");
    text->setWordWrap(true);
    layout->addWidget(text);
    dialog.setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css"));
    dialog.setFixedSize(420, 200);
    // show instead of exec, so the page keeps control and can shoot directly without WhenModal.
    dialog.show();
    // The dialog is passed as a pop-up because grabbing the window does not paint other windows
    // that lie over it. Shoot adds it at its place on the screen.
    gallery.Shoot("dialog", window, {&dialog});
    // Hidden before the next dialog opens, so the two are never on screen together.
    dialog.hide();

    HXTitleDialogBase titled(window);
    titled.setStyleSheet(ReadStyleSheet(":/QSS/QSS/1_Normal.css"));
    titled.setWindowTitle("Help");
    auto* content = new QLabel("The content widget fills the dialog below its title.");
    content->setObjectName("Content0");
    content->setAlignment(Qt::AlignCenter);
    // The dialog arranges the label itself; the page sets its alignment and the size of the
    // dialog, but no geometry for the label.
    titled.SetContentWidget(content);
    titled.setFixedSize(480, 260);
    titled.show();
    gallery.Shoot("title-dialog", window, {&titled});
    titled.hide();

    // Both stages open at the same place on the screen. That does no harm, as Shoot grabs the
    // given window itself and not the screen.
    QWidget* stage = gallery.Stage(QSize(640, 360));
    auto* manual = new HXTitleWidget(stage);
    manual->setWindowTitle("User manual");
    manual->SetTitleLabelObjectName("Title4");
    auto* page = new QLabel("Page 1 of 12");
    page->setAlignment(Qt::AlignCenter);
    manual->SetContentWidget(page);
    manual->setGeometry(20, 20, 600, 320);
    manual->setStyleSheet("HXTitleWidget { background: #2A2A2A; border-radius: 8px; }");
    manual->show();
    gallery.Shoot("title-widget", stage);

    QWidget* preview = gallery.Stage(QSize(640, 360));
    // The new rule has the same selector as the one from Stage, and of two equally specific rules
    // the later one wins. It therefore has to be appended, not put in front.
    preview->setStyleSheet(preview->styleSheet() + "#GalleryStage { background-color: #3A4A5A; }");
    auto* framing = new HXMouseResizableAndDraggableBase(preview);
    // In an eight-digit colour Qt reads the alpha first: 33 is 51 of 255, or 20 percent, so the
    // lighter stage shows through the rectangle.
    framing->setStyleSheet("HXMouseResizableAndDraggableBase { border: 2px solid #128FFF; "
                           "background: #33128FFF; }");
    framing->setGeometry(120, 60, 300, 200);
    framing->setMinimumSize(80, 60);
    framing->show();
    gallery.Shoot("resizable-rectangle", preview);
}

// Each box blocks until it is closed, so its callback is prepared first: it shoots the box and
// then clicks a button to end it. Prepare one callback at a time, since two waiting timers would
// both react to the first box. Without the click the page would never continue.
HX_GALLERY_PAGE(messageboxes)
{
    HXMaskMainWindow* window = MainWindow(gallery);
    // The boxes get the central widget as parent, not the window, so they are opened from inside a
    // page as in normal use.
    QWidget* page = window->centralWidget();

    // Capturing by reference works because the callback runs during the blocking call below, while
    // the locals of this page still exist.
    Gallery::WhenModal([&](QWidget* box) {
        gallery.Shoot("classic-yes-no-check", window, {box});
        // The classic boxes are operated through the object names of their buttons, so renaming a
        // button breaks the click but a change of language does not.
        QTest::mouseClick(box->findChild<HXButton*>("msgBoxNoBtn"), Qt::LeftButton);
    });
    BaseMessageBox classic(page, "The firmware update will restart the device.", "Update now?", 0x13);
    ExecDialogWithMask(&classic);

    Gallery::WhenModal([&](QWidget* box) {
        gallery.Shoot("classic-warning", window, {box});
        QTest::mouseClick(box->findChild<HXButton*>("msgBoxOkBtn"), Qt::LeftButton);
    });
    ShowMessageBox(page, "The device was removed during the update.", "Warning");

    Gallery::WhenModal([&](QWidget* box) {
        gallery.Shoot("ex-ok-cancel", window, {box});
        // Found by its text, which relies on the English translation installed before the pages
        // run.
        QTest::mouseClick(ButtonWithText(box, "OK"), Qt::LeftButton);
    });
    HXMessageBoxEx::Exec(page, "Delete recording", "The recording and its transcript will be deleted.\n"
                                                   "This cannot be undone.", 12);

    Gallery::WhenModal([&](QWidget* box) {
        gallery.Shoot("ex-icon-yes-no", window, {box});
        QTest::mouseClick(ButtonWithText(box, "No"), Qt::LeftButton);
    });
    // The factor given to the loader and the divisor in the next call belong together: a pixmap
    // 144 pixels wide is passed with a display width of 48. Change one and the other has to
    // follow.
    const QPixmap icon = LoadIconPixmapScaled(kUpdateIcon, 3.0f);
    HXMessageBoxEx::ExecWithIcon(page, icon, icon.width() / 3, icon.height() / 3, "New firmware",
                                 "Version 1.2.0 is available for your headset.", 3);

    Gallery::WhenModal([&](QWidget* box) {
        gallery.Shoot("ex-close-button-chinese", window, {box});
        // Ends the box through its close button instead of an answer button, so this way out is
        // exercised too.
        QTest::mouseClick(box->findChild<HXButton*>("CloseButton"), Qt::LeftButton);
    });
    HXMessageBoxEx::Exec(page, "提示", "设备已断开连接，请重新连接后再试。", nullptr, 4, {}, true, {});

    Gallery::WhenModal([&](QWidget* box) {
        gallery.Shoot("update-prompt", window, {box});
        // Cancel closes the prompt without accepting the update.
        QTest::mouseClick(ButtonWithText(box, "Cancel"), Qt::LeftButton);
    });
    HXUpdateMessageBox::Exec(page, "Firmware 2.1.0",
                             "- Better noise cancelling in loud rooms\n- The battery lasts longer\n"
                             "- Fixes for pairing with two phones",
                             true, true);
}

// Shows one tip on each side of the same button, then a wrapped one and a picture. Hovering is
// simulated with events, so the result does not depend on where the real pointer is.
HX_GALLERY_PAGE(tooltips)
{
    QWidget* stage = gallery.Stage(QSize(600, 360));
    auto* button = new HXButton("Hover me", stage);
    button->setGeometry(220, 150, 160, 40);
    button->show();
    // The position in this array is also the number given to SetToolTipDirection, so the order
    // must match the directions of the tool tip. For example, side 2 sets direction 2 and saves
    // the picture as text-above.
    const char* sides[] = {"left", "right", "above", "below"};
    for (int side = 0; side < 4; ++side) {
        button->SetToolTip("Shows the battery level of the headset", -1, true);
        button->SetToolTipDirection(side);
        // Sent directly and handled before sendEvent returns. The tip is fetched after this, since
        // Shoot uses the pop-up pointer without a null check.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        gallery.Shoot(QString("text-%1").arg(sides[side]), stage, {button->ToolTip()});
        // Ends the hovering, so the next round starts from a button that is not hovered.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
    }
    // Passes 180 where the loop passed -1; the long text then has to break into lines.
    button->SetToolTip("A longer hint wraps at the width its owner allows, here 180 pixels.", 180, true);
    button->SetToolTipDirection(HXToolTip::Below);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    gallery.Shoot("text-wrapped", stage, {button->ToolTip()});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);

    // Used on its own, without a button that owns it: the page places it with ShowAt and hides it
    // again. As a local it is destroyed before the stage, its parent.
    HXToolTip picture(stage);
    picture.SetPixmap(LoadIconPixmapScaled(kUpdateIcon, 3.0f), 48, 48);
    picture.ShowAt(button, HXToolTip::Above);
    gallery.Shoot("picture-above", stage, {&picture});
    picture.hide();
}

HX_GALLERY_PAGE(buttons)
{
    // Holds the switch pictures that SwitchPicture writes. Declared at the top so that the files
    // exist for the shots, and removed when the page returns.
    QTemporaryDir dir;
    QWidget* stage = gallery.Stage(QSize(720, 420));
    auto* grid = new QGridLayout(stage);
    grid->setContentsMargins(32, 32, 32, 32);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(20);

    auto* plain = new HXButton("Apply");
    plain->setMinimumSize(120, 40);
    auto* outlined = new HXButton("Cancel");
    // The object name selects the style sheet rule, so two buttons of the same class can look
    // different.
    outlined->setObjectName("ButtonStyle1");
    outlined->setMinimumSize(120, 40);
    auto* disabled = new HXButton("Disabled");
    disabled->setMinimumSize(120, 40);
    disabled->setEnabled(false);
    grid->addWidget(plain, 0, 0);
    grid->addWidget(outlined, 0, 1);
    grid->addWidget(disabled, 0, 2);

    auto* iconButton = new HXIconButton(nullptr, 8);
    iconButton->setObjectName("ButtonStyle1");
    iconButton->SetIcon(":/Images/Images/Dongle6150/Buttons/Close/close.svg");
    iconButton->SetText("Close");
    iconButton->setFixedHeight(48);
    // The two notify buttons use different constructors, told apart by argument order: parent
    // first here, a leading flag for the one below.
    auto* notify = new HXNotifyButton(nullptr, false);
    notify->SetText("Firmware");
    notify->SetShowNotifyDot(true);
    notify->setFixedHeight(40);
    auto* beside = new HXNotifyButton(true, nullptr);
    beside->SetText("Messages");
    beside->SetShowNotifyDot(true);
    beside->setFixedHeight(40);
    grid->addWidget(iconButton, 1, 0);
    grid->addWidget(notify, 1, 1);
    grid->addWidget(beside, 1, 2);

    auto* tab = new HXTextNotifyButton;
    tab->SetText("Recordings");
    tab->SetShowNotifyDot(true);
    tab->setMinimumSize(120, 40);
    auto* loading = new HXLoadingButton;
    loading->SetText("Exporting");
    loading->setFixedSize(160, 40);
    loading->SetLoadingVisible(true);
    loading->setEnabled(false);
    auto* menuButton = new HXMenuBtn;
    menuButton->SetText("Microphone");
    menuButton->setFixedSize(160, 40);
    menuButton->MenuButton()->setFixedSize(24, 24);
    menuButton->MenuButton()->setStyleSheet("#HXMenuButton { background: #0E6FCC; border-radius: 4px; "
                                            "padding: 0px; }");
    // A local menu, which the menu button is given by address. It has to stay alive until the
    // press at the end of the page has been handled.
    QMenu menu;
    menu.addAction("Built-in microphone");
    menu.addAction("Headset microphone");
    menuButton->SetMenu(&menu);
    menuButton->SetMenuPos(QPoint(0, 28));
    grid->addWidget(tab, 2, 0);
    grid->addWidget(loading, 2, 1);
    grid->addWidget(menuButton, 2, 2);

    auto* deviceSwitch = new frameBtn;
    auto* collapsed = new frameBtn;
    collapsed->TextLabel()->setText(QString());
    // Called after the text has been emptied, so that the width is worked out for the collapsed
    // form.
    collapsed->adjustToText();
    auto* switchRow = new QHBoxLayout;
    // The picture for the on state comes first in the constructor. Both switches get the same
    // pair, so they differ only in SetChecked.
    auto* switchOff = new ImageSwitch(SwitchPicture(dir, true), SwitchPicture(dir, false));
    auto* switchOn = new ImageSwitch(SwitchPicture(dir, true), SwitchPicture(dir, false));
    switchOn->SetChecked(true);
    switchRow->addWidget(switchOff);
    switchRow->addWidget(switchOn);
    switchRow->addStretch();
    grid->addWidget(deviceSwitch, 3, 0);
    grid->addWidget(collapsed, 3, 1);
    grid->addLayout(switchRow, 3, 2);
    Gallery::Settle(200);
    gallery.Shoot("states", stage);

    // setDown gives the pressed look without a mouse event and without emitting a click. It is
    // undone after the shot so that the menu picture shows the buttons at rest.
    plain->setDown(true);
    outlined->setDown(true);
    gallery.Shoot("pressed", stage);
    plain->setDown(false);
    outlined->setDown(false);

    // Set up before the press, because a press that runs the menu's event loop does not return
    // until the menu closes; this callback shoots the menu and closes it. With the menu as context
    // object, the timer is dropped if the menu is destroyed first, so the captured references
    // cannot be used after the page has ended.
    QTimer::singleShot(300, &menu, [&] {
        gallery.Shoot("menu-open", stage, {&menu});
        menu.close();
    });
    QTest::mousePress(menuButton->MenuButton(), Qt::LeftButton);
}

// Puts the moving indicators side by side and takes one picture while they run. The frame caught
// depends on timing, so the picture is for viewing and not for an exact comparison.
HX_GALLERY_PAGE(indicators)
{
    QWidget* stage = gallery.Stage(QSize(720, 260));
    auto* row = new QHBoxLayout(stage);
    row->setContentsMargins(32, 32, 32, 32);
    row->setSpacing(32);
    auto* animation = new HXAnimationControl;
    animation->setFixedSize(50, 50);
    animation->SetAnimation(":/Images/Images/Dongle6150/animations/loading_max.webp");
    row->addWidget(animation);
    auto* loading = new HXLoadingControl(nullptr, "Loading", QSize(100, 100), QSize(50, 50));
    loading->setFixedWidth(120);
    row->addWidget(loading);
    // Built from a size alone, in contrast to the one before, which also gets a text.
    auto* black = new HXLoadingControl(120, 120);
    row->addWidget(black);
    // Covers the empty start and two partly filled states at the same small size.
    for (int percent : {0, 25, 60}) {
        auto* progress = new HXCircleProgress;
        progress->setFixedSize(17, 17);
        progress->SetPercentage(percent);
        row->addWidget(progress);
    }
    // The spinner is placed on a host of fixed size, and it is the host that goes into the row, so
    // the row has a stable space to lay out.
    auto* spinnerHost = new QWidget;
    spinnerHost->setFixedSize(60, 60);
    auto* spinner = new WaitingSpinner(spinnerHost, true, false);
    spinner->setColor(Qt::white);
    spinner->start();
    row->addWidget(spinnerHost);
    auto* legacyHost = new QWidget;
    legacyHost->setFixedSize(60, 60);
    auto* legacy = new WaitingSpinner(legacyHost, true, false);
    // This spinner sets its shape and timing explicitly, while the one before changes nothing but
    // the colour. An inner radius of 10 and a line length of 10 reach 20 from the centre, so it is
    // 40 across and fits the host of 60.
    legacy->setNumberOfLines(12);
    legacy->setRevolutionsPerSecond(1);
    legacy->setRoundness(70.0);
    legacy->setMinimumTrailOpacity(15.0);
    legacy->setTrailFadePercentage(70.0);
    legacy->setLineLength(10);
    legacy->setLineWidth(5);
    legacy->setInnerRadius(10);
    legacy->setColor(QColor(81, 4, 71));
    legacy->start();
    row->addWidget(legacyHost);
    row->addStretch();
    // Longer than the default of 50 ms, so the animations have moved on from their first frame.
    Gallery::Settle(300);
    gallery.Shoot("running", stage);
}

HX_GALLERY_PAGE(toasts)
{
    HXMaskMainWindow* window = MainWindow(gallery);
    // A minute is far longer than the shot needs, so the toast cannot run out before it is found
    // and grabbed.
    HXToastControl::ShowToast(window, "Copied.", 60000);
    Gallery::Settle();
    // The toast is looked up as a visible window, which is why the events have to be processed
    // first.
    QWidget* toast = VisibleTopLevel("HXToastControl");
    QVERIFY(toast);
    gallery.Shoot("short", window, {toast});
    // Deleted at once because its minute is not over: the next lookup could otherwise return this
    // toast instead of the new one.
    delete toast;

    HXToastControl::ShowToast(window, "This device has no settings page of its own; use the buttons on "
                                      "the device.", 60000);
    Gallery::Settle();
    toast = VisibleTopLevel("HXToastControl");
    gallery.Shoot("wrapped", window, {toast});
    delete toast;

    // MainWindow puts a single HXButton, Apply, into the content, so the first match is the wanted
    // anchor. Adding another button there could change which one is found.
    auto* anchor = window->centralWidget()->findChild<HXButton*>();
    HXToastControl::ShowToastAt(anchor, "Settings applied", 1, 60000);
    Gallery::Settle();
    toast = VisibleTopLevel("HXToastControl");
    gallery.Shoot("beside-anchor", window, {toast});
    delete toast;
}
