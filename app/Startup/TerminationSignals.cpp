/*
 * Carries a signal out of its handler through a pipe into the event loop, where logging and
 * quitting are allowed.
 */
#include "Startup/TerminationSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace TerminationSignals {
namespace {

// Read end first, write end second; a read end of 0 or more also marks the setup as done, so a
// second call returns early.
int g_pipe[2] = {-1, -1};

void OnSignal(int number)
{
    // Only async-signal-safe calls may be made here, and write is one.
    const unsigned char byte = static_cast<unsigned char>(number);
    // Nothing to do when the pipe is full: a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void QuitOnTermination()
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        // Drains the pipe; being non-blocking, read fails once it is empty and ends the loop.
        while (::read(g_pipe[0], &byte, 1) == 1)
            qInfo().noquote() << QStringLiteral("signal %1: quitting").arg(byte);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace TerminationSignals
