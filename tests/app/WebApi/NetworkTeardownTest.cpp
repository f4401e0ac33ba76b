// The web client's threads end before the application object is destroyed: a web call made on
// a pool thread (its manager keeps a connection and a network thread) and a usage-event post
// leave no network thread running once the application's own teardown begins. A network thread
// still alive then may deliver a socket event while the application object goes. They also end
// before Qt's network configuration manager, which their managers are connected to, is torn down
// (its thread, "Qt bearer thread", ends then): destroyed after it, a manager has crashed the
// program at exit.
#include "WebApi/EventPostThread.h"
#include "WebApi/HttpClient.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

QStringList g_alive;
bool g_checked = false;

QStringList ThreadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

QStringList NetworkThreads(const QStringList& names = ThreadNames())
{
    QStringList alive;
    for (const QString& name : names)
        if (name.startsWith(QStringLiteral("QNetworkAccess")) || name == QStringLiteral("usage events")
            || name.startsWith(QStringLiteral("Thread (pooled)")))
            alive << name;
    return alive;
}

// Registered before the web client's own teardown routines, so it runs after them. A joined Qt
// thread has done its last work, but its system thread may take a moment more to leave the task
// list; a thread left running (an idle pool thread, a manager's network thread) stays there.
void RecordNetworkThreads()
{
    g_checked = true;
    QElapsedTimer waited;
    waited.start();
    do {
        g_alive = NetworkThreads();
        if (g_alive.isEmpty())
            return;
        QThread::msleep(10);
    } while (waited.elapsed() < 2000);
}

// Watches the task list from a thread of its own while the application goes: the configuration
// manager's thread must not end while a network thread still runs.
class TeardownWatch {
public:
    TeardownWatch() : m_thread([this] { Watch(); }) {}
    ~TeardownWatch() { Stop(); }

    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool SawConfigurationThread() const { return m_sawBearer; }
    // The network threads still running when the configuration manager's thread had ended.
    QStringList AliveAfterConfiguration() const { return m_aliveAfterBearer; }

private:
    void Watch()
    {
        while (!m_stop) {
            const QStringList names = ThreadNames();
            const bool bearer = std::any_of(names.begin(), names.end(), [](const QString& name) {
                return name.startsWith(QStringLiteral("Qt bearer"));
            });
            if (bearer) {
                m_sawBearer = true;
            } else if (m_sawBearer) {
                // The network threads are judged in the same look: in the right order they went
                // long before (the application's check above waited for them).
                m_aliveAfterBearer = NetworkThreads(names);
                return;
            }
            std::this_thread::yield();
        }
    }

    std::atomic<bool> m_stop{false};
    bool m_sawBearer = false;
    QStringList m_aliveAfterBearer;
    std::thread m_thread;
};

bool Fail(const char* what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    return false;
}

bool CallFromThePoolAndPostAnEvent(hxtest::FakeCloud& cloud)
{
    const QString url = cloud.Url(QStringLiteral("app"), QStringLiteral("/teardown"));
    // A web call on a pool thread; the thread stays idle in the pool afterwards.
    const int code = QtConcurrent::run([url] {
                         HttpClient client;
                         return client.Get(url, HttpHeaderMap(), 15000).code;
                     }).result();
    if (code <= 0)
        return Fail("the web call on the pool thread got no answer");
    EventRecord record;
    record.name = QStringLiteral("TEARDOWN");
    EventPostThread::Instance().Post(record);
    // In an event loop, as the program waits: the main thread handles what the network threads
    // handed it (Qt's configuration manager registers its teardown there).
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (EventPostThread::Instance().InFlight() == 0)
            loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    poll.start(10);
    loop.exec();
    // As QTest's waits do: objects handed over for deletion go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (EventPostThread::Instance().InFlight() != 0)
        return Fail("the usage event was not sent within 20 s");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    hxtest::PrepareQtTestEnvironment(argv[0]);
    bool ok = true;
    std::unique_ptr<TeardownWatch> watch;
    {
        QCoreApplication app(argc, argv);
        qAddPostRoutine(&RecordNetworkThreads);
        // Goes before the application: the server closes the kept connection during teardown.
        hxtest::FakeCloud cloud;
        if (!cloud.IsReady()) {
            std::fprintf(stderr, "FAIL: fake cloud: %s\n", qPrintable(cloud.Error()));
            return 1;
        }
        ok = CallFromThePoolAndPostAnEvent(cloud);
        watch = std::make_unique<TeardownWatch>();
    }
    watch->Stop();
    if (!watch->SawConfigurationThread())
        ok = Fail("Qt's network configuration manager never ran a thread");
    if (!watch->AliveAfterConfiguration().isEmpty()) {
        std::fprintf(stderr, "FAIL: threads still running when Qt's network configuration manager went: %s\n",
                     qPrintable(watch->AliveAfterConfiguration().join(QStringLiteral(", "))));
        ok = false;
    }
    if (!g_checked)
        ok = Fail("the teardown check never ran");
    if (!g_alive.isEmpty()) {
        std::fprintf(stderr, "FAIL: threads still running when the application went: %s\n",
                     qPrintable(g_alive.join(QStringLiteral(", "))));
        ok = false;
    }
    std::printf("%s\n", ok ? "PASS: no network thread outlived the application" : "FAILED");
    return ok ? 0 : 1;
}
