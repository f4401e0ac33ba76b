/*
 * Upgrades the camera through a library loaded at run time and turns the lines it prints into the
 * update's result. The worker enters run(), which holds the process-wide lock, publishes the
 * controller in g_running, loads the library and calls its upgrade entry. Each printed line
 * returns through the static libraryLog(), which finds the controller in g_running and hands the
 * line to m_output and the log. Once the call is over, m_state gets the outcome that waitResult()
 * polls for. A stop may come from another thread, so m_cancelMutex guards the cancel pointer.
 */
#include "camera5248/OTACtrl5248.h"
#include "OTAControllerRegistry.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <climits>
#include <cstdlib>
#include <thread>

namespace HXOTA {

namespace {

// The library keeps process-wide state and calls back without a context: one library upgrade
// runs at a time, and its lines go to the controller that runs it.
std::mutex g_libraryMutex;
std::atomic<OTACtrl5248*> g_running{nullptr};

class LoadedLibrary {
public:
    // Only an absolute path reaches dlopen, so a bare name never starts a search of the system's
    // library directories.
    explicit LoadedLibrary(const std::string& path)
        : m_handle(!path.empty() && path.front() == '/' ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)
                                                        : nullptr)
    {
    }
    ~LoadedLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    // A copy would close the same handle twice.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    bool loaded() const { return m_handle != nullptr; }
    void* symbol(const char* name) const { return m_handle ? dlsym(m_handle, name) : nullptr; }

private:
    void* m_handle;
};

} // namespace

OTACtrl5248::OTACtrl5248(int vid, int pid) : OTACtrlBase(vid, pid), m_libraryPath(defaultLibraryPath()) {}

OTACtrl5248::~OTACtrl5248()
{
    // The worker runs this class's code: it ends before the members go.
    shutdown();
}

std::string OTACtrl5248::defaultLibraryPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&OTACtrl5248::defaultLibraryPath), &info) || !info.dli_fname)
        return {};
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved))
        return {};
    // realpath has resolved symbolic links, so the directory is that of the real file:
    // /opt/a/libx.so gives /opt/a/libxuflash.so.0.
    std::string path = resolved;
    return path.substr(0, path.find_last_of('/') + 1) + "libxuflash.so.0";
}

void OTACtrl5248::setLibraryPath(const std::string& libraryPath) { m_libraryPath = libraryPath; }

void OTACtrl5248::stop()
{
    OTACtrlBase::stop();
    // The run clears m_cancel under this mutex before it unloads the library, so the code behind
    // the pointer stays mapped during the call.
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    if (m_cancel)
        m_cancel();
}

void OTACtrl5248::run()
{
    // No finish() here: the pacing runs the whole progress time, then reads the state.
    runLibraryUpgrade();
}

// Ignores its argument and waits up to 10000 ms of scaled time; a state still 1 at the deadline is
// returned as it is.
int OTACtrl5248::waitResult(int)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(scaledMs(10000));
    while (m_state == 1 && !m_stopped && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return m_state;
}

void OTACtrl5248::noteLine(const char* line)
{
    noteActivity();
    m_output.read(line);
    logLine(line);
}

int OTACtrl5248::libraryLog(const char* format, ...)
{
    OTACtrl5248* controller = g_running.load();
    if (!controller || !format)
        return 0;
    va_list args;
    va_start(args, format);
    const std::string line = XuflashOutput::Line(format, args);
    va_end(args);
    controller->noteLine(line.c_str());
    if (controller->m_stopped) {
        // A stop that came just before the run began (which clears the request) still counts.
        std::lock_guard<std::mutex> lock(controller->m_cancelMutex);
        if (controller->m_cancel)
            controller->m_cancel();
    }
    return 0;
}

void OTACtrl5248::runLibraryUpgrade()
{
    using Upgrade = const char* (*)(int, const char*, const char*, PrintCallback);
    using Cancel = void (*)();
    // Declared before the library object and so destroyed after it: the library is closed before
    // another controller can load it.
    std::lock_guard<std::mutex> runLock(g_libraryMutex);
    g_running = this;
    // Without this, a completion line from an earlier run could turn a failed load into a success.
    m_output.clear();
    LoadedLibrary library(m_libraryPath);
    auto upgrade = reinterpret_cast<Upgrade>(library.symbol("upgrade"));
    auto it = m_filePaths.find("1");
    const std::string path = it == m_filePaths.end() ? std::string() : it->second;
    if (!library.loaded()) {
        log("load library error!");
    } else if (!upgrade) {
        log("load function error!");
    } else if (path.size() > kMaxPathLength) {
        log("package path longer than %zu characters: %s", kMaxPathLength, path.c_str());
    } else {
        // The extra zeroed byte keeps even a 511-byte path terminated.
        char buffer[kMaxPathLength + 1] = {};
        std::memcpy(buffer, path.data(), path.size());
        {
            std::lock_guard<std::mutex> lock(m_cancelMutex);
            m_cancel = reinterpret_cast<Cancel>(library.symbol("upgrade_cancel"));
        }
        if (!m_stopped)
            upgrade(2, "-P", buffer, &OTACtrl5248::libraryLog);
        std::lock_guard<std::mutex> lock(m_cancelMutex);
        m_cancel = nullptr;
    }
    g_running = nullptr;
    // The refused paths above read no line, so they end as failures here.
    m_state = m_output.succeeded() ? kResultSuccess : kResultFailure;
}

} // namespace HXOTA

// The transport functions are dropped, because this controller sends nothing through them.
HXOTA_REGISTER_CONTROLLER(0x5248, [](HXOTA::WriteFunction, HXOTA::ReadFunction, int vid, int pid) {
    return static_cast<HXOTA::OTACtrlBase*>(new HXOTA::OTACtrl5248(vid, pid));
})
