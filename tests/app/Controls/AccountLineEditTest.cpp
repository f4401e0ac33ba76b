// The account dialogs' field hxLIneEdit (eye, clear button, further button) and the frameless
// dialogs' button framelessBtn (a drag that starts on it moves nothing).

#include "Controls/framelessBtn.h"
#include "Controls/framelessWid.h"
#include "Controls/hxLIneEdit.h"

#include "ControlsTestSupport.h"
#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

const char* const kClosedEye = ":/icon/closeEye@3x.png";
const char* const kOpenEye = ":/icon/openEye@3x.png";

// The null checks matter because two null images compare equal, so a missing resource would
// otherwise pass as a match. Both sides are converted to ARGB32 so that only the pixels count and
// not the format in which the label happened to store them.
bool Shows(const QLabel* label, const char* path)
{
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    const QImage expected(path);
    return !shown.isNull() && !expected.isNull() &&
           shown.toImage().convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32);
}

// mouseClick sends a press and a release to the centre of the label, so one call is one full
// toggle of the eye.
void ClickEye(hxLIneEdit& field)
{
    QTest::mouseClick(field.eyeLabel(), Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. Each slot builds its own
// widgets and the class holds no state, so a slot can be run alone or moved without affecting the
// others.
class AccountLineEditTest : public QObject {
    Q_OBJECT
private slots:
    void aNewFieldShowsItsTextWithoutEyeOrButtons();
    void theEyeTogglesOnReleaseInPasswordMode();
    void leavingPasswordModeKeepsTheEchoMode();
    void theClearButtonFollowsTheText();
    void theClearButtonSetsTheFieldsCursor();
    void theFurtherButtonSitsRightOfTheEye();
    void aFieldGoesWithItsShownButton();
    void aDragFromAFramelessButtonMovesNothing();
    void theClearButtonKeepsItsLookUnderTheApplicationSheet();
};

void AccountLineEditTest::aNewFieldShowsItsTextWithoutEyeOrButtons()
{
    hxLIneEdit field;
    // The field has to be shown first: isVisible() is false for any child of a hidden parent, so
    // without this the three visibility checks below would pass whatever the field did.
    field.show();
    QCOMPARE(field.objectName(), QString("hxLIneEdit"));
    QCOMPARE(field.echoMode(), QLineEdit::Normal);
    QVERIFY(!field.eyeLabel()->isVisible());
    QVERIFY(!field.clearButton()->isVisible());
    QVERIFY(!field.button()->isVisible());
    QCOMPARE(field.clearButton()->objectName(), QString("clearBtn"));
    QCOMPARE(field.eyeLabel()->size(), QSize(24, 24));
    QCOMPARE(field.clearButton()->size(), QSize(24, 24));
    QVERIFY(Shows(field.eyeLabel(), kClosedEye));
}

// Runs one full cycle: password mode starts masked with the closed eye, the first click reveals
// the text, the second masks it again. The echo mode, isEyeOpen() and the picture have to change
// together, and the text must survive both toggles.
void AccountLineEditTest::theEyeTogglesOnReleaseInPasswordMode()
{
    hxLIneEdit field;
    field.resize(300, 40);
    field.show();
    field.setText("secret");
    field.setPasswordMode(true);
    QVERIFY(field.eyeLabel()->isVisible());
    QCOMPARE(field.echoMode(), QLineEdit::Password);
    QVERIFY(Shows(field.eyeLabel(), kClosedEye));

    // A press alone changes nothing; the release toggles.
    QTest::mousePress(field.eyeLabel(), Qt::LeftButton);
    QCOMPARE(field.echoMode(), QLineEdit::Password);
    QTest::mouseRelease(field.eyeLabel(), Qt::LeftButton);
    QCOMPARE(field.echoMode(), QLineEdit::Normal);
    QVERIFY(field.isEyeOpen());
    QVERIFY(Shows(field.eyeLabel(), kOpenEye));

    ClickEye(field);
    QCOMPARE(field.echoMode(), QLineEdit::Password);
    QVERIFY(!field.isEyeOpen());
    QVERIFY(Shows(field.eyeLabel(), kClosedEye));
    QCOMPARE(field.text(), QString("secret"));
}

// Password mode governs whether the eye is offered, while the echo mode is separate state.
// Switching the mode off hides the eye but leaves the text masked, so a caller that wants plain
// text afterwards has to ask for it with setPasswordVisible(true).
void AccountLineEditTest::leavingPasswordModeKeepsTheEchoMode()
{
    hxLIneEdit field;
    field.show();
    field.setPasswordMode(true);
    field.setPasswordMode(false);
    QVERIFY(!field.eyeLabel()->isVisible());
    QCOMPARE(field.echoMode(), QLineEdit::Password);
    // Password mode is off at this point, yet the call still changes the echo mode and the picture
    // of the hidden eye.
    field.setPasswordVisible(true);
    QCOMPARE(field.echoMode(), QLineEdit::Normal);
    QVERIFY(Shows(field.eyeLabel(), kOpenEye));
    field.setPasswordVisible(false);
    QCOMPARE(field.echoMode(), QLineEdit::Password);
    // applyEchoMode restores the pair after the echo mode was changed from outside.
    field.setEchoMode(QLineEdit::Normal);
    // The result cannot come from echoMode(), which was just set to Normal. It follows the last
    // setPasswordVisible(false), so the field has to remember that choice apart from QLineEdit's
    // own value.
    field.applyEchoMode();
    QCOMPARE(field.echoMode(), QLineEdit::Password);
}

void AccountLineEditTest::theClearButtonFollowsTheText()
{
    QWidget window;
    auto* field = new hxLIneEdit(&window);
    field->setGeometry(10, 10, 300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    // A real key event covers text typed by the user; setText further down covers text set by
    // code. Both have to bring up the clear button.
    QTest::keyClick(field, Qt::Key_A);
    QVERIFY(field->clearButton()->isVisible());
    QTest::mouseClick(field->clearButton(), Qt::LeftButton);
    QCOMPARE(field->text(), QString());
    QVERIFY(!field->clearButton()->isVisible());
    // Text set in code counts as a change too; the owner may also hide the button itself.
    field->setText("x");
    QVERIFY(field->clearButton()->isVisible());
    field->setClearButtonVisible(false);
    QVERIFY(!field->clearButton()->isVisible());
}

// The pointer enters and leaves the button, but the cursor checked is mainly that of the field
// around it. Leaving ends in an arrow, not in the I-beam the field started with, so this is not a
// plain restore.
void AccountLineEditTest::theClearButtonSetsTheFieldsCursor()
{
    hxLIneEdit field;
    field.show();
    field.setText("x");
    QCOMPARE(field.cursor().shape(), Qt::IBeamCursor);
    kittest::Enter(field.clearButton());
    QCOMPARE(field.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(field.clearButton()->cursor().shape(), Qt::PointingHandCursor);
    kittest::Leave(field.clearButton());
    QCOMPARE(field.cursor().shape(), Qt::ArrowCursor);
}

void AccountLineEditTest::theFurtherButtonSitsRightOfTheEye()
{
    hxLIneEdit field;
    field.resize(360, 40);
    field.setPasswordMode(true);
    field.setText("x");
    QPushButton* button = field.button();
    // A second call has to return the same object, since callers configure the button through this
    // pointer and do not keep a copy of their own settings.
    QCOMPARE(field.button(), button);
    field.show();
    QVERIFY(!button->isVisible());
    button->setText("Send");
    button->show();
    // Showing the button changes the arrangement inside the field; pending events are handled
    // first so that the geometries read below are the final ones.
    QApplication::processEvents();
    const int clearRight = field.clearButton()->geometry().right();
    const int eyeLeft = field.eyeLabel()->geometry().left();
    QVERIFY2(clearRight < eyeLeft, "the clear button sits left of the eye");
    QVERIFY(field.eyeLabel()->geometry().right() < button->geometry().left());
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: in a field 360
    // wide with a gap of 8 the button ends at 360 - 1 - 8 = 351.
    QCOMPARE(button->geometry().right(), field.width() - 1 - 8);
}

// The QPointers turn null when their objects are destroyed, which proves that deleting the field
// takes both buttons along. The empty child list of the parent also rules out any helper widget
// left behind there.
void AccountLineEditTest::aFieldGoesWithItsShownButton()
{
    QWidget parent;
    auto* field = new hxLIneEdit(&parent);
    field->button()->show();
    QPointer<QPushButton> button = field->button();
    QPointer<QPushButton> clear = field->clearButton();
    delete field;
    QVERIFY(button.isNull());
    QVERIFY(clear.isNull());
    QVERIFY(parent.children().isEmpty());
}

void AccountLineEditTest::aDragFromAFramelessButtonMovesNothing()
{
    framelessWid dialog;
    dialog.setGeometry(200, 200, 300, 200);
    auto* button = new framelessBtn(&dialog);
    button->setText("Sign in");
    button->setGeometry(100, 80, 100, 40);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint start = dialog.pos();
    // Both points are fixed in global coordinates before the first drag, so they would not travel
    // along if the dialog moved. In button coordinates (50, 20) is its centre, and (50, 120) lies
    // well below its 40 px height.
    const QPoint on = button->mapToGlobal(QPoint(50, 20));
    const QPoint off = button->mapToGlobal(QPoint(50, 120));

    // Released beside the button: no click, and the dialog stays where it was.
    kittest::Press(button, on);
    QVERIFY(button->isDown());
    kittest::MoveHeld(button, off);
    // A plain QPushButton comes up as soon as the held pointer leaves it. This one has to stay
    // down until the release, and the release position alone decides whether there is a click.
    QVERIFY(button->isDown());
    QCOMPARE(dialog.pos(), start);
    kittest::Release(button, off);
    QVERIFY(!button->isDown());
    QCOMPARE(clicked.count(), 0);

    // Dragged off and back on, then released over it: one click.
    kittest::Press(button, on);
    kittest::MoveHeld(button, off);
    QVERIFY(button->isDown());
    kittest::MoveHeld(button, on);
    QVERIFY(button->isDown());
    kittest::Release(button, on);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(dialog.pos(), start);

    // The same drag on the dialog itself moves it.
    const QPoint free = dialog.mapToGlobal(QPoint(20, 20));
    // This is the counter-check: (20, 20) is clear of the button, which starts at (100, 80). It
    // shows that the dialog can be dragged at all, so the unchanged position above is the button's
    // doing.
    kittest::Press(&dialog, free);
    kittest::MoveHeld(&dialog, free + QPoint(30, 10));
    QCOMPARE(dialog.pos(), start + QPoint(30, 10));
}

void AccountLineEditTest::theClearButtonKeepsItsLookUnderTheApplicationSheet()
{
    controlstest::StyledHost host;
    auto* field = new hxLIneEdit(&host.window);
    field->setGeometry(20, 20, 300, 48);
    field->setText("x");
    QVERIFY(host.Show());
    QPushButton* clear = field->clearButton();
    // The round grey button: grey beside its cross, transparent in its corners.
    QCOMPARE(kittest::PixelAt(clear, QPoint(4, 12)), QColor(0x33, 0x33, 0x33));
    // This pixel is taken from the field instead of the button, so it shows what lies behind the
    // transparent corner. (1, 1) is more than 15 px from the centre (12, 12), outside a circle of
    // radius 12.
    QCOMPARE(kittest::PixelAt(field, clear->geometry().topLeft() + QPoint(1, 1)), QColor(0x1B, 0x1B, 0x1B));
}

HX_QTEST_MAIN(AccountLineEditTest)
#include "AccountLineEditTest.moc"
