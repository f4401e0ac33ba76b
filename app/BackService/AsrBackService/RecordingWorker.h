#pragma once
// One thread of its own that runs the recording's file and device work in the order posted:
// appending blocks, stopping the device, finishing the channel files. The destructor runs what
// is still queued and joins the thread, so no work outlives its owner.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class RecordingWorker {
public:
    RecordingWorker();
    ~RecordingWorker();
    RecordingWorker(const RecordingWorker&) = delete;
    RecordingWorker& operator=(const RecordingWorker&) = delete;

    void Post(std::function<void()> work);
    // Work queued or running.
    bool IsBusy() const;

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};
