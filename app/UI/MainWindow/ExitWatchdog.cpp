/*
 * Runs a forced exit, or a configured action, on a detached thread after a delay. Configure stores
 * the settings under a lock, and Start copies them for its thread.
 */
#include "UI/MainWindow/ExitWatchdog.h"

#include <QCoreApplication>
#include <QDebug>

#include <spdlog/spdlog.h>

#include <csignal>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

struct Settings {
    std::mutex lock;
    int delayMs = ExitWatchdog::kDefaultDelayMs;
    std::function<void()> action;
};

Settings& TheSettings()
{
    // Never freed, so the lock still exists if Start is called during static destruction.
    static Settings* const settings = new Settings();
    return *settings;
}

} // namespace

void ExitWatchdog::Configure(int delayMs, std::function<void()> action)
{
    Settings& settings = TheSettings();
    std::lock_guard<std::mutex> lock(settings.lock);
    settings.delayMs = delayMs;
    settings.action = std::move(action);
}

bool ExitWatchdog::Start()
{
    int delayMs = kDefaultDelayMs;
    std::function<void()> action;
    {
        // A copy is taken and the lock released before the thread sleeps; a later Configure does
        // not change a watchdog already started.
        Settings& settings = TheSettings();
        std::lock_guard<std::mutex> lock(settings.lock);
        delayMs = settings.delayMs;
        action = settings.action;
    }
    if (!action)
        action = &ExitWatchdog::KillThisProcess;
    try {
        // Captures by value, because the detached thread outlives this call.
        std::thread([delayMs, action] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            action();
        }).detach();
        return true;
    } catch (const std::system_error& error) {
        SPDLOG_WARN("exit watchdog not started: {}", error.what());
        return false;
    }
}

void ExitWatchdog::KillThisProcess()
{
    const qint64 pid = QCoreApplication::applicationPid();
    // Logged first: SIGKILL cannot be handled, so nothing after it would run.
    SPDLOG_INFO("Timeout close force exit");
    qDebug().noquote() << "Timeout close force exit" << pid;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}
