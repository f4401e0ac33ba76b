#pragma once
// Ends the process by force when it is still running some time after the main window went: a
// detached thread sleeps, then logs "Timeout close force exit" and sends SIGKILL to this process
// (never to another one). When the process ends first, the thread ends with it.

#include <functional>

class ExitWatchdog {
public:
    static constexpr int kDefaultDelayMs = 10000;

    // The delay and what runs after it (empty: the forced exit). Tests shorten the delay or
    // replace the action; the setting holds for every later Start.
    static void Configure(int delayMs, std::function<void()> action);
    // Starts the detached thread; returns false (and logs) when no thread could be started.
    static bool Start();
    // The default action.
    static void KillThisProcess();
};
