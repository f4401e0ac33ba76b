// Sign-in fields: LoginEditItem's error, cleared by typing; the verification field's countdown
// (59s down to 1s, never 0s, then the saved text), a second start, an early stop, and the
// countdown on its timer at a shortened interval.

#include "Controls/HXErrorLabel.h"
#include "Controls/HXLoginLineEdit.h"
#include "Controls/LoginEditItem.h"
#include "Controls/hxLineEditVerification.h"

#include "ControlsTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Most tests call onTimeout themselves, one call per simulated second, so sixty seconds pass at
// once and every step can be checked. Only theTimerDrivesTheCountdown relies on the real timer.
class SignInFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void anErrorShowsUntilTheUserTypes_data();
    void anErrorShowsUntilTheUserTypes();
    void theCountdownNeverShowsZero();
    void aSecondStartDoesNothing();
    void stoppingRestoresAtOnce();
    void theTimerDrivesTheCountdown();
    void theButtonBelongsToTheField();
};

void SignInFieldsTest::anErrorShowsUntilTheUserTypes_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("marked");
    QTest::newRow("an error") << "Incorrect password" << true;
    // An empty error must leave the field unmarked, and typing afterwards must not bring a mark
    // up.
    QTest::newRow("no error") << "" << false;
}

void SignInFieldsTest::anErrorShowsUntilTheUserTypes()
{
    QFETCH(QString, error);
    QFETCH(bool, marked);
    controlstest::StyledHost host;
    // The window is the parent and deletes the item along with itself.
    auto* item = new LoginEditItem(&host.window);
    item->setGeometry(20, 20, 400, 120);
    item->SetTitle("Password");
    // The window has to be on screen before the checks below, since isVisible() is false for any
    // child of a hidden window.
    QVERIFY(host.Show());
    QCOMPARE(item->TitleLabel()->palette().color(QPalette::WindowText), QColor(0xBA, 0xBA, 0xBA));
    item->SetErrorText(error);
    QCOMPARE(item->ErrorLabel()->isVisible(), marked);
    QCOMPARE(item->ErrorLabel()->Text(), error);
    QCOMPARE(item->Input()->ExistError(), marked);

    item->Input()->setFocus();
    // A key without Shift types a lower-case "a". It goes through the input like real typing, and
    // that clears both the label's text and the input's error mark.
    QTest::keyClick(item->Input(), Qt::Key_A);
    QCOMPARE(item->Text(), QString("a"));
    QVERIFY(!item->ErrorLabel()->isVisible());
    QCOMPARE(item->ErrorLabel()->Text(), QString());
    QVERIFY(!item->Input()->ExistError());
}

void SignInFieldsTest::theCountdownNeverShowsZero()
{
    hxLineEditVerification field;
    field.setButtonVisible(true);
    field.show();
    QPushButton* button = field.button();
    QCOMPARE(button->text(), QString("Verification code"));
    field.startCountdown();
    QVERIFY(!button->isEnabled());
    // The text stays until the first tick.
    QCOMPARE(button->text(), QString("Verification code"));
    QStringList shown;
    // Tick n shows 60 - n: the first gives "59s" and the 59th gives "1s", with the button disabled
    // throughout.
    for (int tick = 0; tick < 59; ++tick) {
        field.onTimeout();
        shown << button->text();
        QVERIFY(!button->isEnabled());
    }
    QCOMPARE(shown.first(), QString("59s"));
    QCOMPARE(shown.last(), QString("1s"));
    QVERIFY(!shown.contains("0s"));
    // The 60th tick brings the count to zero. It restores the saved text and enables the button in
    // the same step, so "0s" never appears.
    field.onTimeout();
    QCOMPARE(button->text(), QString("Verification code"));
    QVERIFY(button->isEnabled());
    QVERIFY(!field.IsCounting());
}

void SignInFieldsTest::aSecondStartDoesNothing()
{
    hxLineEditVerification field;
    field.startCountdown();
    for (int tick = 0; tick < 10; ++tick)
        field.onTimeout();
    field.startCountdown();
    // Ten ticks leave 60 - 10 = 50. If the second start had begun afresh, this would be 60.
    QCOMPARE(field.Remaining(), 50);
    QCOMPARE(field.button()->text(), QString("50s"));
    field.stopCountdown();
}

void SignInFieldsTest::stoppingRestoresAtOnce()
{
    hxLineEditVerification field;
    // Kept to compare later: counting swaps the button's style sheet, and stopping has to bring
    // back exactly this one.
    const QString readySheet = field.button()->styleSheet();
    field.startCountdown();
    QVERIFY(field.button()->styleSheet() != readySheet);
    // One tick changes the text to "59s", so the stop below really has a text to restore.
    field.onTimeout();
    field.stopCountdown();
    QVERIFY(!field.IsCounting());
    QVERIFY(field.button()->isEnabled());
    QCOMPARE(field.button()->text(), QString("Verification code"));
    QCOMPARE(field.button()->styleSheet(), readySheet);
    // A new countdown starts from 60 again.
    field.startCountdown();
    field.onTimeout();
    QCOMPARE(field.button()->text(), QString("59s"));
    field.stopCountdown();
}

void SignInFieldsTest::theTimerDrivesTheCountdown()
{
    hxLineEditVerification field;
    // At 1 ms per tick the sixty ticks take a fraction of a second, well within the default five
    // seconds of QTRY_VERIFY. The interval is set before the start.
    field.SetTickIntervalMs(1);
    field.startCountdown();
    QVERIFY(field.IsCounting());
    QTRY_VERIFY(!field.IsCounting());
    QCOMPARE(field.Remaining(), 0);
    QVERIFY(field.button()->isEnabled());
    QCOMPARE(field.button()->text(), QString("Verification code"));
}

void SignInFieldsTest::theButtonBelongsToTheField()
{
    hxLineEditVerification field;
    field.show();
    QCOMPARE(field.button(), field.lineEdit()->button());
    // The field is shown but the button is not: it stays hidden until setButtonVisible(true).
    QVERIFY(!field.button()->isVisible());
    field.setButtonVisible(true);
    QVERIFY(field.button()->isVisible());
    QCOMPARE(field.button()->height(), 32);
    QVERIFY(field.button()->width() >= 86);
    QSignalSpy clicked(field.button(), &QPushButton::clicked);
    QTest::mouseClick(field.button(), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

HX_QTEST_MAIN(SignInFieldsTest)
#include "SignInFieldsTest.moc"
