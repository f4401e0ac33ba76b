// The account worker against the fake cloud's account service: what each request puts on the
// wire, the signed-in state it keeps, the order of its signals, how it reads odd replies, and
// the input rules.

#include "UI/Account/QLoginSyn.h"

#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "CrossThreadSpy.h"
#include "FakeCloud.h"
#include "QtMessageLog.h"
#include "WebApi/ServiceHosts.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/RoundSecondLimit.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>
#include <memory>

using hxtest::FakeCloud;
using hxtest::RecordedRequest;

namespace {

const char* kPassword = "Secret#Pw9";

// Returns a copy of the first argument of the given emission, counted from 0. The copy stays
// usable after Run() has replaced the spy. The emission must exist, so tests that can't be sure
// compare size() first.
stRtnMsg MsgAt(const CrossThreadSpy& spy, int index)
{
    return qvariant_cast<stRtnMsg>(spy.at(index).at(0));
}

// The four strings change their meaning with the operation. E-mail sign-in reads str1 as address
// and str2 as password. Phone sign-in reads str2 as password, str3 as code and str4 as number. A
// code request reads token, number, purpose and uid. Phone sign-up reads number, nick name, code
// and password. Check the order against the operation before adding a call.
stLogin LoginRecord(const std::string& str1, const std::string& str2, const std::string& str3,
                    const std::string& str4)
{
    stLogin record;
    record.country = "US";
    record.language = "en-US";
    record.str1 = str1;
    record.str2 = str2;
    record.str3 = str3;
    record.str4 = str4;
    return record;
}

// For a reset by e-mail str1 holds the address. For a reset by phone str2 is the number, str3 the
// code and str4 the new password, and str1 is not sent.
stForgetPass ForgetRecord(const std::string& str1, const std::string& str2, const std::string& str3,
                          const std::string& str4)
{
    stForgetPass record;
    record.country = "US";
    record.language = "en-US";
    record.str1 = str1;
    record.str2 = str2;
    record.str3 = str3;
    record.str4 = str4;
    return record;
}

// jsoncpp's default stream writer: members in key order, a tab before each, " : " between.
QByteArray Styled(const QList<QPair<QString, QString>>& members)
{
    // Values are inserted as they are, so callers quote texts with Text() and pass false bare.
    // Members are not sorted here: they must be listed in key order, or the byte comparison fails.
    QStringList lines;
    for (const auto& member : members)
        lines << "\t\"" + member.first + "\" : " + member.second;
    // A single member email with the value "a" gives an opening brace, a line with tab, "email" :
    // "a", and a closing brace, with no line break at the end.
    return ("{\n" + lines.join(",\n") + "\n}").toUtf8();
}

// Adds the quotes but escapes nothing. A value that needs JSON escapes must arrive already
// escaped, as in the nick-name row.
QString Text(const QString& value)
{
    return '"' + value + '"';
}

// One operation of the worker: how to start it and the signal its result comes with.
struct Operation {
    // Called on the test's thread with the worker of the current test. Whether the work is done
    // before it returns or later on the worker's thread depends on the method.
    std::function<void(QLoginSyn&)> start;
    // Text made by SIGNAL(), so that rows can name signals with different arguments in one column.
    const char* resultSignal;
};

} // namespace

// Needed for a test data column: QTest stores and fetches column values through the meta-type
// system.
Q_DECLARE_METATYPE(Operation)

class AccountWorkerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestsGoOutAsTheServiceReadsThem_data();
    void requestsGoOutAsTheServiceReadsThem();
    void signInFillsTheRecordBeforeItIsAnnounced();
    void refusedOrIncompleteSignInsSignNobodyIn_data();
    void refusedOrIncompleteSignInsSignNobodyIn();
    void signOutForgetsTokenAndPasswordAlsoOffline_data();
    void signOutForgetsTokenAndPasswordAlsoOffline();
    void accountDeletionKeepsOnlyThePhoneNumber();
    void expiredSignInIsAnnouncedBeforeTheResult();
    void changesOfTheSignedInUser();
    void phoneOperationsAnswerBeforeTheyReturn();
    void repliesAreReadOrRefused_data();
    void repliesAreReadOrRefused();
    void eachResultCarriesItsOwnReading();
    void emailCheckCarriesItsIdAlsoWithoutReply();
    void aRequestMadeDuringAStallEndsFirst();
    void aStallPastTheLimitEndsAsTransferFailure();
    void aStallEndsNoSoonerThanTheLimit();
    void hostCheck();
    void inputRules_data();
    void inputRules();
    void noSecretReachesTheLogOrAFile();

private:
    // Starts the operation and waits for its result.
    CrossThreadSpy& Run(const Operation& operation);
    // Signs the worker in as a user of the fake cloud.
    void SignIn(const QString& email = "ann@example.com", const QString& mobile = "13800000001");
    QString m_token;

    // Declared first and therefore destroyed last, so the service outlives the worker that talks
    // to it.
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<QLoginSyn> m_worker;
    // The spy of the latest Run(). It is a member so that the returned reference outlives the
    // call, but the next Run() destroys it.
    std::unique_ptr<CrossThreadSpy> m_result;
};

void AccountWorkerTest::initTestCase()
{
    // One cloud serves the whole program. init() clears it between tests instead of starting it
    // anew.
    m_cloud = std::make_unique<FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    CoreLinks::Links links;
    // Sends the worker to the addresses GetBaseUrl() gives, in place of whatever the links hold by
    // default.
    links.baseUrl = [](int kind) { return GetBaseUrl(kind); };
    CoreLinks::Install(links);
}

void AccountWorkerTest::init()
{
    // Clears users, scripted replies and recorded requests left by the test before. Tests that
    // count requests or expect a free phone number rely on this.
    QVERIFY(m_cloud->Clear());
    // Generous limits, so that a slow machine does not turn an ordinary reply into a failure. The
    // stall tests lower them for themselves, and this puts them back for the next test.
    m_cloud->SetSetting("Account/RequestTimeoutMs", "15000");
    m_cloud->SetSetting("Account/LookupTimeoutMs", "5000");
    m_cloud->SetSetting("Account/OnlineCheckHost", "localhost");
    CUtility::setRegionAbbr("US");
    // A new worker for every test and data row, so that no signed-in user or last reading carries
    // over.
    m_worker = std::make_unique<QLoginSyn>();
}

void AccountWorkerTest::cleanup()
{
    // The spy goes first, because it is connected to the worker destroyed next.
    m_result.reset();
    m_worker.reset();
}

CrossThreadSpy& AccountWorkerTest::Run(const Operation& operation)
{
    // The spy must exist before the start, because the phone operations emit their result before
    // they return and the signal would be missed.
    m_result = std::make_unique<CrossThreadSpy>(m_worker.get(), operation.resultSignal);
    operation.start(*m_worker);
    // The result may already be here, and waiting then would wait for a second one that does not
    // come. After 20 seconds without a signal the spy is returned empty, which callers notice by
    // its size.
    if (m_result->isEmpty())
        m_result->wait(20000);
    return *m_result;
}

// Adds the user to the cloud and signs in by e-mail through the real request. The checks in here
// leave just this helper when they fail: the test is marked failed, but the caller continues with
// its next line.
void AccountWorkerTest::SignIn(const QString& email, const QString& mobile)
{
    const QJsonObject added = m_cloud->Control(QJsonObject{{"op", "account.add_user"},
                                                           {"email", email},
                                                           {"password", kPassword},
                                                           {"mobile", mobile},
                                                           {"nick_name", "Ann"}});
    QVERIFY(added.value("ok").toBool());
    // The address is captured by value, so the operation does not depend on this function's
    // parameters.
    CrossThreadSpy& result = Run({[email](QLoginSyn& w) { w.login(LoginRecord(email.toStdString(), kPassword, "", "")); },
                              SIGNAL(s_Finlogin(stRtnMsg))});
    QCOMPARE(result.size(), 1);
    QCOMPARE(MsgAt(result, 0).res_code, 1);
    QVERIFY(m_worker->isLogin());
    m_token = m_worker->getUserInf().token;
}

void AccountWorkerTest::requestsGoOutAsTheServiceReadsThem_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("headers"); // "name=value"
    // Names of headers that must not be sent at all. An empty header would fail these rows.
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QByteArray>("body");

    // Building blocks for the header columns. Most operations send either language and country or
    // token and uid, and the rows combine or replace these lists where one differs.
    const QStringList regional{"language=en-US", "country=US"};
    const QStringList user{"token=T-1", "uid=U-1"};
    const QStringList noUser{"token", "uid"};
    const QStringList noRegion{"language", "country"};

    stRegister signUp;
    signUp.country = "US";
    signUp.language = "en-US";
    signUp.email = "ann@example.com";
    signUp.nick_name = "ann";
    signUp.password = "Pw1!abcd";
    // A bool, so the expected body carries a bare false and not a quoted text.
    signUp.promo_email = false;
    QTest::newRow("e-mail sign-up")
        << Operation{[signUp](QLoginSyn& w) { w.registerUser(signUp); }, SIGNAL(s_Finregister(stRtnMsg))}
        << "POST" << "/v1//user/register" << regional << noUser
        << Styled({{"email", Text("ann@example.com")}, {"nick_name", Text("ann")},
                   {"password", Text("Pw1!abcd")}, {"promo_email", "false"}});
    // The "x" and "y" sit in fields this operation does not use. The expected body shows that they
    // stay out of the request.
    QTest::newRow("e-mail sign-in")
        << Operation{[](QLoginSyn& w) { w.login(LoginRecord("ann@example.com", "pw", "x", "y")); },
                     SIGNAL(s_Finlogin(stRtnMsg))}
        << "POST" << "/v1//user/login" << regional << noUser
        << Styled({{"email", Text("ann@example.com")}, {"password", Text("pw")}});
    // Token and uid travel as headers, and the body stays empty.
    QTest::newRow("sign-out")
        << Operation{[](QLoginSyn& w) { w.logout(stLogout{"T-1", "U-1"}); }, SIGNAL(s_Finlogout(stRtnMsg))}
        << "PUT" << "/v1//user/logout" << user << noRegion << QByteArray();
    // Of all the signs in this address, just the percent sign is escaped, from e%f to e%25f. Plus,
    // underscore, hyphen, dot and @ go out unchanged.
    QTest::newRow("e-mail check, an ordinary address unchanged")
        << Operation{[](QLoginSyn& w) { w.checkEmail("a.b+c_d-e%f@x-y.example.com", "id"); },
                     SIGNAL(s_FincheckEmail(stRtnMsg))}
        << "GET" << "/v1//user/check_register_email/a.b+c_d-e%25f@x-y.example.com" << QStringList()
        << noRegion + noUser << QByteArray();
    // The address is part of the path, so a slash, a question mark or a hash sign would change the
    // request's meaning. They go out as %2F, %3F and %23, and the space as %20, which keeps the
    // text in one path segment.
    QTest::newRow("e-mail check, a text that would leave its segment")
        << Operation{[](QLoginSyn& w) { w.checkEmail("../a/b?c#d e@x.com", "id"); },
                     SIGNAL(s_FincheckEmail(stRtnMsg))}
        << "GET" << "/v1//user/check_register_email/..%2Fa%2Fb%3Fc%23d%20e@x.com" << QStringList()
        << noRegion + noUser << QByteArray();
    // Two dots alone would be read as a step up in the path, and %2E%2E means the same to URL
    // handling. The percent signs are therefore escaped once more, giving %252E%252E.
    QTest::newRow("e-mail check, dots alone")
        << Operation{[](QLoginSyn& w) { w.checkEmail("..", "id"); }, SIGNAL(s_FincheckEmail(stRtnMsg))}
        << "GET" << "/v1//user/check_register_email/%252E%252E" << QStringList() << noRegion << QByteArray();
    // The writer turns the non-ASCII letter into a JSON escape with lower-case digits. The doubled
    // backslash in the source stands for the single one on the wire.
    QTest::newRow("nick-name change")
        << Operation{[](QLoginSyn& w) { w.changeNickName(stUpUserInf{"T-1", "U-1", "Änne"}); },
                     SIGNAL(s_FinchangeNickName(stRtnMsg))}
        << "PUT" << "/v1//user/up_user_info" << user << noRegion
        << Styled({{"nick_name", Text("\\u00c4nne")}});
    // The address goes into the path, so there is no body although the method is PUT.
    QTest::newRow("reset by e-mail")
        << Operation{[](QLoginSyn& w) { w.forgetPass(ForgetRecord("ann@example.com", "", "", "")); },
                     SIGNAL(s_FinforgetPass(stRtnMsg))}
        << "PUT" << "/v1//user/forget_password/ann@example.com" << regional << noUser << QByteArray();
    QTest::newRow("activation")
        << Operation{[](QLoginSyn& w) { w.activeUser(stActiveUser{"US", "en-US", "ann@example.com"}); },
                     SIGNAL(s_FinactiveUser(stRtnMsg))}
        << "PUT" << "/v1//user/activate_user/ann@example.com" << regional << noUser << QByteArray();
    // The one user operation here that sends the language with token and uid, yet no country.
    QTest::newRow("deletion")
        << Operation{[](QLoginSyn& w) { w.destroyUser(stDestroy{"T-1", "U-1", "en-US"}); },
                     SIGNAL(s_Findestroy(stRtnMsg))}
        << "DELETE" << "/v1//user/destroy" << QStringList{"language=en-US", "token=T-1", "uid=U-1"}
        << QStringList{"country"} << QByteArray();
    // Sends the token without the uid. The struct takes the new password before the old one, so
    // swapping the two would still compile and be caught here.
    QTest::newRow("password change")
        << Operation{[](QLoginSyn& w) { w.change(stChange{"T-1", "en-US", "New1!pass", "Old1!pass"}); },
                     SIGNAL(s_Finchange(stRtnMsg))}
        << "POST" << "/v1//user/password/change" << QStringList{"token=T-1", "language=en-US"}
        << QStringList{"country", "uid"}
        << Styled({{"new_password", Text("New1!pass")}, {"old_password", Text("Old1!pass")}});
    // The result comes through the sign-in signal, because a refresh fills the user record just as
    // a sign-in does.
    QTest::newRow("user-record refresh")
        << Operation{[](QLoginSyn& w) { w.updatauser(stUpdataUser{"", "", "T-1", "U-1"}); },
                     SIGNAL(s_Finlogin(stRtnMsg))}
        << "GET" << "/v1//user/user_msg" << user << noRegion << QByteArray();
    // Uses the same path as the e-mail check, with the number in place of the address. It is read
    // from str4, and the other three strings are filler that must not be sent.
    QTest::newRow("phone check")
        << Operation{[](QLoginSyn& w) { w.checkPhone(LoginRecord("a", "b", "c", "13800000000"), type_mobileLogin); },
                     SIGNAL(s_FincheckPhone(stRtnMsg, accountOperatorType))}
        << "GET" << "/v1//user/check_register_email/13800000000" << QStringList()
        << noRegion + noUser << QByteArray();
    // With str1 and str4 empty, the token and uid headers are left out altogether. Binding differs
    // here: it sends an empty token.
    QTest::newRow("code request without token and uid")
        << Operation{[](QLoginSyn& w) { w.getVerificationCode(LoginRecord("", "13800000000", "login", ""), 0); },
                     SIGNAL(s_verification(stRtnMsg, int))}
        << "POST" << "/v1//user/mobile/verificationCode" << regional << noUser
        << Styled({{"id", Text("login")}, {"mobile", Text("13800000000")}});
    // The same call with str1 and str4 filled adds both headers, while the body keeps its two
    // members.
    QTest::newRow("code request with token and uid")
        << Operation{[](QLoginSyn& w) {
                         w.getVerificationCode(LoginRecord("T-1", "13800000000", "binding_phone", "U-1"), 1);
                     },
                     SIGNAL(s_verification(stRtnMsg, int))}
        << "POST" << "/v1//user/mobile/verificationCode" << regional + user << QStringList()
        << Styled({{"id", Text("binding_phone")}, {"mobile", Text("13800000000")}});
    // Shared by the next two rows, which must produce the same request whichever thread sends it.
    const QByteArray phoneSignIn = Styled({{"mobile", Text("13800000000")}, {"password", Text("pw")},
                                           {"verify_code", Text("123456")}});
    QTest::newRow("phone sign-in")
        << Operation{[](QLoginSyn& w) { w.doMobileLogin(LoginRecord("x", "pw", "123456", "13800000000")); },
                     SIGNAL(s_Finlogin(stRtnMsg))}
        << "POST" << "/v1//user/mobile/login" << regional << noUser << phoneSignIn;
    // Differs from the row before by its entry point alone: mobilelogin() hands the work to the
    // worker's thread, while doMobileLogin() finishes before it returns.
    QTest::newRow("phone sign-in on the worker thread")
        << Operation{[](QLoginSyn& w) { w.mobilelogin(LoginRecord("x", "pw", "123456", "13800000000")); },
                     SIGNAL(s_Finlogin(stRtnMsg))}
        << "POST" << "/v1//user/mobile/login" << regional << noUser << phoneSignIn;
    // The order is number, nick name, code, password, unlike the phone sign-in record, which has
    // the number last.
    QTest::newRow("phone sign-up")
        << Operation{[](QLoginSyn& w) { w.mobileRegister(LoginRecord("13800000000", "nick", "123456", "Pw1!abcd")); },
                     SIGNAL(s_Finregister(stRtnMsg))}
        << "POST" << "/v1//user/mobile/register" << regional << noUser
        << Styled({{"mobile", Text("13800000000")}, {"nick_name", Text("nick")},
                   {"password", Text("Pw1!abcd")}, {"verify_code", Text("123456")}});
    QTest::newRow("reset by phone")
        << Operation{[](QLoginSyn& w) { w.forgetPassByPhone(ForgetRecord("x", "13800000000", "123456", "Pw1!abcd")); },
                     SIGNAL(s_FinforgetVerificatiopn(stRtnMsg))}
        << "POST" << "/v1//user/mobile/forgetPassword" << regional << noUser
        << Styled({{"mobile", Text("13800000000")}, {"password", Text("Pw1!abcd")},
                   {"verify_code", Text("123456")}});
    // The token header must be present with nothing in it, while an empty uid leaves its header
    // out. "TID" is given to the worker but appears neither in the expected headers nor in the
    // body.
    QTest::newRow("binding without uid: an empty token still goes out")
        << Operation{[](QLoginSyn& w) { w.bindMobile(stBind{"US", "en-US", "", "13800000000", "123456", "TID", ""}); },
                     SIGNAL(s_FinBind(stRtnMsg))}
        << "POST" << "/v1//user/mobile/bind" << regional + QStringList{"token="} << QStringList{"uid"}
        << Styled({{"mobile", Text("13800000000")}, {"verify_code", Text("123456")}});
    QTest::newRow("binding with uid")
        << Operation{[](QLoginSyn& w) { w.bindMobile(stBind{"US", "en-US", "T-1", "13800000000", "123456", "TID", "U-1"}); },
                     SIGNAL(s_FinBind(stRtnMsg))}
        << "POST" << "/v1//user/mobile/bind" << regional + user << QStringList()
        << Styled({{"mobile", Text("13800000000")}, {"verify_code", Text("123456")}});
}

void AccountWorkerTest::requestsGoOutAsTheServiceReadsThem()
{
    QFETCH(Operation, operation);
    QFETCH(QString, method);
    QFETCH(QString, target);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, absent);
    QFETCH(QByteArray, body);

    // Exactly one result, and below exactly one request: an operation that repeated itself or sent
    // something extra would fail here.
    QCOMPARE(Run(operation).size(), 1);
    const QList<RecordedRequest> sent = m_cloud->Requests("app");
    QCOMPARE(sent.size(), 1);
    const RecordedRequest& request = sent.first();
    QCOMPARE(request.method, method);
    // Compared with its escapes and with the double slash, as it was sent. A decoded path would
    // hide the differences the e-mail check rows are about.
    QCOMPARE(request.target, target);
    QCOMPARE(request.Header("Content-Type"), QString("application/json"));
    QCOMPARE(request.Header("user-agent"), QString("Helmix-WIN-%1").arg(CUtility::kAppVersion));
    // contains() compares letter case, so this pins the spelling of the header name as well.
    QVERIFY(request.HeaderNames().contains("user-agent"));
    for (const QString& header : headers) {
        // The text is split at the first equals sign. "token=" gives the name token and an empty
        // value, and a value with an equals sign of its own would stay whole.
        const QString name = header.section('=', 0, 0);
        // Presence is checked apart from the value, because an empty value alone would not show
        // whether the header was sent.
        QVERIFY2(request.HasHeader(name), qPrintable(name));
        QCOMPARE(request.Header(name), header.section('=', 1));
    }
    for (const QString& name : absent)
        QVERIFY2(!request.HasHeader(name), qPrintable(name));
    // Byte for byte, so spacing, member order and escapes count too.
    QCOMPARE(request.body, body);
}

void AccountWorkerTest::signInFillsTheRecordBeforeItIsAnnounced()
{
    // The user is added directly and not through SignIn(), because the slots below must be
    // connected before the first sign-in.
    m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", "ann@example.com"},
                                 {"password", kPassword}, {"mobile", "13800000001"}, {"nick_name", "Ann"}});
    QStringList seen;
    // A direct connection runs the slot inside the emission, so it sees the worker's state at that
    // very moment. A queued one would read the state later and could not prove the order.
    connect(m_worker.get(), &QLoginSyn::s_loginSuc, m_worker.get(), [&](bool on) {
        const stUserInf user = m_worker->getUserInf();
        seen << QString("loginSuc %1 %2 %3").arg(on).arg(m_worker->isLogin()).arg(user.email);
    }, Qt::DirectConnection);
    // Connected before Run() creates its spy. Qt calls slots in the order of connection, so the
    // entry is in the list by the time the spy records the result.
    connect(m_worker.get(), &QLoginSyn::s_Finlogin, m_worker.get(),
            [&](const stRtnMsg& msg) { seen << QString("Finlogin %1").arg(msg.res_code); },
            Qt::DirectConnection);

    CrossThreadSpy& result = Run({[](QLoginSyn& w) { w.login(LoginRecord("ann@example.com", kPassword, "", "")); },
                              SIGNAL(s_Finlogin(stRtnMsg))});
    QCOMPARE(result.size(), 1);
    // The first entry reads: signed in is true, isLogin() already agrees, and the record already
    // has the address. The result signal follows after that.
    QCOMPARE(seen, QStringList({"loginSuc 1 1 ann@example.com", "Finlogin 1"}));

    const stRtnMsg msg = MsgAt(result, 0);
    QVERIFY(msg.bRtn);
    QVERIFY(!msg.token.empty());
    QCOMPARE(msg.email, std::string("ann@example.com"));
    const stUserInf user = m_worker->getUserInf();
    QVERIFY(user.bLogin);
    QCOMPARE(user.uid, QString::fromStdString(msg.uid));
    QCOMPARE(user.token, QString::fromStdString(msg.token));
    QCOMPARE(user.nick_name, QString("Ann"));
    QCOMPARE(user.email, QString("ann@example.com"));
    QCOMPARE(user.mobile, QString("13800000001"));
    QCOMPARE(user.password, QString(kPassword));

    // The refresh signs in the same way, with no password to keep.
    CrossThreadSpy& refreshed = Run({[&](QLoginSyn& w) {
                                     // A refresh needs just token and uid, so the first two fields
                                     // stay empty.
                                     w.updatauser(stUpdataUser{"", "", user.token.toStdString(), user.uid.toStdString()});
                                 },
                                 SIGNAL(s_Finlogin(stRtnMsg))});
    QCOMPARE(MsgAt(refreshed, 0).res_code, 1);
    QVERIFY(m_worker->isLogin());
    // The service does not return the password and the refresh was not given one, so the earlier
    // password must not survive in the record.
    QCOMPARE(m_worker->getUserInf().password, QString());
    QCOMPARE(m_worker->getUserInf().token, user.token);
}

void AccountWorkerTest::refusedOrIncompleteSignInsSignNobodyIn_data()
{
    QTest::addColumn<QJsonObject>("rule"); // empty: the service itself answers
    QTest::addColumn<int>("resCode");
    QTest::addColumn<QString>("message");

    // The rule is empty, so the service compares the passwords itself and answers with its own
    // code and message.
    QTest::newRow("wrong password") << QJsonObject() << 1006 << "wrong account or password";
    // A success code without a token is no sign-in. The result is reported with code 0 and no
    // message, so that "success" is not passed on either.
    QTest::newRow("success without data")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"message", "success"}}}} << 0 << "";
    QTest::newRow("success with data but no token")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"message", "success"},
                                            {"data", QJsonObject{{"uid", "U-9"}, {"token", ""}}}}}}
        << 0 << "";
    // Here data is a text where an object is expected. It must be treated like missing data.
    QTest::newRow("success with a data text")
        << QJsonObject{{"json", QJsonObject{{"res_code", 1}, {"data", "U-9"}}}} << 0 << "";
}

void AccountWorkerTest::refusedOrIncompleteSignInsSignNobodyIn()
{
    QFETCH(QJsonObject, rule);
    QFETCH(int, resCode);
    QFETCH(QString, message);
    m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", "ann@example.com"}, {"password", kPassword}});
    if (!rule.isEmpty()) {
        // The path is the same for all rows, so it is added here and the data holds just the
        // reply.
        rule.insert("path", "/v1//user/login");
        QVERIFY(m_cloud->Script(rule));
    }
    CrossThreadSpy signedIn(m_worker.get(), &QLoginSyn::s_loginSuc);
    // The wrong password matters for the first row alone. In the others the scripted reply comes
    // regardless of it.
    CrossThreadSpy& result = Run({[](QLoginSyn& w) { w.login(LoginRecord("ann@example.com", "wrong", "", "")); },
                              SIGNAL(s_Finlogin(stRtnMsg))});
    QCOMPARE(result.size(), 1);
    const stRtnMsg msg = MsgAt(result, 0);
    // A reply arrived and could be read, so bRtn is true even though nobody is signed in. It tells
    // about the transfer, not about success.
    QVERIFY(msg.bRtn);
    QCOMPARE(msg.res_code, resCode);
    QCOMPARE(QString::fromStdString(msg.message), message);
    QCOMPARE(signedIn.size(), 0);
    QVERIFY(!m_worker->isLogin());
    QVERIFY(!m_worker->getUserInf().bLogin);
    QCOMPARE(m_worker->getUserInf().password, QString());
}

void AccountWorkerTest::signOutForgetsTokenAndPasswordAlsoOffline_data()
{
    QTest::addColumn<QJsonObject>("rule");
    // The bRtn expected of the result. The state checked afterwards is the same in all three rows,
    // because signing out locally does not depend on the service's answer.
    QTest::addColumn<bool>("read");
    QTest::newRow("answered") << QJsonObject() << true;
    QTest::newRow("refused") << QJsonObject{{"json", QJsonObject{{"res_code", 1007}}}} << true;
    QTest::newRow("no network") << QJsonObject{{"drop", "no_reply"}} << false;
}

void AccountWorkerTest::signOutForgetsTokenAndPasswordAlsoOffline()
{
    QFETCH(QJsonObject, rule);
    QFETCH(bool, read);
    SignIn();
    const stUserInf before = m_worker->getUserInf();
    if (!rule.isEmpty()) {
        rule.insert("path", "/v1//user/logout");
        QVERIFY(m_cloud->Script(rule));
    }
    // Created after SignIn(), so that its signal is not counted and the one emission left belongs
    // to the sign-out.
    CrossThreadSpy signedIn(m_worker.get(), &QLoginSyn::s_loginSuc);
    CrossThreadSpy& result = Run({[&](QLoginSyn& w) {
                                  w.logout(stLogout{before.token.toStdString(), before.uid.toStdString()});
                              },
                              SIGNAL(s_Finlogout(stRtnMsg))});
    QCOMPARE(MsgAt(result, 0).bRtn, read);
    QCOMPARE(signedIn.size(), 1);
    QCOMPARE(signedIn.at(0).at(0).toBool(), false);
    // isLogin() and bLogin say different things from here on: nobody is signed in, yet the record
    // still describes a user.
    QVERIFY(!m_worker->isLogin());
    const stUserInf after = m_worker->getUserInf();
    QVERIFY(after.bLogin); // still the user the dialog prefills from
    QCOMPARE(after.email, before.email);
    QCOMPARE(after.uid, before.uid);
    QCOMPARE(after.mobile, before.mobile);
    QCOMPARE(after.token, QString());
    QCOMPARE(after.password, QString());
}

void AccountWorkerTest::accountDeletionKeepsOnlyThePhoneNumber()
{
    SignIn();
    const stUserInf before = m_worker->getUserInf();
    QStringList seen;
    connect(m_worker.get(), &QLoginSyn::s_loginSuc, m_worker.get(),
            [&](bool on) { seen << QString("loginSuc %1 login %2").arg(on).arg(m_worker->isLogin()); },
            Qt::DirectConnection);
    // The token and uid come from the copy taken before, since the worker empties its own record
    // during the operation.
    CrossThreadSpy& result = Run({[&](QLoginSyn& w) {
                                  w.destroyUser(stDestroy{before.token.toStdString(), before.uid.toStdString(), "en-US"});
                              },
                              SIGNAL(s_Findestroy(stRtnMsg))});
    QCOMPARE(MsgAt(result, 0).res_code, 1);
    // A single announcement, saying false. isLogin() is already false inside it, so a listener
    // that asks the worker back gets the new state.
    QCOMPARE(seen, QStringList{"loginSuc 0 login 0"});
    const stUserInf after = m_worker->getUserInf();
    // Unlike after a sign-out, bLogin is false too: the account is gone, and the record no longer
    // stands for a user.
    QVERIFY(!after.bLogin);
    QVERIFY(after.uid.isEmpty() && after.email.isEmpty() && after.token.isEmpty() &&
            after.password.isEmpty() && after.nick_name.isEmpty());
    QCOMPARE(after.mobile, before.mobile);
}

void AccountWorkerTest::expiredSignInIsAnnouncedBeforeTheResult()
{
    SignIn();
    const stUserInf before = m_worker->getUserInf();
    QStringList seen;
    // Direct connections again, so that the entries show the order of emission and the state at
    // that point, without an event queue in between.
    connect(m_worker.get(), &QLoginSyn::s_tokenTimeout, m_worker.get(),
            [&] { seen << QString("tokenTimeout login %1").arg(m_worker->isLogin()); }, Qt::DirectConnection);
    connect(m_worker.get(), &QLoginSyn::s_FinchangeNickName, m_worker.get(),
            [&](const stRtnMsg& msg) { seen << QString("FinchangeNickName %1").arg(msg.res_code); },
            Qt::DirectConnection);
    // Watches that an expired sign-in is announced by s_tokenTimeout alone. The check below
    // expects no s_loginSuc.
    CrossThreadSpy signedIn(m_worker.get(), &QLoginSyn::s_loginSuc);
    // A token the service no longer knows.
    CrossThreadSpy& result = Run({[&](QLoginSyn& w) {
                                  // The operation uses the token it is given, not the one in the
                                  // record. This allows an expired token to be tested while the
                                  // worker is properly signed in.
                                  w.changeNickName(stUpUserInf{"stale", before.uid.toStdString(), "Bea"});
                              },
                              SIGNAL(s_FinchangeNickName(stRtnMsg))});
    QCOMPARE(MsgAt(result, 0).res_code, 1005);
    // The worker already counts as signed out when the timeout is announced, and the operation
    // still delivers its own result with code 1005 afterwards.
    QCOMPARE(seen, QStringList({"tokenTimeout login 0", "FinchangeNickName 1005"}));
    QCOMPARE(signedIn.size(), 0);
    const stUserInf after = m_worker->getUserInf();
    // The refused change must not reach the record, so the name stays "Ann" and not "Bea". Token
    // and password are dropped, while the address remains.
    QCOMPARE(after.nick_name, QString("Ann"));
    QCOMPARE(after.email, before.email);
    QCOMPARE(after.token, QString());
    QCOMPARE(after.password, QString());
}

void AccountWorkerTest::changesOfTheSignedInUser()
{
    SignIn();
    const stUserInf user = m_worker->getUserInf();
    const std::string token = user.token.toStdString();
    const std::string uid = user.uid.toStdString();
    // Counts announcements across the whole test: one after the nick name, still one after the
    // refused password change, two after the accepted one, and still two after the binding.
    CrossThreadSpy signedIn(m_worker.get(), &QLoginSyn::s_loginSuc);

    CrossThreadSpy& nick = Run({[&](QLoginSyn& w) { w.changeNickName(stUpUserInf{token, uid, "Bea"}); },
                            SIGNAL(s_FinchangeNickName(stRtnMsg))});
    QCOMPARE(MsgAt(nick, 0).nick_name, std::string("Bea"));
    QCOMPARE(m_worker->getUserInf().nick_name, QString("Bea"));
    QCOMPARE(signedIn.size(), 1);

    // Run() replaces its spy here, so the reference nick must not be used from this line on. The
    // same holds for wrongOld after the next call.
    CrossThreadSpy& wrongOld = Run({[&](QLoginSyn& w) { w.change(stChange{token, "en-US", "New1!pass", "nope"}); },
                                SIGNAL(s_Finchange(stRtnMsg))});
    QCOMPARE(MsgAt(wrongOld, 0).res_code, 1006);
    // The refused change leaves the stored password alone. Storing the new one regardless of the
    // reply would break the next step's expectations and the record.
    QCOMPARE(m_worker->getUserInf().password, QString(kPassword));
    CrossThreadSpy& changed = Run({[&](QLoginSyn& w) { w.change(stChange{token, "en-US", "New1!pass", kPassword}); },
                               SIGNAL(s_Finchange(stRtnMsg))});
    QCOMPARE(MsgAt(changed, 0).res_code, 1);
    QCOMPARE(m_worker->getUserInf().password, QString("New1!pass"));
    QCOMPARE(signedIn.size(), 2);

    // A binding changes the phone number only, and announces nothing.
    m_worker->getVerificationCode(LoginRecord(token, "13900000002", "binding_phone", uid), 1);
    const QJsonArray codes = m_cloud->Control(QJsonObject{{"op", "account.codes"}}).value("codes").toArray();
    QCOMPARE(codes.size(), 1);
    CrossThreadSpy bound(m_worker.get(), &QLoginSyn::s_FinBind);
    // The code is the one the cloud has just issued for this number and must match it. The result
    // is emitted before the call returns, which is why the spy is read at once.
    m_worker->bindMobile(stBind{"US", "en-US", token, "13900000002",
                                codes[0].toObject().value("code").toString().toStdString(), "TID", uid});
    QCOMPARE(bound.size(), 1);
    QCOMPARE(MsgAt(bound, 0).res_code, 1);
    const stUserInf afterBind = m_worker->getUserInf();
    QCOMPARE(afterBind.mobile, QString("13900000002"));
    QCOMPARE(afterBind.nick_name, QString("Bea"));
    // The binding must leave the sign-in itself alone: the token is the one from before.
    QCOMPARE(afterBind.token, user.token);
    QCOMPARE(signedIn.size(), 2);
}

void AccountWorkerTest::phoneOperationsAnswerBeforeTheyReturn()
{
    // No Run() and no waiting in this part: the spy has to hold the result as soon as the call
    // returns. A change that moved these operations to the worker's thread would fail on the size
    // checks.
    CrossThreadSpy checked(m_worker.get(), &QLoginSyn::s_FincheckPhone);
    m_worker->checkPhone(LoginRecord("", "", "", "13800000005"), type_mobileRegister);
    QCOMPARE(checked.size(), 1);
    QVERIFY(MsgAt(checked, 0).is_valid);
    // The operation type is handed back unchanged as the second argument, so the receiver can tell
    // which step asked for the check.
    QCOMPARE(qvariant_cast<accountOperatorType>(checked.at(0).at(1)), type_mobileRegister);

    CrossThreadSpy code(m_worker.get(), &QLoginSyn::s_verification);
    m_worker->getVerificationCode(LoginRecord("", "13800000005", "login", ""), 0);
    QCOMPARE(code.size(), 1);
    // The number passed with the request comes back with the result in the same way.
    QCOMPARE(code.at(0).at(1).toInt(), 0);
    // Only one code was requested since the cloud was cleared, so the first entry is the right
    // one.
    const QString sent = m_cloud->Control(QJsonObject{{"op", "account.codes"}})
                             .value("codes").toArray()[0].toObject().value("code").toString();

    // A phone sign-up does not sign in.
    CrossThreadSpy signedIn(m_worker.get(), &QLoginSyn::s_loginSuc);
    CrossThreadSpy registered(m_worker.get(), &QLoginSyn::s_Finregister);
    // The number is used as the nick name too. The code must be the one just issued.
    m_worker->mobileRegister(LoginRecord("13800000005", "13800000005", sent.toStdString(), "Pw1!abcd"));
    QCOMPARE(registered.size(), 1);
    QCOMPARE(MsgAt(registered, 0).res_code, 1);
    QVERIFY(!m_worker->isLogin());
    QCOMPARE(signedIn.size(), 0);

    // A registered number is no longer free; the wrong code is refused with 1008.
    m_worker->checkPhone(LoginRecord("", "", "", "13800000005"), type_mobileLogin);
    // The spy keeps collecting, so this second check is at index 1. The number was free at index
    // 0.
    QVERIFY(!MsgAt(checked, 1).is_valid);
    CrossThreadSpy signIn(m_worker.get(), &QLoginSyn::s_Finlogin);
    // An empty password with a code means signing in by code. "000000" stands for a code that was
    // not issued.
    m_worker->doMobileLogin(LoginRecord("", "", "000000", "13800000005"));
    QCOMPARE(MsgAt(signIn, 0).res_code, 1008);
    // The other way round: a password and no code. Both ways use the same method and the same
    // record.
    m_worker->doMobileLogin(LoginRecord("", "Pw1!abcd", "", "13800000005"));
    QCOMPARE(MsgAt(signIn, 1).res_code, 1);
    // One announcement for two attempts, since the refused one must not announce a sign-in.
    QCOMPARE(signedIn.size(), 1);
    QCOMPARE(m_worker->getUserInf().mobile, QString("13800000005"));
    QCOMPARE(m_worker->getUserInf().password, QString("Pw1!abcd"));

    // Through the queued signal the same sign-in runs on the worker thread.
    CrossThreadSpy& queued = Run({[](QLoginSyn& w) { w.mobilelogin(LoginRecord("", "Pw1!abcd", "", "13800000005")); },
                              SIGNAL(s_Finlogin(stRtnMsg))});
    QCOMPARE(MsgAt(queued, 0).res_code, 1);
    // Signing in again while signed in is announced once more, which brings the count to two.
    QCOMPARE(signedIn.size(), 2);
}

void AccountWorkerTest::repliesAreReadOrRefused_data()
{
    QTest::addColumn<QJsonObject>("rule");
    // Whether the reply counts as read at all, which is bRtn. Where it is false, the rows expect
    // code -1 and no message.
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("resCode");
    QTest::addColumn<QString>("message");

    // A code of the wrong type is not converted: the text "1" gives 0 and so can't pass for
    // success. The reply as a whole still counts as read, and its message is kept.
    QTest::newRow("res_code as text") << QJsonObject{{"text", R"({"res_code":"1","message":"ok"})"}}
                                      << true << 0 << "ok";
    // A fraction is not cut down to 1, which would turn an odd reply into a success.
    QTest::newRow("res_code as a number with a fraction")
        << QJsonObject{{"text", R"({"res_code":1.5,"message":"ok"})"}} << true << 0 << "ok";
    // A message of the wrong type is left empty, while the valid code beside it still counts.
    QTest::newRow("message not a text") << QJsonObject{{"text", R"({"res_code":1,"message":{"a":1}})"}}
                                        << true << 1 << "";
    QTest::newRow("not JSON") << QJsonObject{{"text", "<html>busy</html>"}} << false << -1 << "";
    // Valid JSON, but not an object at the top, so it is refused like a text that is no JSON.
    QTest::newRow("array root") << QJsonObject{{"text", R"([{"res_code":1}])"}} << false << -1 << "";
    QTest::newRow("empty body") << QJsonObject{{"text", ""}} << false << -1 << "";
    // The HTTP status does not decide: an object in the body is read whatever the status. The next
    // row has an error status too, but no object, and is refused.
    QTest::newRow("HTTP error with a JSON object")
        << QJsonObject{{"status", 500}, {"json", QJsonObject{{"res_code", 500}, {"message", "busy"}}}}
        << true << 500 << "busy";
    QTest::newRow("HTTP error without JSON") << QJsonObject{{"status", 502}, {"text", "Bad Gateway"}}
                                             << false << -1 << "";
    QTest::newRow("dropped before the reply") << QJsonObject{{"drop", "no_reply"}} << false << -1 << "";
    // The transfer breaks off inside a reply that would have meant success. The part received must
    // not be used.
    QTest::newRow("dropped mid body")
        << QJsonObject{{"drop", "mid_body"}, {"json", QJsonObject{{"res_code", 1}, {"message", "long enough"}}}}
        << false << -1 << "";
    QTest::newRow("refused with 1002") << QJsonObject{{"json", QJsonObject{{"res_code", 1002}, {"message", "taken"}}}}
                                       << true << 1002 << "taken";
}

void AccountWorkerTest::repliesAreReadOrRefused()
{
    QFETCH(QJsonObject, rule);
    QFETCH(bool, read);
    QFETCH(int, resCode);
    QFETCH(QString, message);
    // Sign-up stands for all operations here, because its result shows the plain reading without
    // the extra token checks of a sign-in.
    rule.insert("path", "/v1//user/register");
    QVERIFY(m_cloud->Script(rule));
    CrossThreadSpy& result = Run({[](QLoginSyn& w) { w.registerUser(stRegister{"US", "en-US", "a@b.cc", "a", "Pw1!abcd", true}); },
                              SIGNAL(s_Finregister(stRtnMsg))});
    // Checked before reading: each reply, however broken, must lead to exactly one result, or the
    // caller would wait for ever.
    QCOMPARE(result.size(), 1);
    const stRtnMsg msg = MsgAt(result, 0);
    QCOMPARE(msg.bRtn, read);
    QCOMPARE(msg.res_code, resCode);
    QCOMPARE(QString::fromStdString(msg.message), message);
}

void AccountWorkerTest::eachResultCarriesItsOwnReading()
{
    // Leaves a full reading with uid, token, name, address and number behind, so there is
    // something that could leak.
    SignIn();
    // The next reply has no data: nothing of the sign-in's reading may leak into it.
    CrossThreadSpy& checked = Run({[](QLoginSyn& w) { w.checkEmail("bob@example.com", "id-1"); },
                               SIGNAL(s_FincheckEmail(stRtnMsg))});
    const stRtnMsg msg = MsgAt(checked, 0);
    // The values that belong to this reply must be there, which shows that the empty fields below
    // come from a new reading and not from a failed one.
    QCOMPARE(msg.res_code, 1);
    QVERIFY(msg.is_valid);
    QVERIFY(msg.uid.empty() && msg.token.empty() && msg.nick_name.empty() && msg.email.empty() &&
            msg.mobile.empty());
    // lastMsg() must have moved on with the result: the sign-in's token is gone, and the id of the
    // check is in its place.
    QCOMPARE(m_worker->lastMsg().token, std::string());
    QCOMPARE(m_worker->lastMsg().uuid, std::string("id-1"));
}

void AccountWorkerTest::emailCheckCarriesItsIdAlsoWithoutReply()
{
    CrossThreadSpy& first = Run({[](QLoginSyn& w) { w.checkEmail("ann@example.com", "id-1"); },
                             SIGNAL(s_FincheckEmail(stRtnMsg))});
    QCOMPARE(MsgAt(first, 0).uuid, std::string("id-1"));
    // Matched by prefix, because the address is part of the path. It is scripted after the first
    // check, so that one still gets an ordinary answer.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/v1//user/check_register_email/"}, {"drop", "no_reply"}}));
    CrossThreadSpy& second = Run({[](QLoginSyn& w) { w.checkEmail("ann@example.com", "id-2"); },
                              SIGNAL(s_FincheckEmail(stRtnMsg))});
    const stRtnMsg msg = MsgAt(second, 0);
    QVERIFY(!msg.bRtn);
    QCOMPARE(msg.res_code, -1);
    // No reply came, so the id can only stem from the request. It must be the second one, not a
    // leftover "id-1".
    QCOMPARE(msg.uuid, std::string("id-2"));
}

void AccountWorkerTest::aRequestMadeDuringAStallEndsFirst()
{
    m_cloud->Control(QJsonObject{{"op", "account.add_user"}, {"email", "ann@example.com"}, {"password", kPassword}});
    // Just the first sign-in request is held back, for 1500 ms. The message "slow" identifies this
    // reply in the list below.
    QVERIFY(m_cloud->Script(QJsonObject{{"path", "/v1//user/login"}, {"delay_ms", 1500}, {"times", 1},
                                        {"json", QJsonObject{{"res_code", 1006}, {"message", "slow"}}}}));
    QStringList order;
    // With the test object as context the slots run on the test's thread, so the list is touched
    // by one thread alone and needs no lock.
    connect(m_worker.get(), &QLoginSyn::s_Finlogin, this,
            [&](const stRtnMsg& msg) { order << "login " + QString::fromStdString(msg.message); });
    connect(m_worker.get(), &QLoginSyn::s_FincheckEmail, this,
            [&](const stRtnMsg& msg) { order << "check " + QString::fromStdString(msg.uuid); });
    CrossThreadSpy logins(m_worker.get(), &QLoginSyn::s_Finlogin);
    m_worker->login(LoginRecord("ann@example.com", kPassword, "", ""));
    // The check must be made while the sign-in is already waiting. Without this the check might be
    // queued before the sign-in request went out, and the test would prove nothing about a stall.
    QTRY_COMPARE_WITH_TIMEOUT(m_cloud->RequestsUnder("/v1//user/login").size(), 1, 10000);
    m_worker->checkEmail("ann@example.com", "id-7");
    QVERIFY(logins.wait(20000));
    // The check was started second and ends first, so the worker goes on handling new requests
    // while it waits for a reply.
    QCOMPARE(order, QStringList({"check id-7", "login slow"}));
}

void AccountWorkerTest::aStallPastTheLimitEndsAsTransferFailure()
{
    // The limit is a tenth of the delay of 3000 ms, so the reply can't win by chance on a slow
    // machine.
    m_cloud->SetSetting("Account/RequestTimeoutMs", "300");
    // The prefix covers the sign-in as well as the phone check, so both ways of working, on the
    // worker's thread and on the caller's, run into the same stall.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/v1//user/"}, {"delay_ms", 3000},
                                        {"json", QJsonObject{{"res_code", 1}}}}));
    CrossThreadSpy& queued = Run({[](QLoginSyn& w) { w.login(LoginRecord("ann@example.com", kPassword, "", "")); },
                              SIGNAL(s_Finlogin(stRtnMsg))});
    QVERIFY(!MsgAt(queued, 0).bRtn);
    // The same reading as for a dropped connection: the caller can't and need not tell a timeout
    // from a lost transfer.
    QCOMPARE(MsgAt(queued, 0).res_code, -1);

    CrossThreadSpy checked(m_worker.get(), &QLoginSyn::s_FincheckPhone);
    m_worker->checkPhone(LoginRecord("", "", "", "13800000000"), type_codeForForget);
    QCOMPARE(checked.size(), 1);
    QVERIFY(!MsgAt(checked, 0).bRtn);
    QCOMPARE(MsgAt(checked, 0).res_code, -1);
    // The operation type must come back even without a reply, because the receiver needs it to
    // know what failed.
    QCOMPARE(qvariant_cast<accountOperatorType>(checked.at(0).at(1)), type_codeForForget);
}

void AccountWorkerTest::aStallEndsNoSoonerThanTheLimit()
{
    // The delay is far longer than the limit set below, so it is the limit that ends the request.
    // If the reply did get through, the code would be 1 and not -1.
    QVERIFY(m_cloud->Script(QJsonObject{{"prefix", "/v1//user/"}, {"delay_ms", 5000},
                                        {"json", QJsonObject{{"res_code", 1}}}}));
    const int limitMs = hxtest::RoundSecondLimitMs(1000);
    m_cloud->SetSetting("Account/RequestTimeoutMs", QString::number(limitMs));
    CrossThreadSpy checked(m_worker.get(), &QLoginSyn::s_FincheckPhone);
    QElapsedTimer elapsed;
    // Started right before the call. The call blocks until its result is out, so the elapsed time
    // covers the whole wait.
    elapsed.start();
    m_worker->checkPhone(LoginRecord("", "", "", "13800000000"), type_codeForForget);
    const qint64 tookMs = elapsed.elapsed();
    QCOMPARE(checked.size(), 1);
    QCOMPARE(MsgAt(checked, 0).res_code, -1);
    // Checks the lower bound alone. An upper bound would depend on the machine's load.
    QVERIFY2(tookMs >= limitMs, qPrintable(QString("ended after %1 ms of %2").arg(tookMs).arg(limitMs)));
}

void AccountWorkerTest::hostCheck()
{
    QVERIFY(m_worker->isNetWorkOnline());
    // The ending .invalid is reserved and does not resolve. The short limit keeps the check quick
    // even if the resolver is slow to say so.
    m_cloud->SetSetting("Account/OnlineCheckHost", "no-such-host.invalid");
    m_cloud->SetSetting("Account/LookupTimeoutMs", "300");
    QVERIFY(!m_worker->isNetWorkOnline());
    // A later check asks again and is not ended by the earlier one.
    m_cloud->SetSetting("Account/OnlineCheckHost", "localhost");
    m_cloud->SetSetting("Account/LookupTimeoutMs", "5000");
    // The limit of 300 ms from the failed check must not be applied here, and a late end of that
    // lookup must not be taken for this one's answer. The second call does the same after a
    // success.
    QVERIFY(m_worker->isNetWorkOnline());
    QVERIFY(m_worker->isNetWorkOnline());
}

void AccountWorkerTest::inputRules_data()
{
    // Chooses the function under test in inputRules(). A name without a branch there ends up in
    // the region check.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("e-mail, shortest") << "email" << "a@b.cd" << true;
    QTest::newRow("e-mail, signs in the local part") << "email" << "a.b_c%d+e-f@x-y.z.com" << true;
    QTest::newRow("e-mail, one-letter ending") << "email" << "a@b.c" << false;
    // Together with the rows around it this fixes the ending at 2 to 14 letters.
    QTest::newRow("e-mail, 14-letter ending") << "email" << "a@b.abcdefghijklmn" << true;
    QTest::newRow("e-mail, 15-letter ending") << "email" << "a@b.abcdefghijklmno" << false;
    QTest::newRow("e-mail, no dot after @") << "email" << "a@bcd" << false;
    QTest::newRow("e-mail, a space") << "email" << "a b@c.de" << false;
    // In many regular expressions the end anchor also matches before a final line break. This row
    // makes sure the whole text is compared.
    QTest::newRow("e-mail, a trailing line break") << "email" << "a@b.cd\n" << false;
    QTest::newRow("e-mail, no @") << "email" << "ab.cd" << false;
    QTest::newRow("strong, all four kinds") << "strong" << "aB3!xyzw" << true;
    // Exactly 20 characters, made of the three other kinds and seventeen symbols, so it tests the
    // symbol set and the upper length at once.
    QTest::newRow("strong, symbols within 20") << "strong" << "aB3@#$%^&*()_-|[]{}/" << true;
    QTest::newRow("strong, no upper case") << "strong" << "ab3!xyzw" << false;
    QTest::newRow("strong, no digit") << "strong" << "aBc!xyzw" << false;
    QTest::newRow("strong, no symbol") << "strong" << "aB3cxyzw" << false;
    // Has everything but an accepted symbol. If the apostrophe were counted as one, the text would
    // pass.
    QTest::newRow("strong, apostrophe is no symbol") << "strong" << "aB3'xyzw" << false;
    // All four kinds are present, so it is the length that refuses it.
    QTest::newRow("strong, four characters") << "strong" << "aB3!" << false;
    QTest::newRow("strong, 21 characters") << "strong" << "aB3!aaaaaaaaaaaaaaaaa" << false;
    QTest::newRow("strong, 20 characters") << "strong" << "aB3!aaaaaaaaaaaaaaaa" << true;
    // No upper-case letter is needed here, in contrast to the strong rule. Eight characters pass,
    // and the next row shows that seven do not.
    QTest::newRow("relaxed, brackets of the range") << "relaxed" << "ab<>{}12" << true;
    QTest::newRow("relaxed, 7 characters") << "relaxed" << "abcdefg" << false;
    QTest::newRow("relaxed, 21 characters") << "relaxed" << "abcdefghijklmnopqrstu" << false;
    // Nine characters long, as are the next three texts, so the length is fine and it is the one
    // sign in the middle that refuses them.
    QTest::newRow("relaxed, a space") << "relaxed" << "abcd efgh" << false;
    QTest::newRow("relaxed, a double quote") << "relaxed" << "abcd\"efgh" << false;
    QTest::newRow("relaxed, an apostrophe") << "relaxed" << "abcd'efgh" << false;
    QTest::newRow("relaxed, a non-ASCII letter") << "relaxed" << QString::fromUtf8("abcdäefgh") << false;
    QTest::newRow("phone, 11 digits") << "phone" << "13800000000" << true;
    QTest::newRow("phone, 10 digits") << "phone" << "1380000000" << false;
    QTest::newRow("phone, 12 digits") << "phone" << "138000000000" << false;
    // Eleven characters with the plus, so a check of the length alone would let it through.
    QTest::newRow("phone, a plus") << "phone" << "+1380000000" << false;
    // Eleven characters that Unicode counts as digits. The rule must accept the ASCII digits 0 to
    // 9 alone.
    QTest::newRow("phone, Arabic-Indic digits") << "phone" << QString::fromUtf8("١٣٨٠٠٠٠٠٠٠٠") << false;
    // isEmail() looks for the @ and does not validate: this text passes here although it has no
    // domain.
    QTest::newRow("is e-mail, with @") << "isEmail" << "13800000000@" << true;
    QTest::newRow("is e-mail, phone") << "isEmail" << "13800000000" << false;
    QTest::newRow("region CN") << "regionCN" << "CN" << true;
    // The comparison respects letter case.
    QTest::newRow("region cn") << "regionCN" << "cn" << false;
    QTest::newRow("region US") << "regionCN" << "US" << false;
}

void AccountWorkerTest::inputRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    bool result = false;
    if (rule == "email")
        result = QLoginSyn::isValidEmail(text);
    else if (rule == "strong")
        result = QLoginSyn::isStrongPassword(text);
    else if (rule == "relaxed")
        result = QLoginSyn::isValidPassword(text);
    else if (rule == "phone")
        result = QLoginSyn::isValidPhone(text);
    else if (rule == "isEmail")
        result = QLoginSyn::isEmail(text);
    else {
        // This rule takes no argument and reads the global region, so the text is set as the
        // region first. init() puts "US" back before the next row.
        CUtility::setRegionAbbr(text);
        result = QLoginSyn::isRegionCN();
    }
    QCOMPARE(result, accepted);
}

void AccountWorkerTest::noSecretReachesTheLogOrAFile()
{
    // Created before the first sign-in, so that the messages of all the steps below are collected.
    hxtest::QtMessageLog log;
    SignIn();
    const stUserInf user = m_worker->getUserInf();
    const std::string token = user.token.toStdString();
    const std::string uid = user.uid.toStdString();
    // From here on the account has the new password, which the phone sign-in below uses. Both
    // passwords are searched for later.
    Run({[&](QLoginSyn& w) { w.change(stChange{token, "en-US", "Next2@pass", kPassword}); }, SIGNAL(s_Finchange(stRtnMsg))});
    Run({[&](QLoginSyn& w) { w.updatauser(stUpdataUser{"", "", token, uid}); }, SIGNAL(s_Finlogin(stRtnMsg))});
    m_worker->doMobileLogin(LoginRecord("", "Next2@pass", "", "13800000001"));
    // Must be read before the sign-out, which empties the token in the record.
    const QString newToken = m_worker->getUserInf().token;
    Run({[&](QLoginSyn& w) { w.logout(stLogout{newToken.toStdString(), uid}); }, SIGNAL(s_Finlogout(stRtnMsg))});

    const QStringList secrets{kPassword, "Next2@pass", user.token, newToken};
    for (const QString& secret : secrets) {
        // An empty text is contained in every text, so a token that was not obtained would look
        // like a leak below. This names the real cause.
        QVERIFY(!secret.isEmpty());
        // The message leaves the secret out, because the test's own output should not show it
        // either.
        QVERIFY2(!log.Contains(secret), qPrintable("log holds a secret"));
        // Goes through the test's home folder with hidden files and all subfolders, where settings
        // and caches may be written.
        QDirIterator files(hxtest::TestHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Compares raw bytes with the UTF-8 form of the secret, so the file's format does not
            // matter, and reports the file's name alone.
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
}

HX_QTEST_MAIN(AccountWorkerTest)
#include "AccountWorkerTest.moc"
