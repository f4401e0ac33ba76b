#pragma once
// Shared pieces of the list benchmarks: a subject and its reference timed back to back in every
// iteration (the order alternating), so that the machine's load falls on both; their medians and
// the ratio of the medians in wall and thread CPU time; and the longest event-loop step while a
// page finishes opening.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QScrollBar>
#include <QString>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace listbench {

using Clock = std::chrono::steady_clock;

struct Times {
    double wall = 0;
    double cpu = 0;
};

inline double ThreadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <class Step>
Times Measure(Step step)
{
    const double cpuStart = ThreadCpuSeconds();
    const Clock::time_point start = Clock::now();
    step();
    const Clock::time_point end = Clock::now();
    return {std::chrono::duration<double>(end - start).count(), ThreadCpuSeconds() - cpuStart};
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Every posted event, the deferred deletions included, and one pass over the event sources: what
// the event loop does before the next paint.
inline void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the event loop pass by pass until done() or the passes run out; the longest pass in wall
// time (a user waits that long for the next input to be handled) and in the thread's CPU time
// (the same without the waits for a core on a loaded machine), in seconds.
inline Times LongestStep(const std::function<bool()>& done, int passes = 100000)
{
    Times longest;
    for (int i = 0; i < passes && !done(); ++i) {
        const Times step = Measure([] { Settle(); });
        longest.wall = std::max(longest.wall, step.wall);
        longest.cpu = std::max(longest.cpu, step.cpu);
    }
    // A few more passes for the layouts and paints the last step asked for.
    for (int i = 0; i < 3; ++i) {
        const Times step = Measure([] { Settle(); });
        longest.wall = std::max(longest.wall, step.wall);
        longest.cpu = std::max(longest.cpu, step.cpu);
    }
    return longest;
}

// The medians of both sides in milliseconds, the ratio of the medians in wall and CPU time.
inline void Report(benchmark::State& state, const std::vector<Times>& subject, const std::vector<Times>& reference,
                   const std::string& subjectName, const std::string& referenceName)
{
    std::vector<double> sw, sc, rw, rc;
    for (const Times& t : subject) {
        sw.push_back(t.wall);
        sc.push_back(t.cpu);
    }
    for (const Times& t : reference) {
        rw.push_back(t.wall);
        rc.push_back(t.cpu);
    }
    const double subjectWall = Median(sw), subjectCpu = Median(sc);
    const double referenceWall = Median(rw), referenceCpu = Median(rc);
    state.counters[subjectName + "_ms"] = subjectWall * 1e3;
    state.counters[referenceName + "_ms"] = referenceWall * 1e3;
    state.counters[subjectName + "_cpu_ms"] = subjectCpu * 1e3;
    state.counters[referenceName + "_cpu_ms"] = referenceCpu * 1e3;
    state.counters["ratio"] = referenceWall > 0 ? subjectWall / referenceWall : 0;
    state.counters["cpu_ratio"] = referenceCpu > 0 ? subjectCpu / referenceCpu : 0;
}

// The longest steps of the iterations: their median and maximum, in wall and CPU milliseconds.
inline void ReportSteps(benchmark::State& state, const std::string& name, const std::vector<Times>& steps)
{
    std::vector<double> wall, cpu;
    for (const Times& t : steps) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    state.counters[name + "_ms"] = Median(wall) * 1e3;
    state.counters[name + "_cpu_ms"] = Median(cpu) * 1e3;
    state.counters[name + "_max_ms"] = wall.empty() ? 0 : *std::max_element(wall.begin(), wall.end()) * 1e3;
    state.counters[name + "_max_cpu_ms"] = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()) * 1e3;
}

// Steps the scroll bar page by page to its end, a pass of the event loop after each step; the
// longest step.
inline Times ScrollToEnd(QScrollBar* bar)
{
    Times longest;
    while (bar->value() < bar->maximum()) {
        const Times scroll = Measure([&] {
            bar->setValue(bar->value() + bar->pageStep());
            Settle();
        });
        longest.wall = std::max(longest.wall, scroll.wall);
        longest.cpu = std::max(longest.cpu, scroll.cpu);
    }
    return longest;
}

// Before the application is made: a private home for its settings and files, and the offscreen
// platform unless another is asked for.
inline void UsePrivateHome(const QString& home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/data").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + "/Documents").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Once the application is made: the program's bundled font, as the program sets it.
inline void UseBundledFont()
{
    const int font = QFontDatabase::addApplicationFont(":/font/Roboto-Regular.ttf");
    const QStringList families = QFontDatabase::applicationFontFamilies(font);
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first()));
}

// One iteration's pair, the order alternating with the step.
template <class Subject, class Reference>
void TimePair(int step, Subject subject, Reference reference, std::vector<Times>& subjectTimes,
              std::vector<Times>& referenceTimes)
{
    if (step % 2) {
        referenceTimes.push_back(reference());
        subjectTimes.push_back(subject());
    } else {
        subjectTimes.push_back(subject());
        referenceTimes.push_back(reference());
    }
}

} // namespace listbench
