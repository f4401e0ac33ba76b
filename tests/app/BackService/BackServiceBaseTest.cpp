#include "BackService/BackServiceBase.h"

#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QSemaphore>
#include <QtTest>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// A service whose step counts itself and answers what the test scripts; a step may block until
// the test releases it.
class ScriptedService : public BackServiceBase {
public:
    ~ScriptedService() override { StopAndWait(); }

    // The answer of every step (true: keep running).
    std::atomic<bool> keepRunning{false};
    // When set, each step announces itself on entered and waits for release.
    std::atomic<bool> blockSteps{false};
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> steps{0};
    // Written by a step after its release: the destructor must not free it before.
    std::atomic<int> finishedSteps{0};
    // The thread's id, for its counters under /proc.
    std::atomic<long> threadId{0};

protected:
    bool DoService() override
    {
        threadId = syscall(SYS_gettid);
        ++steps;
        if (blockSteps) {
            entered.release();
            release.acquire();
        }
        ++finishedSteps;
        return keepRunning;
    }
};

// How often the thread gave up the processor of its own accord: each sleep it woke from.
qint64 VoluntarySwitches(long threadId)
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(threadId));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(int(qstrlen("voluntary_ctxt_switches:"))).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

class BackServiceBaseTest : public QObject {
    Q_OBJECT
private slots:
    void startedAndStoppedAtOnceStepsAtMostOnce();
    void aTriggerDuringAStepGivesOneMoreStep_data();
    void aTriggerDuringAStepGivesOneMoreStep();
    void theInitialIntervalStepsAtEveryTick_data();
    void theInitialIntervalStepsAtEveryTick();
    void aRestartAfterTheEndWaitsUnlessTriggered_data();
    void aRestartAfterTheEndWaitsUnlessTriggered();
    void stopDuringAStepWaitsForItAndEndsTheLoop();
    void destructionWaitsForARunningStep();
    void aStepThatStopsItsOwnServiceEndsTheLoop();
    void betweenStepsTheThreadSleepsUntilATriggerOrAStop();
};

void BackServiceBaseTest::startedAndStoppedAtOnceStepsAtMostOnce()
{
    // Repeated, since the thread may or may not reach its first tick before the stop.
    for (int round = 0; round < 20; ++round) {
        ScriptedService service;
        service.keepRunning = true;
        service.SetInterval(0);
        service.Start();
        service.Stop();
        QVERIFY(service.IsStopped());
        QVERIFY(service.wait(5000));
        QVERIFY2(service.steps <= 1, qPrintable(QString::number(service.steps)));
    }
}

void BackServiceBaseTest::aTriggerDuringAStepGivesOneMoreStep_data()
{
    QTest::addColumn<bool>("keepRunning");
    QTest::newRow("the step is done") << false;
    QTest::newRow("the step keeps running") << true;
}

void BackServiceBaseTest::aTriggerDuringAStepGivesOneMoreStep()
{
    QFETCH(bool, keepRunning);
    ScriptedService service;
    service.SetInterval(600); // only a trigger can bring a second step within the test
    service.keepRunning = keepRunning;
    service.blockSteps = true;
    service.Start();
    QVERIFY(service.entered.tryAcquire(1, 5000));
    service.Trigger();
    service.release.release();
    QVERIFY(service.entered.tryAcquire(1, 5000));
    QCOMPARE(service.steps.load(), 2);
    service.release.release();
    if (!keepRunning) {
        // No trigger came during the second step: the service ends after it.
        QVERIFY(service.wait(5000));
        QVERIFY(service.IsStopped());
        QCOMPARE(service.steps.load(), 2);
    } else {
        QTRY_COMPARE(service.finishedSteps.load(), 2);
        QVERIFY(!service.IsStopped());
        service.blockSteps = false;
        service.Stop();
        QCOMPARE(service.steps.load(), 2);
    }
}

void BackServiceBaseTest::theInitialIntervalStepsAtEveryTick_data()
{
    QTest::addColumn<int>("intervalSeconds"); // -1: the initial 10 ms
    QTest::newRow("10 ms before SetInterval") << -1;
    QTest::newRow("SetInterval(0)") << 0;
}

void BackServiceBaseTest::theInitialIntervalStepsAtEveryTick()
{
    QFETCH(int, intervalSeconds);
    ScriptedService service;
    if (intervalSeconds >= 0)
        service.SetInterval(intervalSeconds);
    else
        QCOMPARE(service.IntervalMs(), qint64(10));
    service.keepRunning = true;
    service.Start();
    // One trigger at the start; every further step comes from the interval rounded down to 0
    // ticks.
    QTRY_VERIFY(service.steps >= 4);
    service.Stop();
    QVERIFY(service.wait(5000));
}

void BackServiceBaseTest::aRestartAfterTheEndWaitsUnlessTriggered_data()
{
    QTest::addColumn<bool>("trigger");
    QTest::newRow("started again") << false;
    QTest::newRow("triggered and started again") << true;
}

void BackServiceBaseTest::aRestartAfterTheEndWaitsUnlessTriggered()
{
    QFETCH(bool, trigger);
    ScriptedService service;
    service.SetInterval(600);
    service.Start();
    QVERIFY(service.wait(5000));
    QCOMPARE(service.steps.load(), 1);
    QVERIFY(service.IsStopped());

    if (trigger)
        service.Trigger();
    service.Start();
    QVERIFY(!service.IsStopped());
    if (trigger) {
        QVERIFY(service.wait(5000));
        QCOMPARE(service.steps.load(), 2);
    } else {
        // Several ticks pass without a step: the countdown runs from the whole interval.
        QTest::qWait(5 * BackServiceBase::kTickMs);
        QCOMPARE(service.steps.load(), 1);
        QVERIFY(service.isRunning());
        service.Trigger();
        QVERIFY(service.wait(5000));
        QCOMPARE(service.steps.load(), 2);
    }
}

void BackServiceBaseTest::stopDuringAStepWaitsForItAndEndsTheLoop()
{
    ScriptedService service;
    service.SetInterval(0);
    service.keepRunning = true;
    service.blockSteps = true;
    service.Start();
    QVERIFY(service.entered.tryAcquire(1, 5000));
    std::thread releaser([&service] {
        // Released only once Stop is waiting (or nearly): Stop must wait for the step.
        QThread::msleep(50);
        service.release.release();
    });
    service.Stop();
    QCOMPARE(service.finishedSteps.load(), 1);
    releaser.join();
    QVERIFY(service.wait(5000));
    QCOMPARE(service.steps.load(), 1);
}

void BackServiceBaseTest::destructionWaitsForARunningStep()
{
    auto* service = new ScriptedService;
    service->SetInterval(0);
    service->keepRunning = true;
    service->blockSteps = true;
    service->Start();
    QVERIFY(service->entered.tryAcquire(1, 5000));
    std::atomic<bool> destroyed{false};
    std::atomic<bool> destroyedBeforeRelease{false};
    std::thread releaser([service, &destroyed, &destroyedBeforeRelease] {
        QThread::msleep(50);
        destroyedBeforeRelease = destroyed.load();
        service->release.release();
    });
    // The step still runs when destruction begins; it writes a member of the service after its
    // release, which the sanitizers report if the service is already gone.
    delete service;
    destroyed = true;
    releaser.join();
    QVERIFY(!destroyedBeforeRelease);
}

void BackServiceBaseTest::aStepThatStopsItsOwnServiceEndsTheLoop()
{
    class SelfStopping : public BackServiceBase {
    public:
        ~SelfStopping() override { StopAndWait(); }
        std::atomic<int> steps{0};

    protected:
        bool DoService() override
        {
            ++steps;
            Stop(); // on the service thread: asks the loop to end, without waiting for itself
            return true;
        }
    };
    SelfStopping service;
    service.SetInterval(0);
    service.Start();
    QVERIFY(service.wait(5000));
    QCOMPARE(service.steps.load(), 1);
    QVERIFY(service.IsStopped());
    // It can be started again.
    service.Trigger();
    service.Start();
    QVERIFY(service.wait(5000));
    QCOMPARE(service.steps.load(), 2);
}

void BackServiceBaseTest::betweenStepsTheThreadSleepsUntilATriggerOrAStop()
{
    ScriptedService service;
    service.keepRunning = true;
    service.SetInterval(60);
    service.Start();
    QTRY_COMPARE(service.steps.load(), 1);
    const long thread = service.threadId;
    const qint64 before = VoluntarySwitches(thread);
    QVERIFY(before >= 0);
    // Ten ticks pass; a thread that woke at every tick would have switched ten times.
    QTest::qWait(10 * BackServiceBase::kTickMs);
    QVERIFY2(VoluntarySwitches(thread) - before <= 2, qPrintable(QString::number(VoluntarySwitches(thread) - before)));
    QCOMPARE(service.steps.load(), 1);
    // A trigger still ends the sleep: the step runs at the next tick.
    service.Trigger();
    QTRY_COMPARE(service.steps.load(), 2);
    // And a stop ends it at once.
    service.Stop();
    QVERIFY(service.wait(5000));
    QCOMPARE(service.steps.load(), 2);
}

HX_QTEST_MAIN(BackServiceBaseTest)
#include "BackServiceBaseTest.moc"
