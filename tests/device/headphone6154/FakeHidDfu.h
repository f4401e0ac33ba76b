/*
 * Plays back what a test has scripted and logs what it was asked to do. Connect, UpgradeBin and
 * Disconnect log themselves through Record and return their preset value, while GetProgress and
 * GetResult walk their lists by separate positions. The mutex guards the log and both positions,
 * so an update may run on another thread; the scripts themselves are to be set before it starts.
 */
#pragma once
// Stands in for the HID DFU library: scripted progress readings and results, and a record of
// the calls in order.

#include <HXDevice/IHidDfu.h>

#include <mutex>
#include <string>
#include <vector>

class FakeHidDfu : public IHidDfu {
public:
    int connectResult = 0;
    int devicesFound = 1;
    int upgradeResult = 0;
    std::vector<int> progress{100};   // readings in order; the last repeats
    std::vector<int> results{0};      // GetResult answers in order; the last repeats
    int disconnectResult = 0;

    int Connect(uint16_t vid, uint16_t pid, int usage, uint16_t usagePage, int& count) override
    {
        Record("Connect:" + std::to_string(vid) + ":" + std::to_string(pid) + ":" + std::to_string(usage) + ":" +
               std::to_string(usagePage));
        count = devicesFound;
        return connectResult;
    }
    int UpgradeBin(const std::string& fileName) override
    {
        Record("UpgradeBin:" + fileName);
        return upgradeResult;
    }
    int GetProgress() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++progressReads;
        // The position is capped at the last entry: with {50, 100} a third read gives 100 again.
        // The list needs at least one entry, because size() - 1 wraps on an empty one.
        const int value = progress[std::min(m_progressAt, progress.size() - 1)];
        ++m_progressAt;
        return value;
    }
    int GetResult() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int value = results[std::min(m_resultAt, results.size() - 1)];
        ++m_resultAt;
        return value;
    }
    std::string GetLastError() override { return "scripted failure"; }
    int Disconnect() override
    {
        Record("Disconnect");
        return disconnectResult;
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    int progressReads = 0;

private:
    void Record(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
    size_t m_progressAt = 0;
    size_t m_resultAt = 0;
};
