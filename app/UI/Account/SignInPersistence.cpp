#include "UI/Account/SignInPersistence.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "UI/Account/LoginFlows.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"
#include "UI/Account/hxLoginInf.h"

#include <QDebug>

namespace {

const char* const kUserFile = "user.ini";

// The secrets go to the Secret Service without waiting for it.
void WriteScrambled(const char* key, const QString& value)
{
    const QString scrambled = CUtility::encryptText(value);
    if (qstrcmp(key, "pcdata") == 0 || qstrcmp(key, "pcToken") == 0)
        CUtility::writeUserSecret(kUserFile, key, scrambled);
    else
        CUtility::writeUserValue(kUserFile, key, scrambled);
}

} // namespace

SignInPersistence::SignInPersistence(QObject* parent) : QObject(parent) {}

bool SignInPersistence::PromptShown()
{
    QString value;
    CUtility::readUserValue("./user.ini", "popLogin", value);
    bool isNumber = false;
    return !value.isEmpty() && value.toInt(&isNumber) != 0 && isNumber;
}

void SignInPersistence::connectAccount()
{
    QLoginSyn* account = QLoginSyn::GetInstance();
    connect(account, &QLoginSyn::s_loginSuc, this, &SignInPersistence::onLoginResult, Qt::UniqueConnection);
    connect(account, &QLoginSyn::s_FinBind, this, &SignInPersistence::onBindResult, Qt::UniqueConnection);
    // The worker announces only successful sign-ins; a refused one is a failed sign-in too. A
    // sign-in that got no answer (no network) leaves the remembered one as it is.
    connect(account, &QLoginSyn::s_Finlogin, this, [this](const stRtnMsg& reply) {
        // The sign-in dialog logs every answer; until it is made, the answer is logged here.
        if (!hxLogin::ExistingInstance())
            LoginFlows::logResult(reply);
        if (reply.bRtn && reply.res_code != 1)
            onLoginResult(false);
    });
}

void SignInPersistence::onLoginResult(bool ok)
{
    CUtility::writeUserValue(kUserFile, "pcStatus", QString::number(ok ? 1 : 0));
    if (!ok) {
        // Nothing reads the secrets of a signed-out user: an empty value forgets them.
        CUtility::writeUserSecret(kUserFile, "pcdata", QString());
        CUtility::writeUserSecret(kUserFile, "pcToken", QString());
        return;
    }
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    WriteScrambled("pcdata", user.password);
    WriteScrambled("pcName", user.email);
    WriteScrambled("pcMobile", user.mobile);
    WriteScrambled("pcLoginRegion", AppConfig::GetCountry());
    WriteScrambled("pcToken", user.token);
    WriteScrambled("pcUID", user.uid);
}

void SignInPersistence::onBindResult(const stRtnMsg& reply)
{
    if (reply.res_code != 1)
        return;
    WriteScrambled("pcMobile", QLoginSyn::GetInstance()->getUserInf().mobile);
}

void SignInPersistence::popLoginOnce()
{
    if (PromptShown())
        return;
    CUtility::writeUserValue("./user.ini", "popLogin", "1");
    hxLogin::GetInstance()->showLoginPage();
}

void SignInPersistence::onTokenTimeout()
{
    qDebug().noquote() << "s_tokenTimeout.....";
    hxLoginInf::GetInstance()->hide();
    hxLogin::GetInstance()->showLoginPageAfterTimeout();
}

void SignInPersistence::signInRemembered()
{
    QString status;
    bool isNumber = false;
    if (!CUtility::readUserValue(kUserFile, "pcStatus", status) || status.toInt(&isNumber) != 1 || !isNumber)
        return;
    // The secrets come from the Secret Service, which may be slow to answer (an unlock prompt, a
    // stuck daemon): the window starts signed out and signs in once they are there.
    CUtility::readUserSecret(kUserFile, "pcdata", this, [this](bool ok, const QString& password) {
        if (!ok) {
            qWarning().noquote() << "remembered sign-in: the Secret Service did not answer; signed out";
            return;
        }
        signInWithPassword(CUtility::decryptText(password));
    });
}

void SignInPersistence::signInWithPassword(const QString& password)
{
    const auto read = [](const char* key) {
        QString value;
        CUtility::readUserValue(kUserFile, key, value);
        return CUtility::decryptText(value);
    };
    const QString name = read("pcName");
    const QString mobile = read("pcMobile");
    stLogin request;
    request.country = AppConfig::GetCountry().toStdString();
    request.language = AppConfig::GetLanguage().toStdString();
    request.str1 = name.toStdString();
    request.str2 = password.toStdString();
    if (!password.isEmpty()) {
        if (!name.isEmpty() || mobile.isEmpty()) {
            QLoginSyn::GetInstance()->login(request);
        } else {
            request.str4 = mobile.toStdString();
            QLoginSyn::GetInstance()->mobilelogin(request);
        }
        return;
    }
    CUtility::readUserSecret(kUserFile, "pcToken", this, [this, read](bool ok, const QString& scrambled) {
        if (!ok) {
            qWarning().noquote() << "remembered sign-in: the Secret Service did not answer; signed out";
            return;
        }
        const QString token = CUtility::decryptText(scrambled);
        if (token.isEmpty()) {
            // Nothing to refresh with (no Secret Service, or nothing kept in it): an empty token
            // would only be refused as expired and open the sign-in dialog at start.
            qDebug().noquote() << "remembered sign-in: no token";
            return;
        }
        stUpdataUser refresh;
        refresh.token = token.toStdString();
        refresh.uid = read("pcUID").toStdString();
        QLoginSyn::GetInstance()->updatauser(refresh);
    });
}
