#pragma once
// The thread that writes white-balance and focus values dragged on a slider: only the latest
// value of each reaches the camera. It sleeps until a value is pending and a camera is ready.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class WbFocusWriter {
public:
    enum class Kind { WhiteBalance, Focus };
    // Writes one value to the camera; false when no camera was there to take it (the value is
    // kept for the next camera unless a newer one came meanwhile).
    using Write = std::function<bool(Kind kind, int value)>;

    explicit WbFocusWriter(Write write);
    // Stops and joins the thread.
    ~WbFocusWriter();
    WbFocusWriter(const WbFocusWriter&) = delete;
    WbFocusWriter& operator=(const WbFocusWriter&) = delete;

    // A value of 0 means none and is never written.
    void setPending(Kind kind, int value);
    // Whether a camera can take values now.
    void setCameraReady(bool ready);

private:
    void run();

    Write m_write;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_whiteBalance = 0;
    int m_focus = 0;
    bool m_ready = false;
    bool m_stop = false;
    std::thread m_thread;
};
