/*
 * Ends the program through one replaceable function, kept behind a mutex, and falls back to Qt's
 * own quit when that function is empty.
 */
#include "Startup/AppQuit.h"

#include <QCoreApplication>

#include <mutex>
#include <utility>

namespace AppQuit {
namespace {

std::mutex g_lock;

std::function<void()>& Installed()
{
    static std::function<void()> quit;
    return quit;
}

} // namespace

void Quit()
{
    std::function<void()> quit;
    {
        // Only the copy is made under the lock. The call comes after its release, so the installed
        // function may itself call SetQuitFunction without a deadlock.
        std::lock_guard<std::mutex> lock(g_lock);
        quit = Installed();
    }
    if (quit)
        quit();
    else
        QCoreApplication::quit();
}

void SetQuitFunction(std::function<void()> quit)
{
    std::lock_guard<std::mutex> lock(g_lock);
    Installed() = std::move(quit);
}

} // namespace AppQuit
