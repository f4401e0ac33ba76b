#include "Common/SecretStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QThread>

#include <qt5keychain/keychain.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace SecretStore {
namespace {

const char* const kService = "Helmix";
std::atomic<int> g_timeoutMs{10000};

struct Answer {
    Result result = Result::Failed;
    QString value;
};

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
    default:
        return Result::Failed;
    }
}

// Starts the job on the worker thread; the answer comes when it finishes.
template <typename Make>
Answer Run(const char* operation, const QString& key, Make make)
{
    QObject* worker = Worker();
    if (!worker)
        return {Result::NoService, {}};
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = promise->get_future();
    QMetaObject::invokeMethod(worker, [promise, make, key] {
        QKeychain::Job* job = make();
        job->setAutoDelete(true);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* done) {
            Answer answer{FromJob(done), {}};
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                answer.value = QString::fromUtf8(read->binaryData());
            if (answer.result != Result::Ok && answer.result != Result::NotFound)
                qWarning().noquote() << "secret store:" << done->errorString();
            promise->set_value(answer);
        });
        job->start();
    });
    if (future.wait_for(std::chrono::milliseconds(g_timeoutMs.load())) != std::future_status::ready) {
        qWarning().noquote() << "secret store:" << operation << key << "had no answer in time";
        return {Result::Failed, {}};
    }
    return future.get();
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

void SetTimeoutMs(int timeoutMs)
{
    g_timeoutMs.store(timeoutMs);
}

} // namespace SecretStore
