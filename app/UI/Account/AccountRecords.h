#pragma once
// The plain records the account worker and the account pages exchange: one request record per
// kind of request, the reading of a reply (stRtnMsg) and the signed-in user (stUserInf).
// Texts of the request records and of stRtnMsg are UTF-8 in standard strings; those of
// stUserInf are QStrings. Passwords and tokens live only in these records, in memory.

#include <QMetaType>
#include <QString>

#include <string>

// The reading of one reply.
struct stRtnMsg {
    bool bRtn = false;      // the reply was read as a JSON object
    std::string message;    // the reply's "message"
    int res_code = -1;      // 1 success, 1005 sign-in expired, other values a refusal; -1 no reply
    std::string token;      // of the "data" object of a sign-in or user-record reply
    std::string uid;
    std::string nick_name;  // after a nick-name change: the new nick name
    std::string uuid;       // the id handed to the e-mail check, returned with its result
    std::string mobile;
    std::string email;
    bool is_valid = false;  // e-mail or phone check: not registered yet
};

// The signed-in user (or the one signed in last).
struct stUserInf {
    bool bLogin = false;
    QString uid;
    QString nick_name;
    QString token;
    QString email;
    QString password;
    QString mobile;
};

// The one layout of stLogin and stForgetPass: the meaning of str1 ... str4 depends on the
// operation (see QLoginSyn).
struct stAccountTexts {
    std::string country;
    std::string language;
    std::string str1;
    std::string str2;
    std::string str3;
    std::string str4;
};

struct stLogin : stAccountTexts {};

struct stForgetPass : stAccountTexts {};

struct stRegister {
    std::string country;
    std::string language;
    std::string email;
    std::string nick_name;
    std::string password;
    bool promo_email = false; // the user agreed to receive promotional e-mail
};

struct stChange {
    std::string token;
    std::string language;
    std::string new_password;
    std::string old_password;
};

struct stUpdataUser {
    std::string str1; // not read
    std::string str2; // not read
    std::string token;
    std::string uid;
};

struct stLogout {
    std::string token;
    std::string uid;
};

struct stDestroy {
    std::string token;
    std::string uid;
    std::string language;
};

struct stUpUserInf {
    std::string token;
    std::string uid;
    std::string nick_name; // the new nick name
};

struct stActiveUser {
    std::string country;
    std::string language;
    std::string email;
};

struct stBind {
    std::string country;
    std::string language;
    std::string token;
    std::string mobile;
    std::string verify_code;
    std::string terminal_id; // filled by the account page, not sent
    std::string uid;         // may be empty
};

// Which flow of the sign-in dialog asked for a phone check; returned unchanged with its result.
enum accountOperatorType {
    type_codeForLogin = 0,     // a code request for phone sign-in
    type_mobileLogin = 1,      // a phone sign-in with the password
    type_mobileRegister = 2,   // a phone sign-up
    type_codeForForget = 3,    // a code request for a password reset by phone
    type_codeForRegister = 4,  // a code request for phone sign-up
    type_forgetByPhone = 5,    // a password reset by phone
};

Q_DECLARE_METATYPE(stRtnMsg)
Q_DECLARE_METATYPE(stUserInf)
Q_DECLARE_METATYPE(stLogin)
Q_DECLARE_METATYPE(stForgetPass)
Q_DECLARE_METATYPE(stRegister)
Q_DECLARE_METATYPE(stChange)
Q_DECLARE_METATYPE(stUpdataUser)
Q_DECLARE_METATYPE(stLogout)
Q_DECLARE_METATYPE(stDestroy)
Q_DECLARE_METATYPE(stUpUserInf)
Q_DECLARE_METATYPE(stActiveUser)
Q_DECLARE_METATYPE(accountOperatorType)
