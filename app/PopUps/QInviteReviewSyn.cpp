/*
 * Runs the pop-up and update-feed requests one after another on a worker thread and stores their
 * answers for callers on other threads. A wrapper posts its work to the worker, where runInTurn
 * executes it: the request is sent, the reply parsed and the result stored under m_answerLock. A
 * copy then goes into the wrapper's Waiter, whose local event loop is told to quit. Requests
 * raised by signal use the same queue without a waiter. Where both locks are needed, the waiter's
 * is taken before m_answerLock; the reverse order could deadlock.
 */
#include "PopUps/QInviteReviewSyn.h"

#include "Common/HandOff.h"

#include "AppUpdate/AppcastVersion.h"
#include "Common/HttpsAddress.h"
#include "PopUps/InviteReviewJson.h"
#include "AppUpdate/SparkDeal.h"
#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "WebApi/UserWebApi.h"
#include "WebApi/WebTimeouts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <mutex>
#include <utility>

namespace {

const char* const kQueryPath = "/pop_up/is_need";
const char* const kReportPath = "/pop_up/change_pop_state";

std::mutex g_instanceLock;
QInviteReviewSyn* g_instance = nullptr;

void DeleteInstance()
{
    QInviteReviewSyn* worker = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceLock);
        std::swap(worker, g_instance);
    }
    // Deleted after the lock is released: the destructor waits for the worker thread, which could
    // never end if it were itself blocked on this lock in GetInstance.
    delete worker;
}

bool Succeeded(const HttpResult& result, const char* path)
{
    // Any 2xx code passes, so 204 succeeds and 304 does not.
    if (result.code >= 200 && result.code < 300)
        return true;
    qDebug().noquote() << "request" << path << "failed:" << result.code << result.message;
    return false;
}

} // namespace

// One wrapper's wait: the loop to quit and the answer to its own request.
struct QInviteReviewSyn::Waiter {
    // A standard mutex: ThreadSanitizer sees its order (a QMutex only when uncontended).
    std::mutex lock;
    // Points to a loop on the waiting thread's stack; null before the wait begins and again once
    // it is over.
    QEventLoop* loop = nullptr;
    bool done = false;
    stInviteState inviteState;
    stRtnIvMsg popState;
    bool needUpgrade = false;
};

QInviteReviewSyn* QInviteReviewSyn::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceLock);
    if (!g_instance) {
        g_instance = new QInviteReviewSyn;
        // Registered together with the creation, so the instance gets its clean-up call when the
        // application object is destroyed.
        qAddPostRoutine(DeleteInstance);
    }
    return g_instance;
}

QInviteReviewSyn::QInviteReviewSyn(std::function<QString()> feedAddress) : m_feedAddress(std::move(feedAddress))
{
    // Queued signals copy their arguments through the meta-type system, which finds these types by
    // name, so they are registered before anything can be emitted.
    qRegisterMetaType<stBtnInf>("stBtnInf");
    qRegisterMetaType<stInviteApp>("stInviteApp");
    qRegisterMetaType<stInviteState>("stInviteState");
    qRegisterMetaType<stInviteStateQue>("stInviteStateQue");
    qRegisterMetaType<stInviteStateChg>("stInviteStateChg");
    qRegisterMetaType<stRtnIvMsg>("stRtnIvMsg");
    HandOff::ConnectOwn(this, &QInviteReviewSyn::s_queryInviteState, &QInviteReviewSyn::slot_queryInviteState);
    HandOff::ConnectOwn(this, &QInviteReviewSyn::s_chgPopState, &QInviteReviewSyn::slot_chgPopState);
    HandOff::ConnectOwn(this, &QInviteReviewSyn::s_querySrvVer, &QInviteReviewSyn::slot_querySrvVer);
    m_thread.setObjectName(QStringLiteral("QInviteReviewSyn"));
    // From here on, queued calls to this object belong to the worker thread; those posted before
    // its event loop runs wait until it does.
    moveToThread(&m_thread);
    m_thread.start();
}

QInviteReviewSyn::~QInviteReviewSyn()
{
    // Aborting first spares wait() from sitting out a running request. The members, the thread
    // object among them, may be destroyed only after wait() has returned.
    m_client.Abort();
    m_thread.quit();
    m_thread.wait();
}

// --- the wrappers (calling thread) ---

void QInviteReviewSyn::runAndWait(const std::shared_ptr<Waiter>& waiter, std::function<void()> work)
{
    // The answer is copied right after the work, before any later request can change it.
    const auto answer = [this, waiter, work = std::move(work)] {
        work();
        std::lock_guard<std::mutex> lock(waiter->lock);
        {
            std::lock_guard<std::mutex> answers(m_answerLock);
            waiter->inviteState = m_inviteState;
            waiter->popState = m_popState;
            waiter->needUpgrade = m_needUpgrade;
        }
        waiter->done = true;
        // The loop is null when the answer comes before the wrapper starts waiting or after its
        // time-out. Otherwise the waiter's lock, held here, keeps the loop alive while the call is
        // posted. The call is queued because a quit() before exec() has no effect; a queued one is
        // delivered once exec() runs.
        if (QEventLoop* loop = waiter->loop)
            QMetaObject::invokeMethod(loop, HandOff::Post([loop] { loop->quit(); }), Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(this, HandOff::Post([this, answer] { runInTurn(answer); }), Qt::QueuedConnection);

    QEventLoop loop;
    QTimer limit;
    limit.setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait early
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    {
        // Testing done and publishing the loop under one lock leaves no gap: either the answer is
        // already there and no wait is needed, or the worker will see the loop and end it.
        std::lock_guard<std::mutex> lock(waiter->lock);
        if (waiter->done)
            return;
        waiter->loop = &loop;
    }
    limit.start(WebTimeouts::RequestMs());
    loop.exec();
    std::lock_guard<std::mutex> lock(waiter->lock);
    // After a time-out the worker may still finish this work and write into the waiter, which its
    // shared pointer keeps alive; with the pointer cleared it does not touch the loop that is
    // about to go.
    waiter->loop = nullptr;
    if (!waiter->done)
        qDebug() << "QInviteReviewSyn: no answer within" << WebTimeouts::RequestMs() << "ms; the stored one is used";
}

stInviteState QInviteReviewSyn::queryInviteState(const stInviteStateQue& query)
{
    auto waiter = std::make_shared<Waiter>();
    // The query is captured by value, because the work may run after a time-out, when the caller's
    // object is gone.
    runAndWait(waiter, [this, query] { queryInviteStateNow(query); });
    std::lock_guard<std::mutex> lock(waiter->lock);
    // done is read again under the lock, so an answer that lands just after the time-out is still
    // used.
    return waiter->done ? waiter->inviteState : lastInviteState();
}

stRtnIvMsg QInviteReviewSyn::queryInviteStateAsync(const stInviteStateQue& query)
{
    auto waiter = std::make_shared<Waiter>();
    // Blocks just as queryInviteState does and runs the same work; only the record taken from the
    // waiter differs.
    runAndWait(waiter, [this, query] { queryInviteStateNow(query); });
    std::lock_guard<std::mutex> lock(waiter->lock);
    return waiter->done ? waiter->popState : lastPopState();
}

bool QInviteReviewSyn::querySrvVer()
{
    auto waiter = std::make_shared<Waiter>();
    runAndWait(waiter, [this] { querySrvVerNow(); });
    std::lock_guard<std::mutex> lock(waiter->lock);
    // A check that failed or was not sent also counts as done; the flag is then the result of the
    // last successful check, or false if there was none.
    if (waiter->done)
        return waiter->needUpgrade;
    std::lock_guard<std::mutex> answers(m_answerLock);
    return m_needUpgrade;
}

void QInviteReviewSyn::chgPopState(const stInviteStateChg& report)
{
    // Goes to slot_chgPopState through the constructor's connection, without a waiter.
    emit s_chgPopState(report);
}

stInviteState QInviteReviewSyn::lastInviteState() const
{
    std::lock_guard<std::mutex> lock(m_answerLock);
    return m_inviteState;
}

stRtnIvMsg QInviteReviewSyn::lastPopState() const
{
    std::lock_guard<std::mutex> lock(m_answerLock);
    return m_popState;
}

// --- the requests (worker thread) ---

void QInviteReviewSyn::runInTurn(std::function<void()> task)
{
    // A request's local event loop can deliver another call while a task is running. That nested
    // call only queues its task and returns, and the outer loop below picks it up: if B arrives
    // during A, B starts after A has returned. Without the flag, B would run in the middle of A.
    m_queue.push_back(std::move(task));
    if (m_running)
        return;
    m_running = true;
    while (!m_queue.empty()) {
        // Moved out before the pop, so the task stays alive while it runs and may itself add to
        // the queue.
        const std::function<void()> next = std::move(m_queue.front());
        m_queue.pop_front();
        next();
    }
    m_running = false;
}

void QInviteReviewSyn::slot_queryInviteState(stInviteStateQue query)
{
    runInTurn([this, query] { queryInviteStateNow(query); });
}

void QInviteReviewSyn::slot_chgPopState(stInviteStateChg report)
{
    runInTurn([this, report] { chgPopStateNow(report); });
}

void QInviteReviewSyn::slot_querySrvVer()
{
    runInTurn([this] { querySrvVerNow(); });
}

QString QInviteReviewSyn::user() const
{
    const QString id = UserWebApi::GetInstance()->UserId();
    // Trimming only decides whether the id is blank; a usable id is returned unchanged.
    return id.trimmed().isEmpty() ? AppConfig::GetTerminalId() : id;
}

HttpHeaderMap QInviteReviewSyn::headers(const QString& userAgent) const
{
    const QString token = UserWebApi::GetInstance()->UserToken();
    HttpHeaderMap map;
    map.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    map.insert(QStringLiteral("user-agent"), userAgent);
    const QString timestamp = CUtility::getTimestamp();
    // Without a user token, one is derived from the time stamp, so the "timestamp" header must
    // carry the very same string. Calling getTimestamp twice could give two values that do not
    // match.
    map.insert(QStringLiteral("token"), token.trimmed().isEmpty() ? CUtility::getSignToken(timestamp) : token);
    map.insert(QStringLiteral("timestamp"), timestamp);
    map.insert(QStringLiteral("uid"), UserWebApi::GetInstance()->UserId());
    map.insert(QStringLiteral("terminal-id"), AppConfig::GetTerminalId());
    map.insert(QStringLiteral("country"), AppConfig::GetCountry());
    map.insert(QStringLiteral("language"), AppConfig::GetLanguage());
    return map;
}

void QInviteReviewSyn::queryInviteStateNow(const stInviteStateQue& query)
{
    {
        // Cleared before the request for either kind, so after a failed query the invitation reads
        // as unanswered with result code -1. m_popState is not cleared and keeps its earlier
        // answer.
        std::lock_guard<std::mutex> lock(m_answerLock);
        m_inviteState = stInviteState();
    }
    qDebug().noquote() << "request" << kQueryPath;
    const QString url = CUtility::getApiBaseUrl() + QLatin1String(kQueryPath);
    const HttpHeaderMap requestHeaders = headers(query.userAgent);
    qDebug().noquote() << "user-agent:" << query.userAgent;
    qDebug().noquote() << "app_user:" << query.appUser;
    const HttpResult result =
        m_client.Post(url, requestHeaders, InviteReviewJson::QueryBody(query, user()), WebTimeouts::RequestMs());
    if (Succeeded(result, kQueryPath)) {
        if (query.kind == InviteReviewJson::RevType_Need) {
            stInviteState answer;
            if (InviteReviewJson::ParseInvitation(result.body, answer)) {
                std::lock_guard<std::mutex> lock(m_answerLock);
                m_inviteState = answer;
            }
        } else if (query.kind == InviteReviewJson::RevType_PopState) {
            stRtnIvMsg answer;
            if (InviteReviewJson::ParsePopState(result.body, answer)) {
                std::lock_guard<std::mutex> lock(m_answerLock);
                m_popState = answer;
            }
        }
    }
    // Logs from a copy, so the lock is not held while writing. After an image-notice query the
    // record is still the cleared one and nothing is logged.
    const stInviteState stored = lastInviteState();
    if (stored.answered) {
        qDebug().noquote() << "invite message:" << stored.message << "follow-up:" << stored.followUp.content;
        for (int i = 0; i < 6; ++i)
            qDebug().noquote() << "follow-up button" << i << stored.followUp.buttons[static_cast<size_t>(i)].value;
    }
    // Emitted after failures as well, so it marks the end of a query, not its success.
    emit s_FinqueryInviteState();
}

void QInviteReviewSyn::chgPopStateNow(const stInviteStateChg& report)
{
    qDebug().noquote() << "request" << kReportPath;
    const QString url = CUtility::getApiBaseUrl() + QLatin1String(kReportPath);
    const QByteArray body = InviteReviewJson::ReportBody(report, user());
    const HttpResult result = m_client.Put(url, headers(report.userAgent), body);
    stRtnIvMsg answer;
    // The body is parsed only after a 2xx reply. A parsed answer replaces m_popState, the same
    // record an image-notice query fills, so lastPopState returns whichever came last.
    const bool answered = Succeeded(result, kReportPath) && InviteReviewJson::ParsePopState(result.body, answer);
    if (answered) {
        std::lock_guard<std::mutex> lock(m_answerLock);
        m_popState = answer;
    }
    qDebug().noquote() << "chgPopState in" << QString::fromUtf8(body) << report.userAgent;
    if (answered)
        qDebug().noquote() << "chgPopState answer:" << answer.message;
}

void QInviteReviewSyn::querySrvVerNow()
{
    const QString feed = m_feedAddress ? m_feedAddress() : SparkDeal::AppcastUrl();
    qDebug().noquote() << "SparkDeal Url" << feed;
    // No request is sent without an https address; an empty one is skipped silently, another is
    // logged. m_needUpgrade keeps its value, and the finish signal is still emitted.
    if (feed.isEmpty() || !HttpsAddress::IsHttps(feed)) {
        if (!feed.isEmpty())
            qWarning().noquote() << "update feed not asked, not an https address:" << feed;
        emit s_FinquerySrvVer();
        return;
    }
    HttpHeaderMap requestHeaders;
    requestHeaders.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    const HttpResult result = m_client.Get(feed, requestHeaders, WebTimeouts::RequestMs());
    if (Succeeded(result, "update feed")) {
        const QString version = AppcastVersion::Highest(result.body);
        // A reply in which no version is found gives false and so overwrites an earlier true.
        const bool newer = !version.isEmpty() && CUtility::isVersionNewer(QLatin1String(CUtility::kAppVersion), version);
        {
            std::lock_guard<std::mutex> lock(m_answerLock);
            m_needUpgrade = newer;
        }
        qDebug().noquote() << "sparkle_version " << version << " local_version" << CUtility::kAppVersion
                           << " m_needUpgrade" << newer;
    }
    emit s_FinquerySrvVer();
}
