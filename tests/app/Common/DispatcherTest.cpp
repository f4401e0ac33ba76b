/*
 * Exercises the two ways to run a callable on a dispatcher's thread: post(), which queues it and
 * returns, and invoke(), which waits and hands back the result or the exception. The dispatchers
 * live on the test's main thread, so queued work runs only while that thread processes events, as
 * the QTRY macros do. A test whose worker waits in invoke() must therefore process events before
 * it joins the worker, or both threads would block.
 */
#include "Common/Dispatcher.h"

#include "hxtest/QtTestMain.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <stdexcept>
#include <thread>
#include <vector>

class DispatcherTest : public QObject {
    Q_OBJECT
private slots:
    void postsFromAWorkerRunInOrderOnTheDispatcherThread();
    void invokeOnTheOwnThreadRunsAtOnce();
    void invokeFromAWorkerWaitsForTheResult();
    void invokeRethrowsTheCallablesException();
    void aThrowingPostedTaskIsDroppedAndLaterTasksRun();
    void otherVariantsAreIgnored();
    void tasksOfADestroyedDispatcherAreDropped();
    void anEmptyCallableThrowsBadFunctionCall();
};

void DispatcherTest::postsFromAWorkerRunInOrderOnTheDispatcherThread()
{
    Dispatcher dispatcher;
    std::vector<int> order;
    std::vector<QThread*> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            Dispatcher::post(&dispatcher, [&, i] {
                // The vectors need no lock: the tasks run one after another on the thread that
                // also reads them.
                order.push_back(i);
                threads.push_back(QThread::currentThread());
            });
    });
    worker.join();
    // The worker has finished but no events were processed yet, so an entry here would mean that a
    // task ran on the worker.
    QVERIFY(order.empty());
    QTRY_COMPARE(order.size(), size_t(3));
    QCOMPARE(order, (std::vector<int>{0, 1, 2}));
    for (QThread* thread : threads)
        QCOMPARE(thread, QCoreApplication::instance()->thread());
}

void DispatcherTest::invokeOnTheOwnThreadRunsAtOnce()
{
    Dispatcher dispatcher;
    // Queueing and waiting would hang here, as the waiting thread is the one that would have to
    // run the callable.
    QCOMPARE(Dispatcher::invoke(&dispatcher, [] { return 42; }), 42);
    int calls = 0;
    Dispatcher::invoke(&dispatcher, [&] { ++calls; });
    QCOMPARE(calls, 1);
}

void DispatcherTest::invokeFromAWorkerWaitsForTheResult()
{
    Dispatcher dispatcher;
    QString result;
    QThread* ranOn = nullptr;
    std::thread worker([&] {
        result = Dispatcher::invoke(&dispatcher, [&] {
            ranOn = QThread::currentThread();
            return QStringLiteral("done");
        });
    });
    QTRY_COMPARE(result, QStringLiteral("done"));
    worker.join();
    QCOMPARE(ranOn, QCoreApplication::instance()->thread());
}

void DispatcherTest::invokeRethrowsTheCallablesException()
{
    Dispatcher dispatcher;
    QVERIFY_EXCEPTION_THROWN(Dispatcher::invoke(&dispatcher, []() -> int { throw std::runtime_error("x"); }),
                             std::runtime_error);
    bool thrownOnWorker = false;
    std::thread worker([&] {
        try {
            // The callable throws on the dispatcher's thread, and the exception has to surface
            // here on the worker. One that left the thread's function would end the process.
            Dispatcher::invoke(&dispatcher, [] { throw std::logic_error("y"); });
        } catch (const std::logic_error&) {
            thrownOnWorker = true;
        }
    });
    QTRY_VERIFY(thrownOnWorker);
    worker.join();
}

void DispatcherTest::aThrowingPostedTaskIsDroppedAndLaterTasksRun()
{
    Dispatcher dispatcher;
    bool later = false;
    Dispatcher::post(&dispatcher, [] { throw std::runtime_error("posted"); });
    Dispatcher::post(&dispatcher, [&] { later = true; });
    // Posting only queued the tasks, so the expected message is still registered in time. The test
    // also fails if this exact text is never logged.
    QTest::ignoreMessage(QtCriticalMsg, "Dispatcher: a posted task threw: posted");
    QTRY_VERIFY(later);
}

void DispatcherTest::otherVariantsAreIgnored()
{
    Dispatcher dispatcher;
    // None of these variants holds a task; getting past the three calls without a crash or an
    // exception is the whole check.
    dispatcher.dispatch(QVariant(QStringLiteral("123")));
    dispatcher.dispatch(QVariant(5));
    dispatcher.dispatch(QVariant());
    QVERIFY(true);
}

void DispatcherTest::tasksOfADestroyedDispatcherAreDropped()
{
    bool ran = false;
    {
        Dispatcher dispatcher;
        // The block ends with the task still queued, since no events are processed inside it. The
        // flag lives outside the block, so a late run could still be seen.
        Dispatcher::post(&dispatcher, [&] { ran = true; });
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!ran);
}

void DispatcherTest::anEmptyCallableThrowsBadFunctionCall()
{
    // Calling an empty std::function throws, and Run() has to let that through to its caller.
    Dispatcher::Task task{std::function<void()>()};
    QVERIFY_EXCEPTION_THROWN(task.Run(), std::bad_function_call);
}

HX_QTEST_MAIN(DispatcherTest)
#include "DispatcherTest.moc"
