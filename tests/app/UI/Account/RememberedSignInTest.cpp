// The sign-in dialog's remembered sign-in, its reopening after a sign-out or an expired
// sign-in, the agreement links, and that no secret reaches a file or the log.

#include "SignInDialogTestSupport.h"

#include "Startup/HelmixConnect.h"
#include "hxtest/QtTestMain.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace signintest;
using hxtest::RecordedRequest;

// Checks which account name the sign-in page fills in by itself, how the dialog comes back after a
// sign-out or a timeout, how the agreement label is built, and that passwords and the token stay
// out of the log and the files. The fixture's Start runs once, while Reset and End run around each
// test function and each data row. Remembered values and the region have to be set before the page
// is shown, because showing it is what fills the fields. All functions work on the fixture's
// dialog except constructionRestoresOnlyAfterASignOut, which builds its own.
class RememberedSignInTest : public QObject, private Fixture {
    Q_OBJECT
private slots:
    void initTestCase() { Start(); }
    void init() { Reset(); }
    void cleanup() { End(); }
    void rememberedAccountFollowsTheRegion_data();
    void rememberedAccountFollowsTheRegion();
    void constructionRestoresOnlyAfterASignOut_data();
    void constructionRestoresOnlyAfterASignOut();
    void phoneResetPageAndForgotPasswordPrefill();
    void reopeningAfterSignOutAndExpiry();
    void agreementLinksAreHttpsAndEscaped();
    void noSecretReachesAFileOrTheLog();
};

void RememberedSignInTest::rememberedAccountFollowsTheRegion_data()
{
    QTest::addColumn<QString>("rememberedRegion");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("account");
    QTest::newRow("same region, e-mail") << "US" << "US" << "13800000001" << "ann@example.com";
    // In China the phone number goes before the e-mail address, which is used only when no number
    // is stored, as the next row shows. The first row also has a number but gets the e-mail
    // address, because its region is US.
    QTest::newRow("China, the phone number") << "CN" << "CN" << "13800000001" << "13800000001";
    QTest::newRow("China without a phone number") << "CN" << "CN" << "" << "ann@example.com";
    QTest::newRow("another region") << "US" << "DE" << "13800000001" << "";
    // The regions are compared exactly, so "us" does not match "US" and the field stays empty.
    QTest::newRow("region case matters") << "us" << "US" << "" << "";
    QTest::newRow("nothing remembered") << "" << "US" << "" << "";
}

void RememberedSignInTest::rememberedAccountFollowsTheRegion()
{
    QFETCH(QString, rememberedRegion);
    QFETCH(QString, region);
    QFETCH(QString, mobile);
    QFETCH(QString, account);
    Remember("pcName", "ann@example.com");
    Remember("pcMobile", mobile);
    Remember("pcLoginRegion", rememberedRegion);
    Dialog()->close();
    // Only an empty field is filled in, so text left from before would hide the result.
    Ui().EditEmail->clear();
    SetRegion(region);
    Dialog()->showLoginPage();
    QCOMPARE(Ui().EditEmail->text(), account);
    // A field that holds text keeps it.
    Dialog()->close();
    Ui().EditEmail->setText("typed@example.com");
    Dialog()->showLoginPage();
    QCOMPARE(Ui().EditEmail->text(), QString("typed@example.com"));
}

void RememberedSignInTest::constructionRestoresOnlyAfterASignOut_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("account");
    QTest::newRow("signed out") << "0" << "ann@example.com";
    QTest::newRow("no status") << "" << "ann@example.com";
    // With status "1" the constructor leaves the field empty although a name is remembered.
    QTest::newRow("signed in") << "1" << "";
}

void RememberedSignInTest::constructionRestoresOnlyAfterASignOut()
{
    QFETCH(QString, status);
    QFETCH(QString, account);
    Remember("pcStatus", status, false);
    Remember("pcName", "ann@example.com");
    Log().Clear();
    // A dialog of its own is needed because the constructor does the restoring under test.
    hxLogin dialog;
    QCOMPARE(dialog.form()->EditEmail->text(), account);
    if (!account.isEmpty())
        QVERIFY(Log().Contains("strLogstatus a***@example.com"));
    QVERIFY(!Log().Contains("ann@example.com"));
}

void RememberedSignInTest::phoneResetPageAndForgotPasswordPrefill()
{
    Remember("pcMobile", "13800000001");
    Remember("pcName", "ann@example.com");
    SetRegion("CN");
    Dialog()->showLoginPage();
    Dialog()->switchPage(5);
    QCOMPARE(Ui().EditPhonelForget->text(), QString("13800000001"));
    // The page fills in the remembered number when the field is empty; a number typed over it has
    // to survive leaving the page and coming back.
    Ui().EditPhonelForget->setText("13900000000");
    Dialog()->switchPage(0);
    Dialog()->switchPage(5);
    QCOMPARE(Ui().EditPhonelForget->text(), QString("13900000000"));

    // "Forgot password" with a phone account in China takes the remembered e-mail address.
    Dialog()->switchPage(0);
    Ui().EditEmail->setText("13800000001");
    QTest::mouseRelease(Ui().lForgetpass, Qt::LeftButton);
    // The remembered address is used here because the account field holds a phone number, which is
    // no use in an e-mail field.
    QCOMPARE(Ui().EditEmailForget->text(), QString("ann@example.com"));
}

void RememberedSignInTest::reopeningAfterSignOutAndExpiry()
{
    AddUser("dan@example.com", "13800000020");
    // The spy is made before the request is sent, so the answer cannot be missed.
    QSignalSpy signIn(QLoginSyn::GetInstance(), &QLoginSyn::s_Finlogin);
    stLogin request;
    request.country = "CN";
    request.language = "en-US";
    request.str1 = "dan@example.com";
    request.str2 = kPassword;
    QLoginSyn::GetInstance()->login(request);
    QVERIFY(signIn.wait(20000));
    QSignalSpy signOut(QLoginSyn::GetInstance(), &QLoginSyn::s_Finlogout);
    // Read before the sign-out, which needs both the token and the uid of the signed-in user.
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    QLoginSyn::GetInstance()->logout(stLogout{user.token.toStdString(), user.uid.toStdString()});
    QVERIFY(signOut.wait(20000));

    SetRegion("CN");
    Dialog()->close();
    // Leaves another page and the verification type behind, so the page 0 and type 0 checked below
    // can only come from the reopening.
    Dialog()->switchPage(2);
    Dialog()->setLoginType(1);
    Log().Clear();
    Dialog()->showLoginPageAfterLogout();
    QVERIFY(Dialog()->isVisible());
    QCOMPARE(Ui().stackedWidget->currentIndex(), 0);
    QCOMPARE(Dialog()->loginType(), 0);
    QCOMPARE(Ui().EditEmail->text(), QString("13800000020"));
    QVERIFY(Dialog()->passwordField()->text().isEmpty());
    QCOMPARE(Dialog()->passwordField()->echoMode(), QLineEdit::Password);
    QVERIFY(Log().Contains("__stUserInf__ d***@example.com"));
    QVERIFY(!Log().Contains("dan@example.com"));
    // The notice follows the dialog.
    QVERIFY(!Dialog()->logoutToast()->isVisible());
    // The notice is not up yet when showLoginPageAfterLogout returns, so this polls until it
    // appears.
    QTRY_VERIFY(Dialog()->logoutToast()->isVisible());
    QCOMPARE(Dialog()->logoutToast()->findChild<QLabel*>("labelText")->text(), QString("Log Out Success"));

    Dialog()->close();
    Dialog()->showLoginPageAfterTimeout();
    // After a timeout the e-mail address is filled in, whereas the sign-out above gave the phone
    // number for the same user and region.
    QCOMPARE(Ui().EditEmail->text(), QString("dan@example.com"));
    QVERIFY(Ui().btn_switchLoginType->isVisible());
}

void RememberedSignInTest::agreementLinksAreHttpsAndEscaped()
{
    HelmixConnect* documents = HelmixConnect::GetInstance();
    HttpResult reply;
    reply.code = 200;
    reply.body = QJsonDocument(QJsonObject{
                                   {"res_code", 1},
                                   {"policy_infos",
                                    QJsonArray{QJsonObject{{"type", "agreement"}, {"version", 20240101},
                                                           {"url", "https://docs.example.com/terms?a=1&b=2"}},
                                               QJsonObject{{"type", "claim"}, {"version", 20240101},
                                                           {"url", "https://docs.example.com/privacy"}}}}})
                     .toJson();
    // The reply is handed to the parser directly, so the test depends on no request.
    documents->parseReply(reply);
    Dialog()->updateAgreementText();
    const QString text = Ui().label_term_and_privacy->text();
    // An ampersand inside an HTML attribute must be escaped, so "a=1&b=2" in the reply becomes
    // "a=1&amp;b=2" in the link.
    QVERIFY2(text.contains("href=\"https://docs.example.com/terms?a=1&amp;b=2\">Terms of Use</a>"), qPrintable(text));
    QVERIFY(text.contains("href=\"https://docs.example.com/privacy\">Privacy Policy</a>"));
    // The apostrophe may be escaped or plain; both display the same.
    QVERIFY(text.startsWith("Before signing up,please read and agree to Helmix&#x27;s ") ||
            text.startsWith("Before signing up,please read and agree to Helmix's "));
    QVERIFY(Ui().label_term_and_privacy->openExternalLinks());
}

void RememberedSignInTest::noSecretReachesAFileOrTheLog()
{
    Log().Clear();
    AddUser("eve@example.com", "13800000030");
    Ui().EditEmail->setText("eve@example.com");
    Dialog()->passwordField()->setText(kPassword);
    QTest::mouseClick(Ui().btnLogin, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog()->isVisible(), 20000);
    const QString token = QLoginSyn::GetInstance()->getUserInf().token;
    // Must hold before the search below, because an empty string is contained in any file content.
    QVERIFY(!token.isEmpty());
    Dialog()->showLoginPage();
    Dialog()->switchPage(1);
    Ui().EditEmailSign->setText("fay@example.com");
    Dialog()->signUpCodeField()->setText("Fresh12#pw");
    Ui().EditPasswordConfirmSign->setText("Fresh12#pw");
    Ui().checkBoxTerms->setChecked(true);
    AnswerBox("Got It");
    QTest::mouseClick(Ui().btnSignUP, Qt::LeftButton);
    // The return to the sign-in page marks the end of the sign-up, so the search starts after both
    // flows have run.
    QTRY_COMPARE_WITH_TIMEOUT(Ui().stackedWidget->currentIndex(), 0, 20000);

    for (const QString& secret : {QString(kPassword), QString("Fresh12#pw"), token}) {
        QVERIFY2(!Log().Contains(secret), "the log holds a secret");
        // Hidden files and subfolders are included, and the whole tree is walked again for each of
        // the three secrets.
        QDirIterator files(hxtest::TestHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be opened fails the test, so none is skipped unnoticed.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
}

HX_QTEST_MAIN(RememberedSignInTest)
#include "RememberedSignInTest.moc"
