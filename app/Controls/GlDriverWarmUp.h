#pragma once

#include <thread>

// Loads the OpenGL driver on a thread of its own while the first window is built. The first
// native window on X asks GLX for its visual, and the first GLX question on a display loads and
// relocates the driver (Mesa's, with LLVM, takes some 40 ms) and sets up the display's screens
// for it. Asked ahead on the application's own display (Xlib is thread-safe by then), the
// window's question finds both done; the display keeps the driver for the program's life.
class GlDriverWarmUp {
public:
    // Starts only on the xcb platform with GLX in use, after the application object exists (Qt
    // has made Xlib thread-safe by then), before any native window.
    GlDriverWarmUp();
    // Waits for the thread.
    ~GlDriverWarmUp();
    GlDriverWarmUp(const GlDriverWarmUp&) = delete;
    GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;

    bool IsStarted() const { return m_thread.joinable(); }
    // Waits for the thread: before the first native window, whose question would otherwise set up
    // the display's screens a second time while the thread does.
    void Wait();

    // With windows raster-only, the driver loads for the first GL content: the first GL widget
    // starts the load when it is made, while its page is built, and waits for it before its own
    // first GL call. GUI thread; the load is kept for the program's life.
    static void StartAhead();
    static void WaitAhead();

    // The xcb platform with its GLX integration (the default there).
    static bool GlxInUse();

private:
    std::thread m_thread;
};
