#pragma once
// The remembered sign-in: every sign-in result and the signed-in user's values go to "user.ini"
// (scrambled; the password and the token only to the Secret Service), from which the next start
// signs in again. Also the first start's sign-in prompt, and the sign-in dialog that opens again
// when the service finds the sign-in expired.

#include "UI/Account/AccountRecords.h"

#include <QObject>
#include <QString>

class SignInPersistence : public QObject {
    Q_OBJECT
public:
    explicit SignInPersistence(QObject* parent = nullptr);

    // Follows the account worker's sign-in results and bindings (once; later calls add nothing).
    void connectAccount();
    // Signs in with the remembered values when the last run ended signed in ("pcStatus" 1).
    void signInRemembered();

    // The account worker's result: "pcStatus" 1 and the signed-in user's values, or 0, which
    // forgets both secrets.
    void onLoginResult(bool ok);
    // A bound mobile number (res_code 1) replaces the remembered one.
    void onBindResult(const stRtnMsg& reply);
    // Opens the sign-in dialog once per installation ("popLogin").
    void popLoginOnce();
    // The account dialog closes, the sign-in dialog opens again with the user's e-mail address.
    void onTokenTimeout();

    // "popLogin" set to a non-zero number: the first start's prompt has been shown.
    static bool PromptShown();

private:
    // The remembered sign-in once the password (empty: the token) has come.
    void signInWithPassword(const QString& password);
};
