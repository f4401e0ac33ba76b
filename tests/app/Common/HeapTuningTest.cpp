// The allocator's arena limit, with more threads allocating at once than the limit.

#include "Common/HeapTuning.h"

#include "hxtest/QtTestMain.h"

#include <QtTest>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The arenas malloc_info reports, one "<heap nr=" each.
int ArenaCount()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    if (!stream)
        return -1;
    malloc_info(0, stream);
    fclose(stream);
    const std::string info(text, size);
    free(text);
    int count = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}

} // namespace

class HeapTuningTest : public QObject {
    Q_OBJECT
private slots:
    void threadsShareAtMostFourArenas()
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        QSKIP("a sanitizer's allocator has no glibc arenas");
#endif
        HeapTuning::LimitArenas();
        // Sixteen threads holding allocations at the same moment: each would take an arena of
        // its own without the limit.
        constexpr int kThreads = 16;
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&ready, &go] {
                std::vector<void*> blocks;
                ready.fetch_add(1);
                while (!go.load())
                    std::this_thread::yield();
                for (int k = 0; k < 2000; ++k)
                    blocks.push_back(malloc(64 + k % 512));
                for (void* block : blocks)
                    free(block);
            });
        }
        while (ready.load() < kThreads)
            std::this_thread::yield();
        go = true;
        for (std::thread& thread : threads)
            thread.join();
        const int arenas = ArenaCount();
        QVERIFY2(arenas >= 1 && arenas <= 4, qPrintable(QString::number(arenas)));
    }
};

HX_QTEST_MAIN(HeapTuningTest)
#include "HeapTuningTest.moc"
