#pragma once
// The sign-in and sign-up dialog: one per process (GetInstance), a frameless 625 x 744 modal
// dialog over the program's top window with six pages in one stack: 0 sign-in (password or
// verification code), 1 sign-up, 2 password reset by e-mail, 3 "Mail Sent", 4 region, 5 password
// reset by phone. In the China region ("CN") the account may be a phone number and sign-in and
// sign-up by verification code are offered; elsewhere the account is an e-mail address.
//
// What the pages do with the account worker lives in LoginFlows, the region page in RegionList;
// the dialog owns both. Everything runs on the GUI thread.

#include "Controls/framelessWid.h"

#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class HXPanelTip;
class HXTipTitleConteWidget;
class HXTipWidget;
class LoginFlows;
class QLabel;
class QLineEdit;
class RegionList;
class hxLIneEdit;
class loadingCtrlTips;

namespace Ui {
class LoginWid;
}

// The translated message texts of the dialog, filled by RetranslateUi.
struct LoginMessages {
    QString passwordRule;            // "stronger_password_rule" with the allowed symbols
    QString enterEmail;              // "Please enter your email"
    QString enterPassword;           // "Please enter your password"
    QString invalidEmail;            // "Invalid email format. Please enter again."
    QString inconsistentPasswords;   // "Inconsistent passwords"
    QString checkAgreement;          // "Please check the service agreement"
    QString activateMailbox;         // "Please check your mailbox to activate your account,..."
    QString signUpSuccess;           // "Sign up is successful, go ahead and log in!"
    QString signUpFail;              // "Sign up is fail, please check your network!"
    QString emailRegistered;         // "The email has been registered on another Tolvar platform..."
    QString wrongAccount;            // "Wrong account or password, please try again"
    QString mailboxNotRegistered;    // "This mailbox is not registered"
    QString noNetwork;               // "No Network Detected"
    QString gotIt;                   // "Got It"
    QString cancel;                  // "Cancel"
    QString logIn;                   // "Log In"
    QString logOutSuccess;           // "Log Out Success"
    QString activateAccount;         // "Activate account"
    QString emailNotVerified;        // "The email has not been verified. ..."
    QString locked;                  // "Locked, please try again in 10 minutes"
    QString notReceived;             // "if you do not receive an email: ..."
    QString switchRegion;            // "Switch"
    QString regionQuestion;          // "In order to protect your data ..."
    QString viaCode;                 // "Login via verification code"
    QString passwordLogin;           // "Password Login"
    QString verificationCode;        // "Verification code"
    QString phoneNumber;             // "Phone number"
    QString requestFailed;           // a refusal that came without a message of the service
};

class hxLogin : public framelessWid {
    Q_OBJECT
public:
    // The process-wide dialog, made without parent on first use (GUI thread only).
    static hxLogin* GetInstance();
    // The process-wide dialog when GetInstance has made it, otherwise null.
    static hxLogin* ExistingInstance();
    // Runs `made` with the process-wide dialog as soon as it exists (at once when it does),
    // unless `context` is gone by then.
    static void WhenMade(QObject* context, std::function<void(hxLogin*)> made);
    // While the process-wide dialog is not made, what its retranslation does beyond itself:
    // the remembered account read for its start (the first time; made later, the dialog starts
    // from this reading, as if made then) and the region settled (RegionList).
    static void RetranslateWithoutDialog();

    // Dialogs of their own for tests; the program uses GetInstance.
    explicit hxLogin(QWidget* parent = nullptr);
    ~hxLogin() override;

    // Shows the dialog on the sign-in page in password type over the top window.
    void showLoginPage();
    // After a sign-out on the account page: the sign-in page prefilled from the signed-out
    // user, then the "Log Out Success" notice 50 ms later.
    void showLoginPageAfterLogout();
    // After an expired sign-in: the sign-in page with the user's e-mail address.
    void showLoginPageAfterTimeout();
    // Re-applies every text in the current language.
    void RetranslateUi();
    // Rebuilds the sign-up page's agreement text from the current document addresses.
    void updateAgreementText();

    // 0 ... 5; applies the region mode first.
    void switchPage(int index);
    // 0 password, 1 verification code.
    void setLoginType(int type);
    void applyRegionMode();
    void clearErrors();
    // Writes the dynamic property "Error" and re-polishes the widget; nothing for a null widget.
    void setErrorState(QWidget* widget, const QString& value);
    void showAccountError(const QString& text);
    // Empties the sign-up page's two password fields and unticks both of its boxes.
    void clearSignUp();
    // The sign-in page with the account the sign-up page holds, the password field focused.
    void backToSignIn();
    // Fills the account field from the remembered sign-in when it was made in this region.
    void restoreAccount();

    // The region page (initRegionList once by the constructor, retranslateRegion by RetranslateUi).
    void initRegionList();
    void retranslateRegion();

    // --- for the flows and the region page ---
    Ui::LoginWid* form() const { return m_ui.get(); }
    const LoginMessages& messages() const { return m_messages; }
    int loginType() const { return m_loginType; }
    int returnPage() const { return m_returnPage; }
    // The loading indicator and the input-blocking cover of a running request.
    void setBusy(bool busy);
    bool isBusy() const;
    // The notice in the middle of the screen; a service text is shown as plain text.
    void showNotice(const QString& text, const QString& iconPath);
    // A short toast over the dialog, as plain text.
    void showToastText(const QString& text);
    HXTipWidget* tipA() const { return m_tipA; }
    HXTipWidget* tipB() const { return m_tipB; }
    HXTipWidget* tipRegion() const { return m_tipRegion; }
    HXTipTitleConteWidget* titleTip() const { return m_titleTip; }
    HXPanelTip* toast() const { return m_toast; }
    HXPanelTip* logoutToast() const { return m_logoutToast; }
    LoginFlows* flows() const { return m_flows.get(); }
    RegionList* regionList() const { return m_region.get(); }
    // An input field of the pages and the error row under it.
    struct FieldRow {
        QLineEdit* field;
        QWidget* row;
    };
    // The nine input fields in page order, each with its error row.
    std::vector<FieldRow> fieldRows() const;
    // The inner line edits of the three verification fields.
    hxLIneEdit* passwordField() const;
    hxLIneEdit* signUpCodeField() const;
    hxLIneEdit* resetCodeField() const;

signals:
    // The new region abbreviation, after a switch.
    void regionChanged(QString abbr);
    void sigCloseEvent();

public slots:
    void setFilterFixed();
    void switchRegion(const QModelIndex& index);
    void switchRegionFinish(const QString& name = QString());
    void setRecommendRegion();
    // Remembers the shown page (the back button returns to it) and shows the region page.
    void openRegionPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The process-wide dialog: its account field from the held reading, when there is one.
    hxLogin(QWidget* parent, bool processWide);

    void setUpLayers();
    void setUpInitialState();
    void setUpFields();
    void wire();
    void fillMessages();
    void onPageChanged(int index);
    void onForgotPasswordClicked();
    void resetPasswordFields();
    void attachMaskToTopWindow();
    void showCentredOverTopWindow();
    // The sign-in page with the account of the worker's user record (after sign-out or expiry).
    void reopenForUser(bool preferPhone);

    std::unique_ptr<Ui::LoginWid> m_ui;
    HXPanelTip* m_toast = nullptr;
    HXPanelTip* m_logoutToast = nullptr;
    HXTipWidget* m_tipA = nullptr;
    HXTipWidget* m_tipB = nullptr;
    HXTipWidget* m_tipRegion = nullptr;
    HXTipTitleConteWidget* m_titleTip = nullptr;
    LoginMessages m_messages;
    loadingCtrlTips* m_loading = nullptr;
    QLabel* m_cover = nullptr;
    QLabel* m_background = nullptr;
    QLabel* m_backgroundPicture = nullptr;
    int m_returnPage = 0;
    int m_loginType = 0;
    std::unique_ptr<RegionList> m_region;
    std::unique_ptr<LoginFlows> m_flows;
    bool m_processWide = false;
};
