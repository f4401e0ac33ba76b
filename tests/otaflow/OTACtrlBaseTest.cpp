// The controller base: start and stop, pacing, result reporting, version comparison.
#include "OtaRecorder.h"

#include "OTACtrlBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

// A controller whose procedure the test writes.
class ScriptedCtrl : public HXOTA::OTACtrlBase {
public:
    // Both timing factors are a thousandth, so a paced time of 100000 still means about 100 s, and
    // 150 about 0.15 s.
    ScriptedCtrl() : OTACtrlBase(0x4B5D, 0x1) { setTiming({0.001, 0.001}); }

    // Runs on the worker, so it has to be set before start(). What it captures by reference must
    // stay alive until the worker has ended. When empty, run() returns at once without calling
    // finish().
    std::function<void(ScriptedCtrl&)> body;
    bool refusePrepare = false;

    // Writes the state directly. The bodies call it ahead of end(), so that the code is in place
    // when the run is declared over.
    void setResult(int code) { m_state = code; }
    void end() { finish(); }
    bool waitRunning(int ms) { return waitWhileRunning(ms); }

protected:
    // A refusal returns before the base's prepare() is entered, so none of the base's preparation
    // takes place.
    bool prepare() override { return refusePrepare ? false : OTACtrlBase::prepare(); }
    void run() override
    {
        if (body)
            body(*this);
    }
};

// A gate the test opens for the worker.
class Gate {
public:
    // The gate is never closed again: one open() releases all present waiters, and a wait() that
    // comes later passes straight through.
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    // The predicate covers spurious wake-ups as well as an open() that came first. There is no
    // time limit, so a gate nobody opens hangs the test.
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [&] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// upgrade is the answer expected from needUpgrade(); complaint tells whether the log line about a
// wrong version must appear.
struct VersionCase {
    const char* current;
    const char* offered;
    bool upgrade;
    bool complaint;
};

TEST(OTACtrlBaseVersions, ComparesFieldByField)
{
    // The offered 1.5.0 counts as an upgrade of 2.0.0, so a lower first field does not settle the
    // matter. A different number of fields, as in 1.2 against 1.2.3, gives no upgrade and a
    // complaint. The trailing dot of "1.2." still makes a third field, so that pair is compared
    // without one.
    const VersionCase cases[] = {
        {"1.2.3", "1.2.4", true, false}, {"1.2.3", "1.2.3", false, false}, {"2.0.0", "1.5.0", true, false},
        {"1.2", "1.2.3", false, true},   {"", "1.2.3", false, true},       {"1.2.", "1.2.1", true, false},
        {"1.a.3", "1.1.3", true, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh controller and a short run of its own, because start() is what
        // hands the recorder's callbacks to the controller. The complaint has to reach them even
        // after the run has ended.
        auto ctrl = HXOTA::makeController<ScriptedCtrl>();
        ctrl->setProgressTimeLen(100);
        hxtest::OtaRecorder rec;
        ctrl->body = [](ScriptedCtrl& self) {
            self.setResult(HXOTA::kResultSuccess);
            self.end();
        };
        ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
        ASSERT_EQ(rec.waitResult(), HXOTA::kResultSuccess);
        EXPECT_EQ(ctrl->needUpgrade(c.current, c.offered), c.upgrade) << c.current << " " << c.offered;
        EXPECT_EQ(rec.hasLine("[OTA] Version is not right!"), c.complaint) << c.current << " " << c.offered;
    }
}

TEST(OTACtrlBasePacing, PacesToNinetyNineThenReportsTheWorkersSuccess)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    ctrl->setProgressTimeLen(150);
    ctrl->body = [](ScriptedCtrl& self) {
        // Busy without a word until the paced time has run out and the pacing ends the wait.
        self.waitRunning(10000000);
        // There is no end() here: the paced time is already over, and the code set now is what the
        // final check finds.
        self.setResult(HXOTA::kResultSuccess);
    };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    ASSERT_EQ(rec.waitResult(), HXOTA::kResultSuccess) << rec.dump();
    // Comparing the whole list rules out a gap, a repeat, a step back and a leading 0.
    std::vector<int> expected;
    for (int p = 1; p <= 100; ++p)
        expected.push_back(p);
    EXPECT_EQ(rec.progressValues(), expected);
    auto entries = rec.entries();
    // Guards the index arithmetic below: size() is unsigned, so subtracting 3 from a shorter list
    // would wrap around.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.back().code, HXOTA::kResultSuccess);
    // 100 is held back until after the "check result" line and comes directly before the result,
    // so the bar cannot look complete while the outcome is open.
    EXPECT_EQ(entries[entries.size() - 2].value, 100);
    EXPECT_EQ(entries[entries.size() - 3].text, "check result");
}

TEST(OTACtrlBasePacing, AFailedWorkerEndsThePacingAtOnce)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    ctrl->setProgressTimeLen(100000); // a bar that would take 100 s even at this scale
    ctrl->body = [](ScriptedCtrl& self) {
        self.setResult(HXOTA::kResultFailure);
        self.end();
    };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    // The limit of 20 s is far below the 100 s of the bar, so a result within it shows that the
    // pacing was cut short.
    EXPECT_EQ(rec.waitResult(std::chrono::seconds(20)), HXOTA::kResultFailure);
    auto progress = rec.progressValues();
    // The bar moves about one percent a second here, which leaves room for one value at most
    // before the failure ends it.
    EXPECT_LE(progress.size(), 1u);
    // The result callback itself wakes this thread, so the controller must have left its busy
    // state before it delivers the result.
    EXPECT_FALSE(ctrl->isOtaing());
}

TEST(OTACtrlBasePacing, AWorkerStillBusyAfterTheWaitIsReportedAsOne)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    // The paced time is about a millisecond, so the pacing is over while the gate still holds the
    // worker.
    ctrl->setProgressTimeLen(1);
    Gate gate;
    ctrl->body = [&](ScriptedCtrl& self) {
        gate.wait();
        self.setResult(HXOTA::kResultSuccess);
        self.end();
    };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    EXPECT_EQ(rec.waitResult(), HXOTA::kResultStillRunning) << rec.dump();
    EXPECT_FALSE(ctrl->isOtaing());
    // Taken while the worker is still held, so anything it reports after the gate opens would
    // raise the count.
    const size_t reported = rec.size();
    gate.open();
    // Waits for the worker, so that its late end has happened before the sizes are compared. It
    // also keeps the worker from using the gate after this scope has destroyed it.
    ctrl->shutdown();
    EXPECT_EQ(rec.size(), reported) << "the late end of the worker reached the callbacks";
}

TEST(OTACtrlBaseStart, ASecondStartIsRefusedAndTakesOverTheCallbacks)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    ctrl->setProgressTimeLen(100000);
    Gate gate;
    ctrl->body = [&](ScriptedCtrl& self) {
        gate.wait();
        self.setResult(HXOTA::kResultSuccess);
        self.end();
    };
    hxtest::OtaRecorder first, second;
    ASSERT_TRUE(ctrl->start(first.progress(), first.result()));
    // The refused start still replaces the callbacks: its own notice and later the result go to
    // the second recorder, and the first gets no result.
    EXPECT_FALSE(ctrl->start(second.progress(), second.result()));
    EXPECT_TRUE(second.hasLine("It is otaing!"));
    EXPECT_TRUE(ctrl->isOtaing());
    gate.open();
    EXPECT_EQ(second.waitResult(), HXOTA::kResultSuccess);
    EXPECT_TRUE(first.results().empty());
}

TEST(OTACtrlBaseStart, AFailedPreparationReportsFailureAndTakesTheNextStart)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    ctrl->refusePrepare = true;
    hxtest::OtaRecorder refused;
    EXPECT_FALSE(ctrl->start(refused.progress(), refused.result()));
    // Nothing waits here, so the failure has to be delivered before start() returns, and exactly
    // once.
    EXPECT_EQ(refused.results(), std::vector<int>{HXOTA::kResultFailure});
    EXPECT_FALSE(ctrl->isOtaing());

    // The same controller is used again, which shows that the refused start left no busy state
    // behind.
    ctrl->refusePrepare = false;
    ctrl->setProgressTimeLen(5);
    ctrl->body = [](ScriptedCtrl& self) {
        self.setResult(HXOTA::kResultSuccess);
        self.end();
    };
    hxtest::OtaRecorder next;
    ASSERT_TRUE(ctrl->start(next.progress(), next.result()));
    EXPECT_EQ(next.waitResult(), HXOTA::kResultSuccess);
}

TEST(OTACtrlBaseStop, StopOnAnIdleControllerThenAStartRuns)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    // Stopping with no run in progress must not leave a stop behind that would silence the next
    // start.
    ctrl->stop();
    EXPECT_FALSE(ctrl->isOtaing());
    ctrl->setProgressTimeLen(5);
    ctrl->body = [](ScriptedCtrl& self) {
        self.setResult(HXOTA::kResultSuccess);
        self.end();
    };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    EXPECT_EQ(rec.waitResult(), HXOTA::kResultSuccess);
}

TEST(OTACtrlBaseStop, SilencesEveryCallbackAndReturnsWithThePacingEnded)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    ctrl->setProgressTimeLen(100000);
    Gate stopped;
    ctrl->body = [&](ScriptedCtrl& self) {
        self.log("before");
        stopped.wait();
        self.log("after");
        self.setResult(HXOTA::kResultFailure);
        self.end();
    };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    // Makes sure that the worker is inside its body, so the stop below meets a live run.
    ASSERT_TRUE(rec.waitLine("before"));
    // Returns while the worker is still held at its gate, so stop() does not wait for the worker
    // to end.
    ctrl->stop();
    EXPECT_FALSE(ctrl->isOtaing());
    const size_t reported = rec.size();
    stopped.open();
    // Lets the worker run through its second log line and its failure before the checks; otherwise
    // their absence would prove nothing.
    ctrl->shutdown();
    EXPECT_EQ(rec.size(), reported);
    EXPECT_FALSE(rec.hasLine("after"));
    EXPECT_TRUE(rec.results().empty());
}

namespace {

// A controller whose pacing thread, after its progress callback stopped the update, stays inside
// the controller until the test lets it go; its destructor notes whether that thread was still
// inside.
class PacerStopCtrl : public HXOTA::OTACtrlBase {
public:
    // Holds the gates and the flag by reference. The flag is read after the controller is gone, so
    // it has to belong to the test.
    PacerStopCtrl(Gate& worker, Gate& pacerStopped, Gate& release, bool& destroyedUnderPacer)
        : OTACtrlBase(0x4B5D, 0x1), m_worker(worker), m_pacerStopped(pacerStopped), m_release(release),
          m_destroyedUnderPacer(destroyedUnderPacer)
    {
        setTiming({0.001, 0.001});
    }
    // The base destructor runs after this one, so a join made there would come too late: the
    // pacing thread has to be joined before destruction begins.
    ~PacerStopCtrl() override { m_destroyedUnderPacer = m_inside; }

protected:
    void run() override
    {
        m_worker.wait();
        m_state = HXOTA::kResultFailure;
        finish();
    }
    // The base call comes first, since it runs the callback that stops the update; m_stopped is
    // then seen within the same report.
    void reportProgress(int percent) override
    {
        OTACtrlBase::reportProgress(percent);
        // The exchange lets a single report be held. m_inside is set before the gate opens, so the
        // test never gets past that gate with the flag still unset.
        if (m_stopped && !m_held.exchange(true)) {
            m_inside = true;
            m_pacerStopped.open();
            m_release.wait();
            m_inside = false;
        }
    }

private:
    Gate& m_worker;
    Gate& m_pacerStopped;
    Gate& m_release;
    bool& m_destroyedUnderPacer;
    std::atomic<bool> m_held{false};
    // Atomic because the pacing thread writes it while the destroying thread may read it.
    std::atomic<bool> m_inside{false};
};

} // namespace

TEST(OTACtrlBaseStop, AStopFromThePacingCallbackLeavesThatThreadForTheShutdownToJoin)
{
    Gate worker, pacerStopped, release;
    bool destroyedUnderPacer = false;
    auto ctrl = HXOTA::makeController<PacerStopCtrl>(worker, pacerStopped, release, destroyedUnderPacer);
    ctrl->setProgressTimeLen(5);
    // The callback uses a plain pointer, so it does not touch ctrl itself while the owner thread
    // resets it.
    PacerStopCtrl* raw = ctrl.get();
    // The worker reports nothing: every progress value comes from the pacing thread.
    ASSERT_TRUE(ctrl->start([raw](int) { raw->stop(); }, [](int, const std::string&) {}));
    pacerStopped.wait();
    // Destruction needs a thread of its own: it blocks until the pacing thread leaves, and that
    // thread leaves only when this one opens release. The worker's gate is opened first, so that
    // the worker can be joined too.
    std::thread owner([&] {
        worker.open();
        ctrl.reset();
    });
    // Room for a destruction that would not wait for the pacing thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release.open();
    owner.join();
    EXPECT_FALSE(destroyedUnderPacer);
}

TEST(OTACtrlBaseLog, FormatsLongLinesWhole)
{
    auto ctrl = HXOTA::makeController<ScriptedCtrl>();
    // With "|42" the line is 3003 characters long. The number stands at the end, so a cut anywhere
    // would lose it.
    const std::string longText(3000, 'x');
    ctrl->body = [&](ScriptedCtrl& self) {
        self.log("%s|%d", longText.c_str(), 42);
        self.setResult(HXOTA::kResultSuccess);
        self.end();
    };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));
    ASSERT_EQ(rec.waitResult(), HXOTA::kResultSuccess);
    EXPECT_TRUE(rec.hasLine(longText + "|42"));
}

} // namespace

// A controller whose callbacks the test runs from threads of its own, without pacing, with the
// two points where the test holds a thread.
class InterleavedCtrl : public ScriptedCtrl {
public:
    std::function<void()> onCounted;
    std::function<void()> onStopWaits;

    // Opens the protected reportProgress(), so that a test thread can play the part of a reporting
    // thread.
    void progress(int percent) { reportProgress(percent); }

protected:
    // Skips the preparation of both base classes, so refusePrepare has no effect here.
    bool prepare() override { return true; }
    void callbackCounted() override
    {
        if (onCounted)
            onCounted();
    }
    void stopWaitsForCallbacks() override
    {
        if (onStopWaits)
            onStopWaits();
    }
};

// Runs work on a thread; false when it has not ended within the limit. A stuck stop is then
// woken through the worker's end, so that the test can report it and go on.
bool endsInTime(InterleavedCtrl& ctrl, std::thread& thread, std::future<void>& done)
{
    // A std::thread cannot be joined with a time limit, so the thread's last step sets a promise
    // and the wait is on its future.
    const bool ended = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended)
        ctrl.end();
    // Joined in both cases, because destroying a thread that is still joinable would end the whole
    // program.
    thread.join();
    return ended;
}

TEST(OTACtrlBaseStop, ACallbackRefusedAfterTheStopWakesTheStop)
{
    auto ctrl = HXOTA::makeController<InterleavedCtrl>();
    Gate release;
    // The worker stays blocked and reports nothing, so its end cannot be what wakes the stop.
    ctrl->body = [&](ScriptedCtrl&) { release.wait(); };
    hxtest::OtaRecorder rec;
    ASSERT_TRUE(ctrl->start(rec.progress(), rec.result()));

    // A report is counted; before it checks for a stop, another thread stops and waits for it.
    Gate stopWaiting;
    std::promise<void> stopped;
    std::future<void> stopEnded = stopped.get_future();
    std::thread stopper;
    std::atomic<bool> once{false};
    ctrl->onStopWaits = [&] { stopWaiting.open(); };
    ctrl->onCounted = [&] {
        // Reports counted after the first pass straight through; a second stopper would overwrite
        // a running thread.
        if (once.exchange(true))
            return;
        stopper = std::thread([&] {
            ctrl->stop();
            stopped.set_value();
        });
        // Holds the report between being counted and its check for a stop until the stop is
        // waiting on that count. Once refused, the report must lower the count and wake the stop.
        stopWaiting.wait();
    };
    ctrl->progress(7);
    EXPECT_TRUE(endsInTime(*ctrl, stopper, stopEnded)) << "the stop still waits for a refused callback";
    EXPECT_TRUE(rec.progressValues().empty());
    release.open();
}

TEST(OTACtrlBaseStop, AStopInsideACallbackWakesWhenAnotherThreadsCallbackEnds)
{
    auto ctrl = HXOTA::makeController<InterleavedCtrl>();
    Gate release;
    ctrl->body = [&](ScriptedCtrl&) { release.wait(); };
    Gate firstIn, secondIn, stopWaiting;
    std::promise<void> stopped;
    std::future<void> stopEnded = stopped.get_future();
    ctrl->onStopWaits = [&] { stopWaiting.open(); };
    // Report 1 stops from inside its callback while report 2 runs on another thread; report 2
    // ends once the stop waits for it.
    auto onProgress = [&](int percent) {
        if (percent == 1) {
            firstIn.open();
            secondIn.wait();
            // This stop runs inside a counted callback. It has to leave its own callback out of
            // what it waits for, or it would wait for itself.
            ctrl->stop();
        } else {
            secondIn.open();
            stopWaiting.wait();
        }
    };
    ASSERT_TRUE(ctrl->start(onProgress, [](int, const std::string&) {}));
    std::thread first([&] {
        ctrl->progress(1);
        stopped.set_value();
    });
    // Report 2 starts only when report 1 is inside its callback, so both are in progress when the
    // stop begins.
    firstIn.wait();
    std::thread second([&] { ctrl->progress(2); });
    second.join();
    EXPECT_TRUE(endsInTime(*ctrl, first, stopEnded)) << "the stop still waits after the other callback ended";
    release.open();
}
