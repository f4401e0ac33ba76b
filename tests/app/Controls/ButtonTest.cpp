// Buttons: the hover bubble, menus that open at an offset, icon buttons, the notify dot and the
// loading button.

#include "Controls/HXAnimationControl.h"
#include "Controls/HXButton.h"
#include "Controls/HXIconButton.h"
#include "Controls/HXLoadingButton.h"
#include "Controls/HXMenuBtn.h"
#include "Controls/HXMicrophoneButton.h"
#include "Controls/HXNotifyButton.h"
#include "Controls/HXTextNotifyButton.h"
#include "Controls/HXToolTip.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor kDot(0xEB, 0x4F, 0x00);

// A top-level host at a known place with the button inside it.
struct Host {
    // Takes the button into the window, which then deletes it, so callers pass one made with new.
    // Parenting comes before show(), because a child added to a visible window stays hidden until
    // shown itself. With the window at (200, 300) and the button at its origin, a button point (x,
    // y) is the screen point (200 + x, 300 + y).
    explicit Host(QWidget* button, const QSize& size = QSize(100, 40))
    {
        window.setGeometry(200, 300, 400, 200);
        button->setParent(&window);
        button->setGeometry(QRect(QPoint(0, 0), size));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
};

// While the menu runs: where it stands and whether the button is down; then it closes.
struct MenuProbe {
    // Has to be called before the menu is opened, once per opening. Opening blocks until the menu
    // closes, so the check is queued as a zero timer that fires inside the menu's own event loop.
    // The lambda writes through this, so the probe must outlive the menu's run.
    void Arm(QMenu* menu, QAbstractButton* button)
    {
        QTimer::singleShot(0, menu, [this, menu, button] {
            // The timer may fire before the menu is on screen, so this keeps handling events until
            // it is visible; a position read earlier would mean nothing.
            QTRY_VERIFY(menu->isVisible());
            position = menu->pos();
            downWhileOpen = button->isDown();
            // Closing the menu ends its loop and lets the call that opened it return to the test.
            menu->close();
        });
    }
    QPoint position;
    // Starts as false, so a menu that never opened fails the check that the button was held down.
    bool downWhileOpen = false;
};

} // namespace

class ButtonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hoverShowsTheBubbleAndTellsSo_data();
    void hoverShowsTheBubbleAndTellsSo();
    void disablingTheBubbleHidesItAtOnce();
    void aMenuOpensAtTheOffsetWithTheButtonHeldDown();
    void anActionThatDeletesTheButtonEndsTheSequenceQuietly();
    void showMenuWithoutAMenuDoesNothing();
    void theInnerButtonCarriesTheMenuOfAMenuButton();
    void iconButtonIcons();
    void iconButtonSizeHint();
    void theNotifyDot_data();
    void theNotifyDot();
    void theLoadingButtonShowsItsSpinnerOnRequest();

private:
    // The directory is removed together with the test object, so the icon file stays available to
    // every slot.
    QTemporaryDir m_dir;
    QString m_svg;
};

// Runs once before the other slots and writes a plain 24 by 24 picture. The icon tests derive
// their expected sizes from that 24, so changing it here means changing the numbers there.
void ButtonTest::initTestCase()
{
    m_svg = m_dir.filePath("icon24.svg");
    // The file is closed and flushed when this local object goes out of scope, before any test
    // reads the icon.
    QFile svg(m_svg);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\"><rect width=\"24\" "
              "height=\"24\" fill=\"#FFFFFF\"/></svg>");
}

void ButtonTest::hoverShowsTheBubbleAndTellsSo_data()
{
    QTest::addColumn<bool>("withText");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shown");
    // The trailing underscore keeps the name clear of Qt's signals keyword, which is a macro.
    QTest::addColumn<int>("signals_");
    QTest::newRow("text, enabled") << true << true << true << 1;
    // The signal depends on the bubble being enabled, not on its having content: with nothing to
    // show, hovering still reports once but no bubble appears.
    QTest::newRow("no content, enabled") << false << true << false << 1;
    QTest::newRow("text, disabled") << true << false << false << 0;
}

void ButtonTest::hoverShowsTheBubbleAndTellsSo()
{
    QFETCH(bool, withText);
    QFETCH(bool, enabled);
    QFETCH(bool, shown);
    QFETCH(int, signals_);
    auto* button = new HXButton("hover me");
    Host host(button);
    if (withText)
        button->SetToolTip("A hint", -1, true);
    button->SetToolTipEnabled(enabled);
    button->SetToolTipDirection(HXToolTip::Right);
    QSignalSpy shows(button, &HXButton::toolTipShow);
    kittest::Enter(button);
    QCOMPARE(button->ToolTip()->isVisible(), shown);
    QCOMPARE(shows.count(), signals_);
    if (shown) {
        QCOMPARE(button->ToolTip()->Direction(), int(HXToolTip::Right));
        // The bubble stands 4 px to the right of the button: window x 200, plus button width 100,
        // plus the gap of 4 gives 304.
        QCOMPARE(button->ToolTip()->pos().x(), 200 + 100 + 4);
    }
    kittest::Leave(button);
    QVERIFY(!button->ToolTip()->isVisible());
    // A press hides it too.
    kittest::Enter(button);
    // The pointer is still over the button here, so it is the press and not a leave event that has
    // to hide the bubble.
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(!button->ToolTip()->isVisible());
    QTest::mouseRelease(button, Qt::LeftButton);
}

void ButtonTest::disablingTheBubbleHidesItAtOnce()
{
    auto* button = new HXButton;
    Host host(button);
    button->SetToolTip("A hint", 120, false);
    QCOMPARE(button->ToolTipText(), QString("A hint"));
    kittest::Enter(button);
    QVERIFY(button->ToolTip()->isVisible());
    // No leave event is sent in between, so switching the bubble off has to hide one that is
    // already open, not just prevent the next.
    button->SetToolTipEnabled(false);
    QVERIFY(!button->ToolTip()->isVisible());
}

// The button is at (200, 300) on screen, so the offset (0, 40) puts the menu at (200, 340), right
// below the button's 40 px height. While the menu is open the button looks pressed; afterwards it
// is up again.
void ButtonTest::aMenuOpensAtTheOffsetWithTheButtonHeldDown()
{
    auto* button = new HXButton("menu");
    Host host(button);
    QMenu menu;
    menu.addAction("first");
    button->setMenu(&menu);
    button->SetMenuPos(QPoint(0, 40));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QSignalSpy pressed(button, &QAbstractButton::pressed);
    MenuProbe probe;
    probe.Arm(&menu, button);
    // This call returns only after the probe has closed the menu. The release that follows
    // therefore meets a button that is already up and must not turn into a click.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QCOMPARE(probe.position, QPoint(200, 340));
    QVERIFY(probe.downWhileOpen);
    QVERIFY(!button->isDown());
    QCOMPARE(clicked.count(), 0);
    // The press opens the menu instead of taking the ordinary path, so listeners on pressed() hear
    // nothing either.
    QCOMPARE(pressed.count(), 0);

    // showMenu runs the same sequence.
    probe.Arm(&menu, button);
    button->showMenu();
    QCOMPARE(probe.position, QPoint(200, 340));
    QVERIFY(probe.downWhileOpen);
    QVERIFY(!button->isDown());
}

// The button is deleted while its own press handler is still waiting for the menu. Once the menu
// returns, that handler has to notice that the button is gone before touching it, for instance to
// raise it again.
void ButtonTest::anActionThatDeletesTheButtonEndsTheSequenceQuietly()
{
    QWidget window;
    window.show();
    // The menu belongs to the window and not to the button, so it survives the deletion that its
    // own action carries out.
    QMenu menu(&window);
    QPointer<HXButton> button = new HXButton("doomed", &window);
    button->setMenu(&menu);
    QAction* remove = menu.addAction("remove");
    connect(remove, &QAction::triggered, &window, [&button] { delete button.data(); });
    QTimer::singleShot(0, &menu, [&menu, remove] {
        QTRY_VERIFY(menu.isVisible());
        // Return triggers the highlighted action, so the action has to be made active first.
        menu.setActiveAction(remove);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button.isNull());
}

void ButtonTest::showMenuWithoutAMenuDoesNothing()
{
    HXButton button;
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // With no menu to wait for, the call has to return at once; nothing here would close a menu.
    button.showMenu();
    QVERIFY(!button.isDown());
    // Without a menu a press is an ordinary click.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void ButtonTest::theInnerButtonCarriesTheMenuOfAMenuButton()
{
    auto* button = new HXMenuBtn;
    Host host(button, QSize(160, 40));
    QCOMPARE(button->MenuButton()->objectName(), QString("HXMenuButton"));
    // The new size reaches the geometry only after the layout has run, hence the event handling
    // and the retrying comparison below.
    button->MenuButton()->setFixedSize(24, 24);
    QCoreApplication::processEvents();
    // 3 px from the right edge.
    QTRY_COMPARE(button->MenuButton()->geometry().right(), 160 - 1 - 3);
    QMenu menu;
    menu.addAction("option");
    button->SetMenu(&menu);
    // Menu and offset are set on the outer button but have to arrive at the inner one, which is
    // what opens the menu. The offset counts from the inner button's corner.
    button->SetMenuPos(QPoint(0, 30));
    QCOMPARE(button->MenuButton()->MenuPos(), QPoint(0, 30));
    MenuProbe probe;
    probe.Arm(&menu, button->MenuButton());
    QTest::mousePress(button->MenuButton(), Qt::LeftButton);
    QCOMPARE(probe.position, button->MenuButton()->mapToGlobal(QPoint(0, 30)));
    QVERIFY(probe.downWhileOpen);
    // The press belongs to the inner button alone; the outer one must not be left down by it.
    QVERIFY(!button->isDown());
    // Elsewhere on the button a press is a click.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // The inner button covers x from 133 to 156 (24 px wide, ending 3 px before the edge of 160),
    // so (20, 20) is well clear of it.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
    button->SetMenuButtonHidden(true);
    QVERIFY(button->MenuButton()->isHidden());

    HXMicrophoneButton microphone;
    QCOMPARE(microphone.MenuButton()->objectName(), QString("MicrophoneMenuButton"));
}

void ButtonTest::iconButtonIcons()
{
    HXIconButton button(nullptr, 6);
    button.SetText("Icon");
    button.SetIcon(m_svg);
    // The button is never shown, so isVisible() would be false here. isVisibleTo() asks whether
    // the label would appear along with its button.
    QVERIFY(button.IconLabel()->isVisibleTo(&button));
    // The pixmap has twice the label's size in both directions: 48 pixels drawn into 24.
    QCOMPARE(button.IconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
    QCOMPARE(button.IconLabel()->size(), QSize(24, 24));
    button.SetIconMargins(2, 3, 4, 5);
    // The margins add to the label's size: 2 + 24 + 4 = 30 wide and 3 + 24 + 5 = 32 high.
    QCOMPARE(button.IconLabel()->size(), QSize(30, 32));
    QCOMPARE(button.layout()->spacing(), 6);
    // A missing file collapses the icon; the stored icon stays.
    button.SetIcon(m_dir.filePath("missing.svg"));
    QCOMPARE(button.IconLabel()->size(), QSize(0, 0));
    // The spacing goes to 0 with the icon, so that no gap is left beside the text. A valid icon
    // has to bring back both the spacing of 6 and the margins set earlier, as the next checks
    // show.
    QCOMPARE(button.layout()->spacing(), 0);
    button.SetIcon(m_svg);
    QCOMPARE(button.layout()->spacing(), 6);
    QCOMPARE(button.IconLabel()->size(), QSize(30, 32));
}

void ButtonTest::iconButtonSizeHint()
{
    HXIconButton textOnly(nullptr, 8);
    textOnly.SetText("");
    QVERIFY(textOnly.TextLabel()->isHidden());
    textOnly.SetIcon(m_svg);
    // An empty text hides its label, which then adds neither width nor the spacing of 8: two
    // margins of 16 and the icon's 24 make 56.
    QCOMPARE(textOnly.sizeHint().width(), 16 + 16 + 24);

    HXIconButton both(true, 8);
    both.SetIcon(m_svg);
    both.SetText("Settings");
    // The text is measured with the label's own font, so the expected width holds whichever font
    // the machine supplies.
    const int advance = QFontMetrics(both.TextLabel()->font()).horizontalAdvance("Settings");
    QCOMPARE(both.sizeHint().width(), 16 + 16 + 8 + 24 + advance);
    both.SetContentsMargins(4, 0, 4, 0);
    // The new margins replace the default 16 on either side, so the fixed part shrinks from 64 to
    // 40.
    QCOMPARE(both.sizeHint().width(), 4 + 4 + 8 + 24 + advance);
    // Text first: the text label stands left of the icon.
    both.resize(both.sizeHint());
    both.show();
    QCoreApplication::processEvents();
    QVERIFY(both.TextGeometry().right() < both.IconLabel()->geometry().left());
    QCOMPARE(both.Text(), QString("Settings"));
}

void ButtonTest::theNotifyDot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QRect>("dot");
    // The dot is 8 px square and the button 100 px wide, so the top right corner puts its left
    // edge at 100 - 8 = 92.
    QTest::newRow("corner") << "icon" << QPoint(-1, -1) << QRect(92, 0, 8, 8);
    QTest::newRow("placed") << "icon" << QPoint(10, 5) << QRect(10, 5, 8, 8);
    // A position counts only when both coordinates are set; one of them at -1 sends the dot back
    // to the corner.
    QTest::newRow("half placed uses the corner") << "icon" << QPoint(10, -1) << QRect(92, 0, 8, 8);
    QTest::newRow("text button corner") << "text" << QPoint(-1, -1) << QRect(92, 0, 8, 8);
    QTest::newRow("text button placed") << "text" << QPoint(40, 20) << QRect(40, 20, 8, 8);
}

void ButtonTest::theNotifyDot()
{
    QFETCH(QString, kind);
    QFETCH(QPoint, position);
    QFETCH(QRect, dot);
    QWidget host;
    // A flat black, borderless button makes every colour check below independent of the platform
    // style.
    host.setStyleSheet("QPushButton { background: #000000; border: none; }");
    QPushButton* button = nullptr;
    if (kind == "icon") {
        auto* notify = new HXNotifyButton(&host, false);
        notify->SetNotifyDotPosition(position);
        notify->SetShowNotifyDot(true);
        button = notify;
    } else {
        auto* notify = new HXTextNotifyButton(&host);
        notify->SetNotifyDotPosition(position);
        notify->SetShowNotifyDot(true);
        button = notify;
    }
    button->setGeometry(0, 0, 100, 40);
    host.show();
    const QImage shot = button->grab().toImage();
    QCOMPARE(shot.pixelColor(dot.center()), kDot);
    // Sampled inside the left edge, then just outside the left and bottom edges. For the corner
    // row that is x 93 and 91 and y 9. The right and top edges are left out because a corner dot
    // touches the button's border there.
    QCOMPARE(shot.pixelColor(dot.left() + 1, dot.center().y()), kDot);
    QVERIFY(shot.pixelColor(dot.left() - 1, dot.center().y()) != kDot);
    QVERIFY(shot.pixelColor(dot.center().x(), dot.bottom() + 2) != kDot);
    // (50, 30) is outside the dot in every row; the nearest one covers x 40 to 47 and y 20 to 27.
    // Black here shows that the button itself was painted as the sheet says.
    QCOMPARE(shot.pixelColor(50, 30), QColor(Qt::black));
    if (kind == "icon")
        static_cast<HXNotifyButton*>(button)->SetShowNotifyDot(false);
    else
        static_cast<HXTextNotifyButton*>(button)->SetShowNotifyDot(false);
    // Switching the dot off has to show in the next painting, with its position left as it was.
    QVERIFY(button->grab().toImage().pixelColor(dot.center()) != kDot);
}

// The spinner is hidden at first and its movie stands still. SetLoadingVisible controls the movie
// as well as the request to show it, so an idle button does not keep an animation running.
void ButtonTest::theLoadingButtonShowsItsSpinnerOnRequest()
{
    auto* button = new HXLoadingButton;
    Host host(button, QSize(160, 40));
    QVERIFY(button->Animation()->isHidden());
    QCOMPARE(button->minimumWidth(), 100);
    QCOMPARE(button->Animation()->size(), QSize(20, 20));
    button->SetText("");
    // An empty text hides the label instead of leaving a blank one in the layout, and the next
    // real text has to bring it back.
    QVERIFY(button->TextLabel()->isHidden());
    button->SetText("Export");
    QVERIFY(button->TextLabel()->isVisible());
    QCOMPARE(button->TextLabel()->text(), QString("Export"));
    // Checked before the state, because a movie whose file failed to load could never reach
    // Running below.
    QVERIFY(button->Animation()->Movie()->isValid());
    QCOMPARE(button->Animation()->Movie()->state(), QMovie::NotRunning);
    button->SetLoadingVisible(true);
    QCOMPARE(button->Animation()->Movie()->state(), QMovie::Running);
    button->SetLoadingVisible(false);
    QCOMPARE(button->Animation()->Movie()->state(), QMovie::NotRunning);
}

HX_QTEST_MAIN(ButtonTest)
#include "ButtonTest.moc"
