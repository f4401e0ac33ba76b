// A race on purpose, for the ThreadSanitizer runs to report: a thread of its own and a test slot
// on QtTest's main thread write a plain int with nothing between them that orders the writes.
// ctest passes this program when the report names this file, with the suppressions and options
// the other tests run with; a suppression that hid the test's main thread would fail it.

#include "hxtest/QtTestMain.h"

#include <QtTest>

#include <atomic>
#include <thread>

class TsanCanaryTest : public QObject {
    Q_OBJECT

private slots:
    void aThreadAndATestSlotRaceOnAPlainInt();
};

namespace {

int g_unguarded = 0;

} // namespace

void TsanCanaryTest::aThreadAndATestSlotRaceOnAPlainInt()
{
    // Relaxed: the flag says when the other write is done but orders nothing.
    std::atomic<bool> written{false};
    std::thread writer([&written] {
        g_unguarded = 1;
        written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    g_unguarded = 2;
    writer.join();
    QCOMPARE(g_unguarded, 2);
}

HX_QTEST_MAIN(TsanCanaryTest)
#include "TsanCanaryTest.moc"
