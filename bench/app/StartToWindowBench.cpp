// The whole program against a bare Qt Widgets window (BareQtWindow: 1200 x 800, a label and a
// button), both started as processes on a private Xvfb server, alternately, in the same run:
// - start to window: from the exec to the first mapped top-level window of the process, seen as
//   an X client on the root window; on a fresh home, on a second start with the settings of an
//   earlier run, and with the consent window first (policy pending). Goal: at most 1.5 times.
// - idle: both started at once, then resident memory and thread count after a minute without
//   input and the CPU taken over that minute, from /proc. Goals: memory at most 1.5 times, the
//   program's CPU below 0.2 %, no growth from the first sample to the last.
// - idle with devices: the emulated program with a dongle and headsets plugged, its CPU over the
//   idle time (goal: below 0.2 %).
// No network: every cloud host points at a loopback port where nothing listens, as for a user
// offline. Each home's runtime folder is on a memory file system (/dev/shm), as a session's
// /run/user folder is. HX_STARTS sets the starts per case (default 5), HX_IDLE_SECONDS the idle time (60;
// 600 for the leak check), HX_PROGRAM another build of the program (an earlier one, say),
// HX_IDLE_DEVICES the emulated devices. Each start's figures are printed as medians.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWindowTimeoutMs = 60000;
constexpr int kSettleMs = 5000;

double NowSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void SleepMs(int ms)
{
    timespec pause{ms / 1000, long(ms % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

int EnvInt(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    const int parsed = value ? std::atoi(value) : 0;
    return parsed > 0 ? parsed : fallback;
}

QByteArray LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// SIGTERM, as a session's end sends it; SIGKILL when the process has not ended after 15 s.
void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    for (int waited = 0; waited < 15000; waited += 20) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        SleepMs(20);
    }
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A private X server for the run, on the display it picks itself.
class XServer {
public:
    bool Start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const std::string fd = std::to_string(fds[1]);
        m_pid = Spawn({"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
                      {"PATH=/usr/bin:/bin"});
        ::close(fds[1]);
        if (m_pid <= 0) {
            ::close(fds[0]);
            return false;
        }
        std::string number;
        char c = 0;
        pollfd readable{fds[0], POLLIN, 0};
        while (poll(&readable, 1, 30000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty())
            return false;
        m_display = ":" + number;
        m_connection = xcb_connect(m_display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof(name) - 1, name), nullptr);
        if (!atom)
            return false;
        m_pidAtom = atom->atom;
        free(atom);
        xcb_flush(m_connection);
        return true;
    }

    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        Stop(m_pid);
    }

    const std::string& Display() const { return m_display; }

    // Waits for a top-level window of the process to be mapped; the time it was seen, or a
    // negative number when none was within the time-out.
    double WaitForWindow(pid_t pid, int timeoutMs)
    {
        const double deadline = NowSeconds() + timeoutMs / 1000.0;
        while (NowSeconds() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const bool ours = mapped && map->event == m_root && !map->override_redirect &&
                                  WindowPid(map->window) == pid;
                free(event);
                if (ours)
                    return NowSeconds();
            }
            if (xcb_connection_has_error(m_connection))
                return -1;
            pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&readable, 1, 50);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                return -1;
        }
        return -1;
    }

private:
    pid_t WindowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        free(reply);
        return pid;
    }

    pid_t m_pid = -1;
    std::string m_display;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

// A loopback port held bound but not listening: connections to it are refused.
class DeadPort {
public:
    DeadPort()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~DeadPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

struct Run {
    std::unique_ptr<XServer> x;
    std::unique_ptr<DeadPort> port;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<QTemporaryDir> runtime; // the homes' runtime folders
    QString settings;       // the deployment settings with the cloud hosts on the dead port
    QString existingHome;   // a home a first start has set up
    QString consentHome;    // a home where the consent is pending
    std::string error;
};

Run g_run;

std::string Program(const char* name)
{
    const char* other = std::getenv("HX_PROGRAM");
    if (other && *other && std::string(name) == "/bin/Helmix")
        return other;
    return std::string(HX_BINARY_DIR) + name;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString RuntimeFolder(const QString& home)
{
    return g_run.runtime->filePath(QFileInfo(home).fileName());
}

bool MakeHome(const QString& home)
{
    const QString runtime = RuntimeFolder(home);
    if (!QDir().mkpath(home) || !QDir().mkpath(runtime))
        return false;
    return ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0;
}

std::vector<std::string> Environment(const QString& home)
{
    static const char* const dropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "HOME=", "XDG_", "QT_QPA_PLATFORM=",
                                          "HELMIX_DEPLOYMENT=", "DBUS_SESSION_BUS_ADDRESS="};
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (std::none_of(std::begin(dropped), std::end(dropped),
                         [&text](const char* prefix) { return text.rfind(prefix, 0) == 0; }))
            env.push_back(text);
    }
    const std::string root = home.toStdString();
    env.push_back("DISPLAY=" + g_run.x->Display());
    env.push_back("HOME=" + root);
    env.push_back("XDG_CONFIG_HOME=" + root + "/config");
    env.push_back("XDG_DATA_HOME=" + root + "/data");
    env.push_back("XDG_CACHE_HOME=" + root + "/cache");
    env.push_back("XDG_RUNTIME_DIR=" + RuntimeFolder(home).toStdString());
    env.push_back("XDG_DOCUMENTS_DIR=" + root + "/Documents");
    env.push_back("HELMIX_DEPLOYMENT=" + g_run.settings.toStdString());
    return env;
}

struct Started {
    pid_t pid = -1;
    double seconds = -1; // exec to the first mapped window
};

Started StartToWindow(const std::string& program, const QString& home)
{
    Started started;
    const double begin = NowSeconds();
    started.pid = Spawn({program}, Environment(home));
    if (started.pid <= 0)
        return started;
    const double mapped = g_run.x->WaitForWindow(started.pid, kWindowTimeoutMs);
    if (mapped > 0)
        started.seconds = mapped - begin;
    return started;
}

QString OfflineSettings(int port)
{
    QFile source(QStringLiteral(HX_DEPLOYMENT_SETTINGS));
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QStringList lines = QString::fromUtf8(source.readAll()).split('\n');
    static const QRegularExpression host(QStringLiteral("[A-Za-z0-9%.-]*example\\.com"));
    const QString dead = QStringLiteral("127.0.0.1:%1").arg(port);
    for (QString& line : lines) {
        if (!line.startsWith(';') && !line.startsWith(QLatin1String("Support")))
            line.replace(host, dead);
    }
    const QString path = g_run.scratch->filePath(QStringLiteral("deployment.ini"));
    return WriteFile(path, lines.join('\n').toUtf8()) ? path : QString();
}

bool SetUp()
{
    g_run.x = std::make_unique<XServer>();
    if (!g_run.x->Start()) {
        g_run.error = "Xvfb did not start";
        return false;
    }
    g_run.port = std::make_unique<DeadPort>();
    g_run.scratch = std::make_unique<QTemporaryDir>();
    g_run.runtime = QDir(QStringLiteral("/dev/shm")).exists()
                        ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/helmix-bench-XXXXXX"))
                        : std::make_unique<QTemporaryDir>();
    if (g_run.port->Port() == 0 || !g_run.scratch->isValid() || !g_run.runtime->isValid()) {
        g_run.error = "no loopback port or scratch folder";
        return false;
    }
    g_run.settings = OfflineSettings(g_run.port->Port());
    if (g_run.settings.isEmpty()) {
        g_run.error = "deployment settings not written";
        return false;
    }
    // A home an earlier start has set up (settings, log, policy answered).
    g_run.existingHome = g_run.scratch->filePath(QStringLiteral("existing"));
    if (!MakeHome(g_run.existingHome)) {
        g_run.error = "home not made";
        return false;
    }
    const Started first = StartToWindow(Program("/bin/Helmix"), g_run.existingHome);
    Stop(first.pid);
    if (first.seconds < 0) {
        g_run.error = "Helmix showed no window";
        return false;
    }
    g_run.consentHome = g_run.scratch->filePath(QStringLiteral("consent"));
    if (!MakeHome(g_run.consentHome) ||
        !WriteFile(g_run.consentHome + "/config/Helmix/user.ini", "[config]\nneedShowPrivacy=1\n")) {
        g_run.error = "consent home not made";
        return false;
    }
    std::fprintf(stderr, "X display %s, cloud hosts on 127.0.0.1:%d, load %s\n", g_run.x->Display().c_str(),
                 g_run.port->Port(), LoadAverage().constData());
    return true;
}

enum Home { kFresh = 0, kExisting = 1, kConsentPending = 2 };

const char* HomeName(int home)
{
    static const char* const names[] = {"fresh home", "existing settings", "consent pending"};
    return names[home];
}

struct Figures {
    std::vector<double> values;
    double Mean() const
    {
        double sum = 0;
        for (double v : values)
            sum += v;
        return values.empty() ? 0 : sum / double(values.size());
    }
    double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    double Median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
};

void BM_StartToWindow(benchmark::State& state)
{
    if (!g_run.error.empty()) {
        state.SkipWithError(g_run.error.c_str());
        return;
    }
    const int homeKind = int(state.range(0));
    Figures helmix;
    Figures bare;
    int round = 0;
    const QByteArray loadBefore = LoadAverage();
    for (auto _ : state) {
        std::unique_ptr<QTemporaryDir> fresh;
        QString home = homeKind == kExisting ? g_run.existingHome : g_run.consentHome;
        if (homeKind == kFresh) {
            fresh = std::make_unique<QTemporaryDir>(g_run.scratch->filePath(QStringLiteral("fresh-XXXXXX")));
            home = fresh->path();
            MakeHome(home);
        }
        double helmixSeconds = -1;
        double bareSeconds = -1;
        // Alternately first, so that neither always starts on a cache the other warmed.
        for (int turn = 0; turn < 2; ++turn) {
            const bool helmixTurn = (turn == 0) == (round % 2 == 0);
            const Started started =
                StartToWindow(Program(helmixTurn ? "/bin/Helmix" : "/bench/BareQtWindow"), home);
            Stop(started.pid);
            (helmixTurn ? helmixSeconds : bareSeconds) = started.seconds;
        }
        ++round;
        if (helmixSeconds < 0 || bareSeconds < 0) {
            state.SkipWithError(helmixSeconds < 0 ? "Helmix showed no window" : "the bare window did not show");
            return;
        }
        helmix.values.push_back(helmixSeconds);
        bare.values.push_back(bareSeconds);
        state.SetIterationTime(helmixSeconds);
    }
    const double ratio = helmix.Median() / bare.Median();
    state.counters["helmix_ms"] = helmix.Median() * 1000;
    state.counters["bare_ms"] = bare.Median() * 1000;
    state.counters["ratio"] = ratio;
    std::fprintf(stderr,
                 "start to window, %s: Helmix median %.0f ms (%.0f-%.0f), bare window median %.0f ms (%.0f-%.0f), "
                 "ratio of medians %.2f (of means %.2f); load %s -> %s\n",
                 HomeName(homeKind), helmix.Median() * 1000, helmix.Min() * 1000, helmix.Max() * 1000,
                 bare.Median() * 1000, bare.Min() * 1000, bare.Max() * 1000, ratio, helmix.Mean() / bare.Mean(),
                 loadBefore.constData(), LoadAverage().constData());
}

struct Sample {
    double rssMiB = 0;
    int threads = 0;
    double cpuSeconds = 0;
};

Sample Read(pid_t pid)
{
    Sample sample;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                sample.rssMiB = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
            else if (line.startsWith("Threads:"))
                sample.threads = line.mid(8).trimmed().toInt();
        }
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // The fields after the command name, which may hold blanks: state is the first.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double ticks = double(sysconf(_SC_CLK_TCK));
        if (fields.size() > 12)
            sample.cpuSeconds = (fields[11].toDouble() + fields[12].toDouble()) / ticks;
    }
    return sample;
}

void BM_IdleMinute(benchmark::State& state)
{
    if (!g_run.error.empty()) {
        state.SkipWithError(g_run.error.c_str());
        return;
    }
    const int idleSeconds = EnvInt("HX_IDLE_SECONDS", 60);
    for (auto _ : state) {
        const Started helmix = StartToWindow(Program("/bin/Helmix"), g_run.existingHome);
        const Started bare = StartToWindow(Program("/bench/BareQtWindow"), g_run.existingHome);
        if (helmix.seconds < 0 || bare.seconds < 0) {
            Stop(helmix.pid);
            Stop(bare.pid);
            state.SkipWithError("a window did not show");
            return;
        }
        SleepMs(kSettleMs);
        const double begin = NowSeconds();
        const Sample helmixStart = Read(helmix.pid);
        const Sample bareStart = Read(bare.pid);
        Sample helmixFirst;
        for (int elapsed = 0; elapsed < idleSeconds; elapsed += 10) {
            SleepMs(10000);
            if (elapsed == 0)
                helmixFirst = Read(helmix.pid);
        }
        const double seconds = NowSeconds() - begin;
        const Sample helmixEnd = Read(helmix.pid);
        const Sample bareEnd = Read(bare.pid);
        Stop(helmix.pid);
        Stop(bare.pid);
        const double helmixCpu = 100.0 * (helmixEnd.cpuSeconds - helmixStart.cpuSeconds) / seconds;
        const double bareCpu = 100.0 * (bareEnd.cpuSeconds - bareStart.cpuSeconds) / seconds;
        state.SetIterationTime(seconds);
        state.counters["helmix_rss_MiB"] = helmixEnd.rssMiB;
        state.counters["bare_rss_MiB"] = bareEnd.rssMiB;
        state.counters["rss_ratio"] = helmixEnd.rssMiB / bareEnd.rssMiB;
        state.counters["helmix_threads"] = helmixEnd.threads;
        state.counters["bare_threads"] = bareEnd.threads;
        state.counters["helmix_cpu_pct"] = helmixCpu;
        state.counters["bare_cpu_pct"] = bareCpu;
        state.counters["rss_growth_MiB"] = helmixEnd.rssMiB - helmixFirst.rssMiB;
        std::fprintf(stderr,
                     "idle %.0f s: Helmix %.1f MiB, %d threads, CPU %.3f %% (resident %.1f MiB after 10 s); bare "
                     "window %.1f MiB, %d threads, CPU %.3f %%; memory ratio %.2f; load %s\n",
                     seconds, helmixEnd.rssMiB, helmixEnd.threads, helmixCpu, helmixFirst.rssMiB, bareEnd.rssMiB,
                     bareEnd.threads, bareCpu, helmixEnd.rssMiB / bareEnd.rssMiB, LoadAverage().constData());
    }
}

#ifdef HX_EMULATED_PROGRAM
// The emulated program (the real one over in-process device emulators, under umockdev-wrapper)
// with the devices of HX_IDLE_DEVICES (default a dongle with its headset and a 6154 headset)
// plugged: its CPU over the idle time, the emulators' own work included. Goal: below 0.2 %.
void BM_IdleWithDevices(benchmark::State& state)
{
    if (!g_run.error.empty()) {
        state.SkipWithError(g_run.error.c_str());
        return;
    }
    const char* wrapper = "/usr/bin/umockdev-wrapper";
    if (::access(wrapper, X_OK) != 0 || ::access(HX_EMULATED_PROGRAM, X_OK) != 0) {
        state.SkipWithError("umockdev-wrapper or HelmixEmulated missing");
        return;
    }
    const char* listed = std::getenv("HX_IDLE_DEVICES");
    const std::string devices = listed && *listed ? listed : "dongle,headset6150,headset6154";
    const int idleSeconds = EnvInt("HX_IDLE_SECONDS", 60);
    for (auto _ : state) {
        const pid_t pid =
            Spawn({wrapper, HX_EMULATED_PROGRAM, "--devices", devices}, Environment(g_run.existingHome));
        if (pid <= 0 || g_run.x->WaitForWindow(pid, kWindowTimeoutMs) < 0) {
            Stop(pid);
            state.SkipWithError("the emulated program showed no window");
            return;
        }
        // The devices' pages and their first reads settle before the idle time starts.
        SleepMs(3 * kSettleMs);
        const double begin = NowSeconds();
        const Sample first = Read(pid);
        SleepMs(idleSeconds * 1000);
        const double seconds = NowSeconds() - begin;
        const Sample last = Read(pid);
        Stop(pid);
        const double cpu = 100.0 * (last.cpuSeconds - first.cpuSeconds) / seconds;
        state.SetIterationTime(seconds);
        state.counters["cpu_pct"] = cpu;
        state.counters["rss_MiB"] = last.rssMiB;
        state.counters["threads"] = last.threads;
        std::fprintf(stderr, "idle %.0f s with %s: CPU %.3f %%, %.1f MiB, %d threads; load %s\n", seconds,
                     devices.c_str(), cpu, last.rssMiB, last.threads, LoadAverage().constData());
    }
}
#endif

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SetUp();
    const int starts = EnvInt("HX_STARTS", 5);
    for (int home : {kFresh, kExisting, kConsentPending}) {
        benchmark::RegisterBenchmark("BM_StartToWindow", BM_StartToWindow)
            ->Arg(home)
            ->Iterations(starts)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_IdleMinute", BM_IdleMinute)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
#ifdef HX_EMULATED_PROGRAM
    benchmark::RegisterBenchmark("BM_IdleWithDevices", BM_IdleWithDevices)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_run = Run();
    return 0;
}
