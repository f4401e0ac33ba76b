// Hand-offs between threads that go through Qt's queues: the calls arrive where and when a Qt
// connection would deliver them, with whole copies of what was sent. Under ThreadSanitizer (both
// runs) these also fail when the hand-off is not told: a record with a heap-held string is copied
// on one thread and read on another, while the receiving thread is held busy (a relaxed flag,
// which orders nothing), so that no wake-up of its event loop orders the two either.

#include "Common/HandOff.h"

#include "hxtest/QtTestMain.h"

#include <QCoreApplication>
#include <QThread>
#include <QtConcurrentRun>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Record {
    int number = 0;
    // Longer than the string's own buffer, so that a copy allocates.
    std::string text;
};

Record MakeRecord(int number)
{
    return Record{number, "record number " + std::to_string(number) + " with a text past the short buffer"};
}

class Worker : public QObject {
    Q_OBJECT
public:
    explicit Worker(Qt::ConnectionType type)
    {
        HandOff::ConnectOwn(this, &Worker::Request, &Worker::OnRequest, type);
        HandOff::ConnectOwn(this, &Worker::Pair, &Worker::OnPair, type);
    }

    struct Call {
        Record record;
        QThread* thread = nullptr;
    };

    std::vector<Call> Calls() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }

    // Keeps the worker's thread busy in a call of its own until LetGo().
    void Hold()
    {
        QMetaObject::invokeMethod(this, HandOff::Post([this] {
            m_holding.store(true, std::memory_order_relaxed);
            while (!m_letGo.load(std::memory_order_relaxed))
                std::this_thread::yield();
        }));
    }
    bool Holding() const { return m_holding.load(std::memory_order_relaxed); }
    void LetGo() { m_letGo.store(true, std::memory_order_relaxed); }

signals:
    void Request(Record record);
    void Pair(const Record& first, const std::string& second);

private:
    void OnRequest(const Record& record)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_calls.push_back({Record{record.number, std::string(record.text)}, QThread::currentThread()});
    }

    void OnPair(Record first, const std::string& second)
    {
        first.text += second;
        OnRequest(first);
    }

    mutable std::mutex m_lock;
    std::vector<Call> m_calls;
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_letGo{false};
};

} // namespace

Q_DECLARE_METATYPE(Qt::ConnectionType)

class HandOffTest : public QObject {
    Q_OBJECT
private slots:
    void requestsFromOtherThreadsRunInOrderOnTheObjectsThread_data();
    void requestsFromOtherThreadsRunInOrderOnTheObjectsThread();
    void anEmitOnTheObjectsThread_data();
    void anEmitOnTheObjectsThread();
    void everyArgumentArrivesAsSent();
    void aPoolThreadsResultIsReadWhole();
    void aCarriedValueCopiesAndAssignsAsItsValue();
};

void HandOffTest::requestsFromOtherThreadsRunInOrderOnTheObjectsThread_data()
{
    QTest::addColumn<Qt::ConnectionType>("type");
    QTest::newRow("automatic") << Qt::AutoConnection;
    QTest::newRow("queued") << Qt::QueuedConnection;
}

void HandOffTest::requestsFromOtherThreadsRunInOrderOnTheObjectsThread()
{
    QFETCH(Qt::ConnectionType, type);
    QThread thread;
    thread.start();
    auto* worker = new Worker(type);
    worker->moveToThread(&thread);
    worker->Hold();
    QTRY_VERIFY_WITH_TIMEOUT(worker->Holding(), 20000);
    // The GUI thread and a thread of its own ask, each in its order.
    std::thread other([worker] {
        for (int i = 100; i < 110; ++i)
            emit worker->Request(MakeRecord(i));
    });
    for (int i = 0; i < 10; ++i)
        emit worker->Request(MakeRecord(i));
    other.join();
    worker->LetGo();
    QTRY_COMPARE_WITH_TIMEOUT(worker->Calls().size(), size_t(20), 20000);

    std::vector<int> fromGui;
    std::vector<int> fromOther;
    for (const Worker::Call& call : worker->Calls()) {
        QCOMPARE(call.thread, &thread);
        QCOMPARE(call.record.text, MakeRecord(call.record.number).text);
        (call.record.number < 100 ? fromGui : fromOther).push_back(call.record.number);
    }
    QCOMPARE(fromGui, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(fromOther, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));

    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread.quit();
    QVERIFY(thread.wait(20000));
}

void HandOffTest::anEmitOnTheObjectsThread_data()
{
    QTest::addColumn<Qt::ConnectionType>("type");
    QTest::addColumn<bool>("calledAtOnce");
    QTest::newRow("automatic: at once") << Qt::AutoConnection << true;
    QTest::newRow("queued: from the event loop") << Qt::QueuedConnection << false;
}

void HandOffTest::anEmitOnTheObjectsThread()
{
    QFETCH(Qt::ConnectionType, type);
    QFETCH(bool, calledAtOnce);
    Worker worker(type);
    emit worker.Request(MakeRecord(7));
    QCOMPARE(worker.Calls().size(), calledAtOnce ? size_t(1) : size_t(0));
    QTRY_COMPARE_WITH_TIMEOUT(worker.Calls().size(), size_t(1), 20000);
    QCOMPARE(worker.Calls().front().record.number, 7);
    QCOMPARE(worker.Calls().front().thread, QThread::currentThread());
}

void HandOffTest::everyArgumentArrivesAsSent()
{
    QThread thread;
    thread.start();
    auto* worker = new Worker(Qt::AutoConnection);
    worker->moveToThread(&thread);
    worker->Hold();
    QTRY_VERIFY_WITH_TIMEOUT(worker->Holding(), 20000);
    {
        // The sender's values go before the call runs.
        Record first = MakeRecord(3);
        std::string second = " and a second part";
        emit worker->Pair(first, second);
        first.text.clear();
        second.clear();
    }
    worker->LetGo();
    QTRY_COMPARE_WITH_TIMEOUT(worker->Calls().size(), size_t(1), 20000);
    QCOMPARE(worker->Calls().front().record.text, MakeRecord(3).text + " and a second part");
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread.quit();
    QVERIFY(thread.wait(20000));
}

void HandOffTest::aPoolThreadsResultIsReadWhole()
{
    QFuture<HandOff::Carried<Record>> future =
        QtConcurrent::run(HandOff::Post([]() -> HandOff::Carried<Record> { return MakeRecord(5); }));
    // Not waitForFinished(): its wait condition's lock would order the reads here after the task.
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000);
    QCOMPARE(future.result()->number, 5);
    const Record record = *future.result();
    QCOMPARE(record.text, MakeRecord(5).text);
}

void HandOffTest::aCarriedValueCopiesAndAssignsAsItsValue()
{
    HandOff::Carried<Record> carried(MakeRecord(1));
    HandOff::Carried<Record> copy(carried);
    QCOMPARE(copy->text, MakeRecord(1).text);
    HandOff::Carried<Record> other;
    QCOMPARE(other->number, 0);
    other = copy;
    QCOMPARE(other->number, 1);
    other = HandOff::Carried<Record>(MakeRecord(2));
    QCOMPARE(other->text, MakeRecord(2).text);
    HandOff::Carried<Record> moved(std::move(other));
    QCOMPARE(moved->number, 2);
    QCOMPARE(carried->number, 1);
}

HX_QTEST_MAIN(HandOffTest)
#include "HandOffTest.moc"
