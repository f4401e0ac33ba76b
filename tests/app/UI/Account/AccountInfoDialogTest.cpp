// The account information dialog over the real account worker and the fake cloud's account
// service: what the overview shows, what each action sends and how its answer is shown, the
// input checks that keep a request from going out, the pages and marks, and that no secret is
// logged, kept or shown.

#include "AccountInfoTestSupport.h"

#include "Controls/HXToastControl.h"
#include "Controls/hxLIneEdit.h"
#include "Controls/hxLineEditVerification.h"
#include "QtMessageLog.h"
#include "UI/Account/hxLogin.h"
#include "hxtest/QtTestMain.h"

#include <QDirIterator>
#include <QFrame>
#include <QKeyEvent>
#include <QStackedWidget>

using namespace accountinfotest;

namespace {

// The pages by index, as the tests use them: 0 overview, 1 nickname, 2 password change, 3 account
// deletion, 4 phone binding.
QStackedWidget* Stack()
{
    return Find<QStackedWidget>("stackedWidget");
}

QString Text(const char* label)
{
    return Find<QLabel>(label)->text();
}

// "code" is a short name for the line edit inside the verification control, which is reached
// through that control's accessor; the other names are object names of line edits.
QLineEdit* Field(const char* name)
{
    if (QString(name) == "code")
        return Find<hxLineEditVerification>("EditVericationCode")->lineEdit();
    return Find<QLineEdit>(name);
}

QPushButton* SendCode()
{
    return Find<hxLineEditVerification>("EditVericationCode")->button();
}

// The event goes straight to the frame and has been handled when sendEvent() returns. The row
// therefore reacts even when its page is not the current one, and its colour or the open page can
// be checked at once.
void SendRow(const char* row, QEvent::Type type)
{
    QWidget* frame = Find(row);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        // The buttons argument is the state after the event: the left button is down after a
        // press, and none is down after a release.
        QMouseEvent event(type, QPointF(10, 10), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &event);
        return;
    }
    QEvent event(type);
    QApplication::sendEvent(frame, &event);
}

// The page opens on the release, but a real click has both halves, so the press is sent too.
void OpenRow(const char* row)
{
    SendRow(row, QEvent::MouseButtonPress);
    SendRow(row, QEvent::MouseButtonRelease);
}

// The error row shown under a field and its text; empty when the field is not marked.
QString MarkOf(const char* field)
{
    struct Row {
        const char* field;
        const char* row;
        const char* text;
    };
    // Ties each input to the frame and label that show its error. A new checked field needs a row
    // here, or MarkOf() answers "no such field".
    const Row rows[] = {{"EditNickName", "frameErrNickSave", "lErrTextNickSave"},
                        {"EditPassCurrChg", "frameErrEmailChgCurrBound", "lErrTextEmailChgCurr"},
                        {"EditPasswordNewChg", "frameErrEmailChgNewBound", "lErrTextEmailChgNew"},
                        {"EditPasswordConfirmChg", "frameErrEmailChgConfirmBound", "lErrTextEmailChgConfirm"},
                        {"EditPhoneNum", "frameErrEmailChgCurr_2Bound", "lErrTextEmailChgCurr_2"},
                        {"code", "frameErrEmailChgNew_2Bound", "lErrTextEmailChgNew_2"}};
    for (const Row& row : rows) {
        if (QString(row.field) != field)
            continue;
        // isHidden() reads the frame's own flag. isVisible() would also be false whenever the page
        // or the dialog around it is not showing.
        const bool shown = !Find(row.row)->isHidden();
        const bool red = Field(field)->property("Error").toString() == "true";
        // A mark has two parts, the row and the red border, which must change together. If only
        // one is set, the returned text differs from the expected one and the comparison fails.
        if (shown != red)
            return "row and border disagree";
        return shown ? Text(row.text) : QString();
    }
    return "no such field";
}

void FillPasswords(const QString& current, const QString& fresh, const QString& confirmation)
{
    Field("EditPassCurrChg")->setText(current);
    Field("EditPasswordNewChg")->setText(fresh);
    Field("EditPasswordConfirmChg")->setText(confirmation);
}

// Toasts are direct children of the dialog, and findChildren() lists those in child order, so the
// last is the newest. Older ones may still exist, which is why codeRequestAnswers() also compares
// their number before and after.
QString NewestToast()
{
    const auto toasts = Dialog()->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly);
    return toasts.isEmpty() ? QString() : toasts.last()->TextLabel()->text();
}

} // namespace

// The tests work on one dialog, login window and account record, so what one test types or opens
// could reach the next. init() signs in afresh and cleanup() closes what is open.
class AccountInfoDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void overviewFromTheRecord_data();
    void overviewFromTheRecord();
    void phoneRowOpensTheBindingPageOnlyWhileUnbound();
    void nickNameChange();
    void passwordChecksSendNothing_data();
    void passwordChecksSendNothing();
    void passwordChange();
    void passwordChangeAfterARememberedSignIn();
    void passwordRefusalShowsTheMessageAsText();
    void phoneBindingChecks_data();
    void phoneBindingChecks();
    void codeRequestAnswers_data();
    void codeRequestAnswers();
    void phoneBinding();
    void signOutAndDeletion_data();
    void signOutAndDeletion();
    void offlineSendsNothing_data();
    void offlineSendsNothing();
    void actionsWaitForTheRequestOut();
    void blockingRequestsCannotNest();
    void closingResetsTheInput();
    void languageSwitchReappliesTexts();
    void errorBorderFollowsTheProperty();
    void passwordsStayHidden();
    void noSecretReachesTheLogOrAFile();

private:
    Fixture m_fixture;
};

void AccountInfoDialogTest::initTestCase()
{
    QVERIFY(m_fixture.Start());
}

void AccountInfoDialogTest::init()
{
    QVERIFY(m_fixture.Reset());
    // The empty second argument leaves the account without a phone number, so the phone row opens
    // the binding page in tests that do not sign in again.
    QVERIFY(m_fixture.SignIn("ann@example.com", ""));
    // A countdown left running by an earlier test would keep the send button disabled, and a click
    // on it would send nothing.
    Find<hxLineEditVerification>("EditVericationCode")->stopCountdown();
    Field("EditPhoneNum")->clear();
    Field("code")->clear();
}

void AccountInfoDialogTest::cleanup()
{
    Dialog()->close();
    // Signing out brings up the login window, so it is put away along with the dialog.
    hxLogin::GetInstance()->hide();
    HideTips();
}

void AccountInfoDialogTest::overviewFromTheRecord_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("emailRow");
    QTest::addColumn<bool>("phoneRow");
    // The e-mail row follows the address, the phone row the region: JP hides it although the
    // sign-in below carries a phone number.
    QTest::newRow("CN with e-mail") << "CN" << "bo@example.com" << true << true;
    QTest::newRow("CN without e-mail") << "CN" << "" << false << true;
    QTest::newRow("another region") << "JP" << "bo@example.com" << true << false;
}

void AccountInfoDialogTest::overviewFromTheRecord()
{
    QFETCH(QString, region);
    QFETCH(QString, email);
    QFETCH(bool, emailRow);
    QFETCH(bool, phoneRow);
    // init() has already reset and signed in; this second reset sets the row's region, and the
    // account is signed in again after it.
    QVERIFY(m_fixture.Reset(region));
    QVERIFY(m_fixture.SignIn(email, "13800000002", "<b>Bo</b>"));
    // A name that belongs to no region shows that the label takes its text from setRegion() and
    // not from the account's region code.
    Dialog()->setRegion("Somewhere");
    Dialog()->RefreshUserInfo();

    QVERIFY(Dialog()->isVisible());
    QVERIFY(Dialog()->isModal());
    QCOMPARE(Stack()->currentIndex(), 0);
    QVERIFY(Find("btnBack")->isHidden());
    // The service's texts are shown as they stand.
    QCOMPARE(Text("labelNickName"), QString("<b>Bo</b>"));
    // text() returns the raw string even when the label draws it as rich text, so comparing the
    // text is not enough and the format is checked as well.
    for (const char* label : {"labelNickName", "labelEmailValue", "labelPhoneNumName", "labelRegionValue"})
        QCOMPARE(Find<QLabel>(label)->textFormat(), Qt::PlainText);
    QCOMPARE(Text("labelEmailValue"), email);
    QCOMPARE(Text("labelPhoneNumName"), QString("13800000002"));
    QCOMPARE(Text("labelRegionValue"), QString("Somewhere"));
    QVERIFY(Find("btn_phoneNumber")->isHidden());
    QCOMPARE(!Find("frameEmail")->isHidden(), emailRow);
    QCOMPARE(!Find("framePhoneNum")->isHidden(), phoneRow);
    QCOMPARE(Text("lInfTItle"), QString("Account Information"));
}

void AccountInfoDialogTest::phoneRowOpensTheBindingPageOnlyWhileUnbound()
{
    // The phone row is shown for the CN region, so the test signs in there.
    QVERIFY(m_fixture.Reset("CN"));
    QVERIFY(m_fixture.SignIn("cy@example.com", ""));
    Dialog()->RefreshUserInfo();
    QCOMPARE(Text("labelPhoneNumName"), QString("Add phone number"));
    QVERIFY(!Find("btn_phoneNumber")->isHidden());

    // Hover, press and release colour the row; the release opens the binding page.
    const QList<QPair<QEvent::Type, QString>> steps{{QEvent::Enter, "#555"},
                                                    {QEvent::Leave, "#333"},
                                                    {QEvent::MouseButtonPress, "#777"},
                                                    {QEvent::MouseButtonRelease, "#333"}};
    // The whole style sheet is compared after each event, so the colour and the rounded corners
    // both have to be right. Leaving and releasing both bring back #333.
    for (const auto& step : steps) {
        SendRow("framePhoneNum", step.first);
        QCOMPARE(Find("framePhoneNum")->styleSheet(), "border-radius: 8px; background-color: " + step.second + ";");
    }
    QCOMPARE(Stack()->currentIndex(), 4);
    QVERIFY(!Find("btnBack")->isHidden());
    Click("btnBack");
    QCOMPARE(Stack()->currentIndex(), 0);

    // The other rows open their pages; the deletion page greets the account.
    OpenRow("frameNickName");
    QCOMPARE(Stack()->currentIndex(), 1);
    // The nickname page is open by now and the overview is not; the row still answers because
    // OpenRow() sends its events straight to the frame.
    OpenRow("frameChgPasWd");
    QCOMPARE(Stack()->currentIndex(), 2);
    OpenRow("frameDelAcc");
    QCOMPARE(Stack()->currentIndex(), 3);
    QCOMPARE(Text("labelUseName"), QString("Dear cy@example.com"));

    // With a phone number bound the row is inert.
    QVERIFY(m_fixture.SignIn("di@example.com", "13800000003"));
    Dialog()->RefreshUserInfo();
    // The deletion page was open before, so this shows that a refresh returns to the overview. The
    // check after the click on the phone row depends on starting from page 0.
    QCOMPARE(Stack()->currentIndex(), 0);
    SendRow("framePhoneNum", QEvent::Enter);
    OpenRow("framePhoneNum");
    QCOMPARE(Stack()->currentIndex(), 0);
    // Enter would have turned an active row to #555 and the press to #777; a bound number leaves
    // it at #333.
    QVERIFY(Find("framePhoneNum")->styleSheet().contains("#333"));
    // This account has both an e-mail address and a phone number, and the greeting takes the phone
    // number.
    OpenRow("frameDelAcc");
    QCOMPARE(Text("labelUseName"), QString("Dear 13800000003"));
}

void AccountInfoDialogTest::nickNameChange()
{
    Dialog()->RefreshUserInfo();
    OpenRow("frameNickName");
    QLineEdit* nick = Field("EditNickName");
    auto* save = Find<QPushButton>("btnNickSave");
    QCOMPARE(nick->text(), QString("Ann"));
    QCOMPARE(nick->maxLength(), 20);
    QVERIFY(!save->isEnabled());
    // Save is enabled while the text differs from the saved name: "Anna" enables it, going back to
    // "Ann" disables it.
    nick->setText("Anna");
    QVERIFY(save->isEnabled());
    nick->setText("Ann");
    QVERIFY(!save->isEnabled());

    // An empty name is marked and goes nowhere.
    nick->clear();
    // An empty text differs from "Ann" too, so the button is enabled and the refusal comes only
    // with the click.
    QVERIFY(save->isEnabled());
    Click("btnNickSave");
    QCOMPARE(MarkOf("EditNickName"), QString("Nickname cannot be empty"));
    QCOMPARE(m_fixture.Sent("up_user_info"), 0);
    // Typing takes the mark away. The umlaut also shows that a name outside ASCII reaches the
    // service and the label unchanged.
    QTest::keyClicks(nick, "Änne");
    QCOMPARE(MarkOf("EditNickName"), QString());

    Click("btnNickSave");
    // The answer arrives after the click has returned. Going back to page 0 marks its arrival, so
    // the label and the request are checked only then.
    QTRY_COMPARE(Stack()->currentIndex(), 0);
    QCOMPARE(Text("labelNickName"), QString("Änne"));
    // The double slash is part of the path as it goes out, so the path asked for has to keep it.
    const auto sent = m_fixture.Cloud().RequestsUnder("/v1//user/up_user_info");
    QCOMPARE(sent.size(), 1);
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    QCOMPARE(sent[0].method, QString("PUT"));
    QCOMPARE(sent[0].Header("token"), user.token);
    QCOMPARE(sent[0].Header("uid"), user.uid);
    QCOMPARE(sent[0].JsonBody(), QJsonObject({{"nick_name", "Änne"}}));
    // The saved name is now "Änne", and the reopened page compares with that, so there is nothing
    // to save.
    OpenRow("frameNickName");
    QVERIFY(!save->isEnabled());
}

void AccountInfoDialogTest::passwordChecksSendNothing_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // One text serves the current and the new password, so rows 2 and 5 expect the same words
    // under different fields.
    const QString rule = "The password must be 8-20 characters long and contain uppercase and lowercase letters, "
                         "numbers, and special characters. Allowed symbols: !@#$%^&*()_-|[{]}/?.>,;:";
    // The numbers give the order of the checks: each row satisfies the checks of the rows before
    // it and breaks the next, so its mark can come from that check alone.
    QTest::newRow("1 no current password") << "" << "New2@pass" << "New2@pass" << "EditPassCurrChg"
                                           << "Please enter your password";
    // "Abc#123" has upper and lower case, digits and a symbol; with seven characters it breaks
    // only the lower limit of eight.
    QTest::newRow("2 current of seven characters") << "Abc#123" << "New2@pass" << "New2@pass" << "EditPassCurrChg" << rule;
    QTest::newRow("3 current not the signed-in one") << "Wrong#Pw9" << "New2@pass" << "New2@pass" << "EditPassCurrChg"
                                                     << "Current password is incorrect";
    QTest::newRow("4 no new password") << kPassword << "" << "" << "EditPasswordNewChg" << "Please enter your new password";
    // Nine characters are long enough; what is lacking is an uppercase letter and a symbol.
    QTest::newRow("5 new one not strong") << kPassword << "newpass12" << "newpass12" << "EditPasswordNewChg" << rule;
    QTest::newRow("6 confirmation differs") << kPassword << "New2@pass" << "New2@pasz" << "EditPasswordConfirmChg"
                                            << "Inconsistent passwords";
    // All three fields are equal, so the confirmation matches and only the comparison with the
    // current password is left to fail. The mark sits under the confirmation, not under the new
    // password.
    QTest::newRow("7 new equals current") << kPassword << kPassword << kPassword << "EditPasswordConfirmChg"
                                          << "This is your old password. Try a new one.";
}

void AccountInfoDialogTest::passwordChecksSendNothing()
{
    QFETCH(QString, current);
    QFETCH(QString, fresh);
    QFETCH(QString, confirmation);
    QFETCH(QString, field);
    QFETCH(QString, text);
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    // The input takes no apostrophe, as passwordsStayHidden() shows, so the rule must not appear
    // to offer one.
    QCOMPARE(Text("label_password_rule").contains("'"), false);
    FillPasswords(current, fresh, confirmation);
    Click("btnChgPassSave");
    // The two other fields are checked as well: exactly one may be marked.
    for (const char* name : {"EditPassCurrChg", "EditPasswordNewChg", "EditPasswordConfirmChg"})
        QCOMPARE(MarkOf(name), field == name ? text : QString());
    QCOMPARE(Stack()->currentIndex(), 2);
    // A password request runs on after the click, so the count is taken only after Drain().
    QVERIFY(m_fixture.Drain());
    QCOMPARE(m_fixture.Sent("password"), 0);
}

void AccountInfoDialogTest::passwordChange()
{
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    FillPasswords(kPassword, "New2@pass", "New2@pass");
    Click("btnChgPassSave");
    // The return to the overview is the sign of success; on a refusal the password page stays
    // open.
    QTRY_COMPARE(Stack()->currentIndex(), 0);
    QCOMPARE(ShownTip(), QString("Password changed successfully"));
    for (const char* name : {"EditPassCurrChg", "EditPasswordNewChg", "EditPasswordConfirmChg"})
        QVERIFY(Field(name)->text().isEmpty());
    const auto sent = m_fixture.Cloud().RequestsUnder("/v1//user/password/change");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].Header("token"), QLoginSyn::GetInstance()->getUserInf().token);
    QCOMPARE(sent[0].Header("language"), QString("en-US"));
    QCOMPARE(sent[0].JsonBody(), QJsonObject({{"new_password", "New2@pass"}, {"old_password", kPassword}}));
    // The record has to take over the new password, because the next change compares the typed
    // current password with it.
    QCOMPARE(QLoginSyn::GetInstance()->getUserInf().password, QString("New2@pass"));
}

void AccountInfoDialogTest::passwordChangeAfterARememberedSignIn()
{
    // The record holds no password: the current one as typed goes to the service, which decides.
    QVERIFY(m_fixture.Refresh());
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    // With no password in the record the typed one cannot be called incorrect, but the new one is
    // still compared with what was typed as current. Three equal entries are therefore refused
    // without a request.
    FillPasswords(kPassword, kPassword, kPassword);
    Click("btnChgPassSave");
    QCOMPARE(MarkOf("EditPasswordConfirmChg"), QString("This is your old password. Try a new one."));
    Field("EditPasswordNewChg")->setText("New2@pass");
    Field("EditPasswordConfirmChg")->setText("New2@pass");
    Click("btnChgPassSave");
    QTRY_COMPARE(Stack()->currentIndex(), 0);
    const auto sent = m_fixture.Cloud().RequestsUnder("/v1//user/password/change");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].JsonBody().value("old_password").toString(), QString(kPassword));
}

void AccountInfoDialogTest::passwordRefusalShowsTheMessageAsText()
{
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{
        {"path", "/v1//user/password/change"},
        {"json", QJsonObject{{"res_code", 1006}, {"message", "<b>wrong</b> password"}}}}));
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    FillPasswords(kPassword, "New2@pass", "New2@pass");
    Click("btnChgPassSave");
    QTRY_COMPARE(ShownTip(), QString("<b>wrong</b> password"));
    // The tip's text would compare equal even if it were drawn as rich text, so the label's format
    // is checked separately.
    for (HXPanelTip* tip : Dialog()->findChildren<HXPanelTip*>())
        QCOMPARE(tip->findChild<QLabel*>("labelText")->textFormat(), Qt::PlainText);
    QCOMPARE(Stack()->currentIndex(), 2);
    // After a refusal the record must keep the old password; the new one would make the next check
    // of the current password fail.
    QCOMPARE(QLoginSyn::GetInstance()->getUserInf().password, QString(kPassword));
}

void AccountInfoDialogTest::phoneBindingChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Sending a code and binding check the phone number alike, so each bad number runs through
    // both buttons. The code is filled in, which leaves the number as the only fault.
    for (const char* button : {"send", "btn_bind"}) {
        QTest::addRow("%s, empty phone", button) << button << "" << "123456" << "EditPhoneNum"
                                                 << "Please enter your phone number";
        QTest::addRow("%s, ten digits", button) << button << "1380000000" << "123456" << "EditPhoneNum"
                                                << "Please enter the correct format";
        // Eleven characters, as many as a valid number has: a check of the length alone would let
        // it through.
        QTest::addRow("%s, a plus sign", button) << button << "+1380000000" << "123456" << "EditPhoneNum"
                                                 << "Please enter the correct format";
    }
    // Only binding needs a code, so this row has no counterpart for the send button.
    QTest::newRow("bind without code") << "btn_bind" << "13800000009" << "" << "code"
                                       << "Click send and enter your verification code";
}

void AccountInfoDialogTest::phoneBindingChecks()
{
    QFETCH(QString, button);
    QFETCH(QString, phone);
    QFETCH(QString, code);
    QFETCH(QString, field);
    QFETCH(QString, text);
    Dialog()->RefreshUserInfo();
    OpenRow("framePhoneNum");
    Field("EditPhoneNum")->setText(phone);
    Field("code")->setText(code);
    QTest::mouseClick(button == "send" ? SendCode() : Find<QPushButton>("btn_bind"), Qt::LeftButton);
    QCOMPARE(MarkOf(qPrintable(field)), text);
    // The countdown belongs to a request that went out; starting it here would lock the send
    // button for nothing.
    QVERIFY(!Find<hxLineEditVerification>("EditVericationCode")->IsCounting());
    // "mobile" occurs in the paths of both the code request and the binding, so one count covers
    // both buttons.
    QCOMPARE(m_fixture.Sent("mobile"), 0);
}

void AccountInfoDialogTest::codeRequestAnswers_data()
{
    // The res_code of the reply. 1 means success and is left to the fake service; the other values
    // are scripted.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("phoneMark");
    QTest::addColumn<QString>("codeMark");
    QTest::addColumn<bool>("counting");
    QTest::newRow("sent") << 1 << "Verification code sent" << "" << "" << true;
    QTest::newRow("1013 format") << 1013 << "" << "Please enter the correct format" << "" << true;
    QTest::newRow("1008 code") << 1008 << "" << ""
                               << "The verification code is incorrect or invalid. Please try again." << true;
    // The one refusal here that leaves the countdown stopped, so the send button is enabled again
    // at once.
    QTest::newRow("1014 bound") << 1014 << "This phone number has been added" << "" << "" << false;
    // A code the dialog has no text of its own for: the service's message is shown, tags included.
    QTest::newRow("another refusal") << 1200 << "<i>slow down</i>" << "" << "" << true;
}

void AccountInfoDialogTest::codeRequestAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, toast);
    QFETCH(QString, phoneMark);
    QFETCH(QString, codeMark);
    QFETCH(bool, counting);
    // All refusals carry the same message. The rows for 1013, 1008 and 1014 expect other words,
    // which shows that the dialog uses its own text for these codes.
    if (answer != 1)
        QVERIFY(m_fixture.Cloud().Script(QJsonObject{
            {"path", "/v1//user/mobile/verificationCode"},
            {"json", QJsonObject{{"res_code", answer}, {"message", "<i>slow down</i>"}}}}));
    Dialog()->RefreshUserInfo();
    OpenRow("framePhoneNum");
    Field("EditPhoneNum")->setText("13800000009");
    // Toasts of earlier rows may still be children of the dialog, so the row compares the number
    // before and after the click and does not expect a fixed one.
    const int toastsBefore = Dialog()->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly).size();
    QTest::mouseClick(SendCode(), Qt::LeftButton);

    // The request has been answered when the click returns.
    const auto sent = m_fixture.Cloud().RequestsUnder("/v1//user/mobile/verificationCode");
    QCOMPARE(sent.size(), 1);
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    QCOMPARE(sent[0].JsonBody(), QJsonObject({{"mobile", "13800000009"}, {"id", "binding_phone"}}));
    QCOMPARE(sent[0].Header("token"), user.token);
    QCOMPARE(sent[0].Header("uid"), user.uid);
    QCOMPARE(sent[0].Header("country"), QString("US"));
    const int toastsAfter = Dialog()->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly).size();
    QCOMPARE(toastsAfter - toastsBefore, toast.isEmpty() ? 0 : 1);
    if (!toast.isEmpty()) {
        QCOMPARE(NewestToast(), toast);
        const auto toasts = Dialog()->findChildren<HXToastControl*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(toasts.last()->TextLabel()->textFormat(), Qt::PlainText);
    }
    QCOMPARE(MarkOf("EditPhoneNum"), phoneMark);
    QCOMPARE(MarkOf("code"), codeMark);
    QCOMPARE(Find<hxLineEditVerification>("EditVericationCode")->IsCounting(), counting);
    // The send button is locked exactly as long as the countdown runs.
    QCOMPARE(SendCode()->isEnabled(), !counting);
    QVERIFY(Find<QPushButton>("btn_bind")->isEnabled());
}

void AccountInfoDialogTest::phoneBinding()
{
    QVERIFY(m_fixture.Reset("CN"));
    QVERIFY(m_fixture.SignIn("ed@example.com", ""));
    Dialog()->RefreshUserInfo();
    OpenRow("framePhoneNum");
    Field("EditPhoneNum")->setText("13800000009");
    QTest::mouseClick(SendCode(), Qt::LeftButton);
    // The code is read back from the fake service that issued it; the size check also shows that
    // one click issued one code.
    const QJsonArray codes = m_fixture.Cloud().Control(QJsonObject{{"op", "account.codes"}}).value("codes").toArray();
    QCOMPARE(codes.size(), 1);

    // A wrong code is marked on the code field; the right one binds.
    Field("code")->setText("000000");
    // Binding waits for its answer inside the click, so the mark can be checked on the next line
    // without a retry loop.
    Click("btn_bind");
    QCOMPARE(MarkOf("code"), QString("The verification code is incorrect or invalid. Please try again."));
    QCOMPARE(Stack()->currentIndex(), 4);
    Field("code")->setText(codes[0].toObject().value("code").toString());
    // Changing the text takes the mark away even before the new code is sent.
    QCOMPARE(MarkOf("code"), QString());
    Click("btn_bind");
    QCOMPARE(NewestToast(), QString("Added successfully"));
    QCOMPARE(Stack()->currentIndex(), 0);
    QCOMPARE(Text("labelPhoneNumName"), QString("13800000009"));
    QVERIFY(Find("btn_phoneNumber")->isHidden());
    QCOMPARE(QLoginSyn::GetInstance()->getUserInf().mobile, QString("13800000009"));
    const auto sent = m_fixture.Cloud().RequestsUnder("/v1//user/mobile/bind");
    // The wrong code was sent as well, so there are two requests; the second carries the right
    // code.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[1].JsonBody(), QJsonObject({{"mobile", "13800000009"}, {"verify_code", codes[0].toObject().value("code")}}));
    // The row has to turn inert right after binding, without a refresh or a new sign-in.
    SendRow("framePhoneNum", QEvent::Enter);
    OpenRow("framePhoneNum");
    QCOMPARE(Stack()->currentIndex(), 0);

    // The service's own refusal of a number already bound.
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{{"path", "/v1//user/mobile/bind"},
                                                 {"json", QJsonObject{{"res_code", 1014}, {"message", "bound"}}}}));
    // The account above has its number by now, so another one without a number is needed to open
    // the page.
    QVERIFY(m_fixture.SignIn("fay@example.com", ""));
    Dialog()->RefreshUserInfo();
    OpenRow("framePhoneNum");
    Field("EditPhoneNum")->setText("13800000009");
    // Any text does here: it gets the click past the check for an empty code, and the reply is
    // fixed by the script.
    Field("code")->setText("123456");
    Click("btn_bind");
    QCOMPARE(NewestToast(), QString("This phone number has been added"));
    QCOMPARE(Stack()->currentIndex(), 4);
}

void AccountInfoDialogTest::signOutAndDeletion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("question");
    QTest::newRow("sign-out") << "btnLogout" << "logout" << "PUT" << "Are you sure you want to log out?";
    QTest::newRow("deletion") << "btnDeleAcc" << "destroy" << "DELETE" << "Are you sure you want to delete your account?";
}

void AccountInfoDialogTest::signOutAndDeletion()
{
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(QString, method);
    QFETCH(QString, question);
    Dialog()->RefreshUserInfo();
    if (button == "btnDeleAcc")
        OpenRow("frameDelAcc");

    QString asked;
    // The answer has to be arranged before the click, because the click does not return until the
    // question has been answered; asked is therefore filled when it does.
    AnswerConfirmation(false, &asked);
    Click(qPrintable(button));
    QCOMPARE(asked, question);
    QVERIFY(m_fixture.Drain());
    // Answering no must leave everything as it was: no request, the dialog open and the button
    // ready for another try.
    QCOMPARE(m_fixture.Sent(path), 0);
    QVERIFY(Dialog()->isVisible());
    QVERIFY(Find<QPushButton>(qPrintable(button))->isEnabled());

    // Copied before signing out, because the headers of the request are compared with this token
    // and uid after the account is no longer signed in.
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    AnswerConfirmation(true);
    Click(qPrintable(button));
    QTRY_VERIFY(!Dialog()->isVisible());
    const auto sent = m_fixture.Cloud().RequestsUnder("/v1//user/" + path);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].method, method);
    QCOMPARE(sent[0].Header("token"), user.token);
    QCOMPARE(sent[0].Header("uid"), user.uid);
    QVERIFY(!QLoginSyn::GetInstance()->isLogin());
    // After a sign-out the login window comes up; after a deletion only the tip is shown.
    if (path == "logout") {
        QVERIFY(hxLogin::GetInstance()->isVisible());
    } else {
        QCOMPARE(sent[0].Header("language"), QString("en-US"));
        QCOMPARE(ShownTip(), QString("Your account information has been deleted."));
        QVERIFY(!hxLogin::GetInstance()->isVisible());
    }
}

void AccountInfoDialogTest::offlineSendsNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("nick name") << "frameNickName" << "btnNickSave";
    QTest::newRow("password") << "frameChgPasWd" << "btnChgPassSave";
    // The sign-out button is on the overview, so no page has to be opened first.
    QTest::newRow("sign-out") << "" << "btnLogout";
    QTest::newRow("deletion") << "frameDelAcc" << "btnDeleAcc";
}

void AccountInfoDialogTest::offlineSendsNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    Dialog()->RefreshUserInfo();
    if (!page.isEmpty())
        OpenRow(qPrintable(page));
    // Name and passwords are filled in validly for every row, so no input check can stop the click
    // and only the missing network is left as the reason.
    Field("EditNickName")->setText("Other");
    FillPasswords(kPassword, "New2@pass", "New2@pass");
    m_fixture.Online(false);
    Click(qPrintable(button));
    QCOMPARE(ShownTip(), QString("No Network Detected"));
    QVERIFY(Dialog()->isVisible());
    // The button must not stay locked after the failed try, or the user could not repeat it once
    // the network is back.
    QVERIFY(Find<QPushButton>(qPrintable(button))->isEnabled());
    QVERIFY(m_fixture.Drain());
    for (const char* path : {"up_user_info", "password", "logout", "destroy"})
        QCOMPARE(m_fixture.Sent(path), 0);
}

void AccountInfoDialogTest::actionsWaitForTheRequestOut()
{
    Dialog()->RefreshUserInfo();
    OpenRow("frameNickName");
    Field("EditNickName")->setText("Anna");
    // The spy is set up before the click so that the signal cannot be missed.
    QSignalSpy result(QLoginSyn::GetInstance(), &QLoginSyn::s_FinchangeNickName);
    Click("btnNickSave");
    // The request is out: no action can start another one.
    for (const char* name : {"btnNickSave", "btnChgPassSave", "btn_bind", "btnLogout", "btnDeleAcc"})
        QVERIFY2(!Find<QPushButton>(name)->isEnabled(), name);
    QVERIFY(!SendCode()->isEnabled());
    // click() does nothing on a disabled button, so neither call may add a request; the counts
    // after the answer show it.
    Find<QPushButton>("btnNickSave")->click();
    Find<QPushButton>("btnLogout")->click();
    // The 20,000 ms are only an upper limit: wait() returns as soon as the signal arrives.
    QVERIFY(result.wait(20000));
    QCOMPARE(m_fixture.Sent("up_user_info"), 1);
    QCOMPARE(m_fixture.Sent("logout"), 0);
    // The nickname button is left out of this list: "Anna" now equals the saved name, so that
    // button stays disabled for its own reason.
    for (const char* name : {"btnChgPassSave", "btn_bind", "btnLogout", "btnDeleAcc"})
        QVERIFY2(Find<QPushButton>(name)->isEnabled(), name);
    QVERIFY(SendCode()->isEnabled());
    QVERIFY(!Find<QPushButton>("btnNickSave")->isEnabled()); // the name is saved
}

void AccountInfoDialogTest::blockingRequestsCannotNest()
{
    // The delay of 1.5 seconds keeps the code request waiting long enough for the timer below to
    // fire during the wait.
    QVERIFY(m_fixture.Cloud().Script(QJsonObject{{"path", "/v1//user/mobile/verificationCode"},
                                                 {"delay_ms", 1500},
                                                 {"json", QJsonObject{{"res_code", 1}, {"message", "success"}}}}));
    Dialog()->RefreshUserInfo();
    OpenRow("framePhoneNum");
    Field("EditPhoneNum")->setText("13800000009");
    // Phone number and code are both filled in, so the input checks would let the binding through;
    // only the lock can stop it.
    Field("code")->setText("123456");
    bool bindDisabled = false;
    // Inside the code request's wait: a click on Add must send nothing.
    QTimer::singleShot(0, [&] {
        bindDisabled = !Find<QPushButton>("btn_bind")->isEnabled();
        Find<QPushButton>("btn_bind")->click();
    });
    QTest::mouseClick(SendCode(), Qt::LeftButton);
    QVERIFY(bindDisabled);
    QCOMPARE(m_fixture.Sent("mobile/verificationCode"), 1);
    QCOMPARE(m_fixture.Sent("mobile/bind"), 0);
    QVERIFY(Find<QPushButton>("btn_bind")->isEnabled());
}

void AccountInfoDialogTest::closingResetsTheInput()
{
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    Field("EditPassCurrChg")->setText(kPassword);
    // "weak" breaks the password rule, so the page has both typed text and a mark to be reset.
    Field("EditPasswordNewChg")->setText("weak");
    Click("btnChgPassSave");
    QVERIFY(!MarkOf("EditPasswordNewChg").isEmpty());

    // Escape leaves the dialog open.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Dialog(), &escape);
    QVERIFY(Dialog()->isVisible());

    Click("btnClose");
    QVERIFY(!Dialog()->isVisible());
    Dialog()->RefreshUserInfo();
    QCOMPARE(Stack()->currentIndex(), 0);
    for (const char* name : {"EditPassCurrChg", "EditPasswordNewChg", "EditPasswordConfirmChg"}) {
        QVERIFY(Field(name)->text().isEmpty());
        QCOMPARE(MarkOf(name), QString());
    }

    // A hide without a close (an expired sign-in) leaves nothing typed behind either.
    OpenRow("frameChgPasWd");
    Field("EditPassCurrChg")->setText(kPassword);
    // hide() sends no close event, so clearing the fields only when the dialog is closed would
    // miss this path.
    Dialog()->hide();
    QVERIFY(Field("EditPassCurrChg")->text().isEmpty());
}

void AccountInfoDialogTest::languageSwitchReappliesTexts()
{
    Dialog()->setRegion("Japan");
    Dialog()->RefreshUserInfo();
    OpenRow("frameNickName");
    Field("EditNickName")->clear();
    // Leaves a mark standing so that the switch has one to remove; MarkOf() is expected to be
    // empty after it.
    Click("btnNickSave");
    QVERIFY(!MarkOf("EditNickName").isEmpty());

    QTranslator german;
    QVERIFY(german.load(":/Language/Helmix_de_DE.qm"));
    QCoreApplication::installTranslator(&german);
    Dialog()->RetranslateUi();
    QCOMPARE(Text("lInfTItle"), QString("Kontoinformationen"));
    QCOMPARE(Find<QPushButton>("btn_bind")->text(), QString("Hinzufügen"));
    QVERIFY(Text("label_password_rule").startsWith("Das Passwort muss"));
    // The allowed symbols must come through the translation unchanged, in the same order as in the
    // English rule.
    QVERIFY(Text("label_password_rule").endsWith("!@#$%^&*()_-|[{]}/?.>,;:"));
    QCOMPARE(MarkOf("EditNickName"), QString());
    // The values stay.
    QCOMPARE(Text("labelNickName"), QString("Ann"));
    QCOMPARE(Text("labelEmailValue"), QString("ann@example.com"));
    QCOMPARE(Text("labelRegionValue"), QString("Japan"));
    // With no number bound this label holds a prompt and not a value, so unlike the three above it
    // follows the language.
    QCOMPARE(Text("labelPhoneNumName"), QString("Telefonnummer hinzufügen"));

    // The application does not own the translator, which is a local variable; it is removed here,
    // and the English texts have to come back.
    QCoreApplication::removeTranslator(&german);
    Dialog()->RetranslateUi();
    QCOMPARE(Text("lInfTItle"), QString("Account Information"));
    QCOMPARE(Text("labelPhoneNumName"), QString("Add phone number"));
}

void AccountInfoDialogTest::errorBorderFollowsTheProperty()
{
    Dialog()->RefreshUserInfo();
    for (const char* name : {"EditNickName", "EditPassCurrChg", "EditPasswordNewChg", "EditPasswordConfirmChg",
                             "EditPhoneNum", "code"}) {
        QLineEdit* field = Field(name);
        // With a known size of 300 by 50, the pixel at (150, 0) lies in the middle of the top
        // edge, away from the corners.
        field->resize(300, 50);
        field->setProperty("Error", "true");
        // Qt does not apply a style sheet's property selectors again when a property changes;
        // unpolish and polish make it do so.
        field->style()->unpolish(field);
        field->style()->polish(field);
        QCOMPARE(field->grab().toImage().pixelColor(150, 0), QColor("#f23333"));
        field->setProperty("Error", "false");
        field->style()->unpolish(field);
        field->style()->polish(field);
        QVERIFY2(field->grab().toImage().pixelColor(150, 0) != QColor("#f23333"), name);
    }
    // The pale disabled colour of the nick-name save button.
    auto* save = Find<QPushButton>("btnNickSave");
    save->setEnabled(false);
    const QColor pale = save->grab().toImage().pixelColor(160, 28);
    // The grabbed colour has to be translucent, hence the alpha below 255. Storing such colours
    // can round the channels slightly, so each may be off by 3.
    QVERIFY2(pale.alpha() < 255 && qAbs(pale.red() - 30) <= 3 && qAbs(pale.green() - 92) <= 3 &&
                 qAbs(pale.blue() - 187) <= 3,
             qPrintable(pale.name(QColor::HexArgb)));
    QCOMPARE(Dialog()->size(), QSize(615, 744));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(Dialog()->minimumSize(), Dialog()->maximumSize());
}

void AccountInfoDialogTest::passwordsStayHidden()
{
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    auto* current = Find<hxLIneEdit>("EditPassCurrChg");
    for (const char* name : {"EditPassCurrChg", "EditPasswordNewChg", "EditPasswordConfirmChg"})
        QCOMPARE(Field(name)->echoMode(), QLineEdit::Password);
    // The validator takes no blank, quote, apostrophe or 21st character.
    QTest::keyClicks(current, "ab c\"d'e");
    QCOMPARE(current->text(), QString("abcde"));
    current->clear();
    // 22 letters are typed and the last two are refused.
    QTest::keyClicks(current, "abcdefghijklmnopqrstuv");
    QCOMPARE(current->text().size(), 20);

    // Makes the password readable first, so that the checks after closing and reopening show a
    // real return to the hidden state.
    current->setPasswordVisible(true);
    QCOMPARE(current->echoMode(), QLineEdit::Normal);
    Click("btnClose");
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    QCOMPARE(current->echoMode(), QLineEdit::Password);
    QVERIFY(!current->isEyeOpen());
    QCOMPARE(Field("code")->echoMode(), QLineEdit::Normal);
}

void AccountInfoDialogTest::noSecretReachesTheLogOrAFile()
{
    // Set up first so that the messages of both actions below are captured.
    hxtest::QtMessageLog log;
    const QString token = QLoginSyn::GetInstance()->getUserInf().token;
    Dialog()->RefreshUserInfo();
    OpenRow("frameChgPasWd");
    FillPasswords(kPassword, "New2@pass", "New2@pass");
    Click("btnChgPassSave");
    QTRY_COMPARE(Stack()->currentIndex(), 0);
    OpenRow("framePhoneNum");
    Field("EditPhoneNum")->setText("13800000009");
    QTest::mouseClick(SendCode(), Qt::LeftButton);
    // The newest code is the last in the list, and it is the one the send button has just
    // requested.
    const QString code = m_fixture.Cloud()
                             .Control(QJsonObject{{"op", "account.codes"}})
                             .value("codes").toArray().last().toObject().value("code").toString();
    Field("code")->setText(code);
    Click("btn_bind");
    QCOMPARE(NewestToast(), QString("Added successfully"));

    for (const QString& secret : {QString(kPassword), QString("New2@pass"), token, code}) {
        // An empty string is contained in every text, so a secret that was never obtained would
        // look like a leak; this check reports it for what it is.
        QVERIFY(!secret.isEmpty());
        QVERIFY2(!log.Contains(secret), "the log holds a secret");
        // Walks the test's home folder with hidden files and subfolders, once per secret, after
        // both actions have finished.
        QDirIterator files(hxtest::TestHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Searches the raw bytes for the UTF-8 form. A failure names the file, not the secret,
            // so the test's own output does not reveal it.
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
}

HX_QTEST_MAIN(AccountInfoDialogTest)
#include "AccountInfoDialogTest.moc"
