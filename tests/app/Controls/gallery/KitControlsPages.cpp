// Gallery pages of the kit's controls: list panel, tabs, cards and labels, combo boxes, line
// edits, setting rows, toggles and the small controls.

#include "Gallery.h"
#include "GalleryCaption.h"

#include "Controls/CheckBoxSettingItem.h"
#include "Controls/ComboBoxSettingItem.h"
#include "Controls/FlatRadioButton.h"
#include "Controls/HXButton.h"
#include "Controls/HXButtonTabControl.h"
#include "Controls/HXCardControl.h"
#include "Controls/HXCopyLabel.h"
#include "Controls/HXDirectoryControl.h"
#include "Controls/HXErrorLabel.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXIconComboBox.h"
#include "Controls/HXIconStyle.h"
#include "Controls/HXComboBox.h"
#include "Controls/HXLineEditEx.h"
#include "Controls/HXListPanel.h"
#include "Controls/HXLoginLineEdit.h"
#include "Controls/HXTextEditA.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXTextTabControl.h"
#include "Controls/HXTitleMenu.h"
#include "Controls/HXToggleButton.h"
#include "Controls/HXToolButton.h"
#include "Controls/HXToolTip.h"
#include "Controls/IconLabel.h"
#include "Controls/RollStackWidget.h"
#include "Controls/ShowSettingItem.h"
#include "Controls/ToggleButtonGroupSettingItem.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Both paths start with ":/", so they name Qt resources built into the program. QIcon reports no
// error for a path it cannot find, so a renamed resource shows up merely as an empty spot in the
// shots.
const char* const kIcon = ":/Images/Images/Common/Icons/CardControlTitleIcon.svg";
const char* const kWhiteIcon = ":/Images/Images/Dongle6150/icons/micopen.svg";

// The network page's step widget, under its class name so that its sheet's rules apply.
class NetSelectWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Builds one meeting row from a zero-based index: index 6 gives the title "Meeting 7" and the time
// "00:16:12". The minutes keep two digits up to index 89. The row is returned without a parent, so
// the caller must hand it on.
QWidget* ListRow(int index)
{
    auto* row = new QWidget;
    row->setObjectName("GalleryRow");
    row->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and the bottom border on the row itself. Declarations
    // without a selector would also reach the two labels inside it.
    row->setStyleSheet("#GalleryRow { background: #2A2A2A; border-bottom: 1px solid #3A3A3A; }");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    auto* title = new QLabel(QString("Meeting %1").arg(index + 1));
    title->setObjectName("Content1");
    auto* time = new QLabel(QString("00:%1:12").arg(10 + index));
    time->setObjectName("Content1Grey");
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(time);
    row->setFixedHeight(48);
    return row;
}

// The label wraps to the width the page is given, and the stretch below it takes the spare height
// so that the text stays at the top. The page is returned without a parent, for a tab control to
// take in.
QWidget* TabPage(const QString& text)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* label = new QLabel(text);
    label->setObjectName("Content0");
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return page;
}

// Ends a page change at once instead of waiting for it. Setting an animation's time to its full
// duration applies the end value and stops it, which also works on an animation that was paused
// halfway.
void FinishSlides(RollStackWidget* stack)
{
    stack->OutgoingAnimation()->setCurrentTime(stack->OutgoingAnimation()->duration());
    stack->IncomingAnimation()->setCurrentTime(stack->IncomingAnimation()->duration());
}

} // namespace

HX_GALLERY_PAGE(listpanel)
{
    QWidget* stage = gallery.Stage(QSize(440, 320));
    auto* panel = new HXListPanel(stage);
    panel->setGeometry(20, 20, 400, 280);
    panel->SetItemSpacing(8);
    // Twelve rows of 48 px need at least 576 px in a panel 280 px high, so the list has to scroll.
    for (int i = 0; i < 12; ++i)
        panel->AddItem(ListRow(i));
    panel->show();
    gallery.Shoot("top", stage);
    // Counting from zero, item 6 is the row titled "Meeting 7". Six rows from there to the end
    // take at least 288 px, more than the panel's 280, so the row can really reach the top edge.
    panel->ScrollToItem(panel->Items()[6], false);
    gallery.Shoot("row-7-at-top", stage);
    // The same panel is emptied and refilled, so the last shot shows content much shorter than the
    // panel. The row pointers read from Items() before this must not be used afterwards.
    panel->Clear(true);
    panel->AddItem(ListRow(0));
    gallery.Shoot("one-row", stage);
}

// Shows both tab controls on one stage in three moments: at rest, halfway through a page change,
// and after it. They share the TabPage helper and are driven alike, through their buttons and
// their stack's animations.
HX_GALLERY_PAGE(tabs)
{
    QWidget* stage = gallery.Stage(QSize(600, 320));
    auto* tabs = new HXTextTabControl(stage);
    tabs->SetTabContentsMargins(16, 0, 16, 0);
    tabs->SetTabSpacing(24);
    tabs->AddTab("All", TabPage("Every message of the account."));
    tabs->AddTab("Devices", TabPage("Firmware and device notices."));
    tabs->AddTab("Offers", TabPage("News of the store."));
    // Tab indexes count from zero, so the dot belongs to "Devices". That tab is not clicked below.
    tabs->SetTabNotifyDot(1, true);
    tabs->setGeometry(0, 16, 600, 140);
    tabs->show();

    auto* buttons = new HXButtonTabControl(stage);
    buttons->SetButtonContentsMargins(16, 0, 16, 0);
    buttons->SetSpacing(8);
    for (const char* name : {"Sound", "Controls", "Device"}) {
        auto* button = new HXButton(stage);
        button->setObjectName("GalleryTabButton");
        button->setIcon(QIcon(kWhiteIcon));
        button->setIconSize(QSize(20, 20));
        button->setFixedSize(56, 40);
        buttons->AddTab(button, TabPage(QString("%1 settings of the headset.").arg(name)));
    }
    // The rules match by object name, so the name given to each button in the loop must stay the
    // same as the one here. The :checked rule is what marks the current tab in the shots.
    buttons->setStyleSheet("#GalleryTabButton { background: #333333; } #GalleryTabButton:checked { "
                           "background: #128FFF; } #TabButtonBackground { border-bottom: 1px solid #333333; }");
    buttons->setGeometry(0, 170, 600, 140);
    buttons->show();
    gallery.Shoot("first", stage);

    // The clicks must come before the animations are touched: pausing a stopped animation has no
    // effect in Qt, so the slide has to be running first. Index 2 is "Offers" and index 1 is
    // "Controls".
    tabs->Buttons()[2]->click();
    buttons->Buttons()[1]->click();
    // Pausing before setting the time keeps the clock from moving the incoming page on before the
    // shot; the paused animation then stays at 120 ms.
    tabs->Stack()->IncomingAnimation()->pause();
    tabs->Stack()->IncomingAnimation()->setCurrentTime(120);
    buttons->Stack()->IncomingAnimation()->pause();
    buttons->Stack()->IncomingAnimation()->setCurrentTime(120);
    gallery.Shoot("sliding", stage);
    // Both slides are brought to their end before the last shot, since the incoming animations are
    // still paused at 120 ms and would not finish by themselves.
    FinishSlides(tabs->Stack());
    FinishSlides(buttons->Stack());
    gallery.Shoot("third-and-second", stage);
}

// Stacks the widgets in one vertical layout on the stage. They are created without a parent;
// adding them to the stage's layout makes them its children, so nothing here deletes them.
HX_GALLERY_PAGE(cards)
{
    QWidget* stage = gallery.Stage(QSize(520, 480));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    auto* card = new HXCardControl;
    card->SetTitle("Picture");
    card->SetIssueButtonVisible(true);
    card->SetIssueToolTip("Settings of the camera picture.", 200, true);
    auto* reset = new HXButton("Reset");
    reset->setObjectName("ButtonStyle1");
    reset->setFixedSize(72, 28);
    card->AddTitleWidget(reset);
    auto* hdr = new CheckBoxSettingItem;
    hdr->SetTitle("HDR");
    hdr->SetChecked(true);
    card->AddWidget(hdr);
    auto* mirror = new CheckBoxSettingItem;
    mirror->SetTitle("Mirror");
    mirror->SetDetail("Shows the picture as in a mirror.");
    // This is the last row of the card, so its separating line is turned off; the HDR row above
    // keeps its own.
    mirror->SetLineVisible(false);
    card->AddWidget(mirror);
    layout->addWidget(card);

    auto* icon = new IconLabel(Qt::AlignLeft, 8);
    icon->SetIcon(kIcon);
    icon->SetText("An icon beside its text");
    icon->SetObjectName("Content1");
    layout->addWidget(icon);
    auto* centred = new IconLabel(Qt::AlignHCenter, 8);
    centred->SetIcon(kIcon);
    centred->SetText("Centred");
    centred->SetObjectName("Content1");
    layout->addWidget(centred);
    auto* error = new HXErrorLabel;
    error->SetText("The serial number has 16 letters and digits.");
    layout->addWidget(error);
    auto* copy = new HXCopyLabel;
    copy->SetText("SN  A1B2C3D4E5F6G7H8");
    copy->SetLabelObjectName("Content1");
    copy->SetCopySuccessText("Copy Successful");
    // With the alignment, the label keeps its own width. Without it, the vertical layout would
    // stretch the label across the stage.
    layout->addWidget(copy, 0, Qt::AlignLeft);
    layout->addStretch();
    gallery.Shoot("default", stage);

    // Moves the pointer over the button and then sends an Enter event as well, so the button's
    // hover handling runs even where the platform delivers no real one. sendEvent returns after
    // the event is handled, so the event can live on the stack.
    QTest::mouseMove(card->IssueButton());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(card->IssueButton(), &enter);
    // The tip is passed along with the stage because it is a widget of its own. It is fetched
    // here, after the Enter event.
    gallery.Shoot("issue-tip", stage, {card->IssueButton()->ToolTip()});
    // Undoes the Enter event once the shot is taken, so that the button does not stay in its
    // hovered state.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card->IssueButton(), &leave);
}

// Shows two closed boxes, then the first one open. The closed shot has to come first, because the
// popup would otherwise lie over the stage.
HX_GALLERY_PAGE(comboboxes)
{
    QWidget* stage = gallery.Stage(QSize(420, 260));
    auto* box = new HXIconComboBox(stage);
    box->setGeometry(20, 20, 220, 40);
    for (const char* text : {"Auto", "50 Hz", "60 Hz", "Off"})
        box->addItem(text);
    // Index 2 is "60 Hz", so the open list shows a current entry in the middle and not at the top.
    box->setCurrentIndex(2);
    box->show();
    auto* plain = new HXComboBox(stage);
    plain->addItems({"English", "Deutsch", "日本語"});
    plain->setGeometry(20, 80, 220, 40);
    plain->show();
    gallery.Shoot("closed", stage);
    // A combo box opens its list in a separate window, which a picture of the stage alone would
    // lack; hence the list's window is named in the shot. The wait lets the popup appear before
    // that.
    box->ComboBox()->showPopup();
    Gallery::Settle(200);
    gallery.Shoot("open", stage, {box->List()->window()});
    box->ComboBox()->hidePopup();
}

// Puts the fields in their states directly, takes a shot, then changes two of them for a second
// one. The password and mail pointers are kept for that second step.
HX_GALLERY_PAGE(lineedits)
{
    QWidget* stage = gallery.Stage(QSize(520, 520));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(Caption("Sign-in fields: empty, e-mail, password, wrong", stage));
    auto* empty = new HXLoginLineEdit;
    empty->setPlaceholderText("E-mail");
    layout->addWidget(empty);
    auto* mail = new HXLoginLineEdit;
    mail->setText("ada@example.com");
    layout->addWidget(mail);
    auto* password = new HXLoginLineEdit(nullptr, true);
    password->setText("secret words");
    layout->addWidget(password);
    auto* wrong = new HXLoginLineEdit;
    wrong->setText("ada@example");
    // The error state is set by hand here. The text merely gives a fitting example, an address
    // without a top-level domain.
    wrong->SetExistError(true);
    layout->addWidget(wrong);

    layout->addWidget(Caption("Serial number and a name that grows", stage));
    // The sample has exactly 16 letters and digits, so it fits both limits set before it and fills
    // the field to its maximum.
    auto* serial = new HXLineEditEx;
    serial->SetAlphanumericOnly(true);
    serial->SetMaxCharCount(16);
    serial->setText("A1B2C3D4E5F6G7H8");
    serial->setStyleSheet("QLineEdit { background: #1B1B1B; color: white; border: none; padding: 6px; }");
    layout->addWidget(serial);
    auto* name = new HXLineEditEx(nullptr, true);
    name->setFixedHeight(32);
    name->setText("Weekly meeting");
    name->setStyleSheet("QLineEdit { background: #1B1B1B; color: white; border: none; padding: 0px 2px; }");
    // The left alignment leaves the width to the field itself; without it the layout would give it
    // the whole row, and its growth with the text could not be seen.
    layout->addWidget(name, 0, Qt::AlignLeft);

    auto* folder = new HXDirectoryControl;
    layout->addWidget(folder);
    // Nothing here creates this folder, and the shot relies on its absence. If it did exist under
    // the temporary directory, both directory rows would show a usable folder.
    auto* blocked = new HXDirectoryControl;
    blocked->SetDirectory(QDir::tempPath() + "/no such folder");
    layout->addWidget(blocked);
    layout->addStretch();
    gallery.Shoot("default", stage);
    // The click goes through the button's own signal, as a user's would, and follows the default
    // shot so that the same field appears first hidden and then revealed.
    password->EyeButton()->click();
    mail->setFocus();
    gallery.Shoot("revealed-and-focused", stage);
}

HX_GALLERY_PAGE(settingrows)
{
    QWidget* stage = gallery.Stage(QSize(520, 640));
    auto* layout = new QVBoxLayout(stage);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    auto* card = new HXCardControl;
    card->SetTitle("Sound");
    auto* anc = new CheckBoxSettingItem;
    anc->SetTitle("Noise cancelling");
    anc->SetIcon(":/icon/checkLabel@3x.png", 8);
    anc->SetIssueButtonVisible(true);
    anc->SetChecked(true);
    card->AddWidget(anc);
    auto* sidetone = new CheckBoxSettingItem;
    sidetone->SetTitle("Sidetone");
    sidetone->SetDetail("You hear your own voice in the headset while you speak.");
    sidetone->SetLineVisible(false);
    card->AddWidget(sidetone);
    layout->addWidget(card);

    auto* combo = new ComboBoxSettingItem;
    combo->SetTitle("Power off after");
    combo->SetDetail("When no sound plays and nothing is connected.");
    for (const char* text : {"Never", "15 minutes", "1 hour"})
        combo->AddItem(text);
    layout->addWidget(combo);

    auto* show = new ShowSettingItem;
    show->SetTitle("MAC address");
    show->SetValue("00:1A:2B:3C:4D:5E");
    show->CopyButton()->show();
    show->CopyButton()->setStyleSheet("QPushButton { background: transparent; "
                                      "image: url(:/Images/Images/Common/ButtonIcons/Copy.svg); }");
    layout->addWidget(show);

    auto* group = new ToggleButtonGroupSettingItem;
    group->SetTitle("Frame rate");
    group->SetIssueButtonVisible(true);
    for (const char* text : {"30 fps", "60 fps", "Auto"})
        group->AddButton(text);
    // The buttons must be added before one can be checked by index. Index 1 is "60 fps", the
    // choice that the detail text below speaks of.
    group->SetChecked(1, true);
    group->SetDetail("60 fps needs a USB 3 port.");
    // A type selector matches the class name, so the background and the rounded corners stay on
    // the row and do not spread to the labels and buttons inside it.
    group->setStyleSheet("ToggleButtonGroupSettingItem { background: #333333; border-radius: 8px; }");
    layout->addWidget(group);
    layout->addStretch();
    gallery.Shoot("default", stage);
}

HX_GALLERY_PAGE(toggles)
{
    QWidget* stage = gallery.Stage(QSize(480, 220));
    auto* toggle = new HXToggleButton(stage);
    toggle->SetText(0, "List");
    toggle->SetText(1, "Grid");
    // Side 0 gets an icon and side 1 does not, while side 1 is the checked one. One shot thus
    // covers text with and without an icon.
    toggle->SetIcon(0, kIcon);
    toggle->SetChecked(1, true);
    toggle->setGeometry(20, 20, 220, 32);
    toggle->show();

    QStringList modes{"Meeting", "Memo", "Interview"};
    for (int i = 0; i < modes.size(); ++i) {
        auto* mode = new HXToolButton(stage);
        mode->SetText(modes[i]);
        mode->InnerButton()->setObjectName("GalleryModeButton");
        mode->InnerButton()->setFixedSize(64, 64);
        mode->InnerButton()->setIcon(QIcon(kWhiteIcon));
        mode->InnerButton()->setIconSize(QSize(32, 32));
        mode->Caption()->setObjectName("Content1");
        // The buttons stand at x = 20, 120 and 220. Each is 90 px wide, which leaves a gap of 10
        // px.
        mode->setGeometry(20 + i * 100, 80, 90, 100);
        mode->SetChecked(i == 0);
        mode->show();
    }
    // Appends to the stage's sheet, since setStyleSheet replaces the whole text and would drop the
    // rules already there. Setting it after the loop also makes Qt apply the rules to the object
    // names given above.
    stage->setStyleSheet(stage->styleSheet() +
                         "#GalleryModeButton { background: #333333; border-radius: 8px; } "
                         "#GalleryModeButton:checked { background: #128FFF; }");
    gallery.Shoot("default", stage);
}

HX_GALLERY_PAGE(smallcontrols)
{
    QWidget* stage = gallery.Stage(QSize(560, 520));
    auto* notes = new QWidget(stage);
    notes->setObjectName("GalleryNotes");
    notes->setAttribute(Qt::WA_StyledBackground);
    notes->setStyleSheet("#GalleryNotes { background: #555555; border-radius: 8px; }");
    notes->setGeometry(20, 20, 260, 240);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(12, 12, 12, 12);
    auto* text = new HXTextEditA;
    text->SetExpandButtonText("For more information");
    QStringList lines;
    // Fourteen lines give the text enough length to show a difference between the collapsed and
    // the expanded shot.
    for (int i = 1; i <= 14; ++i)
        lines << QString("%1. Better echo cancelling in small rooms").arg(i);
    text->m_textEdit->setText(lines.join('\n'));
    notesLayout->addWidget(text);
    notesLayout->addStretch();
    notes->show();

    auto* choice = new NetSelectWidget(stage);
    choice->setGeometry(300, 20, 240, 200);
    auto* choiceLayout = new QVBoxLayout(choice);
    auto* publicChoice = new FlatRadioButton;
    publicChoice->SetText("Public");
    publicChoice->setChecked(true);
    publicChoice->setFixedHeight(80);
    // The long text shows how a choice of the same fixed height copes with more than one short
    // word. Two choices of 80 px fit into the 200 px of their parent.
    auto* privateChoice = new FlatRadioButton;
    privateChoice->SetText("Private deployment on the company's own servers");
    privateChoice->setFixedHeight(80);
    choiceLayout->addWidget(publicChoice);
    choiceLayout->addWidget(privateChoice);
    choice->show();
    gallery.Shoot("collapsed", stage);

    text->ExpandButton()->click();
    gallery.Shoot("expanded", stage);

    // The menu lives on the stack and is destroyed when the page ends, before its parent stage has
    // to care for it. The action group is a child of the menu and goes with it.
    HXTitleMenu menu(stage);
    menu.setStyleSheet(stage->styleSheet());
    menu.SetTitle("Select Microphone");
    // A QActionGroup is exclusive by default, so checking one action clears the others.
    auto* group = new QActionGroup(&menu);
    for (const char* name : {"Camera microphone", "Headset", "Speakerphone"}) {
        QAction* action = menu.addAction(name);
        action->setCheckable(true);
        group->addAction(action);
    }
    menu.actions()[1]->setChecked(true);
    // popup() returns at once, unlike exec(), so the shot can follow while the menu is open. It
    // expects screen coordinates, hence the mapping from the stage.
    menu.popup(stage->mapToGlobal(QPoint(300, 260)));
    Gallery::Settle(100);
    gallery.Shoot("title-menu", stage, {&menu});
    menu.close();

    // A menu whose item icons are 22 px (HXIconStyle) beside the same menu in the default style.
    QMenu large(stage);
    HXIconStyle iconStyle(22);
    large.setStyle(&iconStyle);
    QMenu plain(stage);
    // Both menus get the same sheet, icons and texts, so a difference between them in the shot
    // comes from the style alone.
    for (QMenu* each : {&large, &plain}) {
        each->setStyleSheet("QMenu { background: #444444; color: white; padding: 4px; } "
                            "QMenu::item { padding: 6px 16px 6px 8px; } QMenu::item:selected { background: #555555; }");
        each->addAction(QIcon(kWhiteIcon), "Microphone");
        each->addAction(QIcon(kIcon), "Settings");
    }
    // The two menus open at the same height and 200 px apart, and both are passed to the shot
    // because each is a window of its own.
    large.popup(stage->mapToGlobal(QPoint(20, 300)));
    plain.popup(stage->mapToGlobal(QPoint(220, 300)));
    Gallery::Settle(100);
    gallery.Shoot("icon-style-menu", stage, {&large, &plain});
    large.close();
    plain.close();
}

#include "KitControlsPages.moc"
