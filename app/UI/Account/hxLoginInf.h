#pragma once
// The account information dialog of the signed-in user: nick name, e-mail, phone number and
// region, and the actions change the nick name, change the password, add a phone number, sign
// out and delete the account. One process-wide modal dialog, shown over the main window; its
// contents come from the account worker's user record and every change is a request to that
// worker, whose results the dialog shows.
//
// While one of its requests is out (the network check included) the action buttons are disabled
// and a further action is ignored, so nothing is sent twice and no blocking wait nests in
// another. Typed passwords and codes are never logged or kept: the password fields are emptied
// whenever the dialog hides or changes page, and they show their text only while the user has
// the eye open.

#include "Controls/framelessWid.h"

#include <QString>

#include <memory>
#include <vector>

class HXPanelTip;
class HXTipWidget;
class QLabel;
class QLineEdit;
class Ui_LoginInfWid;
struct stRtnMsg;

class hxLoginInf : public framelessWid {
    Q_OBJECT
public:
    // The one dialog, made on first use without a parent; GUI thread only. It lives until the
    // process ends.
    static hxLoginInf* GetInstance();
    // The dialog when GetInstance has made it, otherwise null.
    static hxLoginInf* ExistingInstance();
    ~hxLoginInf() override;

    // Fills the overview from the user record and shows the dialog, modal, over the top window,
    // on its first page; returns at once.
    void RefreshUserInfo();
    // Every text again in the current language; the error marks are cleared.
    void RetranslateUi();
    // The region's name as the region row shows it.
    void setRegion(const QString& name);
    // The same for the dialog, kept for it when it is not made yet.
    static void SetRegionShown(const QString& name);
    QString regionText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape never closes the dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The request the dialog waits for; at most one at a time.
    enum class Pending { None, NickName, Password, Logout, Destroy, Code, Bind };

    explicit hxLoginInf(QWidget* parent = nullptr);

    void initForm();
    void initConnections();
    void initInputFields();

    // The overview's labels from the user record.
    void fillOverview();
    void handleRowEvent(QWidget* row, int page, QEvent* event);
    void openPage(int page);

    void onNickNameSave();
    void onNickNameResult(const stRtnMsg& msg);
    void onPasswordSave();
    // The first failing check marks its field; true when all pass.
    bool checkPasswords();
    void onPasswordResult(const stRtnMsg& msg);
    void onCodeRequest();
    void onCodeResult(const stRtnMsg& msg, int source);
    void onBind();
    void onBindResult(const stRtnMsg& msg);
    void onLogout();
    void onLogoutResult(const stRtnMsg& msg);
    void onDestroy();
    void onDestroyResult(const stRtnMsg& msg);
    // The phone checks of the code request and the binding; true when the number may be sent.
    bool checkPhoneField();
    // The refusals of a code request and of a binding alike: the number bound already, a wrong
    // code, or the service's message.
    void showPhoneRefusal(const stRtnMsg& msg);
    // Starts waiting for the request, checks the network and asks the question; the confirmation
    // sends the request, anything else ends the wait.
    void confirmAndSend(Pending kind, HXTipWidget* tip, const QString& question, bool centred);

    // Starts waiting for a request; false (and nothing changes) while another one is out.
    bool beginRequest(Pending kind);
    void endRequest();
    // Ends the wait when it is for this kind of request; false for a result the dialog did not ask for.
    bool endRequestOf(Pending kind);
    void updateActionButtons();
    bool nickNameDiffers() const;
    // Looks the service up; shows the offline tip and returns false without network.
    bool networkOnline();

    void markField(QLineEdit* field, const QString& message);
    void resetField(QLineEdit* field);
    void clearErrorStates();
    void clearPasswordFields();
    // A text field with its error row and the error text in that row.
    struct Mark {
        QLineEdit* field;
        QWidget* row;
        QLabel* text;
    };
    // The six text fields, in the order of the form.
    std::vector<Mark> marks() const;
    void showMessageTip(HXPanelTip* tip, const QString& text, const QString& icon);

    std::unique_ptr<Ui_LoginInfWid> ui;
    HXPanelTip* m_messageTip = nullptr;
    HXPanelTip* m_deletionTip = nullptr;
    HXTipWidget* m_logoutConfirm = nullptr;
    HXTipWidget* m_deleteConfirm = nullptr;

    QString m_textEmptyPassword;
    QString m_textEmptyNickName;
    QString m_textWrongPassword;
    QString m_textEmptyNewPassword;
    QString m_textPasswordRule;
    QString m_textPasswordsDiffer;
    QString m_textSamePassword;
    QString m_textPasswordChanged;
    QString m_textOffline;
    QString m_textLogoutQuestion;
    QString m_textCancel;
    QString m_textYes;
    QString m_textDeleteQuestion;
    QString m_textDeleted;
    QString m_textGreeting;

    bool phoneUnbound = false;
    Pending m_pending = Pending::None;
    bool m_confirmed = false;
    QString m_regionName;
};
