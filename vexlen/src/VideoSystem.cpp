/*
 * Chooses the video system in use: current returns the installed one, or a newly made Linux system
 * on each call when none is installed. Installing null brings back that default, and g_mutex
 * guards the shared pointer.
 */
#include <Vexlen/VideoSystem.h>

#include "linux/LinuxVideoSystem.h"

#include <mutex>

namespace vexlen {

namespace {
std::mutex g_mutex;
std::shared_ptr<IVideoSystem> g_installed;
} // namespace

std::shared_ptr<IVideoSystem> VideoSystem::createLinux(const std::string& sysRoot)
{
    return std::make_shared<LinuxVideoSystem>(sysRoot);
}

std::shared_ptr<IVideoSystem> VideoSystem::current()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_installed)
            return g_installed;
    }
    return createLinux();
}

void VideoSystem::install(std::shared_ptr<IVideoSystem> system)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_installed = std::move(system);
}

} // namespace vexlen
