#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Loads the OpenGL driver on a thread of its own while the first window is built. The first
// native window on X asks GLX for its visual, and the first GLX call on a display loads and
// relocates the driver (Mesa's, with LLVM, takes some 40 ms); made ahead on a display of our
// own, the window's call finds it loaded. That display is kept until the first window exists,
// so that the driver is not unloaded before the window's display holds it too.
class GlDriverWarmUp {
public:
    // Starts only on the xcb platform with GLX in use, after the application object exists (Qt
    // has made Xlib thread-safe by then).
    GlDriverWarmUp();
    ~GlDriverWarmUp();
    GlDriverWarmUp(const GlDriverWarmUp&) = delete;
    GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;

    bool IsStarted() const { return m_thread.joinable(); }
    // The first window is shown: the thread closes its display and ends; nothing waits for it.
    void Release();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::thread m_thread;
};
