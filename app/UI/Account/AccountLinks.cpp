/*
 * Hands the core three callbacks and a worker getter, so it can reach the account without
 * including its classes. Nothing runs in Fill itself: the singletons are fetched when a link is
 * called.
 */
#include "UI/Account/AccountLinks.h"

#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"

namespace AccountLinks {

void Fill(CoreLinks::Links& links)
{
    links.accountWorker = [] { return static_cast<QObject*>(QLoginSyn::GetInstance()); };
    links.signedInUser = [] {
        LoginUserInfo user;
        QLoginSyn* worker = QLoginSyn::GetInstance();
        // Signed out, the record returned is a default LoginUserInfo, even if the worker still
        // holds the last user.
        if (!worker->isLogin())
            return user;
        const stUserInf record = worker->getUserInf();
        user.UserId = record.uid;
        user.Email = record.email;
        user.NickName = record.nick_name;
        user.Mobile = record.mobile;
        user.Token = record.token;
        return user;
    };
    // A dialog made later takes the addresses with its texts.
    links.updateAgreementText = [] {
        if (hxLogin* signIn = hxLogin::ExistingInstance())
            signIn->updateAgreementText();
    };
    links.showSignIn = [] { hxLogin::GetInstance()->showLoginPage(); };
}

} // namespace AccountLinks
