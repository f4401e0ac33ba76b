/*
 * Runs extension-unit transfers and property calls from four threads on one open facade and
 * requires each call to succeed, so that overlapping requests would show up as failures.
 */
#include <Vexlen/Vexlen.h>

#include "CameraEmulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Property and extension-unit calls on one open camera from several threads.
TEST(VexlenThreads, ConcurrentCallsOnOneCameraAreSerialised)
{
    auto system = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator camera;
    camera.plugInto(*system);
    Vexlen vexlen(system);
    // Atomic because the log callback may run on any of the worker threads.
    std::atomic<int> logLines{0};
    vexlen.setLogCallBack([&](std::string) { ++logLines; });
    ASSERT_TRUE(vexlen.openDevice("PID_5236", "", 0, 0));

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop goes on changing it. The rest is captured by reference and
        // outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                unsigned char block[100] = {};
                long v, mn, mx, st, df;
                // Threads 0 and 2 transfer blocks, 1 and 3 use brightness; together they make 4 *
                // 200 * 2 = 1600 calls.
                if (t % 2 == 0) {
                    block[0] = static_cast<unsigned char>(i & 1);
                    failures += !vexlen.executeExtendSetCmd(17, block, 100, 6);
                    failures += !vexlen.executeExtendGetCmd(14, block, 100, 6);
                } else {
                    failures += !vexlen.setBrightness(static_cast<unsigned long>(i % 64));
                    failures += !vexlen.getBrightness(v, mn, mx, st, df);
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    EXPECT_GT(logLines, 0);
}
