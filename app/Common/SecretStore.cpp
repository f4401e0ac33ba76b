/*
 * Runs every keychain job on one worker thread, created at the first request and joined when the
 * application object is destroyed. Start() posts a job there and sets a timer beside it; whichever
 * finishes first gives the one answer. Run() blocks on a future for that answer, while RunAsync()
 * posts it to the application object. The public functions only supply the lambda that builds the
 * job and unpack the answer. After Stop() requests are refused with NoService.
 */
#include "Common/SecretStore.h"

#include "Common/HandOff.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace SecretStore {
namespace {

// Entries are looked up under this name, so changing it hides those already stored.
const char* const kService = "Helmix";
std::atomic<int> g_timeoutMs{10000};

struct Answer {
    Result result = Result::Failed;
    QString value;
};

// The lock guards the other three fields. Once stopped is true it stays so, which keeps a late
// caller from starting a second thread.
struct Store {
    std::mutex lock;
    QThread* thread = nullptr;
    QObject* worker = nullptr;
    bool stopped = false;
};

Store& Shared()
{
    static Store store;
    return store;
}

void Stop()
{
    Store& store = Shared();
    std::lock_guard<std::mutex> guard(store.lock);
    store.stopped = true;
    if (!store.thread)
        return;
    store.thread->quit();
    // Waiting with the lock held can't deadlock, because nothing run on the worker thread takes
    // this lock. The worker object may be deleted from here only once its thread has finished.
    store.thread->wait();
    delete store.worker;
    delete store.thread;
    store.worker = nullptr;
    store.thread = nullptr;
}

// The store's worker on its running thread; null when there is no application object or the
// application has ended.
QObject* Worker()
{
    Store& store = Shared();
    std::lock_guard<std::mutex> guard(store.lock);
    if (store.stopped || !QCoreApplication::instance())
        return nullptr;
    if (!store.thread) {
        store.thread = new QThread();
        store.thread->setObjectName(QStringLiteral("SecretStore"));
        store.worker = new QObject();
        // Only the thread an object lives in may move it away, here the caller that has just
        // created it. From then on what is posted to the worker runs on the store's thread.
        store.worker->moveToThread(store.thread);
        store.thread->start();
        // Stopped and joined while the application object still exists.
        qAddPostRoutine(Stop);
    }
    return store.worker;
}

Result FromJob(const QKeychain::Job* job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return Result::Ok;
    case QKeychain::EntryNotFound:
        return Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError: // the service cannot be reached
        return Result::NoService;
    // Denied access and an entry that could not be deleted end here.
    default:
        return Result::Failed;
    }
}

// Starts the job on the worker thread; answer runs there once, with the job's answer or with
// Failed when the time-out passes first.
template <typename Make>
bool Start(const char* operation, const QString& key, Make make, std::function<void(const Answer&)> answer)
{
    QObject* worker = Worker();
    if (!worker)
        return false;
    // Taken at the time of the call: a later SetTimeoutMs() does not change requests already
    // posted.
    const int timeoutMs = g_timeoutMs.load();
    QMetaObject::invokeMethod(worker, HandOff::Post([worker, operation, make, key, answer, timeoutMs] {
        // Shared by the two handlers below. Both run on the worker thread, one after the other, so
        // a plain bool is enough to let just the first one answer.
        auto answered = std::make_shared<bool>(false);
        QKeychain::Job* job = make();
        job->setAutoDelete(true);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [answer, answered](QKeychain::Job* done) {
            Answer result{FromJob(done), {}};
            // The cast is null for write and delete jobs, whose value stays empty.
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                result.value = QString::fromUtf8(read->binaryData());
            // A missing entry is an ordinary answer and is not logged. A late error is still
            // logged, although its answer is dropped below.
            if (result.result != Result::Ok && result.result != Result::NotFound)
                qWarning().noquote() << "secret store:" << done->errorString();
            if (*answered)
                return;
            *answered = true;
            answer(result);
        });
        // The time-out starts before the job does, so time spent queued behind other jobs counts
        // too. It does not cancel the job: a write reported as Failed may still reach the store.
        QTimer::singleShot(timeoutMs, worker, [operation, key, answer, answered] {
            if (*answered)
                return;
            *answered = true;
            qWarning().noquote() << "secret store:" << operation << key << "had no answer in time";
            answer({Result::Failed, {}});
        });
        job->start();
    }));
    return true;
}

// Waits for the answer; the time-out on the worker's side ends the wait at the latest.
template <typename Make>
Answer Run(const char* operation, const QString& key, Make make)
{
    // Shared because the handlers may outlive this call when the wait below gives up first;
    // std::function also needs a copyable lambda, which a promise held by value would prevent.
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = promise->get_future();
    if (!Start(operation, key, make, [promise](const Answer& answer) { promise->set_value(answer); }))
        return {Result::NoService, {}};
    // A worker stopped meanwhile never answers.
    if (future.wait_for(std::chrono::milliseconds(g_timeoutMs.load() + 1000)) != std::future_status::ready)
        return {Result::Failed, {}};
    return future.get();
}

// The answer handed to done on the GUI thread, unless context has gone by then.
template <typename Make>
void RunAsync(const char* operation, const QString& key, Make make, QObject* context,
              std::function<void(const Answer&)> done)
{
    const QPointer<QObject> guard(context);
    // A null guard alone can't tell a context that was never given from one destroyed since.
    const bool withContext = context != nullptr;
    auto deliver = [guard, withContext, done](const Answer& answer) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!done || !application)
            return;
        // Posted to the application object: context is only looked at on its own thread.
        QMetaObject::invokeMethod(
            application,
            [guard, withContext, done, answer] {
                if (!withContext || guard)
                    done(answer);
            },
            Qt::QueuedConnection);
    };
    // A refused request is posted like any other answer, so done never runs inside this call.
    // Without an application object it is dropped.
    if (!Start(operation, key, make, deliver))
        deliver({Result::NoService, {}});
}

} // namespace

Result Read(const QString& key, QString& value)
{
    value.clear();
    const Answer answer = Run("read", key, [] {
        return new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    });
    if (answer.result == Result::Ok)
        value = answer.value;
    return answer.result;
}

Result Write(const QString& key, const QString& value)
{
    // The lambda runs later on the worker thread, so it holds its own copy of value and builds the
    // job there.
    return Run("write", key, [value] {
        auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
        // Binary, so that a NUL inside a scrambled value survives the store.
        job->setBinaryData(value.toUtf8());
        return job;
    }).result;
}

Result Remove(const QString& key)
{
    return Run("remove", key, [] {
        return new QKeychain::DeletePasswordJob(QString::fromLatin1(kService));
    }).result;
}

void ReadAsync(const QString& key, QObject* context, std::function<void(Result, const QString&)> done)
{
    RunAsync("read", key, [] { return new QKeychain::ReadPasswordJob(QString::fromLatin1(kService)); }, context,
             [done](const Answer& answer) {
                 // RunAsync() sees only this wrapper, which is never empty, so the caller's done
                 // has to be tested here.
                 if (done)
                     done(answer.result, answer.result == Result::Ok ? answer.value : QString());
             });
}

void WriteAsync(const QString& key, const QString& value, QObject* context, std::function<void(Result)> done)
{
    RunAsync(
        "write", key,
        [value] {
            auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
            // The same bytes as in Write(), since the read handler decodes both as UTF-8.
            job->setBinaryData(value.toUtf8());
            return job;
        },
        context,
        [done](const Answer& answer) {
            if (done)
                done(answer.result);
        });
}

void RemoveAsync(const QString& key, QObject* context, std::function<void(Result)> done)
{
    RunAsync("remove", key, [] { return new QKeychain::DeletePasswordJob(QString::fromLatin1(kService)); }, context,
             [done](const Answer& answer) {
                 if (done)
                     done(answer.result);
             });
}

void SetTimeoutMs(int timeoutMs)
{
    g_timeoutMs.store(timeoutMs);
}

} // namespace SecretStore
