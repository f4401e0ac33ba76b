#include "Common/CoreLinks.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace CoreLinks {
namespace {

std::mutex& LinksLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const Links>& Current()
{
    static std::shared_ptr<const Links> links = std::make_shared<Links>();
    return links;
}

std::atomic<IMainWindowServices*> g_mainWindow{nullptr};

} // namespace

const Links& Get()
{
    // Installed once at start-up (and by tests); earlier tables stay alive for readers that hold them.
    static thread_local std::shared_ptr<const Links> held;
    std::lock_guard<std::mutex> lock(LinksLock());
    held = Current();
    return *held;
}

void Install(Links links)
{
    std::lock_guard<std::mutex> lock(LinksLock());
    Current() = std::make_shared<const Links>(std::move(links));
}

IMainWindowServices* MainWindow()
{
    return g_mainWindow.load();
}

void SetMainWindow(IMainWindowServices* window)
{
    g_mainWindow.store(window);
}

} // namespace CoreLinks
