#pragma once
// The account worker: the one object through which the program talks to the account service,
// and the holder of the signed-in state (isLogin, getUserInf) that the whole program reads.
//
// It lives on a thread of its own. The request methods only emit their request signal, which
// reaches its slot_ on that thread; the slot performs one request (at most
// AccountTransfer::RequestTimeoutMs(), else a transfer failure), reads the reply and emits the
// result signal with the reading of that reply. The phone-number operations (checkPhone ...
// bindMobile) run on the calling thread instead, block it in a local event loop, and emit their
// result before they return. The reading of the latest reply, the user record and the signed-in
// flag are kept under a lock.
//
// A failed transfer, or a reply that is not a JSON object, gives bRtn false and res_code -1.
// res_code 1005 on any reply signs out (the token and password are forgotten) and emits
// s_tokenTimeout() before the result. Tokens and passwords never reach the log.

#include "UI/Account/AccountRecords.h"
#include "UI/Account/AccountTransfer.h"

#include "ConfigManager/AppConfig.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

class QThread;

class QLoginSyn : public QObject {
    Q_OBJECT
public:
    // The kind of reply a request expects; it picks the members the reply reading takes.
    enum RtnType {
        type_register = 1,
        type_login = 2,
        type_logout = 3,
        type_checkRmail = 4,
        type_UpNickName = 5,
        type_forgetPass = 6,
        type_activeUse = 7,
        type_destroy = 8,
        type_change = 9,
        type_verification = 10,
        type_bind = 11,
        type_updata = 12,
    };

    // The process-wide worker, made on first use (by start-up, on the GUI thread).
    static QLoginSyn* GetInstance();

    // Workers of their own for tests; the program uses GetInstance. Starts the worker thread.
    QLoginSyn();
    // Quits the worker thread (a request waiting on it ends as a transfer failure) and joins it.
    ~QLoginSyn() override;

    // --- requests answered on the worker thread; each returns at once ---
    void registerUser(const stRegister& request);   // -> s_Finregister
    void login(const stLogin& request);             // str1 e-mail, str2 password -> s_Finlogin
    void mobilelogin(const stLogin& request);       // doMobileLogin on the worker thread
    void logout(const stLogout& request);           // -> s_Finlogout
    void checkEmail(const QString& email, const QString& uuid); // -> s_FincheckEmail
    void changeNickName(const stUpUserInf& request); // -> s_FinchangeNickName
    void forgetPass(const stForgetPass& request);   // str1 e-mail -> s_FinforgetPass
    void activeUser(const stActiveUser& request);   // -> s_FinactiveUser
    void change(const stChange& request);           // -> s_Finchange
    void destroyUser(const stDestroy& request);     // -> s_Findestroy
    void updatauser(const stUpdataUser& request);   // -> s_Finlogin

    // --- phone-number operations on the calling thread; the result is emitted before return ---
    // str4 phone -> s_FincheckPhone(reading, type)
    void checkPhone(const stLogin& request, accountOperatorType type);
    // str1 token or empty, str2 phone, str3 purpose ("login", "forget_password",
    // "binding_phone"), str4 user id or empty -> s_verification(reading, source)
    void getVerificationCode(const stLogin& request, int source);
    // str2 password, str3 code (one of the two), str4 phone -> s_loginSuc(true) on success, s_Finlogin
    Q_INVOKABLE void doMobileLogin(const stLogin& request);
    // str1 phone, str2 nick name, str3 code, str4 password -> s_Finregister; does not sign in
    void mobileRegister(const stLogin& request);
    // str2 phone, str3 code, str4 new password -> s_FinforgetVerificatiopn
    void forgetPassByPhone(const stForgetPass& request);
    // -> s_FinBind; on success the user record takes the phone number
    void bindMobile(const stBind& request);

    // --- state, any thread ---
    bool isLogin() const;
    stUserInf getUserInf() const;
    // The reading of the latest reply.
    stRtnMsg lastMsg() const;
    // Reads one reply as a request of that kind expects it: a sign-in reply sets the last signed-in
    // user, res_code 1005 forgets the sign-in and emits s_tokenTimeout.
    stRtnMsg parseRtnMsg(const AccountReply& reply, RtnType kind);

    // Looks the account service's host up and waits in a nested event loop for the answer, at
    // most AccountTransfer::LookupTimeoutMs() (then offline). Call it on a thread with an event
    // loop other than the worker's (in practice the GUI thread).
    bool isNetWorkOnline();

    // --- input rules, free of state; each matches the whole text, case-sensitively ---
    static bool isValidEmail(const QString& text);
    static bool isStrongPassword(const QString& text);
    // The symbols a strong password takes one of at least, as the password rule texts name them.
    static QString passwordSymbols();
    static bool isValidPassword(const QString& text);
    // The relaxed rule's expression (without ^ and $), which also limits what password fields take.
    static QString validPasswordPattern();
    static bool isValidPhone(const QString& text);
    static bool isEmail(const QString& text);
    // The current region is exactly "CN".
    static bool isRegionCN();
    // A request record with the region and the display language of the settings, as every
    // request that names them carries them.
    template <typename Record>
    static Record localRecord();

signals:
    void s_register(stRegister st);
    void s_Finregister(stRtnMsg st);
    void s_destroy(stDestroy st);
    void s_Findestroy(stRtnMsg st);
    void s_login(stLogin st);
    void s_mobilelogin(stLogin st);
    void s_Finlogin(stRtnMsg st);
    void s_logout(stLogout st);
    void s_Finlogout(stRtnMsg st);
    void s_change(stChange st);
    void s_Finchange(stRtnMsg st);
    void s_checkEmail(QString str, QString uuid);
    void s_FincheckEmail(stRtnMsg st);
    void s_FincheckPhone(stRtnMsg st, accountOperatorType type);
    void s_changeNickName(stUpUserInf st);
    void s_FinchangeNickName(stRtnMsg st);
    void s_forgetPass(stForgetPass st);
    void s_FinforgetPass(stRtnMsg st);
    void s_FinforgetVerificatiopn(stRtnMsg st);
    void s_activeUser(stActiveUser st);
    void s_FinactiveUser(stRtnMsg st);
    void s_FinBind(stRtnMsg st);
    void s_updatauser(stUpdataUser st);
    // The signed-in user was set or changed (true) or signed out (false).
    void s_loginSuc(bool bRtn);
    // A reply said the sign-in has expired (res_code 1005).
    void s_tokenTimeout();
    // The answer of the host lookup started for checkId.
    void sigLookUpHostResult(bool online, quint64 checkId);
    void s_LookUpHostInter(quint64 checkId);
    void s_verification(stRtnMsg st, int source);

private slots:
    void slot_register(const stRegister& st);
    void slot_destroy(const stDestroy& st);
    void slot_login(const stLogin& st);
    void slot_logout(const stLogout& st);
    void slot_change(const stChange& st);
    void slot_checkEmail(const QString& strEmail, const QString& uuid);
    void slot_changeNickName(const stUpUserInf& st);
    void slot_forgetPass(const stForgetPass& st);
    void slot_activeUser(const stActiveUser& st);
    void slot_checkNetWorkOnline(quint64 checkId);
    void slot_updataUser(const stUpdataUser& st);

private:
    // One request and the reading of its reply.
    stRtnMsg exchange(const AccountRequest& request, RtnType kind);
    // A reading counts as the success of its request.
    static bool succeeded(const stRtnMsg& msg);
    // Keeps the reading as the latest one, then emits it with the result signal (and what that
    // signal carries beside it).
    template <typename... Extra>
    void finish(void (QLoginSyn::*result)(stRtnMsg, Extra...), const stRtnMsg& msg, Extra... extra);
    // The sign-in effect: the user record from the reading, with the password and phone given.
    void signIn(const stRtnMsg& msg, const QString& password, const QString& mobile);
    // Signed out: the flag cleared, the token and password forgotten.
    void forgetSignIn();

    QThread* m_thread = nullptr;
    mutable std::mutex m_lock;
    stRtnMsg m_msg;
    stUserInf m_userInf;
    bool m_bLogin = false;
    std::atomic<bool> m_bOnline{true};
    std::atomic<quint64> m_lookupSerial{0};
};

template <typename Record>
Record QLoginSyn::localRecord()
{
    Record record;
    record.country = AppConfig::GetCountry().toStdString();
    record.language = AppConfig::GetLanguage().toStdString();
    return record;
}
