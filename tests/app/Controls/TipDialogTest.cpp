// The frameless dialog base and the question tips: dragging, the dimming mask on show, hide and
// close, button visibility and widths, the order of signal and close, the rating invitation.

#include "Controls/HXInviteReviewWid.h"
#include "Controls/HXTipPicWid.h"
#include "Controls/HXTipTitleConteWidget.h"
#include "Controls/HXTipWidget.h"
#include "Controls/MaskWin.h"
#include "Controls/framelessWid.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A white window that a tip dims.
struct Window {
    // The wait for exposure keeps a test from sampling a pixel before the window is on screen.
    Window()
    {
        window.setStyleSheet("background: #FFFFFF;");
        window.setGeometry(100, 100, 800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Samples one pixel, the centre of the 800 by 600 window, so a colour other than pure white
    // there counts as dimmed. A child widget placed over the centre would upset the result.
    bool Dimmed()
    {
        return kittest::PixelAt(&window, QPoint(400, 300)) != QColor(Qt::white);
    }
    QWidget window;
};

// Searches the dialog's children by object name. Callers use the result without a null check, so
// the warning is what tells a renamed button from other trouble in the log.
QPushButton* Button(QWidget* dialog, const char* name)
{
    auto* button = dialog->findChild<QPushButton*>(name);
    if (!button)
        qWarning() << "no button" << name;
    return button;
}

// The tips come from two families, framelessWid and TipDialog, which each have their own
// maskWin(). The second cast is not checked, so the argument has to belong to one of the two.
MaskWin* MaskOf(QWidget* tip)
{
    if (auto* frameless = qobject_cast<framelessWid*>(tip))
        return frameless->maskWin();
    return qobject_cast<TipDialog*>(tip)->maskWin();
}

// The question tips with the owner's usual set-up: texts, attached to the window, mask flag.
std::unique_ptr<QDialog> MakeTip(const QString& kind, QWidget* window, bool maskFlag)
{
    if (kind == "HXTipWidget") {
        auto tip = std::make_unique<HXTipWidget>();
        tip->setContent("Switch to the other camera?", "Not Now", "Yes");
        tip->setMaskParent(window, maskFlag);
        return tip;
    }
    if (kind == "HXTipTitleConteWidget") {
        auto tip = std::make_unique<HXTipTitleConteWidget>();
        tip->setContent("Sign out", "Your recordings stay on this computer.", "Cancel", "Sign out");
        tip->setMaskParent(window, maskFlag);
        return tip;
    }
    // The framelessWid family takes the window and the flag in two separate calls, where the tips
    // above take both through setMaskParent(). A kind that matches no name ends up as a plain
    // framelessWid, so a misspelt kind in a data table tests the base and raises no error.
    std::unique_ptr<framelessWid> tip;
    if (kind == "HXTipPicWid")
        tip = std::make_unique<HXTipPicWid>();
    else if (kind == "HXInviteReviewWid")
        tip = std::make_unique<HXInviteReviewWid>();
    else
        tip = std::make_unique<framelessWid>();
    tip->maskWin()->attachTo(window);
    tip->setMaskEnabled(maskFlag);
    return tip;
}

// Returns the "Hc" property of the stars from first to fifth. A property that was never set reads
// as an empty string, which the rating table uses for an unlit star.
QStringList StarLooks(HXInviteReviewWid& dialog)
{
    QStringList looks;
    for (const char* name : {"btn_o", "btn_t", "btn_thr", "btn_f", "btn_fiv"})
        looks << Button(&dialog, name)->property("Hc").toString();
    return looks;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test of its own: it
// fills the table for the slot with the same name, which then runs once per row with newly made
// dialogs.
class TipDialogTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    // The frameless base.
    void aFramelessDialogFollowsTheLeftButtonOnly_data();
    void aFramelessDialogFollowsTheLeftButtonOnly();
    void theMaskDimsTheWindowWhileTheTipShows_data();
    void theMaskDimsTheWindowWhileTheTipShows();
    void aMaskNeverAttachedNeverShowsAndGoesWithTheTip_data();
    void aMaskNeverAttachedNeverShowsAndGoesWithTheTip();
    void anAttachedMaskStaysWithItsWindow();
    void escapeEndsAModalTipAndLiftsTheMask();

    // HXTipWidget and HXTipTitleConteWidget.
    void buttonsFollowTheirTexts_data();
    void buttonsFollowTheirTexts();
    void signalsComeAfterOrBeforeTheClose_data();
    void signalsComeAfterOrBeforeTheClose();
    void aLongTextGrowsTheTipOnlyInHeight();
    void aTipShownUnfilledHasItsPanel();
    void whatIsSetBeforeTheFirstShowAppliesInOrder();
    void dialogModeAndMaskParentSetTheWindowFlags();

    // HXTipPicWid.
    void picTipButtonsAreSizedByTheirTexts_data();
    void picTipButtonsAreSizedByTheirTexts();
    void picTipButtonsEmitThenClose_data();
    void picTipButtonsEmitThenClose();
    void aPicTipDrawsItsPictureOnlyOnceShown();

    // HXInviteReviewWid.
    void theRatingFollowsTheChoice_data();
    void theRatingFollowsTheChoice();
    void theRatingIsSubmittedAfterTheDialogClosed();
    void resetScoreLightsAllStarsAgain();
    void ratingButtonsAreSizedByTheirOwnTexts();
};

// Qt Test calls this after each test function and after each data row, failed ones included, so
// the flush stands between any two rows.
void TipDialogTest::cleanup()
{
    kittest::FlushDeletes();
}

// The column "moved" is the expected total shift of the dialog, not the shift per step. Buttons
// travel as int and are cast back in the test.
void TipDialogTest::aFramelessDialogFollowsTheLeftButtonOnly_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("held");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left button held") << int(Qt::LeftButton) << int(Qt::LeftButton) << QPoint(40, 25);
    QTest::newRow("no button held") << int(Qt::LeftButton) << int(Qt::NoButton) << QPoint(0, 0);
    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::RightButton) << QPoint(0, 0);
}

void TipDialogTest::aFramelessDialogFollowsTheLeftButtonOnly()
{
    QFETCH(int, button);
    QFETCH(int, held);
    QFETCH(QPoint, moved);
    framelessWid dialog;
    dialog.setGeometry(300, 200, 400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    // Read after the exposure wait, because a window system may still place the window while it is
    // being mapped.
    const QPoint start = dialog.pos();
    const QPoint grab = dialog.mapToGlobal(QPoint(50, 60));
    kittest::Press(&dialog, grab, Qt::MouseButton(button));
    // Two steps: the grabbed point stays under the pointer all the way.
    kittest::MoveHeld(&dialog, grab + QPoint(15, 5), Qt::MouseButtons(held));
    // Both offsets count from the grab point, not from the previous step. A dialog that added up
    // the offsets would end at (55, 30) instead of (40, 25).
    kittest::MoveHeld(&dialog, grab + QPoint(40, 25), Qt::MouseButtons(held));
    QCOMPARE(dialog.pos(), start + moved);
    // With the dialog at (300, 200) the grab point is (350, 260) on screen. After the drag the
    // dialog is at (340, 225) and the pointer at (390, 285), which is (50, 60) inside the dialog
    // again.
    if (held != Qt::NoButton && button == Qt::LeftButton)
        QCOMPARE(dialog.mapFromGlobal(grab + QPoint(40, 25)), QPoint(50, 60));
}

void TipDialogTest::theMaskDimsTheWindowWhileTheTipShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("maskFlag");
    QTest::addColumn<QString>("ending");
    // Crosses four kinds with two endings and two flag values, which gives 16 rows. The kind and
    // the ending are stored as QString although they are written as C strings, so QFETCH can read
    // them as QString.
    for (const char* kind : {"HXTipWidget", "HXTipTitleConteWidget", "framelessWid", "HXTipPicWid"}) {
        for (const char* ending : {"hide", "close"}) {
            QTest::newRow(qPrintable(QString("%1, flag set, %2").arg(kind, ending))) << kind << true << ending;
            QTest::newRow(qPrintable(QString("%1, flag clear, %2").arg(kind, ending))) << kind << false << ending;
        }
    }
}

void TipDialogTest::theMaskDimsTheWindowWhileTheTipShows()
{
    QFETCH(QString, kind);
    QFETCH(bool, maskFlag);
    QFETCH(QString, ending);
    Window window;
    // Declared after the window, so the tip is destroyed first and never outlives the window it is
    // attached to.
    std::unique_ptr<QDialog> tip = MakeTip(kind, &window.window, maskFlag);
    MaskWin* mask = MaskOf(tip.get());
    // Attaching makes the mask a child of the window, whatever the flag says. The flag decides
    // only whether showing the tip shows the mask too.
    QCOMPARE(mask->parentWidget(), &window.window);
    // A white window before the show proves that a dim found later comes from the tip.
    QVERIFY(!window.Dimmed());
    tip->show();
    QCOMPARE(mask->isVisible(), maskFlag);
    QCOMPARE(window.Dimmed(), maskFlag);
    // Owners may end a tip either way, and both ways have to take the mask down.
    if (ending == "hide")
        tip->hide();
    else
        tip->close();
    QVERIFY(!tip->isVisible());
    // Hidden or closed, the window is never left dimmed behind the tip.
    QVERIFY(!mask->isVisible());
    QVERIFY(!window.Dimmed());
}

void TipDialogTest::aMaskNeverAttachedNeverShowsAndGoesWithTheTip_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"HXTipWidget", "HXTipTitleConteWidget", "framelessWid", "HXTipPicWid", "HXInviteReviewWid"})
        QTest::newRow(kind) << kind;
}

void TipDialogTest::aMaskNeverAttachedNeverShowsAndGoesWithTheTip()
{
    QFETCH(QString, kind);
    // A null window leaves the mask unattached but still sets the flag.
    std::unique_ptr<QDialog> tip = MakeTip(kind, nullptr, true);
    // A QPointer turns null when its object is destroyed. That is how the last check can tell that
    // the tip deleted a mask which no window had taken over.
    const QPointer<MaskWin> mask = MaskOf(tip.get());
    QVERIFY(mask);
    QVERIFY(!mask->parentWidget());
    tip->show();
    // A parentless mask would be a dark window of its own.
    QVERIFY(!mask->isVisible());
    tip.reset();
    QVERIFY(!mask);
}

void TipDialogTest::anAttachedMaskStaysWithItsWindow()
{
    Window window;
    // Held by pointer so that the tip can be destroyed in the middle of the test while the window
    // lives on. This is the reverse of the unattached case, where the mask dies with the tip.
    auto tip = std::make_unique<HXTipWidget>();
    tip->setMaskParent(&window.window, true);
    const QPointer<MaskWin> mask = tip->maskWin();
    tip->show();
    QVERIFY(mask->isVisible());
    tip.reset();
    // The window owns the mask; the tip going away lifts the dim.
    QVERIFY(mask);
    QVERIFY(!mask->isVisible());
    QVERIFY(!window.Dimmed());
}

void TipDialogTest::escapeEndsAModalTipAndLiftsTheMask()
{
    Window window;
    HXTipPicWid tip;
    tip.maskWin()->attachTo(&window.window);
    tip.setModal(true);
    tip.setMaskEnabled(true);
    bool dimmedWhileShown = false;
    // Has to be set up before exec(), which blocks in its own event loop until the dialog ends.
    // The lambda only records what it sees, since a failing QVERIFY inside it would return from
    // the lambda and not from the test.
    kittest::WhenModal([&](QWidget* modal) {
        dimmedWhileShown = window.Dimmed();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // QDialog turns Escape into reject(), so exec() returns Rejected. The mask must come down on
    // this path too, although no button was clicked.
    QCOMPARE(tip.exec(), int(QDialog::Rejected));
    QVERIFY(dimmedWhileShown);
    QVERIFY(!tip.maskWin()->isVisible());
    QVERIFY(!window.Dimmed());
}

// An empty text stands for a button that is not wanted: the rows expect it hidden, independently
// of the other button.
void TipDialogTest::buttonsFollowTheirTexts_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("leftShown");
    QTest::addColumn<bool>("rightShown");
    QTest::newRow("both") << "Not Now" << "Upgrade Now" << true << true;
    QTest::newRow("only the right one") << "" << "Yes" << false << true;
    QTest::newRow("only the left one") << "Got it" << "" << true << false;
    QTest::newRow("none") << "" << "" << false << false;
}

void TipDialogTest::buttonsFollowTheirTexts()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, leftShown);
    QFETCH(bool, rightShown);
    HXTipWidget tip;
    tip.setTextAlignment(Qt::AlignCenter);
    tip.setContent("The firmware of this camera has no framing modes.", left, right);
    tip.show();
    // isVisible() is true only while the parents are visible as well, so the buttons can be
    // checked only after the tip is shown.
    QCOMPARE(Button(&tip, "closeButton_left")->isVisible(), leftShown);
    QCOMPARE(Button(&tip, "closeButton_right")->isVisible(), rightShown);
    QCOMPARE(Button(&tip, "closeButton_right")->text(), right);
    // The 536 px text between its 32 px margins keeps the tip at least 600 px wide.
    QVERIFY(tip.width() >= 600);
    // The owner's own switches win over the texts.
    tip.setLeftButtonVisible(true);
    tip.setRightButtonVisible(false);
    QVERIFY(Button(&tip, "closeButton_left")->isVisible());
    QVERIFY(!Button(&tip, "closeButton_right")->isVisible());
}

// The two kinds differ in order. HXTipWidget closes first and then signals, so its handlers find
// the tip gone. HXTipTitleConteWidget signals while it is still open. Handlers that depend on the
// tip's state rely on this difference.
void TipDialogTest::signalsComeAfterOrBeforeTheClose_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("openAtSignal");
    QTest::newRow("HXTipWidget left") << "HXTipWidget" << "closeButton_left" << false;
    QTest::newRow("HXTipWidget right") << "HXTipWidget" << "closeButton_right" << false;
    QTest::newRow("HXTipTitleConteWidget left") << "HXTipTitleConteWidget" << "closeButton_left" << true;
    QTest::newRow("HXTipTitleConteWidget right") << "HXTipTitleConteWidget" << "closeButton_right" << true;
}

void TipDialogTest::signalsComeAfterOrBeforeTheClose()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(bool, openAtSignal);
    Window window;
    std::unique_ptr<QDialog> tip = MakeTip(kind, &window.window, true);
    const bool left = button.endsWith("left");
    // The string form lets one pair of spies serve both classes, because it needs only the
    // signal's name. The typed connect further down needs the concrete class.
    const char* signal = left ? SIGNAL(sigLeft()) : SIGNAL(sigRight());
    const char* other = left ? SIGNAL(sigRight()) : SIGNAL(sigLeft());
    QSignalSpy otherSpy(tip.get(), other);
    int emitted = 0;
    bool openThen = false;
    bool dimmedThen = false;
    QDialog* raw = tip.get();
    QSignalSpy spy(raw, signal);
    // Runs inside the emit, as sender and receiver share a thread, so it captures the state of the
    // tip and its mask at the very moment of the signal. Checked after the click, both kinds would
    // look the same.
    auto probe = [&] {
        ++emitted;
        openThen = raw->isVisible();
        dimmedThen = MaskOf(raw)->isVisible();
    };
    // The casts are unchecked and rest on MakeTip() having built exactly the class that the kind
    // names.
    if (kind == "HXTipWidget") {
        auto* t = static_cast<HXTipWidget*>(raw);
        QObject::connect(t, left ? &HXTipWidget::sigLeft : &HXTipWidget::sigRight, raw, probe);
    } else {
        auto* t = static_cast<HXTipTitleConteWidget*>(raw);
        QObject::connect(t, left ? &HXTipTitleConteWidget::sigLeft : &HXTipTitleConteWidget::sigRight, raw, probe);
    }
    tip->show();
    QVERIFY(window.Dimmed());
    QTest::mouseClick(Button(raw, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(emitted, 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(otherSpy.count(), 0);
    QCOMPARE(openThen, openAtSignal);
    // The mask is expected to go together with the tip: still up when the signal comes before the
    // close, already down when it comes after.
    QCOMPARE(dimmedThen, openAtSignal);
    QVERIFY(!raw->isVisible());
    QVERIFY(!window.Dimmed());
}

// The long text is set while the tip is visible, so this covers a live change of content. The
// width stays at 600 and the wrapped lines have to make the tip taller.
void TipDialogTest::aLongTextGrowsTheTipOnlyInHeight()
{
    HXTipWidget tip;
    tip.setContent("Short.", "Not Now", "Yes");
    tip.show();
    const QSize shortSize = tip.size();
    QCOMPARE(shortSize.width(), 600);
    QString longText;
    for (int i = 0; i < 12; ++i)
        longText += "The camera keeps its settings when it is plugged into another computer. ";
    tip.setContent(longText, "Not Now", "Yes");
    // The new size may arrive with a later layout pass, so the check is retried while events are
    // processed.
    QTRY_VERIFY(tip.height() > shortSize.height());
    QCOMPARE(tip.width(), 600);
    auto* text = tip.findChild<QLabel*>("label_text");
    // The label must be at least as tall as its wrapped text needs at the width it got, or lines
    // would be cut off.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    // The fixed-size constraint keeps the tip exactly at the size its content asks for.
    QCOMPARE(tip.minimumSize(), tip.size());
    QCOMPARE(tip.maximumSize(), tip.size());
}

// Owners fill a tip in (and place it by its size) long before it shows; the panel is made at the
// first show and takes every change in the order it was made.
void TipDialogTest::whatIsSetBeforeTheFirstShowAppliesInOrder()
{
    HXTipWidget tip;
    // The size is already valid without a panel, so an owner can place the tip by it. The missing
    // label proves that the panel has not been built yet.
    QCOMPARE(tip.size(), QSize(600, 168));
    QVERIFY(!tip.findChild<QLabel*>("label_text"));
    // Each call overrides part of the one before. The first content hides the left button and the
    // switch shows it. The second content then sets both buttons by their texts, left shown and
    // right hidden, and the last switch brings the right one back with an empty text. Applying the
    // switches before the texts would leave the right button hidden.
    tip.setContent("First text", "", "OK");
    tip.setLeftButtonVisible(true);
    tip.setContent("Second text", "Not Now", "");
    tip.setRightButtonVisible(true);
    tip.setTextAlignment(Qt::AlignLeft);
    tip.show();
    QCOMPARE(tip.findChild<QLabel*>("label_text")->text(), QString("Second text"));
    QCOMPARE(tip.findChild<QLabel*>("label_text")->alignment(), Qt::AlignLeft);
    QCOMPARE(Button(&tip, "closeButton_left")->text(), QString("Not Now"));
    QVERIFY(Button(&tip, "closeButton_left")->isVisible());
    QVERIFY(Button(&tip, "closeButton_right")->isVisible());
    QCOMPARE(Button(&tip, "closeButton_right")->text(), QString());
}

// A tip shown without a text still has its panel, its width and its buttons' signals.
void TipDialogTest::aTipShownUnfilledHasItsPanel()
{
    HXTipWidget tip;
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QCOMPARE(tip.width(), 600);
    auto* right = tip.findChild<QPushButton*>("closeButton_right");
    QVERIFY(right);
    // click() emits synchronously, so the count and the closed state can be read without running
    // the event loop.
    QSignalSpy answered(&tip, &HXTipWidget::sigRight);
    right->click();
    QCOMPARE(answered.count(), 1);
    QVERIFY(!tip.isVisible());
}

void TipDialogTest::dialogModeAndMaskParentSetTheWindowFlags()
{
    HXTipTitleConteWidget tip;
    // windowType() is the type part of the window flags. The tip starts as a popup, and dialog
    // mode can be switched on and off again.
    QCOMPARE(tip.windowType(), Qt::Popup);
    QVERIFY(tip.testAttribute(Qt::WA_TranslucentBackground));
    tip.setDialogMode(true);
    QCOMPARE(tip.windowType(), Qt::Dialog);
    tip.setDialogMode(false);
    QCOMPARE(tip.windowType(), Qt::Popup);
    // Even a null window turns the tip into a dialog and sets the mask flag, while the frameless
    // and no-shadow hints have to survive the change of type.
    tip.setMaskParent(nullptr, true);
    QCOMPARE(tip.windowType(), Qt::Dialog);
    QVERIFY(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(tip.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(tip.isMaskEnabled());
}

void TipDialogTest::picTipButtonsAreSizedByTheirTexts_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("short texts") << "No" << "Yes";
    QTest::newRow("empty left") << "" << "Feedback";
    QTest::newRow("long right") << "No,thanks" << "Tell us what went wrong with this recording";
}

// The expected width is the text plus 48 px, but at least 180 px, so the minimum holds up to a
// text width of 132 px. A 100 px text gives 180 and a 200 px text gives 248. The tip is never
// shown here, so setButtonTexts() alone has to set the sizes.
void TipDialogTest::picTipButtonsAreSizedByTheirTexts()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    HXTipPicWid tip;
    tip.setButtonTexts(left, right);
    for (const char* name : {"btn_left", "btn_right"}) {
        QPushButton* button = Button(&tip, name);
        // Measured with the button's own font, so the expected width follows whatever font the
        // platform supplies.
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
        QCOMPARE(button->font().pixelSize(), 18);
        QCOMPARE(button->size(), QSize(std::max(180, textWidth + 48), 48));
    }
    QCOMPARE(Button(&tip, "btn_left")->text(), left);
}

void TipDialogTest::aPicTipDrawsItsPictureOnlyOnceShown()
{
    QTemporaryDir dir;
    // One solid colour per file means the centre pixel is the same however the picture is scaled,
    // and PNG keeps the colour exact. The files go away with the temporary directory at the end of
    // the test.
    const auto file = [&dir](const QString& name, QColor colour) {
        QImage image(129, 141, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    };
    const QString red = file("red.png", Qt::red);
    const QString blue = file("blue.png", Qt::blue);
    HXTipPicWid tip;
    // Unlike the panel of HXTipWidget, this label exists before the first show.
    auto* picture = tip.findChild<QLabel*>("label_pic");
    QVERIFY(picture);
    // Renders the label itself and returns its middle pixel, so the test sees what is drawn and
    // not merely which path is set.
    const auto centre = [picture] {
        const QImage shot = picture->grab().toImage();
        return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
    };
    tip.setPicture(red);
    // Hidden, the picture is not part of the label's sheet, so nothing decodes it.
    QVERIFY(!picture->styleSheet().contains(red));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QCOMPARE(centre(), QColor(Qt::red));
    // Set while shown, the picture changes at once; shown again, the last one stays.
    tip.setPicture(blue);
    QCOMPARE(centre(), QColor(Qt::blue));
    tip.hide();
    tip.show();
    QCOMPARE(centre(), QColor(Qt::blue));
}

void TipDialogTest::picTipButtonsEmitThenClose_data()
{
    QTest::addColumn<QString>("button");
    // Holds the plain name that the matching recorder appends to the list, not a signature for
    // connect().
    QTest::addColumn<QString>("signal");
    QTest::newRow("left") << "btn_left" << "s_clickedLBtn";
    QTest::newRow("right") << "btn_right" << "s_clickedRBtn";
    QTest::newRow("close") << "closeBtn" << "s_closeBtn";
}

void TipDialogTest::picTipButtonsEmitThenClose()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    Window window;
    HXTipPicWid tip;
    tip.setText("Let us help?");
    tip.setPicture(":/icon/review@3x.png");
    tip.maskWin()->attachTo(&window.window);
    tip.setModal(true);
    tip.setMaskEnabled(true);
    QStringList emitted;
    bool openAtSignal = false;
    // Makes one recorder per signal. The name is captured by value because the parameter ends when
    // this call returns, while the list and the flag are shared by reference.
    const auto record = [&](const QString& name) {
        return [&, name] {
            emitted << name;
            openAtSignal = tip.isVisible();
        };
    };
    connect(&tip, &HXTipPicWid::s_clickedLBtn, this, record("s_clickedLBtn"));
    connect(&tip, &HXTipPicWid::s_clickedRBtn, this, record("s_clickedRBtn"));
    connect(&tip, &HXTipPicWid::s_closeBtn, this, record("s_closeBtn"));
    bool dimmedWhileShown = false;
    kittest::WhenModal([&](QWidget* modal) {
        dimmedWhileShown = window.Dimmed();
        QTest::mouseClick(Button(modal, qPrintable(button)), Qt::LeftButton);
    });
    tip.exec();
    QVERIFY(dimmedWhileShown);
    // Comparing the whole list also proves that the other two signals stayed silent and that this
    // one came once.
    QCOMPARE(emitted, QStringList{signal});
    QVERIFY(openAtSignal);
    QVERIFY(!tip.isVisible());
    QVERIFY(!window.Dimmed());
}

// The submitted number is the star's index from zero, so the first star gives 0 and the fifth 4.
// Without a click the score is 4 with every star lit, and No,thanks submits 6 whatever was chosen.
// In the looks, the stars up to the choice read "false" for the lower choices and "true" for the
// fourth star, and those after it are empty.
void TipDialogTest::theRatingFollowsTheChoice_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("submitted");
    QTest::addColumn<QStringList>("looks");
    const QString t = "true";
    const QString f = "false";
    const QString e;
    QTest::newRow("no star, Submit") << QStringList{"btnSubmit"} << 4 << QStringList{t, t, t, t, t};
    QTest::newRow("second star") << QStringList{"btn_t", "btnSubmit"} << 1 << QStringList{f, f, e, e, e};
    QTest::newRow("third star") << QStringList{"btn_thr", "btnSubmit"} << 2 << QStringList{f, f, f, e, e};
    QTest::newRow("fourth star") << QStringList{"btn_f", "btnSubmit"} << 3 << QStringList{t, t, t, t, e};
    // A later click replaces the earlier one: the four stars after the first go back to empty.
    QTest::newRow("fifth, then first star") << QStringList{"btn_fiv", "btn_o", "btnSubmit"} << 0
                                            << QStringList{f, e, e, e, e};
    QTest::newRow("second star, then No,thanks") << QStringList{"btn_t", "btnNothanks"} << 6
                                                 << QStringList{f, f, e, e, e};
    QTest::newRow("No,thanks") << QStringList{"btnNothanks"} << 6 << QStringList{t, t, t, t, t};
}

void TipDialogTest::theRatingFollowsTheChoice()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, submitted);
    QFETCH(QStringList, looks);
    HXInviteReviewWid dialog;
    QSignalSpy spy(&dialog, &HXInviteReviewWid::s_submit);
    dialog.setText("How do you like Helmix?");
    dialog.show();
    for (const QString& name : clicks)
        QTest::mouseClick(Button(&dialog, qPrintable(name)), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), submitted);
    // The looks are read after the dialog has closed, so closing must not reset the stars.
    QCOMPARE(StarLooks(dialog), looks);
    QVERIFY(!dialog.isVisible());
}

void TipDialogTest::theRatingIsSubmittedAfterTheDialogClosed()
{
    Window window;
    HXInviteReviewWid dialog;
    dialog.maskWin()->attachTo(&window.window);
    dialog.setModal(true);
    dialog.setMaskEnabled(true);
    // Both flags start as true so that the test also fails if the signal never comes. With false
    // as the start, a missing signal would pass unnoticed.
    bool openAtSignal = true;
    bool dimmedAtSignal = true;
    connect(&dialog, &HXInviteReviewWid::s_submit, this, [&] {
        openAtSignal = dialog.isVisible();
        dimmedAtSignal = window.Dimmed();
    });
    kittest::WhenModal([](QWidget* modal) { QTest::mouseClick(Button(modal, "btnSubmit"), Qt::LeftButton); });
    dialog.exec();
    QVERIFY(!openAtSignal);
    QVERIFY(!dimmedAtSignal);
}

void TipDialogTest::resetScoreLightsAllStarsAgain()
{
    HXInviteReviewWid dialog;
    dialog.show();
    QTest::mouseClick(Button(&dialog, "btn_thr"), Qt::LeftButton);
    QCOMPARE(dialog.score(), 2);
    dialog.resetScore();
    // The reset goes back to the starting score, the index of the fifth star, and not to zero,
    // which would mean one star.
    QCOMPARE(dialog.score(), 4);
    QCOMPARE(StarLooks(dialog), QStringList({"true", "true", "true", "true", "true"}));
}

void TipDialogTest::ratingButtonsAreSizedByTheirOwnTexts()
{
    HXInviteReviewWid dialog;
    dialog.setButtonTexts("Nein, danke, vielleicht ein anderes Mal", "OK");
    QPushButton* decline = Button(&dialog, "btnNothanks");
    QPushButton* submit = Button(&dialog, "btnSubmit");
    const int declineText = QFontMetrics(decline->font()).horizontalAdvance(decline->text());
    // Guards the test itself: a text that fits the 180 px minimum would not show that the button
    // grows. The short text beside it has to keep the minimum, so one button's text must not widen
    // the other.
    QVERIFY(declineText + 48 > 180);
    QCOMPARE(decline->size(), QSize(declineText + 48, 48));
    QCOMPARE(submit->size(), QSize(180, 48));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after the
// class for the slots to be found.
HX_QTEST_MAIN(TipDialogTest)
#include "TipDialogTest.moc"
