#pragma once
// The signed-in user: empty texts while nobody is signed in.

#include <QString>

struct LoginUserInfo {
    QString UserId;
    QString Email;
    QString NickName;
    QString Mobile;
    QString Token;

    bool operator==(const LoginUserInfo& other) const
    {
        return UserId == other.UserId && Email == other.Email && NickName == other.NickName &&
               Mobile == other.Mobile && Token == other.Token;
    }
    bool operator!=(const LoginUserInfo& other) const { return !(*this == other); }
};
