// The remembered sign-in: every sign-in result and the signed-in user's values go to "user.ini"
// (scrambled; the password and the token only to the Secret Service), from which the camera
// frame's wiring signs in again at the next start. Also the first start's sign-in prompt and the
// start of the home tour.

#include "UI/MainWindow/HXHomeWindow.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "HXViews/GuideViews/AppGuideViews.h"
#include "UI/Account/LoginFlows.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"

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

// "popLogin" set to a non-zero number: the first start's prompt has been shown.
bool SignInPromptShown()
{
    QString value;
    CUtility::readUserValue("./user.ini", "popLogin", value);
    bool isNumber = false;
    return !value.isEmpty() && value.toInt(&isNumber) != 0 && isNumber;
}

} // namespace

void HXHomeWindow::connectSignIn()
{
    QLoginSyn* account = QLoginSyn::GetInstance();
    connect(account, &QLoginSyn::s_loginSuc, this, &HXHomeWindow::onLoginResult, Qt::UniqueConnection);
    connect(account, &QLoginSyn::s_FinBind, this, &HXHomeWindow::onBindResult, Qt::UniqueConnection);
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

void HXHomeWindow::onLoginResult(bool ok)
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

void HXHomeWindow::onBindResult(stRtnMsg reply)
{
    if (reply.res_code != 1)
        return;
    WriteScrambled("pcMobile", QLoginSyn::GetInstance()->getUserInf().mobile);
}

void HXHomeWindow::popLoginOnce()
{
    if (SignInPromptShown())
        return;
    CUtility::writeUserValue("./user.ini", "popLogin", "1");
    hxLogin::GetInstance()->showLoginPage();
}

void HXHomeWindow::startHomeTour()
{
    if (!m_guide)
        return;
    if (AppConfig::GetDontShowNoDevConGuidview()) {
        if (!AppConfig::GetDontShowDevConGuidview())
            m_guide->StartGuide(AppGuideViews::DeviceTour);
        return;
    }
    m_guide->StartGuide(AppGuideViews::HomeTour);
    // On the first start the sign-in prompt comes first.
    if (SignInPromptShown())
        m_guide->show();
    else
        m_guide->hide();
}
