/*
 * Runs the sign-in dialog's flows: sign-in, sign-up, password reset and the requests for a phone
 * code. A click handler reads and checks the fields, then hands a request record to the QLoginSyn
 * worker, whose signals bring the results back to the handlers connected in wire(). Several flows
 * take two steps: the phone or e-mail is checked first, and the handler of that check sends the
 * real request from the fields as they stand then. A phone check carries its flow as an
 * accountOperatorType, an e-mail check an id that is compared with the one stored here.
 */
#include "UI/Account/LoginFlows.h"

#include "UI/Account/AccountWidgets.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"
#include "ui_LoginWid.h"

#include "Common/CUtility.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXTipTitleConteWidget.h"
#include "Controls/HXTipWidget.h"
#include "Controls/hxLineEditVerification.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QUuid>

namespace {

using AccountWidgets::kNetErrorIcon;
using AccountWidgets::kWarningIcon;

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The sign-up's nick name: the account before its first "@" (the whole text without one).
QString NickNameOf(const QString& account)
{
    return account.left(account.indexOf(QLatin1Char('@')));
}

// Each check gets a fresh id, so a late answer to an earlier check no longer matches the stored
// one.
QString NewCheckId()
{
    return QUuid::createUuid().toString();
}

// is_valid means "not registered yet", hence the negation. When the check itself failed, both this
// and Free are false, which callers treat as a third outcome: res_code 1 with is_valid false is
// registered, res_code -1 is neither.
bool Registered(const stRtnMsg& msg)
{
    return msg.res_code == 1 && !msg.is_valid;
}

bool Free(const stRtnMsg& msg)
{
    return msg.res_code == 1 && msg.is_valid;
}

} // namespace

// Keeps a reference only, so the dialog must outlive this object.
LoginFlows::LoginFlows(hxLogin& dialog) : m_dialog(dialog)
{
}

// Call it once, when the dialog's form, tips and field rows exist. A second call would connect
// each slot again, and one click would then send its request twice.
void LoginFlows::wire()
{
    Ui::LoginWid& ui = *m_dialog.form();
    connect(ui.btnLogin, &QPushButton::clicked, this, &LoginFlows::onLoginClicked);
    connect(ui.EditPassword->button(), &QPushButton::clicked, this, &LoginFlows::onSignInCodeClicked);
    connect(ui.EditPasswordSign->button(), &QPushButton::clicked, this, &LoginFlows::onSignUpCodeClicked);
    connect(ui.EditPhoneForgetCode->button(), &QPushButton::clicked, this, &LoginFlows::onResetCodeClicked);
    connect(ui.btnSignUP, &QPushButton::clicked, this, &LoginFlows::onSignUpClicked);
    connect(ui.btnForgetSend, &QPushButton::clicked, this, &LoginFlows::onForgetSendClicked);
    connect(ui.btnForgePhonetSend, &QPushButton::clicked, this, &LoginFlows::onPhoneResetClicked);

    QLoginSyn* worker = QLoginSyn::GetInstance();
    connect(worker, &QLoginSyn::s_verification, this, &LoginFlows::onCodeResult);
    connect(worker, &QLoginSyn::s_FincheckPhone, this, &LoginFlows::onCheckPhone);
    connect(worker, &QLoginSyn::s_Finlogin, this, &LoginFlows::onSignInResult);
    connect(worker, &QLoginSyn::s_FinforgetPass, this, &LoginFlows::onResetByEmailResult);
    connect(worker, &QLoginSyn::s_FinforgetVerificatiopn, this, &LoginFlows::onResetByPhoneResult);
    connect(worker, &QLoginSyn::s_FincheckEmail, this, &LoginFlows::onCheckEmail);
    connect(worker, &QLoginSyn::s_Finregister, this, &LoginFlows::onSignUpResult);

    // The left button is the only one of the sign-up success question, so confirming that question
    // leads back to sign-in.
    connect(m_dialog.tipA(), &HXTipWidget::sigLeft, this, [this] { m_dialog.backToSignIn(); });
    connect(m_dialog.tipB(), &HXTipWidget::sigRight, this, [this] {
        m_dialog.tipB()->close();
        m_dialog.backToSignIn();
    });
    // The right button of the "not verified" question asks for a new activation. The address is
    // read at the click from the account field the failed sign-in used. The captured ui refers to
    // the dialog's form itself, not to a local copy.
    connect(m_dialog.titleTip(), &HXTipTitleConteWidget::sigRight, this, [this, &ui] {
        stActiveUser request = QLoginSyn::localRecord<stActiveUser>();
        request.email = Utf8(ui.EditEmail->text());
        QLoginSyn::GetInstance()->activeUser(request);
    });

    // Editing a field takes its error away at once.
    for (const hxLogin::FieldRow& entry : m_dialog.fieldRows()) {
        // Copied into locals because the lambda outlives the loop's entry. textChanged also fires
        // when code changes the text, so setText() or clear() on a field removes its error as
        // well; an error meant to stay has to be shown afterwards.
        QLineEdit* field = entry.field;
        QWidget* errorRow = entry.row;
        connect(field, &QLineEdit::textChanged, this, [this, field, errorRow] {
            errorRow->hide();
            m_dialog.setErrorState(field, QStringLiteral("false"));
        });
    }
}

// --- common steps ---

bool LoginFlows::networkCheck()
{
    // On false the user has already been told, so callers simply return.
    if (QLoginSyn::GetInstance()->isNetWorkOnline())
        return true;
    m_dialog.showNotice(m_dialog.messages().noNetwork, kNetErrorIcon);
    return false;
}

void LoginFlows::askToRegister(const QString& text)
{
    const HXMessageBoxEx::ButtonTexts texts{
        {1, QCoreApplication::translate("hxLogin", "Go to register")},
        {2, QCoreApplication::translate("hxLogin", "Cancel")}};
    // Exec returns with the answer. Only Yes moves on to page 1, the sign-up page; otherwise the
    // current page stays.
    if (HXMessageBoxEx::Exec(&m_dialog, QString(), text, 1 | 2, texts) == HXMessageBoxEx::Yes)
        m_dialog.switchPage(1);
}

// Three cases: no readable reply gives the no-network text, a reply with a message gives that
// message, and a reply without one gives the general failure text.
QString LoginFlows::failureText(const stRtnMsg& msg) const
{
    if (!msg.bRtn)
        return m_dialog.messages().noNetwork;
    const QString service = QString::fromStdString(msg.message);
    return service.isEmpty() ? m_dialog.messages().requestFailed : service;
}

void LoginFlows::showFailure(const stRtnMsg& msg)
{
    // The icon follows the same bRtn test as failureText, so text and icon agree.
    m_dialog.showNotice(failureText(msg), msg.bRtn ? kWarningIcon : kNetErrorIcon);
}

// Resets the sign-up input in both cases. A reply that could not be read gets the sign-up's own
// failure text here instead of the no-network text of showFailure.
void LoginFlows::showSignUpFailure(const stRtnMsg& msg)
{
    m_dialog.clearSignUp();
    if (msg.bRtn)
        showFailure(msg);
    else
        m_dialog.showNotice(m_dialog.messages().signUpFail, kNetErrorIcon);
}

// Marks both the message row and the field. The textChanged connection made in wire() takes both
// marks away for the fields listed in fieldRows().
void LoginFlows::showFieldError(QWidget* field, QLabel* text, QWidget* row, const QString& message)
{
    showErrorText(text, row, message);
    m_dialog.setErrorState(field, QStringLiteral("true"));
}

// Shows the message alone and leaves the fields unmarked, as for a sign-in refused by the service.
void LoginFlows::showErrorText(QLabel* text, QWidget* row, const QString& message)
{
    text->setText(message);
    row->show();
}

// The right button, "log in", is handled in wire(), which closes the question and returns to
// sign-in; the left one only cancels.
void LoginFlows::showRegisteredEmail()
{
    const LoginMessages& texts = m_dialog.messages();
    AccountWidgets::Ask(m_dialog.tipB(), texts.emailRegistered, texts.cancel, texts.logIn);
}

// The 0 is the source number that onCodeResult gets back, and only results with 0 are shown there.
// The phone goes into str2 and the purpose into str3.
void LoginFlows::requestCode(const QString& phone, const char* purpose)
{
    stLogin request = QLoginSyn::localRecord<stLogin>();
    request.str2 = Utf8(phone);
    request.str3 = purpose;
    QLoginSyn::GetInstance()->getVerificationCode(request, 0);
}

// The type comes back unchanged with the result and picks the branch of onCheckPhone that
// continues the flow, so it must name the flow that asked.
void LoginFlows::askPhoneCheck(const QString& phone, accountOperatorType type)
{
    stLogin request = QLoginSyn::localRecord<stLogin>();
    request.str4 = Utf8(phone);
    QLoginSyn::GetInstance()->checkPhone(request, type);
}

// An empty value gets the "missing" text and a value that breaks the rule the "malformed" one. The
// rule is never called with an empty text, and without a rule any non-empty value passes.
bool LoginFlows::checkText(const QString& value, bool (*follows)(const QString&), const QString& missing,
                           const QString& malformed, QLineEdit* field, QLabel* text, QWidget* row)
{
    if (!value.isEmpty() && (!follows || follows(value)))
        return true;
    showFieldError(field, text, row, value.isEmpty() ? missing : malformed);
    return false;
}

bool LoginFlows::checkEmailField(const QString& email, QLineEdit* field, QLabel* text, QWidget* row)
{
    const LoginMessages& texts = m_dialog.messages();
    return checkText(email, &QLoginSyn::isValidEmail, texts.enterEmail, texts.invalidEmail, field, text, row);
}

bool LoginFlows::checkPhoneField(const QString& phone, QLineEdit* field, QLabel* text, QWidget* row)
{
    return checkText(phone, &QLoginSyn::isValidPhone,
                     QCoreApplication::translate("hxLogin", "Please enter your phone number"),
                     QCoreApplication::translate("hxLogin", "Please enter the correct format of phone number"), field,
                     text, row);
}

bool LoginFlows::checkCodeField(const QString& code, QLineEdit* field, QLabel* text, QWidget* row)
{
    // With no rule the check can fail only on an empty code, so the empty "malformed" text is
    // never shown.
    return checkText(code, nullptr,
                     QCoreApplication::translate("hxLogin", "Please click send and enter the verification code"),
                     QString(), field, text, row);
}

// Sign-up and phone reset demand the strong rule. A phone sign-in tests its password with
// isValidPassword instead, and an e-mail sign-in only asks that it isn't empty.
bool LoginFlows::checkNewPassword(const QString& password, QLineEdit* field, QLabel* text, QWidget* row)
{
    const LoginMessages& texts = m_dialog.messages();
    return checkText(password, &QLoginSyn::isStrongPassword, texts.enterPassword, texts.passwordRule, field, text,
                     row);
}

QString LoginFlows::missingAccountText() const
{
    // Login type 1 is sign-in by code, which takes a phone number only; otherwise an e-mail
    // address is accepted too.
    return m_dialog.loginType() == 1
               ? QCoreApplication::translate("hxLogin", "Please enter your phone number")
               : QCoreApplication::translate("hxLogin", "Please enter your phone number or email address");
}

void LoginFlows::logResult(const stRtnMsg& msg)
{
    // Only the code and the message are written; the token and the user data in the same record
    // stay out of the log.
    qDebug().noquote() << "QLoginSyn msg:" << msg.res_code << " msg:" << QString::fromStdString(msg.message);
}

// --- sign-in ---

void LoginFlows::onLoginClicked()
{
    Ui::LoginWid& ui = *m_dialog.form();
    const QString account = ui.EditEmail->text();
    const QString secret = m_dialog.passwordField()->text();
    // Phone sign-in exists only in region CN. Elsewhere a phone number also goes to emailSignIn,
    // where the e-mail check judges it.
    if (!QLoginSyn::isEmail(account) && QLoginSyn::isRegionCN())
        phoneSignIn(account, secret);
    else
        emailSignIn(account, secret);
}

void LoginFlows::emailSignIn(const QString& account, const QString& secret)
{
    Ui::LoginWid& ui = *m_dialog.form();
    const LoginMessages& texts = m_dialog.messages();
    m_dialog.clearErrors();
    if (!networkCheck())
        return;
    if (!checkEmailField(account, ui.EditEmail, ui.lErrTextEmail, ui.frameErrEmailBounding))
        return;
    if (secret.isEmpty())
        return showFieldError(m_dialog.passwordField(), ui.lErrText, ui.frameErrBounding, texts.enterPassword);
    // Set only after the last check, because the early returns above would leave the dialog busy.
    // onSignInResult ends it.
    m_dialog.setBusy(true);
    stLogin request = QLoginSyn::localRecord<stLogin>();
    request.str1 = Utf8(account);
    request.str2 = Utf8(secret);
    QLoginSyn::GetInstance()->login(request);
}

void LoginFlows::phoneSignIn(const QString& account, const QString& secret)
{
    Ui::LoginWid& ui = *m_dialog.form();
    const LoginMessages& texts = m_dialog.messages();
    // In this mode the secret is the code sent to the phone, otherwise the password; the error
    // texts and the request below depend on it.
    const bool byCode = m_dialog.loginType() == 1;
    m_dialog.clearErrors();
    if (account.isEmpty())
        return m_dialog.showAccountError(missingAccountText());
    if (!QLoginSyn::isValidPhone(account))
        return m_dialog.showAccountError(
            byCode ? QCoreApplication::translate("hxLogin", "Please enter the correct format of phone number")
                   : QCoreApplication::translate("hxLogin",
                                                 "Please enter the correct format of phone number or email address"));
    if (secret.isEmpty())
        return showFieldError(m_dialog.passwordField(), ui.lErrText, ui.frameErrBounding,
                              byCode ? QCoreApplication::translate(
                                           "hxLogin", "Please click send and enter the verification code")
                                     : texts.enterPassword);
    if (!byCode && !QLoginSyn::isValidPassword(secret))
        return showFieldError(m_dialog.passwordField(), ui.lErrText, ui.frameErrBounding, texts.passwordRule);
    if (!networkCheck())
        return;
    m_dialog.setBusy(true);
    // With a password the number is checked first, and the type_mobileLogin branch of onCheckPhone
    // sends the sign-in. A sign-in by code goes straight to the service.
    if (!byCode)
        return askPhoneCheck(account, type_mobileLogin);
    stLogin request = QLoginSyn::localRecord<stLogin>();
    // The code travels in str3 and str2 stays empty; onCheckPhone fills str2 with the password for
    // the same request instead.
    request.str4 = Utf8(account);
    request.str3 = Utf8(secret);
    QLoginSyn::GetInstance()->doMobileLogin(request);
}

void LoginFlows::onSignInResult(const stRtnMsg& msg)
{
    Ui::LoginWid& ui = *m_dialog.form();
    const LoginMessages& texts = m_dialog.messages();
    // Done before the visibility test, so a result that arrives while the dialog is hidden still
    // ends its busy state.
    m_dialog.setBusy(false);
    logResult(msg);
    // The main window's own sign-in at start-up answers here too: nothing to show then.
    if (!m_dialog.isVisible())
        return;
    switch (msg.res_code) {
    case 1:
        // The password is emptied only after success; a refused sign-in keeps it for another try.
        m_dialog.passwordField()->clear();
        m_dialog.close();
        return;
    case 1003: {
        HXTipTitleConteWidget* tip = m_dialog.titleTip();
        // setParent() without flags would reset the window flags and make the tip an embedded
        // child, so its own flags are passed along. It also hides the widget, which exec() shows
        // again.
        tip->setParent(&m_dialog, tip->windowFlags());
        tip->setMaskParent(CUtility::getTopWindow(), true);
        tip->setContent(texts.emailNotVerified, texts.notReceived, texts.cancel, texts.activateAccount);
        tip->setDialogMode(true);
        tip->exec();
        return;
    }
    case 1006:
        return showErrorText(ui.lErrText, ui.frameErrBounding, texts.wrongAccount);
    case 1008:
        return showErrorText(ui.lErrText, ui.frameErrBounding,
                             QCoreApplication::translate("hxLogin",
                                                         "The verification code is wrong/invalid, please re-enter"));
    case 1009:
        return askToRegister(QCoreApplication::translate(
            "hxLogin", "The phone number is detected not registered, please register before logging in"));
    case 500:
    case 145:
        return showErrorText(ui.lErrText, ui.frameErrBounding, texts.locked);
    default:
        break;
    }
    // Reached only with codes not named above, among them -1 for no reply. A service text goes to
    // the row under the password, a lost connection to a notice.
    if (!msg.bRtn)
        m_dialog.showNotice(texts.noNetwork, kNetErrorIcon);
    else
        showErrorText(ui.lErrText, ui.frameErrBounding, failureText(msg));
}

// --- code requests ---

void LoginFlows::onSignInCodeClicked()
{
    Ui::LoginWid& ui = *m_dialog.form();
    const QString account = ui.EditEmail->text();
    if (account.isEmpty())
        return m_dialog.showAccountError(missingAccountText());
    if (!QLoginSyn::isValidPhone(account))
        return m_dialog.showAccountError(
            QCoreApplication::translate("hxLogin", "Please enter the correct format of phone number"));
    // The countdown starts before the number has been checked; onCheckPhone stops it if the number
    // turns out not to be registered.
    ui.EditPassword->startCountdown();
    askPhoneCheck(account, type_codeForLogin);
}

void LoginFlows::onSignUpCodeClicked()
{
    Ui::LoginWid& ui = *m_dialog.form();
    const QString phone = ui.EditEmailSign->text();
    if (!checkPhoneField(phone, ui.EditEmailSign, ui.lErrTextEmailSIgn, ui.frameErrEmailSignBoud))
        return;
    // Here it is a number already registered that makes onCheckPhone stop the countdown.
    ui.EditPasswordSign->startCountdown();
    askPhoneCheck(phone, type_codeForRegister);
}

// The same two steps for a reset: the check must find the number registered before onCheckPhone
// requests the code with the purpose "forget_password".
void LoginFlows::onResetCodeClicked()
{
    Ui::LoginWid& ui = *m_dialog.form();
    m_dialog.clearErrors();
    const QString phone = ui.EditPhonelForget->text();
    if (!checkPhoneField(phone, ui.EditPhonelForget, ui.lErrTextEmailForPass_2, ui.frameErrEmailForPass_2Bound))
        return;
    ui.EditPhoneForgetCode->startCountdown();
    askPhoneCheck(phone, type_codeForForget);
}

void LoginFlows::onCodeResult(const stRtnMsg& msg, int source)
{
    if (source != 0)
        return; // the account page's own request
    if (msg.res_code == 1)
        m_dialog.showToastText(
            QCoreApplication::translate("hxLogin", "Verification code has been sent, please pay attention to check"));
    else
        m_dialog.showToastText(failureText(msg));
}

// --- phone checks ---

void LoginFlows::onCheckPhone(const stRtnMsg& msg, accountOperatorType type)
{
    Ui::LoginWid& ui = *m_dialog.form();
    const QString notRegistered = QCoreApplication::translate(
        "hxLogin", "The phone number is detected not registered, please register before logging in");
    const QString phoneTaken = QCoreApplication::translate("hxLogin", " This  phone number has been registered");
    // The check itself failed, so nothing is known about the number. A sign-up gets its own
    // failure handling, which also resets its input.
    if (msg.res_code != 1) {
        qDebug().noquote() << "s_FincheckEmail net error" << QString::fromStdString(msg.message);
        m_dialog.setBusy(false);
        if (type == type_mobileRegister)
            showSignUpFailure(msg);
        else
            showFailure(msg);
        return;
    }
    stLogin request = QLoginSyn::localRecord<stLogin>();
    // res_code is 1 from here on, so Registered and Free are exact opposites. The cases cover each
    // accountOperatorType and there is no default: a new value needs a case of its own, or its
    // result would be dropped.
    switch (type) {
    case type_codeForLogin:
        if (Registered(msg))
            return requestCode(ui.EditEmail->text(), "login");
        m_dialog.setBusy(false);
        ui.EditPassword->stopCountdown();
        return askToRegister(notRegistered);
    case type_mobileLogin:
        // Busy stays on while the second request runs; onSignInResult ends it. Only the refusal
        // below has to end it here.
        if (Registered(msg)) {
            request.str2 = Utf8(m_dialog.passwordField()->text());
            request.str4 = Utf8(ui.EditEmail->text());
            return QLoginSyn::GetInstance()->doMobileLogin(request);
        }
        m_dialog.setBusy(false);
        return askToRegister(notRegistered);
    case type_mobileRegister:
        // Sign-up needs the opposite answer: the number must still be free. str1 is the phone,
        // str2 the nick name, str3 the code and str4 the password. A phone number has no "@", so
        // the nick name is the whole number.
        if (Free(msg)) {
            const QString phone = ui.EditEmailSign->text();
            request.str1 = Utf8(phone);
            request.str2 = Utf8(NickNameOf(phone));
            request.str3 = Utf8(m_dialog.signUpCodeField()->text());
            request.str4 = Utf8(ui.EditPasswordConfirmSign->text());
            return QLoginSyn::GetInstance()->mobileRegister(request);
        }
        m_dialog.setBusy(false);
        showFieldError(ui.EditEmailSign, ui.lErrTextEmailSIgn, ui.frameErrEmailSignBoud, phoneTaken);
        return ui.EditPasswordSign->stopCountdown();
    case type_codeForForget:
        if (Registered(msg))
            return requestCode(ui.EditPhonelForget->text(), "forget_password");
        ui.EditPhoneForgetCode->stopCountdown();
        return askToRegister(QCoreApplication::translate("hxLogin", "This phone number is not registered"));
    case type_codeForRegister:
        if (Free(msg))
            return requestCode(ui.EditEmailSign->text(), "login");
        m_dialog.setBusy(false);
        showFieldError(ui.EditEmailSign, ui.lErrTextEmailSIgn, ui.frameErrEmailSignBoud, phoneTaken);
        return ui.EditPasswordSign->stopCountdown();
    case type_forgetByPhone: {
        // For the reset str2 is the phone, str3 the code and str4 the new password. The outcome
        // arrives in onResetByPhoneResult.
        if (Registered(msg)) {
            stForgetPass reset = QLoginSyn::localRecord<stForgetPass>();
            reset.str2 = Utf8(ui.EditPhonelForget->text());
            reset.str3 = Utf8(m_dialog.resetCodeField()->text());
            reset.str4 = Utf8(ui.EditPhonePasswordForget->text());
            return QLoginSyn::GetInstance()->forgetPassByPhone(reset);
        }
        m_dialog.setBusy(false);
        ui.EditPhoneForgetCode->stopCountdown();
        return askToRegister(notRegistered);
    }
    }
}

// --- sign-up ---

void LoginFlows::onSignUpClicked()
{
    m_dialog.clearErrors();
    // The region decides what the shared sign-up fields mean. By e-mail, signUpCodeField() holds
    // the password and EditPasswordConfirmSign its repetition; by phone, the first holds the code
    // and the second the password.
    if (QLoginSyn::isRegionCN())
        phoneSignUp();
    else
        emailSignUp();
}

void LoginFlows::emailSignUp()
{
    Ui::LoginWid& ui = *m_dialog.form();
    const LoginMessages& texts = m_dialog.messages();
    const QString email = ui.EditEmailSign->text();
    const QString password = m_dialog.signUpCodeField()->text();
    if (!networkCheck())
        return;
    if (!checkEmailField(email, ui.EditEmailSign, ui.lErrTextEmailSIgn, ui.frameErrEmailSignBoud))
        return;
    if (!checkNewPassword(password, m_dialog.signUpCodeField(), ui.lErrTextPass, ui.frameErrPassBound))
        return;
    // The password has passed the strong rule by now and isn't empty, so an empty repetition fails
    // here as well.
    if (ui.EditPasswordConfirmSign->text() != password)
        return showFieldError(ui.EditPasswordConfirmSign, ui.lErrTextPassConfirm, ui.frameErrPassConfirmBound,
                              texts.inconsistentPasswords);
    if (!ui.checkBoxTerms->isChecked())
        return m_dialog.showNotice(texts.checkAgreement, kWarningIcon);
    m_dialog.setBusy(true);
    // Stored before the check is sent, since onCheckEmail accepts a result only if its id equals
    // this one.
    m_signUpCheckId = NewCheckId();
    QLoginSyn::GetInstance()->checkEmail(email, m_signUpCheckId);
}

void LoginFlows::phoneSignUp()
{
    Ui::LoginWid& ui = *m_dialog.form();
    const QString phone = ui.EditEmailSign->text();
    const QString code = m_dialog.signUpCodeField()->text();
    const QString password = ui.EditPasswordConfirmSign->text();
    m_dialog.clearErrors();
    if (!networkCheck())
        return;
    // The || stops at the first check that fails, so one field at a time is marked, from top to
    // bottom.
    if (!checkPhoneField(phone, ui.EditEmailSign, ui.lErrTextEmailSIgn, ui.frameErrEmailSignBoud) ||
        !checkCodeField(code, m_dialog.signUpCodeField(), ui.lErrTextPass, ui.frameErrPassBound) ||
        !checkNewPassword(password, ui.EditPasswordConfirmSign, ui.lErrTextPassConfirm, ui.frameErrPassConfirmBound))
        return;
    if (!ui.checkBoxTerms->isChecked())
        return m_dialog.showNotice(QCoreApplication::translate("hxLogin", "Please check the box of service agreement"),
                                   kWarningIcon);
    m_dialog.setBusy(true);
    m_signUpCheckId = NewCheckId();
    askPhoneCheck(phone, type_mobileRegister);
}

void LoginFlows::onCheckEmail(const stRtnMsg& msg)
{
    Ui::LoginWid& ui = *m_dialog.form();
    const QString uuid = QString::fromStdString(msg.uuid);
    qDebug().noquote() << "FincheckEmail uuid:" << uuid << " msg" << QString::fromStdString(msg.message);
    // An empty id would equal a stored id that is still empty and so pass for the answer to a
    // check never made.
    if (uuid.isEmpty())
        return;
    // The id tells which flow asked. A result that matches neither stored id, such as that of a
    // check since replaced by a newer one, is ignored.
    if (uuid == m_signUpCheckId) {
        if (Registered(msg)) {
            m_dialog.setBusy(false);
            return showRegisteredEmail();
        }
        // The address is free, so the registration follows at once from the same fields and busy
        // stays on until onSignUpResult.
        if (Free(msg)) {
            const QString email = ui.EditEmailSign->text();
            stRegister request = QLoginSyn::localRecord<stRegister>();
            request.email = Utf8(email);
            request.nick_name = Utf8(NickNameOf(email));
            request.password = Utf8(m_dialog.signUpCodeField()->text());
            request.promo_email = ui.checkBoxSub->isChecked();
            return QLoginSyn::GetInstance()->registerUser(request);
        }
        qDebug().noquote() << "s_FincheckEmail net error" << QString::fromStdString(msg.message);
        m_dialog.setBusy(false);
        return showSignUpFailure(msg);
    }
    if (uuid == m_resetCheckId) {
        // The mail is requested only for a registered address; a free one gets the error under the
        // field, and a failed check the general notice.
        if (Registered(msg)) {
            stForgetPass request = QLoginSyn::localRecord<stForgetPass>();
            request.str1 = Utf8(ui.EditEmailForget->text());
            return QLoginSyn::GetInstance()->forgetPass(request);
        }
        if (Free(msg))
            return showErrorText(ui.lErrTextEmailForPass, ui.frameErrEmailForPass,
                                 m_dialog.messages().mailboxNotRegistered);
        qDebug().noquote() << "s_FincheckEmail net error" << QString::fromStdString(msg.message);
        return showFailure(msg);
    }
}

void LoginFlows::onSignUpResult(const stRtnMsg& msg)
{
    Ui::LoginWid& ui = *m_dialog.form();
    const LoginMessages& texts = m_dialog.messages();
    m_dialog.setBusy(false);
    switch (msg.res_code) {
    case 1:
        // Emptied before the question, since Ask returns only when it is answered. The empty right
        // text leaves "got it" as the only button.
        m_dialog.clearSignUp();
        return AccountWidgets::Ask(m_dialog.tipA(), texts.signUpSuccess, texts.gotIt, QString());
    case 1002:
        // The address can be found taken at this point even though the earlier check called it
        // free.
        return showRegisteredEmail();
    case 1008:
        return showFieldError(m_dialog.signUpCodeField(), ui.lErrTextPass, ui.frameErrPassBound,
                              QCoreApplication::translate("hxLogin",
                                                          "The verification code is wrong/invalid, please re-enter"));
    default:
        return showSignUpFailure(msg);
    }
}

// --- password resets ---

void LoginFlows::onForgetSendClicked()
{
    Ui::LoginWid& ui = *m_dialog.form();
    m_dialog.clearErrors();
    if (!networkCheck())
        return;
    const QString email = ui.EditEmailForget->text();
    if (!checkEmailField(email, ui.EditEmailForget, ui.lErrTextEmailForPass, ui.frameErrEmailForPass))
        return;
    // Replaces the id of an earlier reset check, whose late answer then has no effect.
    m_resetCheckId = NewCheckId();
    QLoginSyn::GetInstance()->checkEmail(email, m_resetCheckId);
}

void LoginFlows::onResetByEmailResult(const stRtnMsg& msg)
{
    Ui::LoginWid& ui = *m_dialog.form();
    if (msg.res_code == 1) {
        // Only a success empties the address and moves to page 3; after a failure it stays for
        // another try.
        ui.EditEmailForget->clear();
        m_dialog.switchPage(3);
    } else {
        showFailure(msg);
    }
    logResult(msg);
}

void LoginFlows::onPhoneResetClicked()
{
    Ui::LoginWid& ui = *m_dialog.form();
    m_dialog.clearErrors();
    const QString phone = ui.EditPhonelForget->text();
    const QString code = m_dialog.resetCodeField()->text();
    const QString password = ui.EditPhonePasswordForget->text();
    if (!checkPhoneField(phone, ui.EditPhonelForget, ui.lErrTextEmailForPass_2, ui.frameErrEmailForPass_2Bound) ||
        !checkCodeField(code, m_dialog.resetCodeField(), ui.lErrTextEmailForPass_3, ui.frameErrEmailForPass_3Bound) ||
        !checkNewPassword(password, ui.EditPhonePasswordForget, ui.lErrTextEmailForPass_4,
                          ui.frameErrEmailForPass_4Bound))
        return;
    // The reset itself is sent by the type_forgetByPhone branch of onCheckPhone, once the number
    // is known to be registered.
    askPhoneCheck(phone, type_forgetByPhone);
}

void LoginFlows::onResetByPhoneResult(const stRtnMsg& msg)
{
    Ui::LoginWid& ui = *m_dialog.form();
    if (msg.res_code == 1) {
        m_dialog.showToastText(QCoreApplication::translate("hxLogin", "Reset successful"));
        m_dialog.switchPage(0);
        // Carries the number over to the sign-in page, while the new password and the used code
        // are emptied below.
        ui.EditEmail->setText(ui.EditPhonelForget->text());
        ui.EditPhonePasswordForget->clear();
        m_dialog.resetCodeField()->clear();
        ui.EditEmailForget->clear();
    } else if (msg.res_code == 1008) {
        // A wrong code keeps the page and the other input, so only the code has to be entered
        // again.
        showFieldError(m_dialog.resetCodeField(), ui.lErrTextEmailForPass_3, ui.frameErrEmailForPass_3Bound,
                       QCoreApplication::translate("hxLogin", "The verification code is wrong/invalid, please re-enter"));
    } else {
        m_dialog.showToastText(failureText(msg));
    }
    logResult(msg);
}
