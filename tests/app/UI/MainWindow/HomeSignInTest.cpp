// The main window's remembered sign-in through the real account worker against the fake cloud,
// on a private Secret Service: what a sign-in, a failed one and a bound number leave in
// "user.ini" and the Secret Service, the next start's sign-in, and that no secret reaches a file.

#include "UiTestSupport.h"

#include "Common/CUtility.h"
#include "Common/SecretStore.h"
#include "ConfigManager/AppConfig.h"
#include "UI/MainWindow/HXHomeWindow.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"
#include "ui_LoginWid.h"
#include "WebApi/UserWebApi.h"
#include "QtMessageLog.h"

#include "hxtest/QtTestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

using uitest::WindowRig;

namespace {

const char* const kPassword = "Secret123!";

QString Stored(const char* key)
{
    QString value;
    CUtility::readUserValue("user.ini", key, value);
    return value;
}

// The text of every file under the test's home (the data folders among them).
QList<QPair<QString, QByteArray>> DataFiles()
{
    QList<QPair<QString, QByteArray>> files;
    QDirIterator it(hxtest::TestHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({file.fileName(), file.readAll()});
    }
    return files;
}

// Holds the Secret Service's daemon stopped while it lives, as a keyring with an open unlock
// prompt or a stuck daemon would be: its D-Bus calls then wait unanswered.
class StoppedSecretService {
public:
    StoppedSecretService()
    {
        // Asked once so that the daemon is there and owns its name.
        QString warm;
        SecretStore::Read("pcStatusProbe", warm);
        const QDBusReply<uint> pid =
            QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
        if (pid.isValid() && pid.value() > 0 && ::kill(pid_t(pid.value()), SIGSTOP) == 0)
            m_pid = pid_t(pid.value());
    }
    ~StoppedSecretService() { Resume(); }
    bool IsStopped() const { return m_pid > 0; }
    void Resume()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

} // namespace

class HomeSignInTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { m_log.reset(); }

    // First: no other case has made the process-wide sign-in dialog yet.
    void theSignInDialogMadeLaterStartsAsTheWindowStartedIt();
    void aSignInIsRememberedAndTheSecretsStayInTheSecretService();
    void aFailedSignInForgetsTheSecrets_data();
    void aFailedSignInForgetsTheSecrets();
    void aBoundNumberReplacesTheRememberedOne();
    void theNextStartSignsInAgain();
    void aSlowSecretServiceDoesNotHoldTheWindowAndSignsInLater();
    void aSecretServiceThatNeverAnswersLeavesTheWindowSignedOut();

private:
    // Signs in through the worker and waits until the window has stored the result.
    void SignIn(const QString& email, const QString& mobile);
    int LoginCalls();

    // No line of the log holds the secret, in clear or scrambled.
    void NotLogged(const QString& secret);

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<hxtest::QtMessageLog> m_log;
};

void HomeSignInTest::NotLogged(const QString& secret)
{
    QVERIFY(!secret.isEmpty());
    QVERIFY2(!m_log->Contains(secret), "the log holds a secret");
    QVERIFY2(!m_log->Contains(CUtility::encryptText(secret)), "the log holds a scrambled secret");
}

void HomeSignInTest::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    AppConfig::Init();
    UserWebApi::GetInstance()->SetBaseUrl(m_cloud->Url("app", "/v1"));
    m_log = std::make_unique<hxtest::QtMessageLog>();
}

void HomeSignInTest::init()
{
    QVERIFY(m_cloud->Clear());
    for (const char* key : {"pcStatus", "pcName", "pcMobile", "pcLoginRegion", "pcUID", "pcdata", "pcToken"})
        CUtility::writeUserValue("user.ini", key, QString());
    // The first start's prompt is not asked for here.
    CUtility::writeUserValue("user.ini", "popLogin", "1");
}

void HomeSignInTest::SignIn(const QString& email, const QString& mobile)
{
    const QJsonObject added = m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", email},
                                                           {"password", kPassword}, {"mobile", mobile},
                                                           {"nick_name", "Ann"}, {"activated", true}});
    QVERIFY(added.value("ok").toBool());
    QSignalSpy signedIn(QLoginSyn::GetInstance(), &QLoginSyn::s_loginSuc);
    stLogin request;
    request.country = AppConfig::GetCountry().toStdString();
    request.language = "en-US";
    request.str1 = email.toStdString();
    request.str2 = kPassword;
    QLoginSyn::GetInstance()->login(request);
    QTRY_VERIFY_WITH_TIMEOUT(!signedIn.isEmpty(), 20000);
    QTRY_COMPARE(Stored("pcStatus"), QString("1"));
}

int HomeSignInTest::LoginCalls()
{
    const QJsonArray calls = m_cloud->Control(QJsonObject{{"op", "account.calls"}}).value("calls").toArray();
    return static_cast<int>(std::count(calls.begin(), calls.end(), QJsonValue("login")));
}

void HomeSignInTest::theSignInDialogMadeLaterStartsAsTheWindowStartedIt()
{
    // Signed in when the window starts, in a region of its own.
    QVERIFY(CUtility::writeUserValue("user.ini", "pcStatus", "1"));
    QVERIFY(CUtility::writeUserValue("user.ini", "pcName", CUtility::encryptText("eve@example.com")));
    QVERIFY(CUtility::writeUserValue("user.ini", "Region", "Germany"));
    QVERIFY(CUtility::writeUserValue("user.ini", "RegionAbbr", "DE"));
    WindowRig rig(false);
    QVERIFY2(!hxLogin::ExistingInstance(), "the window's start made the sign-in dialog");

    // A refused sign-in signs the user out before the dialog exists: its answer is still logged.
    m_log->Clear();
    stRtnMsg refused;
    refused.bRtn = true;
    refused.res_code = 1006;
    refused.message = "wrong";
    emit QLoginSyn::GetInstance()->s_Finlogin(refused);
    QCOMPARE(Stored("pcStatus"), QString("0"));
    QVERIFY(m_log->Contains("QLoginSyn msg: 1006"));

    rig.window().onChangeLanguage("de-DE");
    hxLogin* dialog = hxLogin::GetInstance();
    QCOMPARE(hxLogin::ExistingInstance(), dialog);
    // As made with the window: the account field as the start read it (signed in, so empty),
    // the stored region and the current language.
    QCOMPARE(dialog->form()->EditEmail->text(), QString());
    QCOMPARE(dialog->form()->btnRegion->text(), QString("Deutschland>>"));
    QCOMPARE(dialog->form()->btnLogin->text(), QString("Anmelden"));
    rig.window().onChangeLanguage("en-US");
    QCOMPARE(dialog->form()->btnLogin->text(), QString("Log In"));
}

void HomeSignInTest::aSignInIsRememberedAndTheSecretsStayInTheSecretService()
{
    WindowRig rig(false);
    SignIn("ann@example.com", "13800000001");
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    QVERIFY(!user.token.isEmpty() && !user.uid.isEmpty());

    // The identity keys, scrambled.
    const QList<QPair<const char*, QString>> identity = {{"pcName", "ann@example.com"},
                                                          {"pcMobile", "13800000001"},
                                                          {"pcLoginRegion", AppConfig::GetCountry()},
                                                          {"pcUID", user.uid}};
    for (const auto& key : identity) {
        QVERIFY2(Stored(key.first) != key.second, key.first);
        QCOMPARE(CUtility::decryptText(Stored(key.first)), key.second);
    }
    // The secrets, scrambled too, only in the Secret Service.
    const QList<QPair<const char*, QString>> secrets = {{"pcdata", kPassword}, {"pcToken", user.token}};
    for (const auto& secret : secrets) {
        QString kept;
        QCOMPARE(SecretStore::Read(secret.first, kept), SecretStore::Result::Ok);
        QCOMPARE(CUtility::decryptText(kept), secret.second);
    }
    // No file under the data folders holds a secret, in clear or scrambled, nor names its key.
    const QList<QPair<QString, QByteArray>> files = DataFiles();
    QVERIFY(!files.isEmpty());
    bool sawUserIni = false;
    for (const auto& file : files) {
        sawUserIni |= file.first.endsWith("user.ini");
        for (const QString& secret : {QString(kPassword), user.token}) {
            QVERIFY2(!file.second.contains(secret.toUtf8()), qPrintable(file.first));
            QVERIFY2(!file.second.contains(CUtility::encryptText(secret).toUtf8()), qPrintable(file.first));
        }
        if (file.first.endsWith("user.ini")) {
            QVERIFY2(!file.second.contains("pcdata") && !file.second.contains("pcToken"), file.second.constData());
            QVERIFY(file.second.contains("pcName"));
        }
    }
    QVERIFY(sawUserIni);
    NotLogged(kPassword);
    NotLogged(user.token);
}

void HomeSignInTest::aFailedSignInForgetsTheSecrets_data()
{
    QTest::addColumn<QJsonObject>("rule"); // the answer of the second sign-in
    QTest::addColumn<QString>("status");
    QTest::newRow("wrong password") << QJsonObject() << "0";
    QTest::newRow("refused") << QJsonObject{{"json", QJsonObject{{"res_code", 1006}, {"message", "wrong"}}}} << "0";
    // Without an answer nothing was decided: the remembered sign-in stays.
    QTest::newRow("no network") << QJsonObject{{"drop", "no_reply"}} << "1";
}

void HomeSignInTest::aFailedSignInForgetsTheSecrets()
{
    QFETCH(QJsonObject, rule);
    QFETCH(QString, status);
    WindowRig rig(false);
    SignIn("bea@example.com", "13800000002");
    const QString name = Stored("pcName");
    if (!rule.isEmpty()) {
        rule.insert("path", "/v1//user/login");
        QVERIFY(m_cloud->Script(rule));
    }
    QSignalSpy finished(QLoginSyn::GetInstance(), &QLoginSyn::s_Finlogin);
    stLogin request;
    request.country = "US";
    request.language = "en-US";
    request.str1 = "bea@example.com";
    request.str2 = "not the password";
    QLoginSyn::GetInstance()->login(request);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QCoreApplication::processEvents();
    QCOMPARE(Stored("pcStatus"), status);
    // A signed-out user's secrets are forgotten; the name stays for the sign-in dialog.
    QCOMPARE(Stored("pcdata").isEmpty(), status == "0");
    QCOMPARE(Stored("pcToken").isEmpty(), status == "0");
    QCOMPARE(Stored("pcName"), name);
}

void HomeSignInTest::aBoundNumberReplacesTheRememberedOne()
{
    WindowRig rig(false);
    SignIn("cy@example.com", "");
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    const QString before = Stored("pcMobile");
    QCOMPARE(CUtility::decryptText(before), QString());

    stBind bind;
    bind.country = "CN";
    bind.language = "en-US";
    bind.token = user.token.toStdString();
    bind.uid = user.uid.toStdString();
    bind.mobile = "13900000009";
    bind.verify_code = "000000";
    QSignalSpy bound(QLoginSyn::GetInstance(), &QLoginSyn::s_FinBind);
    QLoginSyn::GetInstance()->bindMobile(bind);
    QCOMPARE(bound.size(), 1);
    QCOMPARE(bound.at(0).at(0).value<stRtnMsg>().res_code, 1008);
    QCoreApplication::processEvents();
    QCOMPARE(Stored("pcMobile"), before);

    stLogin codeRequest;
    codeRequest.country = "CN";
    codeRequest.language = "en-US";
    codeRequest.str1 = bind.token;
    codeRequest.str2 = bind.mobile;
    codeRequest.str3 = "binding_phone";
    codeRequest.str4 = bind.uid;
    QLoginSyn::GetInstance()->getVerificationCode(codeRequest, 0);
    const QJsonArray codes = m_cloud->Control(QJsonObject{{"op", "account.codes"}}).value("codes").toArray();
    QVERIFY(!codes.isEmpty());
    bind.verify_code = codes.last().toObject().value("code").toString().toStdString();
    QLoginSyn::GetInstance()->bindMobile(bind);
    QCOMPARE(bound.size(), 2);
    QCOMPARE(bound.at(1).at(0).value<stRtnMsg>().res_code, 1);
    QTRY_COMPARE(CUtility::decryptText(Stored("pcMobile")), QString("13900000009"));
}

void HomeSignInTest::theNextStartSignsInAgain()
{
    {
        WindowRig rig(false);
        SignIn("dee@example.com", "13800000004");
    }
    const int before = LoginCalls();
    QSignalSpy signedIn(QLoginSyn::GetInstance(), &QLoginSyn::s_loginSuc);
    WindowRig restarted(false);
    // The answer may come while the window is still being built.
    QTRY_VERIFY_WITH_TIMEOUT(!signedIn.isEmpty(), 20000);
    QCOMPARE(signedIn.at(0).at(0).toBool(), true);
    QCOMPARE(LoginCalls(), before + 1);
    const auto sent = m_cloud->RequestsUnder("/v1//user/login");
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last().JsonBody().value("email").toString(), QString("dee@example.com"));
    QCOMPARE(sent.last().JsonBody().value("password").toString(), QString(kPassword));
    NotLogged(kPassword);
    NotLogged(QLoginSyn::GetInstance()->getUserInf().token);
}

void HomeSignInTest::aSlowSecretServiceDoesNotHoldTheWindowAndSignsInLater()
{
    {
        WindowRig rig(false);
        SignIn("fay@example.com", "13800000006");
    }
    const int before = LoginCalls();
    // Long enough for the answer to come once the daemon goes on.
    SecretStore::SetTimeoutMs(30000);
    StoppedSecretService stopped;
    QVERIFY(stopped.IsStopped());
    QSignalSpy signedIn(QLoginSyn::GetInstance(), &QLoginSyn::s_loginSuc);
    WindowRig restarted(false);
    // The window is there, not yet signed in, while the Secret Service has not answered.
    QCoreApplication::processEvents();
    QVERIFY(signedIn.isEmpty());
    QCOMPARE(LoginCalls(), before);
    stopped.Resume();
    QTRY_VERIFY_WITH_TIMEOUT(!signedIn.isEmpty(), 30000);
    QCOMPARE(signedIn.at(0).at(0).toBool(), true);
    QCOMPARE(LoginCalls(), before + 1);
    QCOMPARE(m_cloud->RequestsUnder("/v1//user/login").last().JsonBody().value("email").toString(),
             QString("fay@example.com"));
    SecretStore::SetTimeoutMs(10000);
}

void HomeSignInTest::aSecretServiceThatNeverAnswersLeavesTheWindowSignedOut()
{
    {
        WindowRig rig(false);
        SignIn("gus@example.com", "13800000007");
    }
    const int before = LoginCalls();
    SecretStore::SetTimeoutMs(300);
    StoppedSecretService stopped;
    QVERIFY(stopped.IsStopped());
    m_log->Clear();
    QSignalSpy signedIn(QLoginSyn::GetInstance(), &QLoginSyn::s_loginSuc);
    WindowRig restarted(false);
    QVERIFY(!m_log->Contains("remembered sign-in: the Secret Service did not answer"));
    QTRY_VERIFY_WITH_TIMEOUT(m_log->Contains("remembered sign-in: the Secret Service did not answer; signed out"),
                             10000);
    // The answer that comes late signs nobody in.
    stopped.Resume();
    SecretStore::SetTimeoutMs(10000);
    QString probe;
    SecretStore::Read("pcName", probe);
    QCoreApplication::processEvents();
    QVERIFY(signedIn.isEmpty());
    QCOMPARE(LoginCalls(), before);
}

HX_QTEST_MAIN(HomeSignInTest)
#include "HomeSignInTest.moc"
