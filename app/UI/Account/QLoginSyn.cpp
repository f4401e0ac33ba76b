/*
 * Sends account requests to the service over HTTP and turns each reply into one stRtnMsg record.
 * Public calls either emit a request signal, which the constructor ties to a slot of the same
 * object living on its own thread, or, for most phone operations, run the exchange on the calling
 * thread. Both ways meet in exchange, which sends and parses, and end in finish, which stores the
 * result and emits the matching signal. A successful sign-in, nickname or password change, binding
 * or deletion updates the kept user record before that result goes out. The record, the signed-in
 * flag and the last message are shared between threads under m_lock, which is released before
 * signals are emitted.
 */
#include "UI/Account/QLoginSyn.h"

#include "Common/CUtility.h"
#include "Common/HandOff.h"
#include "ConfigManager/AppConfig.h"

#include <json/json.h>

#include <QDebug>
#include <QEventLoop>
#include <QHostInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <limits>
#include <memory>

namespace {

// Names a request kind for the log lines only. The switch has no default label, so a compiler that
// warns about unhandled enumerators can point out a kind added later; until then such a kind logs
// as "?".
const char* KindName(QLoginSyn::RtnType kind)
{
    switch (kind) {
    case QLoginSyn::type_register: return "register";
    case QLoginSyn::type_login: return "login";
    case QLoginSyn::type_logout: return "logout";
    case QLoginSyn::type_checkRmail: return "check";
    case QLoginSyn::type_UpNickName: return "nick name";
    case QLoginSyn::type_forgetPass: return "forget password";
    case QLoginSyn::type_activeUse: return "activate";
    case QLoginSyn::type_destroy: return "destroy";
    case QLoginSyn::type_change: return "password change";
    case QLoginSyn::type_verification: return "verification code";
    case QLoginSyn::type_bind: return "bind";
    case QLoginSyn::type_updata: return "user record";
    }
    return "?";
}

// A whole-text, case-sensitive match of the expression (given without its ^ and $).
bool Matches(const QString& text, const QString& expression)
{
    // The anchored pattern wraps the expression in a group, so an alternative such as a|b must
    // also cover the whole text, and a trailing newline is refused where a plain $ would let it
    // pass.
    const QRegularExpression rule(QRegularExpression::anchoredPattern(expression));
    return rule.match(text).hasMatch();
}

// An integer member; a missing member or one of another type reads as 0.
int IntMember(const Json::Value& object, const char* key)
{
    // Reading a const value does not insert a missing key but yields null, which falls through to
    // 0. The value must be an object (or null): parseRtnMsg checks isObject on root and on data
    // before any member is read.
    const Json::Value& value = object[key];
    if (value.isInt())
        return value.asInt();
    if (value.isDouble()) {
        const double number = value.asDouble();
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. A value of 1.0 gives 1, while 1.5 or 1e12 gives 0.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() &&
            number == static_cast<double>(static_cast<int>(number)))
            return static_cast<int>(number);
    }
    return 0;
}

// A text member; a number gives its decimal text, anything else an empty text.
std::string TextMember(const Json::Value& object, const char* key)
{
    const Json::Value& value = object[key];
    if (value.isString())
        return value.asString();
    if (value.isInt64())
        return std::to_string(value.asInt64());
    // Reached by whole numbers too large for a signed 64-bit integer, so a large id keeps its
    // digits.
    if (value.isUInt64())
        return std::to_string(value.asUInt64());
    return std::string();
}

// Reads a JSON true or a nonzero integer as true. A missing member, null or text, even the text
// "true", reads as false.
bool TruthMember(const Json::Value& object, const char* key)
{
    const Json::Value& value = object[key];
    if (value.isBool())
        return value.asBool();
    if (value.isInt64())
        return value.asInt64() != 0;
    return false;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Starts a request without headers or body. Requests that need only some of the usual headers
// begin here and add their own; the overload below adds language and country.
AccountRequest Call(const char* method, const QString& path)
{
    AccountRequest request;
    request.method = method;
    request.path = path;
    return request;
}

// A request that names the display language and the region, in that order, from its record.
template <typename Record>
AccountRequest Call(const char* method, const QString& path, const Record& record)
{
    AccountRequest request = Call(method, path);
    request.AddHeader("language", record.language);
    request.AddHeader("country", record.country);
    return request;
}

// The signed-in user's token and id, in that order, from the request's record.
template <typename Record>
void AddUser(AccountRequest& request, const Record& record)
{
    request.AddHeader("token", record.token);
    request.AddHeader("uid", record.uid);
}

} // namespace

// Creates the one worker on first use, from whichever thread asks first. The atomic pointer lets
// later calls skip the mutex.
QLoginSyn* QLoginSyn::GetInstance()
{
    static std::atomic<QLoginSyn*> instance{nullptr};
    QLoginSyn* worker = instance.load();
    if (!worker) {
        static QMutex creation;
        QMutexLocker locker(&creation);
        // Read again under the mutex: another thread may have created the worker between the first
        // load and the lock, and without this second look two workers could exist.
        worker = instance.load();
        if (!worker) {
            worker = new QLoginSyn();
            instance.store(worker);
        }
    }
    return worker;
}

// Prepares the object on the creating thread and only then hands it over to its own thread.
QLoginSyn::QLoginSyn()
{
    // Signal arguments that cross threads are copied into a queued event, which needs their types
    // known to the meta-object system by these names.
    qRegisterMetaType<stRegister>("stRegister");
    qRegisterMetaType<stChange>("stChange");
    qRegisterMetaType<stLogout>("stLogout");
    qRegisterMetaType<stLogin>("stLogin");
    qRegisterMetaType<stDestroy>("stDestroy");
    qRegisterMetaType<stRtnMsg>("stRtnMsg");
    qRegisterMetaType<stUpUserInf>("stUpUserInf");
    qRegisterMetaType<stForgetPass>("stForgetPass");
    qRegisterMetaType<stActiveUser>("stActiveUser");
    qRegisterMetaType<stUpdataUser>("stUpdataUser");
    qRegisterMetaType<stUserInf>("stUserInf");
    qRegisterMetaType<accountOperatorType>("accountOperatorType");

    HandOff::ConnectOwn(this, &QLoginSyn::s_register, &QLoginSyn::slot_register);
    HandOff::ConnectOwn(this, &QLoginSyn::s_destroy, &QLoginSyn::slot_destroy);
    HandOff::ConnectOwn(this, &QLoginSyn::s_login, &QLoginSyn::slot_login);
    HandOff::ConnectOwn(this, &QLoginSyn::s_mobilelogin, &QLoginSyn::doMobileLogin);
    HandOff::ConnectOwn(this, &QLoginSyn::s_logout, &QLoginSyn::slot_logout);
    HandOff::ConnectOwn(this, &QLoginSyn::s_change, &QLoginSyn::slot_change);
    HandOff::ConnectOwn(this, &QLoginSyn::s_checkEmail, &QLoginSyn::slot_checkEmail);
    HandOff::ConnectOwn(this, &QLoginSyn::s_changeNickName, &QLoginSyn::slot_changeNickName);
    HandOff::ConnectOwn(this, &QLoginSyn::s_forgetPass, &QLoginSyn::slot_forgetPass);
    HandOff::ConnectOwn(this, &QLoginSyn::s_activeUser, &QLoginSyn::slot_activeUser);
    HandOff::ConnectOwn(this, &QLoginSyn::s_LookUpHostInter, &QLoginSyn::slot_checkNetWorkOnline);
    HandOff::ConnectOwn(this, &QLoginSyn::s_updatauser, &QLoginSyn::slot_updataUser);

    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("QLoginSyn"));
    // An object can be moved only from the thread it currently belongs to and only without a
    // parent. From here on, events queued for it wait until the thread started below runs its
    // event loop.
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
}

// Must run on a thread other than the worker's, since a thread cannot wait for itself. The wait
// lets a slot in progress end first; deleting a QThread that is still running would abort the
// program.
QLoginSyn::~QLoginSyn()
{
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

// Last step of every request. The extra arguments, such as the type of a phone check or the source
// of a code request, pass through unchanged so the receiver can tell which request is answered.
template <typename... Extra>
void QLoginSyn::finish(void (QLoginSyn::*result)(stRtnMsg, Extra...), const stRtnMsg& msg, Extra... extra)
{
    {
        // The message is stored before the signal, so a receiver that calls lastMsg finds at least
        // this result. The lock ends before the emit because a directly connected receiver may
        // call isLogin, getUserInf or lastMsg, which take the same mutex and would deadlock.
        std::lock_guard<std::mutex> lock(m_lock);
        m_msg = msg;
    }
    emit (this->*result)(msg, extra...);
}

// --- requests answered on the worker thread ---

void QLoginSyn::registerUser(const stRegister& request) { emit s_register(request); }
void QLoginSyn::login(const stLogin& request) { emit s_login(request); }
void QLoginSyn::mobilelogin(const stLogin& request) { emit s_mobilelogin(request); }
void QLoginSyn::logout(const stLogout& request) { emit s_logout(request); }
void QLoginSyn::checkEmail(const QString& email, const QString& uuid) { emit s_checkEmail(email, uuid); }
void QLoginSyn::changeNickName(const stUpUserInf& request) { emit s_changeNickName(request); }
void QLoginSyn::forgetPass(const stForgetPass& request) { emit s_forgetPass(request); }
void QLoginSyn::activeUser(const stActiveUser& request) { emit s_activeUser(request); }
void QLoginSyn::change(const stChange& request) { emit s_change(request); }
void QLoginSyn::destroyUser(const stDestroy& request) { emit s_destroy(request); }
void QLoginSyn::updatauser(const stUpdataUser& request) { emit s_updatauser(request); }

// Registers by e-mail. Success does not sign the user in: neither the user record nor the
// signed-in flag changes here.
void QLoginSyn::slot_register(const stRegister& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/register"), st);
    request.body = AccountBody()
                       .Text("email", st.email)
                       .Text("password", st.password)
                       .Text("nick_name", st.nick_name)
                       .Truth("promo_email", st.promo_email)
                       .Bytes();
    finish(&QLoginSyn::s_Finregister, exchange(request, type_register));
}

// In this request str1 is the e-mail address and str2 the password; other calls give the fields of
// stLogin other meanings. The record is filled before s_Finlogin goes out, so its receiver already
// finds isLogin true after a success.
void QLoginSyn::slot_login(const stLogin& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/login"), st);
    request.body = AccountBody().Text("email", st.str1).Text("password", st.str2).Bytes();
    const stRtnMsg msg = exchange(request, type_login);
    if (succeeded(msg))
        signIn(msg, Q(st.str2), Q(msg.mobile));
    finish(&QLoginSyn::s_Finlogin, msg);
}

void QLoginSyn::slot_logout(const stLogout& st)
{
    AccountRequest request = Call("PUT", QStringLiteral("/user/logout"));
    AddUser(request, st);
    const stRtnMsg msg = exchange(request, type_logout);
    // Signed out here whatever the service answered, also without network.
    forgetSignIn();
    emit s_loginSuc(false);
    finish(&QLoginSyn::s_Finlogout, msg);
}

void QLoginSyn::slot_checkEmail(const QString& strEmail, const QString& uuid)
{
    // The address becomes part of the path, so it is passed through PathSegment rather than
    // appended as it is.
    const AccountRequest request =
        Call("GET", QStringLiteral("/user/check_register_email/") +
                        AccountTransfer::PathSegment(strEmail.toStdString()));
    stRtnMsg msg = exchange(request, type_checkRmail);
    // The result carries its own id, also without a reply, so the asker can always match it.
    msg.uuid = uuid.toStdString();
    finish(&QLoginSyn::s_FincheckEmail, msg);
}

void QLoginSyn::slot_changeNickName(const stUpUserInf& st)
{
    AccountRequest request = Call("PUT", QStringLiteral("/user/up_user_info"));
    AddUser(request, st);
    request.body = AccountBody().Text("nick_name", st.nick_name).Bytes();
    stRtnMsg msg = exchange(request, type_UpNickName);
    if (succeeded(msg)) {
        // parseRtnMsg fills nick_name only for sign-ins and user records, so the accepted name is
        // put into the result here.
        msg.nick_name = st.nick_name;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_userInf.nick_name = Q(st.nick_name);
        }
        // Emitted again although no sign-in took place; receivers must expect s_loginSuc(true)
        // repeatedly within one session and read the changed record through getUserInf.
        emit s_loginSuc(true);
    }
    finish(&QLoginSyn::s_FinchangeNickName, msg);
}

void QLoginSyn::slot_forgetPass(const stForgetPass& st)
{
    const AccountRequest request =
        Call("PUT", QStringLiteral("/user/forget_password/") + AccountTransfer::PathSegment(st.str1), st);
    finish(&QLoginSyn::s_FinforgetPass, exchange(request, type_forgetPass));
}

void QLoginSyn::slot_activeUser(const stActiveUser& st)
{
    const AccountRequest request =
        Call("PUT", QStringLiteral("/user/activate_user/") + AccountTransfer::PathSegment(st.email), st);
    finish(&QLoginSyn::s_FinactiveUser, exchange(request, type_activeUse));
}

// Deletes the account and, only when the service agrees, ends the session here. After a refusal or
// a lost reply the user stays signed in, unlike slot_logout, which signs out in any case.
void QLoginSyn::slot_destroy(const stDestroy& st)
{
    AccountRequest request = Call("DELETE", QStringLiteral("/user/destroy"));
    request.AddHeader("language", st.language);
    AddUser(request, st);
    const stRtnMsg msg = exchange(request, type_destroy);
    if (succeeded(msg)) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_bLogin = false;
        }
        emit s_loginSuc(false);
        // The record is emptied after the signal, so a receiver running directly in the emit can
        // still read the old user. Only the mobile number is carried over. This lock ends with the
        // if block, which matters because finish takes the same mutex.
        std::lock_guard<std::mutex> lock(m_lock);
        const QString mobile = m_userInf.mobile;
        m_userInf = stUserInf();
        m_userInf.mobile = mobile;
    }
    finish(&QLoginSyn::s_Findestroy, msg);
}

void QLoginSyn::slot_change(const stChange& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/password/change"));
    request.AddHeader("token", st.token);
    request.AddHeader("language", st.language);
    request.body = AccountBody()
                       .Text("new_password", st.new_password)
                       .Text("old_password", st.old_password)
                       .Bytes();
    const stRtnMsg msg = exchange(request, type_change);
    if (succeeded(msg)) {
        {
            // Keeps the stored password in step with the service; after a failure the old one
            // stays.
            std::lock_guard<std::mutex> lock(m_lock);
            m_userInf.password = Q(st.new_password);
        }
        emit s_loginSuc(true);
    }
    finish(&QLoginSyn::s_Finchange, msg);
}

// Reloads the user record with a token and id already held. The outcome travels on s_Finlogin, so
// its receivers cannot tell a reload from a sign-in by the signal alone.
void QLoginSyn::slot_updataUser(const stUpdataUser& st)
{
    AccountRequest request = Call("GET", QStringLiteral("/user/user_msg"));
    AddUser(request, st);
    const stRtnMsg msg = exchange(request, type_updata);
    if (succeeded(msg))
        signIn(msg, QString(), Q(msg.mobile));
    finish(&QLoginSyn::s_Finlogin, msg);
}

// --- phone-number operations on the calling thread ---

void QLoginSyn::checkPhone(const stLogin& st, accountOperatorType type)
{
    // Here str4 holds the phone number. It goes to the same service path as an e-mail check, and
    // is_valid in the result carries the answer. The call blocks its thread until the exchange
    // ends.
    const AccountRequest request = Call(
        "GET", QStringLiteral("/user/check_register_email/") + AccountTransfer::PathSegment(st.str4));
    finish(&QLoginSyn::s_FincheckPhone, exchange(request, type_checkRmail), type);
}

// Requests a code for the number in str2, with str3 as the id the service expects. Here str1 is
// the token and str4 the user id; both may be empty, and then their headers are left out.
void QLoginSyn::getVerificationCode(const stLogin& st, int source)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/mobile/verificationCode"), st);
    if (!st.str1.empty())
        request.AddHeader("token", st.str1);
    if (!st.str4.empty())
        request.AddHeader("uid", st.str4);
    request.body = AccountBody().Text("mobile", st.str2).Text("id", st.str3).Bytes();
    finish(&QLoginSyn::s_verification, exchange(request, type_verification), source);
}

// Serves both as the slot behind mobilelogin and as a direct call, which blocks the caller and
// emits the result on the caller's thread. The fields are str4 for the number, str2 for the
// password and str3 for the code.
void QLoginSyn::doMobileLogin(const stLogin& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/mobile/login"), st);
    request.body = AccountBody()
                       .Text("mobile", st.str4)
                       .Text("password", st.str2)
                       .Text("verify_code", st.str3)
                       .Bytes();
    const stRtnMsg msg = exchange(request, type_login);
    if (succeeded(msg))
        signIn(msg, Q(st.str2), Q(st.str4));
    finish(&QLoginSyn::s_Finlogin, msg);
}

// The field order differs from doMobileLogin although the record type is the same: str1 is the
// number, str2 the nickname, str3 the code and str4 the password. Swapping them compiles without
// complaint. As with e-mail, success does not sign in.
void QLoginSyn::mobileRegister(const stLogin& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/mobile/register"), st);
    request.body = AccountBody()
                       .Text("mobile", st.str1)
                       .Text("password", st.str4)
                       .Text("nick_name", st.str2)
                       .Text("verify_code", st.str3)
                       .Bytes();
    const stRtnMsg msg = exchange(request, type_register);
    if (succeeded(msg))
        qInfo().noquote() << "register success!!";
    finish(&QLoginSyn::s_Finregister, msg);
}

// Sets a new password for the number in str2, using the code in str3 and the password in str4. The
// reset by e-mail uses the same record but reads only str1, beside language and country.
void QLoginSyn::forgetPassByPhone(const stForgetPass& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/mobile/forgetPassword"), st);
    request.body = AccountBody()
                       .Text("mobile", st.str2)
                       .Text("password", st.str4)
                       .Text("verify_code", st.str3)
                       .Bytes();
    finish(&QLoginSyn::s_FinforgetVerificatiopn, exchange(request, type_forgetPass));
}

void QLoginSyn::bindMobile(const stBind& st)
{
    AccountRequest request = Call("POST", QStringLiteral("/user/mobile/bind"), st);
    request.AddHeader("token", st.token);
    if (!st.uid.empty())
        request.AddHeader("uid", st.uid);
    request.body = AccountBody().Text("mobile", st.mobile).Text("verify_code", st.verify_code).Bytes();
    const stRtnMsg msg = exchange(request, type_bind);
    if (succeeded(msg)) {
        // The lock covers only this block, so it is free again when finish takes it. The number is
        // stored only after the service has accepted it.
        std::lock_guard<std::mutex> lock(m_lock);
        m_userInf.mobile = Q(st.mobile);
    }
    finish(&QLoginSyn::s_FinBind, msg);
}

// --- state ---

bool QLoginSyn::isLogin() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bLogin;
}

// Returns a copy made under the lock, so the caller can use it freely, but it does not follow
// later changes.
stUserInf QLoginSyn::getUserInf() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_userInf;
}

stRtnMsg QLoginSyn::lastMsg() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_msg;
}

// Both parts are needed: bRtn says that a JSON object came back, res_code 1 that the service
// agreed. No reply gives false and -1, a refusal true and another code; neither counts as success.
bool QLoginSyn::succeeded(const stRtnMsg& msg)
{
    return msg.bRtn && msg.res_code == 1;
}

// Replaces the user fields in one locked step, so a reader never sees one user's token beside
// another's id. The password and number come from the caller, because their source differs between
// the kinds of sign-in.
void QLoginSyn::signIn(const stRtnMsg& msg, const QString& password, const QString& mobile)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_bLogin = true;
        m_userInf.bLogin = true;
        m_userInf.uid = Q(msg.uid);
        m_userInf.nick_name = Q(msg.nick_name);
        m_userInf.token = Q(msg.token);
        m_userInf.email = Q(msg.email);
        m_userInf.password = password;
        m_userInf.mobile = mobile;
    }
    emit s_loginSuc(true);
}

// Clears only the secrets and the signed-in flag; name, e-mail, id and number stay readable. It
// emits nothing, so the caller decides which signal follows, and calling it twice does no harm.
void QLoginSyn::forgetSignIn()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bLogin = false;
    m_userInf.token.clear();
    m_userInf.password.clear();
}

// --- the request cycle ---

stRtnMsg QLoginSyn::exchange(const AccountRequest& request, RtnType kind)
{
    // Blocks until there is a reply or a failure. A failure is only logged here; parseRtnMsg then
    // turns it into a result with bRtn false, so callers need no separate error path.
    const AccountReply reply = AccountTransfer::Send(request, AccountTransfer::RequestTimeoutMs());
    if (!reply.received)
        qWarning().noquote() << "[account]" << KindName(kind) << "request failed:" << reply.failure;
    return parseRtnMsg(reply, kind);
}

// Builds the result in stages. No reply, a body that is not JSON, or JSON that is not an object
// each return early with bRtn still false. The HTTP status is only logged: a status of 500 with a
// JSON object as body is judged by its res_code like any other.
stRtnMsg QLoginSyn::parseRtnMsg(const AccountReply& reply, RtnType kind)
{
    stRtnMsg msg; // every field reset: bRtn false, res_code -1, texts empty
    if (!reply.received) {
        qDebug().noquote() << "parseRtnMsg pReply null";
        return msg;
    }
    Json::Value root;
    std::string errors;
    const std::string text = reply.body.toStdString();
    // newCharReader hands over ownership, so the reader is held in a unique_ptr and freed on every
    // return.
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        // The text of a reply that is not JSON may be anything: only its size is logged.
        qDebug().noquote() << "parseRtnMsg rawJson, not JSON:" << reply.body.size() << "bytes, HTTP"
                           << reply.httpStatus;
        return msg;
    }
    qDebug().noquote() << "parseRtnMsg" << KindName(kind) << "HTTP" << reply.httpStatus;
    if (!root.isObject()) {
        qDebug().noquote() << "parseRtnMsg root null";
        return msg;
    }
    msg.bRtn = true;
    msg.res_code = IntMember(root, "res_code");
    msg.message = TextMember(root, "message");
    if (kind == type_checkRmail)
        msg.is_valid = TruthMember(root, "is_valid");
    if (kind == type_login || kind == type_updata) {
        const Json::Value& data = root["data"];
        if (data.isObject()) {
            msg.uid = TextMember(data, "uid");
            msg.token = TextMember(data, "token");
            msg.nick_name = TextMember(data, "nick_name");
            msg.mobile = TextMember(data, "mobile");
            msg.email = TextMember(data, "email");
            AppConfig::SetLastLoginUserId(Q(msg.uid));
        }
        // A sign-in that names no user cannot sign anyone in: it counts as a refusal.
        if (msg.res_code == 1 && (msg.uid.empty() || msg.token.empty())) {
            qWarning().noquote() << "[account]" << KindName(kind) << "reply without uid and token";
            // bRtn stays true, so this reads as a refusal and not as a lost reply. The message is
            // cleared because it came with a success code and would mislead as a reason for
            // failure.
            msg.res_code = 0;
            msg.message.clear();
        }
    }
    // Applies to every kind of request. The token and password are gone and s_tokenTimeout is out
    // before the caller's own result signal, so such a request causes two signals, in that order.
    if (msg.res_code == 1005) {
        forgetSignIn();
        emit s_tokenTimeout();
    }
    return msg;
}

// --- the host check ---

bool QLoginSyn::isNetWorkOnline()
{
    const quint64 checkId = ++m_lookupSerial;
    QEventLoop loop;
    bool online = false;
    // The loop is the context: a late answer for this check finds no receiver once it is gone.
    connect(this, &QLoginSyn::sigLookUpHostResult, &loop, [&](bool answer, quint64 answered) {
        // An earlier check that ran out of time may still be answered now. If check 4 timed out
        // and check 5 is waiting, the answer numbered 4 is ignored here.
        if (answered != checkId)
            return;
        online = answer;
        loop.quit();
    });
    QTimer limit;
    limit.setTimerType(Qt::PreciseTimer); // a coarse timer may end the check early
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    emit s_LookUpHostInter(checkId);
    limit.start(AccountTransfer::LookupTimeoutMs());
    loop.exec();
    // The single-shot timer is inactive only once it has fired. A negative answer in time leaves
    // it active, so that case is not logged a second time as a timeout.
    if (!limit.isActive() && !online)
        qWarning().noquote() << "Lookup failed: no answer within" << AccountTransfer::LookupTimeoutMs() << "ms";
    // After a timeout this stores false; an answer that comes later still updates the flag through
    // slot_checkNetWorkOnline.
    m_bOnline.store(online);
    return online;
}

void QLoginSyn::slot_checkNetWorkOnline(quint64 checkId)
{
    // The lookup returns at once and its callback runs on this object's thread. The id is captured
    // by value because this call has ended by then.
    QHostInfo::lookupHost(AccountTransfer::OnlineCheckHost(), this, [this, checkId](const QHostInfo& info) {
        const bool online = info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
        m_bOnline.store(online);
        if (online)
            qDebug().noquote() << "Lookup success:" << info.hostName();
        else
            qWarning().noquote() << "Lookup failed:" << info.errorString();
        emit sigLookUpHostResult(online, checkId);
    });
}

// --- input rules ---

bool QLoginSyn::isValidEmail(const QString& text)
{
    return Matches(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,14}"));
}

QString QLoginSyn::passwordSymbols()
{
    return QStringLiteral("!@#$%^&*()_-|[{]}/?.>,;:");
}

bool QLoginSyn::isStrongPassword(const QString& text)
{
    // Each lookahead demands one kind of character somewhere, then the length is checked:
    // "Abcdef1!" passes with 8 characters, "Abcdefg1" fails for want of a symbol. The symbols are
    // escaped because ], ^ and - have a meaning of their own inside brackets. The rule is built
    // once, on first use.
    static const QString rule = QStringLiteral("(?=.*[a-z])(?=.*[A-Z])(?=.*\\d)(?=.*[%1]).{8,20}")
                                    .arg(QRegularExpression::escape(passwordSymbols()));
    return Matches(text, rule);
}

QString QLoginSyn::validPasswordPattern()
{
    return QStringLiteral("[A-Z0-9a-z.%+-~!@#$%^&*()/?]{8,20}");
}

bool QLoginSyn::isValidPassword(const QString& text)
{
    return Matches(text, validPasswordPattern());
}

// Exactly eleven digits from 0 to 9; spaces, a plus sign or a country prefix make the text
// invalid.
bool QLoginSyn::isValidPhone(const QString& text)
{
    return Matches(text, QStringLiteral("[0-9]{11}"));
}

// Only looks for an @, to tell an address from other input. A lone "@" passes here but fails
// isValidEmail.
bool QLoginSyn::isEmail(const QString& text)
{
    return text.contains(QLatin1Char('@'));
}

// An exact, case-sensitive comparison: "cn" does not count. The setting is read on each call, so a
// change takes effect at once.
bool QLoginSyn::isRegionCN()
{
    return AppConfig::GetCountry() == QLatin1String("CN");
}
