#pragma once
// What the sign-in dialog does with the account service: for every action on its pages it
// checks the input, marks what is wrong next to the field, sends the request to the account
// worker, and for every result shows the outcome, goes on with the next step or closes the
// dialog. Flows: sign-in by e-mail and password, by phone with a password or a code (China
// region); sign-up by e-mail or by phone and code; code requests; password resets by e-mail and
// by phone; the reminder to activate an unverified e-mail account.
//
// A failure names itself: no reply gives "No Network Detected", a refusal the service's own
// message (shown as plain text).

#include "UI/Account/AccountRecords.h"

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class hxLogin;

class LoginFlows : public QObject {
    Q_OBJECT
public:
    explicit LoginFlows(hxLogin& dialog);

    // Connects the dialog's controls and the worker's results (once, by the dialog).
    void wire();

    // Ids of the pending e-mail checks of a sign-up and of a reset by e-mail.
    QString signUpCheckId() const { return m_signUpCheckId; }
    QString resetCheckId() const { return m_resetCheckId; }

    // User actions.
    void onLoginClicked();
    void onSignUpClicked();
    void onForgetSendClicked();
    void onPhoneResetClicked();
    void onSignInCodeClicked();
    void onSignUpCodeClicked();
    void onResetCodeClicked();

    // Results of the account worker.
    void onCheckPhone(const stRtnMsg& msg, accountOperatorType type);
    void onCheckEmail(const stRtnMsg& msg);
    void onSignInResult(const stRtnMsg& msg);
    void onSignUpResult(const stRtnMsg& msg);
    void onCodeResult(const stRtnMsg& msg, int source);
    void onResetByEmailResult(const stRtnMsg& msg);
    void onResetByPhoneResult(const stRtnMsg& msg);

    // The debug log line of a result: "QLoginSyn msg:", its code and its message.
    static void logResult(const stRtnMsg& msg);

private:
    void emailSignIn(const QString& account, const QString& secret);
    void phoneSignIn(const QString& account, const QString& secret);
    void emailSignUp();
    void phoneSignUp();
    bool networkCheck();
    void askToRegister(const QString& text);
    // Empties the sign-up's secrets, unticks both boxes and names the failure.
    void showSignUpFailure(const stRtnMsg& msg);
    // Names the failure of a request that is not a sign-up.
    void showFailure(const stRtnMsg& msg);
    QString failureText(const stRtnMsg& msg) const;
    void showFieldError(QWidget* field, QLabel* text, QWidget* row, const QString& message);
    void showErrorText(QLabel* text, QWidget* row, const QString& message);
    void showRegisteredEmail();
    void requestCode(const QString& phone, const char* purpose);
    // Asks the worker whether the number is registered; the result comes back with the type.
    void askPhoneCheck(const QString& phone, accountOperatorType type);
    // The checks of a field's text as the action read it: true when it may be sent, else the
    // field is marked and its row shows why. A phone number missing or malformed, a verification
    // code missing, a new password missing or not strong, an e-mail address missing or malformed.
    bool checkEmailField(const QString& email, QLineEdit* field, QLabel* text, QWidget* row);
    bool checkPhoneField(const QString& phone, QLineEdit* field, QLabel* text, QWidget* row);
    bool checkCodeField(const QString& code, QLineEdit* field, QLabel* text, QWidget* row);
    bool checkNewPassword(const QString& password, QLineEdit* field, QLabel* text, QWidget* row);
    // What the checks share: a text that must be given and, with a rule, follow it.
    bool checkText(const QString& value, bool (*follows)(const QString&), const QString& missing,
                   const QString& malformed, QLineEdit* field, QLabel* text, QWidget* row);
    // "Please enter your phone number", or "... or email address" in password type.
    QString missingAccountText() const;

    hxLogin& m_dialog;
    QString m_signUpCheckId;
    QString m_resetCheckId;
};
