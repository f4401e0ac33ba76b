// The sign-in dialog's sign-up and password-reset flows against the fake cloud, offscreen:
// the checks of every field, the requests, the results and their messages.

#include "SignInDialogTestSupport.h"

#include "Controls/hxLineEditVerification.h"
#include "hxtest/QtTestMain.h"


using namespace signintest;
using hxtest::RecordedRequest;

// Drives the one shared sign-in dialog through sign-up and password reset, by e-mail in the United
// States region and by phone in CN, and judges it by its rows, notices, toasts and current page as
// well as by the requests the fake cloud recorded. QtTest runs init and cleanup around each data
// row, so every row starts from the fixture's Reset state. Page 0 is sign-in, 1 sign-up, 2 the
// e-mail reset, 3 what follows an accepted e-mail reset and 5 the phone reset. Phone cases must
// set the region before the page is shown again.
class SignUpAndResetTest : public QObject, private Fixture {
    Q_OBJECT
private slots:
    // When a check in Start fails, QtTest skips the test functions, so they may use the cloud and
    // the dialog without testing for them.
    void initTestCase() { Start(); }
    void init() { Reset(); }
    // End searches the log and the files under the test's home for a fixed list of passwords. A
    // test that types a new password must add it to that list, or a leak of it goes unnoticed.
    void cleanup() { End(); }
    void signUpChecks_data();
    void signUpChecks();
    void emailSignUpSendsTheNewsletterChoice_data();
    void emailSignUpSendsTheNewsletterChoice();
    void emailSignUpOfAKnownAddressOffersSignIn();
    void signUpFailuresEndTheBusyStateAndNameTheCause_data();
    void signUpFailuresEndTheBusyStateAndNameTheCause();
    void phoneSignUpWithACode();
    void resetByEmail_data();
    void resetByEmail();
    void resetByPhone();
    void resetByPhoneResults_data();
    void resetByPhoneResults();
    void typingClearsAnError();
};

// Rows follow the order in which the form is expected to check its input, stopping at the first
// fault: with all three fields empty only the account row may speak, and the terms are reached
// once the fields pass.
void SignUpAndResetTest::signUpChecks_data()
{
    QTest::addColumn<QString>("region");
    // The second and third fields change meaning with the region: password and its repetition for
    // e-mail, verification code and password for phone.
    QTest::addColumn<QStringList>("fields"); // account, second field, third field
    QTest::addColumn<bool>("terms");
    QTest::addColumn<QString>("row"); // "account", "second", "third", "notice"
    QTest::addColumn<QString>("text");

    // A marker rather than the exact text; signUpChecks compares it by prefix.
    const QString rule = "stronger_password_rule";
    QTest::newRow("e-mail: empty") << "US" << QStringList{"", "", ""} << true << "account" << "Please enter your email";
    QTest::newRow("e-mail: invalid") << "US" << QStringList{"ann@", "", ""} << true << "account"
                                     << "Invalid email format. Please enter again.";
    QTest::newRow("e-mail: no password") << "US" << QStringList{"ann@example.com", "", ""} << true << "second"
                                         << "Please enter your password";
    // Both passwords are equal here, so a mismatch cannot be the reason for the refusal.
    QTest::newRow("e-mail: letters and digits only") << "US" << QStringList{"ann@example.com", "abcd1234", "abcd1234"}
                                                     << true << "second" << rule;
    // The two values differ in their last character only, and the first is accepted in other
    // tests, so the mismatch alone is left to report.
    QTest::newRow("e-mail: inconsistent") << "US" << QStringList{"ann@example.com", "Abcd123!", "Abcd123?"} << true
                                          << "third" << "Inconsistent passwords";
    QTest::newRow("e-mail: terms unchecked") << "US" << QStringList{"ann@example.com", "Abcd123!", "Abcd123!"}
                                             << false << "notice" << "Please check the service agreement";
    QTest::newRow("phone: empty") << "CN" << QStringList{"", "", ""} << true << "account"
                                  << "Please enter your phone number";
    // One digit more than the 11-digit number that passes the account check in the rows below.
    QTest::newRow("phone: 12 digits") << "CN" << QStringList{"138000000000", "", ""} << true << "account"
                                      << "Please enter the correct format of phone number";
    QTest::newRow("phone: no code") << "CN" << QStringList{"13800000000", "", ""} << true << "second"
                                    << "Please click send and enter the verification code";
    QTest::newRow("phone: no password") << "CN" << QStringList{"13800000000", "123456", ""} << true << "third"
                                        << "Please enter your password";
    QTest::newRow("phone: weak password") << "CN" << QStringList{"13800000000", "123456", "abcdefgh"} << true
                                          << "third" << rule;
    // The phone form words its terms notice differently from the e-mail form, so the two texts are
    // not interchangeable.
    QTest::newRow("phone: terms unchecked") << "CN" << QStringList{"13800000000", "123456", "Abcd123!"} << false
                                            << "notice" << "Please check the box of service agreement";
}

void SignUpAndResetTest::signUpChecks()
{
    QFETCH(QString, region);
    QFETCH(QStringList, fields);
    QFETCH(bool, terms);
    QFETCH(QString, row);
    QFETCH(QString, text);
    // This is the fixture's SetRegion, which hides the global function of that name and sets the
    // region in both places that keep it. Reset has already shown the page for the United States,
    // hence the second showLoginPage after the change.
    SetRegion(region);
    Dialog()->showLoginPage();
    Dialog()->switchPage(1);
    Ui().EditEmailSign->setText(fields[0]);
    Dialog()->signUpCodeField()->setText(fields[1]);
    Ui().EditPasswordConfirmSign->setText(fields[2]);
    Ui().checkBoxTerms->setChecked(terms);
    QTest::mouseClick(Ui().btnSignUP, Qt::LeftButton);
    // ErrorOf and NoticeText give an empty string for anything hidden, so one map holds the whole
    // visible outcome and a stale text in a hidden row does not count.
    const QMap<QString, QString> shown{
        {"account", ErrorOf(Ui().lErrTextEmailSIgn, Ui().frameErrEmailSignBoud)},
        {"second", ErrorOf(Ui().lErrTextPass, Ui().frameErrPassBound)},
        {"third", ErrorOf(Ui().lErrTextPassConfirm, Ui().frameErrPassConfirmBound)},
        {"notice", NoticeText()}};
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        // Everything but the expected place must be silent. For the row with no password, "second"
        // may hold text while "account", "third" and "notice" must be empty.
        if (it.key() != row)
            QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + ": " + it.value()));
    }
    // The password rule may appear either as its key or as the English sentence, so only the
    // beginning is compared.
    if (text == "stronger_password_rule")
        QVERIFY2(shown[row].startsWith("stronger_password_rule") || shown[row].startsWith("The password must"),
                 qPrintable(shown[row]));
    else
        QCOMPARE(shown[row], text);
    // Refused input must stop in the dialog: no account operation was served, and no busy state
    // was entered that nothing would end.
    QCOMPARE(Calls().size(), 0);
    QVERIFY(!Dialog()->isBusy());
}

void SignUpAndResetTest::emailSignUpSendsTheNewsletterChoice_data()
{
    QTest::addColumn<bool>("newsletter");
    QTest::newRow("ticked") << true;
    QTest::newRow("not ticked") << false;
}

void SignUpAndResetTest::emailSignUpSendsTheNewsletterChoice()
{
    QFETCH(bool, newsletter);
    Dialog()->switchPage(1);
    Ui().EditEmailSign->setText("bea.b@example.com");
    Dialog()->signUpCodeField()->setText("Abcd123!");
    Ui().EditPasswordConfirmSign->setText("Abcd123!");
    Ui().checkBoxTerms->setChecked(true);
    Ui().checkBoxSub->setChecked(newsletter);
    QStringList shown;
    // The answer is set up before the click because the box opens as a consequence of it. The
    // label texts are copied out first, since the click on the button ends the box.
    kittest::WhenModal(
        [&shown](QWidget* box) {
            shown = LabelTexts(box);
            // Success offers a single answer, so the right button exists but stays hidden; the box
            // for a known address uses it.
            QVERIFY(!box->findChild<QPushButton*>("closeButton_right")->isVisible());
            QTest::mouseClick(box->findChild<QPushButton*>("closeButton_left"), Qt::LeftButton);
        },
        Dialog());
    QTest::mouseClick(Ui().btnSignUP, Qt::LeftButton);
    // The wait runs the event loop, which lets the replies arrive and the box open; the filled
    // list shows that the callback ran.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);
    QVERIFY(shown.contains("Sign up is successful, go ahead and log in!"));
    QTRY_COMPARE(Ui().stackedWidget->currentIndex(), 0);
    QCOMPARE(Ui().EditEmail->text(), QString("bea.b@example.com"));
    QVERIFY(!Dialog()->isBusy());
    // The address is checked before it is registered. This comparison also guarantees that a
    // register request exists before first() is taken below.
    QCOMPARE(Calls(), QJsonArray({"check", "register"}));
    const QJsonObject body = Cloud().RequestsUnder("/v1//user/register").first().JsonBody();
    QCOMPARE(body.value("promo_email").toBool(), newsletter);
    QCOMPARE(body.value("nick_name").toString(), QString("bea.b"));
    // A successful sign-up signs nobody in.
    QVERIFY(!Ui().checkBoxTerms->isChecked());
}

void SignUpAndResetTest::emailSignUpOfAKnownAddressOffersSignIn()
{
    // The account must exist before the click, because the check that follows it decides between
    // registering and offering sign-in.
    AddUser("ann@example.com", "");
    Dialog()->switchPage(1);
    Ui().EditEmailSign->setText("ann@example.com");
    Dialog()->signUpCodeField()->setText("Abcd123!");
    Ui().EditPasswordConfirmSign->setText("Abcd123!");
    Ui().checkBoxTerms->setChecked(true);
    QStringList shown;
    kittest::WhenModal(
        [&shown](QWidget* box) {
            shown = LabelTexts(box);
            QTest::mouseClick(box->findChild<QPushButton*>("closeButton_right"), Qt::LeftButton);
        },
        Dialog());
    QTest::mouseClick(Ui().btnSignUP, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);
    QVERIFY(shown.contains("The email has been registered on another Tolvar platform. Please use it to log in directly."));
    QTRY_COMPARE(Ui().stackedWidget->currentIndex(), 0);
    QCOMPARE(Ui().EditEmail->text(), QString("ann@example.com"));
    QVERIFY(!Dialog()->isBusy());
    // The list ends at the check: for a known address no register request may follow.
    QCOMPARE(Calls(), QJsonArray({"check"}));
}

// The first two rows lose the reply at either of the two requests, and both must end in the same
// network notice. The last row lets the service refuse with its own message.
void SignUpAndResetTest::signUpFailuresEndTheBusyStateAndNameTheCause_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("notice");
    QTest::newRow("the check gets no reply") << "/v1//user/check_register_email/" << QJsonObject{{"drop", "no_reply"}}
                                             << "Sign up is fail, please check your network!";
    QTest::newRow("the sign-up gets no reply") << "/v1//user/register" << QJsonObject{{"drop", "no_reply"}}
                                               << "Sign up is fail, please check your network!";
    // The message carries markup on purpose: it must reach the user letter for letter, not as
    // italic text.
    QTest::newRow("the sign-up is refused")
        << "/v1//user/register" << QJsonObject{{"json", QJsonObject{{"res_code", 1011}, {"message", "<i>closed</i>"}}}}
        << "<i>closed</i>";
}

void SignUpAndResetTest::signUpFailuresEndTheBusyStateAndNameTheCause()
{
    QFETCH(QString, path);
    QFETCH(QJsonObject, rule);
    QFETCH(QString, notice);
    // QFETCH made a local copy of the rule, so adding the path here leaves the row's data
    // unchanged.
    rule.insert("prefix", path);
    QVERIFY(Cloud().Script(rule));
    Dialog()->switchPage(1);
    Ui().EditEmailSign->setText("cid@example.com");
    Dialog()->signUpCodeField()->setText("Abcd123!");
    Ui().EditPasswordConfirmSign->setText("Abcd123!");
    Ui().checkBoxTerms->setChecked(true);
    QTest::mouseClick(Ui().btnSignUP, Qt::LeftButton);
    // Checked before the event loop runs again, while the request is still pending. Without it,
    // the wait below would also pass if the click had done nothing.
    QVERIFY(Dialog()->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog()->isBusy(), 20000);
    QCOMPARE(NoticeText(), notice);
    // Text from the service is shown in this label, so it must not be interpreted as rich text.
    QCOMPARE(Dialog()->toast()->findChild<QLabel*>("labelText")->textFormat(), Qt::PlainText);
    // After a failure the password and the consent have to be given again, whichever request
    // failed.
    QVERIFY(Dialog()->signUpCodeField()->text().isEmpty());
    QVERIFY(!Ui().checkBoxTerms->isChecked());
}

void SignUpAndResetTest::phoneSignUpWithACode()
{
    AddUser("", "13800000009");
    SetRegion("CN");
    Dialog()->showLoginPage();
    Dialog()->switchPage(1);
    // A registered number gets no code.
    Ui().EditEmailSign->setText("13800000009");
    // The outcome is compared straight after the click, without a wait, so the code request has to
    // be finished within the click handler.
    QTest::mouseClick(Ui().EditPasswordSign->button(), Qt::LeftButton);
    QCOMPARE(ErrorOf(Ui().lErrTextEmailSIgn, Ui().frameErrEmailSignBoud),
             QString(" This  phone number has been registered"));
    QVERIFY(!Ui().EditPasswordSign->IsCounting());

    Ui().EditEmailSign->setText("13800000010");
    QTest::mouseClick(Ui().EditPasswordSign->button(), Qt::LeftButton);
    QVERIFY(Ui().EditPasswordSign->IsCounting());
    QCOMPARE(LastToastText(), QString("Verification code has been sent, please pay attention to check"));
    // The sign-up asks for its code under the id "login", whereas the phone reset uses
    // "forget_password".
    QCOMPARE(Cloud().RequestsUnder("/v1//user/mobile/verificationCode").first().JsonBody().value("id").toString(),
             QString("login"));
    // The code is read back from the fake cloud, so the field holds the one just issued.
    Dialog()->signUpCodeField()->setText(LastCode());
    Ui().EditPasswordConfirmSign->setText("Abcd123!");
    Ui().checkBoxTerms->setChecked(true);
    AnswerBox("Got It");
    QTest::mouseClick(Ui().btnSignUP, Qt::LeftButton);
    QTRY_COMPARE(Ui().stackedWidget->currentIndex(), 0);
    QCOMPARE(Ui().EditEmail->text(), QString("13800000010"));
    const QJsonObject body = Cloud().RequestsUnder("/v1//user/mobile/register").first().JsonBody();
    // With no address to shorten, the phone number itself becomes the nickname.
    QCOMPARE(body.value("nick_name").toString(), QString("13800000010"));
    QCOMPARE(body.value("password").toString(), QString("Abcd123!"));
    // The dialog outlives this test and Reset does not stop countdowns, so a running one would
    // carry over into the next case.
    Ui().EditPasswordSign->stopCountdown();
}

// --- password resets ---

void SignUpAndResetTest::resetByEmail_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QJsonObject>("rule");
    // The page expected at the end: 3 when the reset was accepted, 2 when the dialog must stay
    // where it was. A row that stays fills either the error or the notice, never both.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("notice");
    QTest::newRow("registered") << "ann@example.com" << QJsonObject() << 3 << "" << "";
    QTest::newRow("not registered") << "bob@example.com" << QJsonObject() << 2 << "This mailbox is not registered" << "";
    QTest::newRow("invalid") << "bob@" << QJsonObject() << 2 << "Invalid email format. Please enter again." << "";
    QTest::newRow("the check gets no reply")
        << "ann@example.com" << QJsonObject{{"prefix", "/v1//user/check_register_email/"}, {"drop", "no_reply"}} << 2
        << "" << "No Network Detected";
    QTest::newRow("the reset is refused")
        << "ann@example.com"
        << QJsonObject{{"prefix", "/v1//user/forget_password/"},
                       {"json", QJsonObject{{"res_code", 1012}, {"message", "too often"}}}}
        << 2 << "" << "too often";
}

void SignUpAndResetTest::resetByEmail()
{
    QFETCH(QString, email);
    QFETCH(QJsonObject, rule);
    QFETCH(int, page);
    QFETCH(QString, error);
    QFETCH(QString, notice);
    AddUser("ann@example.com", "");
    if (!rule.isEmpty())
        QVERIFY(Cloud().Script(rule));
    Dialog()->switchPage(2);
    Ui().EditEmailForget->setText(email);
    QTest::mouseClick(Ui().btnForgetSend, Qt::LeftButton);
    // Each row waits for the sign that belongs to its outcome. Waiting for the page alone would
    // pass at once in the rows that stay on page 2, before any reply arrived.
    if (page == 3)
        QTRY_COMPARE_WITH_TIMEOUT(Ui().stackedWidget->currentIndex(), 3, 20000);
    else if (!error.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(ErrorOf(Ui().lErrTextEmailForPass, Ui().frameErrEmailForPass), error, 20000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(NoticeText(), notice, 20000);
    // For the failing rows this confirms that the message came without a change of page.
    QCOMPARE(Ui().stackedWidget->currentIndex(), page);
    if (page == 3) {
        QVERIFY(Ui().EditEmailForget->text().isEmpty());
        // The address travels in the path itself, with its @ unescaped, and the double slash is
        // part of the target as recorded.
        QCOMPARE(Cloud().RequestsUnder("/v1//user/forget_password/").first().target,
                 QString("/v1//user/forget_password/ann@example.com"));
    }
}

void SignUpAndResetTest::resetByPhone()
{
    AddUser("", "13800000011");
    SetRegion("CN");
    Dialog()->showLoginPage();
    Dialog()->switchPage(5);
    // An unregistered number: the question, and no countdown.
    Ui().EditPhonelForget->setText("13800000012");
    // Declining the question must leave only the check behind, so the following request for a code
    // is the first one recorded.
    AnswerBox("Cancel");
    QTest::mouseClick(Ui().EditPhoneForgetCode->button(), Qt::LeftButton);
    QVERIFY(!Ui().EditPhoneForgetCode->IsCounting());
    QCOMPARE(Calls(), QJsonArray({"check"}));

    Ui().EditPhonelForget->setText("13800000011");
    QTest::mouseClick(Ui().EditPhoneForgetCode->button(), Qt::LeftButton);
    QVERIFY(Ui().EditPhoneForgetCode->IsCounting());
    QCOMPARE(Cloud().RequestsUnder("/v1//user/mobile/verificationCode").first().JsonBody().value("id").toString(),
             QString("forget_password"));
    Dialog()->resetCodeField()->setText(LastCode());
    Ui().EditPhonePasswordForget->setText("Newer12#");
    QTest::mouseClick(Ui().btnForgePhonetSend, Qt::LeftButton);
    // Like the code request, the phone reset is judged right after the click, so it must complete
    // within the handler.
    QCOMPARE(LastToastText(), QString("Reset successful"));
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);
    // The number is carried over to the sign-in page, while the new password and the code are
    // wiped from the reset page.
    QCOMPARE(Ui().EditEmail->text(), QString("13800000011"));
    QVERIFY(Ui().EditPhonePasswordForget->text().isEmpty());
    QVERIFY(Dialog()->resetCodeField()->text().isEmpty());
    const QJsonObject body = Cloud().RequestsUnder("/v1//user/mobile/forgetPassword").first().JsonBody();
    QCOMPARE(body.value("password").toString(), QString("Newer12#"));
    // Stopped for the same reason as in the sign-up test: the dialog is shared with the cases that
    // follow.
    Ui().EditPhoneForgetCode->stopCountdown();
}

void SignUpAndResetTest::resetByPhoneResults_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("codeError");
    QTest::addColumn<QString>("toast");
    // No rule is scripted: the fake service itself refuses the code, as none was requested for
    // this number.
    QTest::newRow("wrong code") << QJsonObject() << "The verification code is wrong/invalid, please re-enter" << "";
    QTest::newRow("no reply") << QJsonObject{{"drop", "no_reply"}} << "" << "No Network Detected";
    QTest::newRow("refused") << QJsonObject{{"json", QJsonObject{{"res_code", 1013}, {"message", "busy"}}}} << ""
                             << "busy";
}

void SignUpAndResetTest::resetByPhoneResults()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, codeError);
    QFETCH(QString, toast);
    AddUser("", "13800000013");
    if (!rule.isEmpty()) {
        // The rule is limited to the reset request, so the other operations keep their normal
        // answers.
        rule.insert("path", "/v1//user/mobile/forgetPassword");
        QVERIFY(Cloud().Script(rule));
    }
    SetRegion("CN");
    Dialog()->showLoginPage();
    Dialog()->switchPage(5);
    Ui().EditPhonelForget->setText("13800000013");
    Dialog()->resetCodeField()->setText("999999");
    Ui().EditPhonePasswordForget->setText("Newer12#");
    QTest::mouseClick(Ui().btnForgePhonetSend, Qt::LeftButton);
    // An empty expectation means that the row must be hidden, so a network failure or a refusal
    // may not be blamed on the code.
    QCOMPARE(ErrorOf(Ui().lErrTextEmailForPass_3, Ui().frameErrEmailForPass_3Bound), codeError);
    QCOMPARE(LastToastText(), toast);
    // In all three rows the user stays on the phone reset page and can try again.
    QCOMPARE(Ui().stackedWidget->currentIndex(), 5);
}

void SignUpAndResetTest::typingClearsAnError()
{
    // Each entry pairs an input with the error row that belongs to it and the page on which both
    // can be seen.
    const struct {
        QLineEdit* field;
        QWidget* row;
        int page;
    } fields[] = {
        {Ui().EditEmail, Ui().frameErrEmailBounding, 0},
        {Ui().EditEmailSign, Ui().frameErrEmailSignBoud, 1},
        {Ui().EditPasswordConfirmSign, Ui().frameErrPassConfirmBound, 1},
        {Dialog()->resetCodeField(), Ui().frameErrEmailForPass_3Bound, 5},
        {Ui().EditPhonePasswordForget, Ui().frameErrEmailForPass_4Bound, 5},
    };
    for (const auto& entry : fields) {
        Dialog()->switchPage(entry.page);
        // The error is set by hand, so no failing request is needed. The property holds the
        // strings "true" and "false", not a bool.
        Dialog()->setErrorState(entry.field, "true");
        entry.row->show();
        QCOMPARE(entry.field->property("Error").toString(), QString("true"));
        entry.field->setFocus();
        // A real key press rather than setText, so the test takes the path of a typing user, with
        // the focus set first.
        QTest::keyClick(entry.field, Qt::Key_A);
        QVERIFY(!entry.row->isVisible());
        QCOMPARE(entry.field->property("Error").toString(), QString("false"));
    }
    Dialog()->setErrorState(nullptr, "true"); // nothing for no widget
}

// --- remembered sign-in ---

HX_QTEST_MAIN(SignUpAndResetTest)
#include "SignUpAndResetTest.moc"
