// The web client's threads end before the application object is destroyed: a web call made on
// a pool thread (its manager keeps a connection and a network thread) and a usage-event post
// leave no network thread running once the application's own teardown begins. A network thread
// still alive then may deliver a socket event while the application object goes.
#include "WebApi/EventPostThread.h"
#include "WebApi/HttpClient.h"

#include "FakeCloud.h"
#include "hxtest/QtTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <QtConcurrentRun>

#include <cstdio>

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

QStringList NetworkThreads()
{
    QStringList alive;
    for (const QString& name : ThreadNames())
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
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    hxtest::PrepareQtTestEnvironment(argv[0]);
    bool ok = true;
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
