// The sign-in dialog against the fake cloud's account service, offscreen: its pages, region
// modes and keys, and the sign-in flows with their checks, requests and results.

#include "SignInDialogTestSupport.h"

#include "Controls/HXTipTitleConteWidget.h"
#include "Controls/hxLineEditVerification.h"
#include "hxtest/QtTestMain.h"

#include <QSignalSpy>
#include <QTranslator>

using namespace signintest;
using hxtest::RecordedRequest;

// Works the sign-in dialog with simulated clicks and keys and compares its pages, error rows and
// notices, and the requests the fake cloud received. Reset and End of the fixture surround each
// function and each data row. A test chooses the region, shows the page, fills the fields and
// clicks; scripted answers and replies to message boxes have to be set up before that click. The
// e-mail sign-in goes on after the click returns, so its tests wait or poll, while the phone
// sign-in with a password finishes inside the click and is checked at once. Page numbers are
// indexes of stackedWidget: 0 is sign-in, 1 sign-up, 2 the e-mail reset, 4 the region list and 5
// the phone reset.
class SignInDialogTest : public QObject, private Fixture {
    Q_OBJECT
private slots:
    void initTestCase() { Start(); }
    void init() { Reset(); }
    void cleanup() { End(); }
    void pagesAndNavigation();
    void regionModesOfTheSignInAndSignUpPages_data();
    void regionModesOfTheSignInAndSignUpPages();
    void verificationTypeSignsInByPhoneOnly();
    void escapeIsIgnoredAndReturnPressesTheDefaultButton();
    void emailSignInChecks_data();
    void emailSignInChecks();
    void phoneSignInChecks_data();
    void phoneSignInChecks();
    void theRuleTextNamesTheSymbolsTheRuleAllows();
    void emailSignInSucceedsAndCloses();
    void signInResults_data();
    void signInResults();
    void unverifiedAccountCanAskForActivation();
    void unregisteredAnswerToASignInOffersSignUp();
    void phonePasswordSignInChecksThenSignsInWithinOneClick();
    void unregisteredPhoneLeadsToSignUp();
    void phoneCheckFailureNamesTheNetwork();
};

void SignInDialogTest::pagesAndNavigation()
{
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);
    QVERIFY(Ui().btnRegion->isVisible());
    QVERIFY(!Ui().btnBack->isVisible());
    QTest::mouseClick(Ui().btnRegion, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 4);
    QVERIFY(Ui().btnBack->isVisible());
    QVERIFY(!Ui().btnRegion->isVisible());
    QTest::mouseClick(Ui().btnBack, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);

    // The sign-up page's region button returns there.
    QTest::mouseRelease(Ui().lSign, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 1);
    // The default button changes with the page, and it is the one Return presses: btnSignUP here,
    // btnForgetSend on page 2 and btnLogin on page 0.
    QVERIFY(Ui().btnSignUP->isDefault());
    QTest::mouseClick(Ui().btnSignUpRegion, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 4);
    QTest::mouseClick(Ui().btnBack, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 1);

    // Elsewhere the back button leads to the sign-in page.
    Dialog()->switchPage(2);
    QVERIFY(Ui().btnForgetSend->isDefault());
    QTest::mouseClick(Ui().btnBack, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);
    QVERIFY(Ui().btnLogin->isDefault());
    Dialog()->switchPage(3);
    QTest::mouseClick(Ui().btnForgetGot, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);

    // "Forgot password" restores the label's colour and leads to the e-mail reset outside China.
    kittest::Enter(Ui().lForgetpass);
    // The hover colour has to be in place first, otherwise the check after the release would not
    // show that the colour was restored.
    QCOMPARE(Ui().lForgetpass->styleSheet(), QString("color: #bababa"));
    Ui().EditEmail->setText("ann@example.com");
    QTest::mouseRelease(Ui().lForgetpass, Qt::LeftButton);
    QCOMPARE(Ui().lForgetpass->styleSheet(), QString("color: #ffffff"));
    QCOMPARE(Ui().stackedWidget->currentIndex(), 2);
    QCOMPARE(Ui().EditEmailForget->text(), QString("ann@example.com"));

    // Reopening shows page 0 in password type, whatever was left.
    SetRegion("CN");
    // From here to the close the dialog is left in a state that reopening must undo: verification
    // type, a filled password field and a marked account error.
    Dialog()->switchPage(0);
    Ui().EditEmail->setText("13800000000");
    Dialog()->setLoginType(1);
    Dialog()->passwordField()->setText("123456");
    Dialog()->showAccountError("x");
    Dialog()->close();
    Dialog()->showLoginPage();
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);
    QCOMPARE(Dialog()->loginType(), 0);
    QVERIFY(Dialog()->passwordField()->text().isEmpty());
    QVERIFY(!Ui().frameErrEmailBounding->isVisible());
    QCOMPARE(Ui().EditEmail->property("Error").toString(), QString("false"));
    // The account is the one entry that survives reopening; the password does not.
    QCOMPARE(Ui().EditEmail->text(), QString("13800000000"));
}

void SignInDialogTest::regionModesOfTheSignInAndSignUpPages_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QStringList>("labels"); // lEmail, lEmailSign, lPasswordSign, btn_retry_new_password
    QTest::addColumn<bool>("china");
    // In China the first secret field takes the verification code, so the second one, elsewhere
    // used to confirm the password, takes the password itself.
    QTest::newRow("China") << "CN"
                           << QStringList{"Phone number/email", "Phone number", "Verification code", "Password"}
                           << true;
    QTest::newRow("Germany") << "DE" << QStringList{"Email", "Email", "Password", "Confirm password"} << false;
    // The region is compared with its case, so "cn" gets the same labels as Germany.
    QTest::newRow("lower-case cn is not China") << "cn"
                                                << QStringList{"Email", "Email", "Password", "Confirm password"}
                                                << false;
}

void SignInDialogTest::regionModesOfTheSignInAndSignUpPages()
{
    QFETCH(QString, region);
    QFETCH(QStringList, labels);
    QFETCH(bool, china);
    // The region is set before the page is shown, because the labels and fields are arranged for
    // it at that point.
    SetRegion(region);
    Dialog()->showLoginPage();
    Dialog()->switchPage(1);
    QCOMPARE(Ui().lEmail->text(), labels[0]);
    QCOMPARE(Ui().lEmailSign->text(), labels[1]);
    QCOMPARE(Ui().lPasswordSign->text(), labels[2]);
    QCOMPARE(Ui().btn_retry_new_password->text(), labels[3]);
    // isVisibleTo asks whether the widget would show if the dialog did, which works here because
    // the sign-up page is the current one.
    QCOMPARE(Ui().EditPasswordSign->button()->isVisibleTo(Dialog()), china);
    QCOMPARE(Ui().checkBoxSub->isVisibleTo(Dialog()), !china);
    // This button sits on the sign-in page, which is not current now, so isVisible would be false
    // in every region. isHidden reads only the widget's own flag and still tells the regions
    // apart.
    QCOMPARE(!Ui().btn_switchLoginType->isHidden(), china);
    QCOMPARE(!Ui().btn_forgetByPhone->isHidden(), china);
    // A verification code is shown as typed, while a password is masked.
    QCOMPARE(Dialog()->signUpCodeField()->echoMode(), china ? QLineEdit::Normal : QLineEdit::Password);
    // "Forgot password" leads to the phone reset in China.
    Dialog()->switchPage(0);
    QTest::mouseRelease(Ui().lForgetpass, Qt::LeftButton);
    QCOMPARE(Ui().stackedWidget->currentIndex(), china ? 5 : 2);
}

void SignInDialogTest::verificationTypeSignsInByPhoneOnly()
{
    SetRegion("CN");
    Dialog()->showLoginPage();
    QCOMPARE(Ui().btn_switchLoginType->text(), QString("Login via verification code>"));
    Ui().EditEmail->setText("ann@example.com");
    QTest::mouseClick(Ui().btn_switchLoginType, Qt::LeftButton);
    QCOMPARE(Dialog()->loginType(), 1);
    // The verification type takes phone numbers only, so the switch drops an e-mail address. The
    // phone number set further down stays through a change to type 0 and back.
    QVERIFY(Ui().EditEmail->text().isEmpty());
    QCOMPARE(Ui().btn_switchLoginType->text(), QString("Password Login>"));
    QCOMPARE(Ui().lPassword->text(), QString("Verification code"));
    QCOMPARE(Ui().lEmail->text(), QString("Phone number"));
    QVERIFY(Ui().EditPassword->button()->isVisible());
    QVERIFY(!Ui().lForgetpass->isVisible());
    // The same field serves for the code and the password, so its echo mode has to follow the type
    // in both directions.
    QCOMPARE(Dialog()->passwordField()->echoMode(), QLineEdit::Normal);

    Ui().EditEmail->setText("13800000000");
    Dialog()->setLoginType(0);
    Dialog()->setLoginType(1);
    QCOMPARE(Ui().EditEmail->text(), QString("13800000000"));
    QTest::mouseClick(Ui().btn_switchLoginType, Qt::LeftButton);
    QCOMPARE(Dialog()->loginType(), 0);
    QCOMPARE(Dialog()->passwordField()->echoMode(), QLineEdit::Password);
    QVERIFY(!Ui().EditPassword->button()->isVisible());
}

void SignInDialogTest::escapeIsIgnoredAndReturnPressesTheDefaultButton()
{
    // A plain QDialog closes on Escape, so staying visible is behaviour the dialog adds.
    QTest::keyClick(Dialog(), Qt::Key_Escape);
    QVERIFY(Dialog()->isVisible());
    // Return presses "Log In": the empty account is reported.
    QTest::keyClick(Dialog(), Qt::Key_Return);
    QTRY_COMPARE(ErrorOf(Ui().lErrTextEmail, Ui().frameErrEmailBounding), QString("Please enter your email"));
    Dialog()->switchPage(1);
    QTest::keyClick(Dialog(), Qt::Key_Return);
    QTRY_COMPARE(ErrorOf(Ui().lErrTextEmailSIgn, Ui().frameErrEmailSignBoud), QString("Please enter your email"));
    Dialog()->switchPage(3);
    // Enter is the keypad key and has to work like Return; on page 3 it leads back to the sign-in
    // page.
    QTest::keyClick(Dialog(), Qt::Key_Enter);
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);
}

// --- sign-in ---

void SignInDialogTest::emailSignInChecks_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("accountError");
    QTest::addColumn<QString>("passwordError");
    QTest::addColumn<QString>("notice");

    // Both fields are empty too, yet only the network notice is expected, which fixes the order of
    // the checks: network, account, then password.
    QTest::newRow("offline wins over empty fields") << "US" << false << "" << "" << "" << ""
                                                    << "No Network Detected";
    QTest::newRow("empty account") << "US" << true << "" << "x" << "Please enter your email" << "" << "";
    // Outside China a phone number is not an account, so digits without an @ get the e-mail error.
    QTest::newRow("no @ outside China") << "US" << true << "13800000000" << "x"
                                        << "Invalid email format. Please enter again." << "" << "";
    QTest::newRow("empty password") << "US" << true << "ann@example.com" << "" << ""
                                    << "Please enter your password" << "";
    // In China an @ in the text decides which rule applies. "ann@example" is judged as an e-mail
    // address and fails for its incomplete domain, with no mention of a phone number.
    QTest::newRow("China with @: the e-mail rule")
        << "CN" << true << "ann@example" << "x" << "Invalid email format. Please enter again." << "" << "";
}

void SignInDialogTest::emailSignInChecks()
{
    QFETCH(QString, region);
    QFETCH(bool, online);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QString, accountError);
    QFETCH(QString, passwordError);
    QFETCH(QString, notice);
    SetRegion(region);
    Dialog()->showLoginPage();
    if (!online) {
        // Names under .invalid are reserved and never resolve, so the online check fails on any
        // machine. The short timeout keeps the row quick.
        Cloud().SetSetting("Account/OnlineCheckHost", "no-such-host.invalid");
        Cloud().SetSetting("Account/LookupTimeoutMs", "300");
    }
    Ui().EditEmail->setText(account);
    Dialog()->passwordField()->setText(password);
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    QCOMPARE(ErrorOf(Ui().lErrTextEmail, Ui().frameErrEmailBounding), accountError);
    // A failed account check marks the field as well as showing the text. The property holds the
    // words "true" and "false", so it is compared as a string.
    QCOMPARE(Ui().EditEmail->property("Error").toString(), QString(accountError.isEmpty() ? "false" : "true"));
    QCOMPARE(ErrorOf(Ui().lErrText, Ui().frameErrBounding), passwordError);
    QCOMPARE(NoticeText(), notice);
    QVERIFY(!Dialog()->isBusy());
    // These checks all end before a request is sent, so the account service must have seen
    // nothing.
    QCOMPARE(Calls().size(), 0);
}

void SignInDialogTest::phoneSignInChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("accountError");
    QTest::addColumn<QString>("secretError");

    // The wording depends on the type: the verification type speaks of a phone number only, the
    // password type also of an e-mail address. The two rows with 10 digits, one short of a full
    // number, show the same difference.
    QTest::newRow("code type, empty") << 1 << "" << "1" << "Please enter your phone number" << "";
    QTest::newRow("password type, empty") << 0 << "" << "x" << "Please enter your phone number or email address" << "";
    QTest::newRow("code type, 10 digits") << 1 << "1380000000" << "1"
                                          << "Please enter the correct format of phone number" << "";
    QTest::newRow("password type, 10 digits")
        << 0 << "1380000000" << "x" << "Please enter the correct format of phone number or email address" << "";
    QTest::newRow("code type, no code") << 1 << "13800000000" << "" << ""
                                        << "Please click send and enter the verification code";
    QTest::newRow("password type, no password") << 0 << "13800000000" << "" << "" << "Please enter your password";
    // "short" has 5 characters, fewer than the 8 the rule asks for.
    QTest::newRow("password type, relaxed rule") << 0 << "13800000000" << "short" << ""
                                                 << "The password must be 8-20 characters long and contain "
                                                    "uppercase and lowercase letters, numbers, and special "
                                                    "characters. Allowed symbols: !@#$%^&*()_-|[{]}/?.>,;:";
}

void SignInDialogTest::phoneSignInChecks()
{
    QFETCH(int, type);
    QFETCH(QString, account);
    QFETCH(QString, secret);
    QFETCH(QString, accountError);
    QFETCH(QString, secretError);
    SetRegion("CN");
    Dialog()->showLoginPage();
    Dialog()->setLoginType(type);
    Ui().EditEmail->setText(account);
    Dialog()->passwordField()->setText(secret);
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    QCOMPARE(ErrorOf(Ui().lErrTextEmail, Ui().frameErrEmailBounding), accountError);
    const QString shown = ErrorOf(Ui().lErrText, Ui().frameErrBounding);
    // Without a loaded translation the label can show the key stronger_password_rule in place of
    // the sentence, so both forms are accepted.
    if (secretError.startsWith("The password must"))
        QVERIFY2(shown.startsWith("stronger_password_rule") || shown == secretError, qPrintable(shown));
    else
        QCOMPARE(shown, secretError);
    QCOMPARE(Calls().size(), 0);
}

void SignInDialogTest::theRuleTextNamesTheSymbolsTheRuleAllows()
{
    QTranslator english;
    QVERIFY(english.load(":/Language/Helmix_en_US.qm"));
    QCoreApplication::installTranslator(&english);
    // Installing a translator does not change texts already set; the label gets its English
    // sentence from this call.
    Dialog()->RetranslateUi();
    const QString text = Ui().label_password_rule->text();
    // Removed before the first comparison of the text, so a failure below leaves no translator
    // behind for later tests.
    QCoreApplication::removeTranslator(&english);
    Dialog()->RetranslateUi();
    const QString marker = "Allowed symbols: ";
    QVERIFY2(text.contains(marker), qPrintable(text));
    // Keeps everything after the marker up to the end of the text, so any character that followed
    // the symbol list would count as an allowed symbol too.
    const QString named = text.mid(text.indexOf(marker) + marker.size());
    // A password that is strong but for its symbol passes exactly with a symbol the text names.
    for (char c = '!'; c <= '~'; ++c) {
        // The loop runs over the printable ASCII characters without the space. Letters and digits
        // are skipped, which leaves the 32 symbols.
        if (QChar(c).isLetterOrNumber())
            continue;
        // "Abcdef1" brings an upper-case letter, lower-case letters and a digit, and the symbol
        // makes it 8 characters long, so only the symbol can decide. "Abcdef1!" must be strong
        // since the text names "!", and "Abcdef1+" must not be if "+" is not named.
        const QString password = QString("Abcdef1") + QChar(c);
        QVERIFY2(QLoginSyn::isStrongPassword(password) == named.contains(QChar(c)), qPrintable(password));
    }
}

void SignInDialogTest::emailSignInSucceedsAndCloses()
{
    AddUser("ann@example.com", "13800000001");
    // Both spies exist before the click, so no signal of the sign-in can be missed.
    QSignalSpy signedIn(QLoginSyn::GetInstance(), &QLoginSyn::s_loginSuc);
    QSignalSpy closed(Dialog(), &hxLogin::sigCloseEvent);
    Ui().EditEmail->setText("ann@example.com");
    Dialog()->passwordField()->setText(kPassword);
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    // The request is still running when the click returns, which is why the next line polls for
    // the dialog to close.
    QVERIFY(Dialog()->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog()->isVisible(), 20000);
    QVERIFY(!Dialog()->isBusy());
    QCOMPARE(closed.size(), 1);
    QVERIFY(Dialog()->passwordField()->text().isEmpty());
    QCOMPARE(Ui().EditEmail->text(), QString("ann@example.com"));
    QVERIFY(QLoginSyn::GetInstance()->isLogin());
    // Looks at the last emission only, so the signal may come more than once as long as it ends
    // with true.
    QCOMPARE(signedIn.last().at(0).toBool(), true);
}

void SignInDialogTest::signInResults_data()
{
    QTest::addColumn<QJsonObject>("rule");
    QTest::addColumn<QString>("passwordRowText");
    QTest::addColumn<QString>("notice");

    // Builds the answer part of a script rule: code(1006) gives a JSON reply with res_code 1006
    // and an empty message. signInResults adds the path.
    auto code = [](int resCode, const QString& message = QString()) {
        return QJsonObject{{"json", QJsonObject{{"res_code", resCode}, {"message", message}}}};
    };
    QTest::newRow("1006") << code(1006) << "Wrong account or password, please try again" << "";
    QTest::newRow("1008") << code(1008) << "The verification code is wrong/invalid, please re-enter" << "";
    QTest::newRow("500") << code(500) << "Locked, please try again in 10 minutes" << "";
    QTest::newRow("145") << code(145) << "Locked, please try again in 10 minutes" << "";
    // With no reply at all the password row stays empty and the network notice appears, whereas
    // each refusal with a code fills the row and shows no notice.
    QTest::newRow("no reply") << QJsonObject{{"drop", "no_reply"}} << "" << "No Network Detected";
    // A code without a text of its own shows the message from the reply. The next row sends the
    // same code with an empty message and gets the general text.
    QTest::newRow("another refusal shows the service's text as it is")
        << code(1010, "<b>Try later</b>") << "<b>Try later</b>" << "";
    QTest::newRow("a refusal without text") << code(1010) << "The request failed, please try again later" << "";
}

void SignInDialogTest::signInResults()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, passwordRowText);
    QFETCH(QString, notice);
    // The double slash is part of the path the program requests, so the rule has to contain it to
    // match.
    rule.insert("path", "/v1//user/login");
    QVERIFY(Cloud().Script(rule));
    Ui().EditEmail->setText("ann@example.com");
    Dialog()->passwordField()->setText(kPassword);
    ClickAndSettle(Ui().btnLogin);
    QVERIFY(Dialog()->isVisible());
    QCOMPARE(ErrorOf(Ui().lErrText, Ui().frameErrBounding), passwordRowText);
    // As rich text the label would turn "<b>Try later</b>" into bold type; as plain text it shows
    // the tags of the service's message unchanged.
    QCOMPARE(Ui().lErrText->textFormat(), Qt::PlainText);
    // An error text alone leaves the field unmarked.
    QCOMPARE(Dialog()->passwordField()->property("Error").toString(), QString("false"));
    QCOMPARE(NoticeText(), notice);
}

void SignInDialogTest::unverifiedAccountCanAskForActivation()
{
    // The last argument makes the account unverified, which is what turns a correct password into
    // the question below.
    AddUser("ann@example.com", "", false);
    QStringList shown;
    kittest::WhenModal(
        [&shown](QWidget* box) {
            // The labels are copied before the button is pressed, because the box may be gone
            // afterwards.
            shown = LabelTexts(box);
            QTest::mouseClick(box->findChild<QPushButton*>("closeButton_right"), Qt::LeftButton);
        },
        Dialog());
    Ui().EditEmail->setText("ann@example.com");
    Dialog()->passwordField()->setText(kPassword);
    ClickAndSettle(Ui().btnLogin);
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY(shown.contains("The email has not been verified. Please check the verification email in your mailbox first."));
    // The activation request goes out after the box is answered, so it is waited for before the
    // requests are counted.
    QTRY_VERIFY_WITH_TIMEOUT(Calls().contains(QJsonValue("activate")), 20000);
    const QList<RecordedRequest> sent = Cloud().RequestsUnder("/v1//user/activate_user/");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].target, QString("/v1//user/activate_user/ann@example.com"));
}

void SignInDialogTest::unregisteredAnswerToASignInOffersSignUp()
{
    // The answer is scripted, so the result does not depend on which users the cloud knows.
    QVERIFY(Cloud().Script(QJsonObject{{"path", "/v1//user/login"},
                                       {"json", QJsonObject{{"res_code", 1009}, {"message", "not registered"}}}}));
    QStringList shown;
    kittest::WhenModal(
        [&shown](QWidget* box) {
            shown = LabelTexts(box);
            // The button is found by its text here, and the handler also collects the labels for
            // the check at the end.
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->text() == "Go to register")
                    QTest::mouseClick(button, Qt::LeftButton);
        },
        Dialog());
    Ui().EditEmail->setText("ann@example.com");
    Dialog()->passwordField()->setText(kPassword);
    ClickAndSettle(Ui().btnLogin);
    QTRY_COMPARE(Ui().stackedWidget->currentIndex(), 1);
    // Joining the labels lets the sentence be found as a part of a longer label, and prints all of
    // them if the check fails.
    QVERIFY2(shown.join("|").contains("The phone number is detected not registered, please register before logging in"), qPrintable(shown.join("|")));
}

void SignInDialogTest::phonePasswordSignInChecksThenSignsInWithinOneClick()
{
    AddUser("", "13800000002");
    SetRegion("CN");
    Dialog()->showLoginPage();
    Ui().EditEmail->setText("13800000002");
    Dialog()->passwordField()->setText(kPassword);
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    // Both requests ran inside the click.
    QCOMPARE(Calls(), QJsonArray({"check", "mobile_login"}));
    QVERIFY(!Dialog()->isVisible());
    QVERIFY(!Dialog()->isBusy());
    QCOMPARE(QLoginSyn::GetInstance()->getUserInf().mobile, QString("13800000002"));
}

void SignInDialogTest::unregisteredPhoneLeadsToSignUp()
{
    SetRegion("CN");
    Dialog()->showLoginPage();
    Ui().EditEmail->setText("13800000003");
    Dialog()->passwordField()->setText(kPassword);
    // Prepared before the click, since the page is checked as soon as the click returns.
    AnswerBox("Go to register");
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    // The number was never added, so the check reports it as unregistered and no mobile_login
    // request may follow.
    QCOMPARE(Calls(), QJsonArray({"check"}));
    QCOMPARE(Ui().stackedWidget->currentIndex(), 1);
    QVERIFY(!Dialog()->isBusy());
}

void SignInDialogTest::phoneCheckFailureNamesTheNetwork()
{
    SetRegion("CN");
    Dialog()->showLoginPage();
    // Matched by prefix because the path goes on after this part. Only the registration check
    // loses its reply, so the failure comes from the first of the two requests.
    QVERIFY(Cloud().Script(QJsonObject{{"prefix", "/v1//user/check_register_email/"}, {"drop", "no_reply"}}));
    Ui().EditEmail->setText("13800000003");
    Dialog()->passwordField()->setText(kPassword);
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    // The busy state has to end on the failure path too, or the dialog would stay blocked.
    QVERIFY(!Dialog()->isBusy());
    QCOMPARE(NoticeText(), QString("No Network Detected"));
    QVERIFY(!Dialog()->passwordField()->text().isEmpty()); // no sign-up failure here
}

// --- sign-up ---

HX_QTEST_MAIN(SignInDialogTest)
#include "SignInDialogTest.moc"
