// The main window's start-up and idle cost.
//
// BM_HomeWindowStartUp: construction, onInit and showWindow until the window's first paint,
// against BM_BareWindowStartUp, a bare QMainWindow with eight empty pages in a stacked widget
// shown until its first paint (goal: at most 1.5 times).
// BM_HomeWindowIdle: the process's CPU time while the shown window waits 10 s without devices
// (goal: below 0.2 % of one core).

#include "WidgetBenchMain.h"

#include "Camera/multiDevInf.h"
#include "ConfigManager/AppConfig.h"
#include "UI/MainWindow/HXHomeWindow.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {

// Watches for the first paint of a window (or any of its children).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == m_window || m_window->isAncestorOf(static_cast<QWidget*>(watched))))
            m_painted = true;
        return false;
    }

private:
    QWidget* m_window;
    bool m_painted = false;
};

void WaitForPaint(const FirstPaint& paint)
{
    while (!paint.painted())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void Prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    AppConfig::Init();
    HXHomeWindow::SetExitWatchdog(0, [] {});
}

void BM_BareWindowStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        auto* stack = new QStackedWidget(window.get());
        for (int i = 0; i < 8; ++i)
            stack->addWidget(new QWidget(stack));
        window->setCentralWidget(stack);
        window->resize(1280, 800);
        FirstPaint paint(window.get());
        window->show();
        WaitForPaint(paint);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindowStartUp)->Unit(benchmark::kMillisecond);

void BM_HomeWindowStartUp(benchmark::State& state)
{
    Prepare();
    // Where the time goes, averaged over the iterations (ms).
    double constructMs = 0, initMs = 0, showMs = 0, paintMs = 0;
    for (auto _ : state) {
        QElapsedTimer step;
        step.start();
        auto window = std::make_unique<HXHomeWindow>();
        window->resize(1280, 800);
        FirstPaint paint(window.get());
        constructMs += step.nsecsElapsed() / 1e6;
        step.restart();
        window->onInit();
        initMs += step.nsecsElapsed() / 1e6;
        step.restart();
        window->showWindow();
        showMs += step.nsecsElapsed() / 1e6;
        step.restart();
        WaitForPaint(paint);
        paintMs += step.nsecsElapsed() / 1e6;
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["construct_ms"] = constructMs / runs;
    state.counters["init_ms"] = initMs / runs;
    state.counters["show_ms"] = showMs / runs;
    state.counters["paint_ms"] = paintMs / runs;
}
BENCHMARK(BM_HomeWindowStartUp)->Unit(benchmark::kMillisecond);

void BM_HomeWindowIdle(benchmark::State& state)
{
    Prepare();
    auto window = std::make_unique<HXHomeWindow>();
    window->onInit();
    window->showWindow();
    FirstPaint paint(window.get());
    WaitForPaint(paint);
    // Let the start-up's one-shot work (fade-in, FAQ reset) pass.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    double cpuPercent = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        cpuPercent = 100.0 * (ProcessCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = cpuPercent;
}
BENCHMARK(BM_HomeWindowIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window writes its settings files: into a private home, not the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + "/Documents").toUtf8());
    return RunWidgetBenchmarks(argc, argv);
}
