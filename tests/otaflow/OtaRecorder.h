/*
 * Hands the controller two lambdas that append log lines, progress values and result codes to one
 * ordered list, while test threads query it or wait. One mutex guards the lists and both flags,
 * and each append notifies the condition variable, so waiting needs no polling. List queries
 * return copies, which a test can examine while the update goes on. The lambdas point back to the
 * recorder, so it has to outlive the last call the controller makes.
 */
#pragma once
#include <HXOTAFlow/OTATypes.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace hxtest {

// Collects what an update reports through its two callbacks; tests wait on it by event.
class OtaRecorder {
public:
    // A final result is an entry as well, with its own code, value 0 and its text.
    struct Entry {
        int code;          // 10004 for a log line, -1 for a progress value
        int value;         // the percentage of a progress entry
        std::string text;  // the line without the "[OTAFlow] " prefix
    };

    HXOTA::ProgressCallback progress()
    {
        return [this](int percent) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A value out of range is flagged yet still stored, so progressValues() shows it.
            if (percent < 0 || percent > 100)
                m_badPercent = true;
            m_entries.push_back({-1, percent, {}});
            m_changed.notify_all();
        };
    }
    HXOTA::ResultCallback result()
    {
        return [this](int code, const std::string& text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const std::string prefix = "[OTAFlow] ";
            // compare() clamps to the text's length, so a text shorter than the prefix counts as
            // unprefixed and is kept whole.
            std::string line = text.compare(0, prefix.size(), prefix) == 0 ? text.substr(prefix.size()) : text;
            if (text.compare(0, prefix.size(), prefix) != 0)
                m_badPrefix = true;
            m_entries.push_back({code, 0, line});
            if (code != HXOTA::kResultLogLine)
                m_results.push_back(code);
            m_changed.notify_all();
        };
    }

    // Waits for the final result; -1 when none came within the limit.
    int waitResult(std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, limit, [&] { return !m_results.empty(); });
        // Gives the first result and leaves it in place, so a repeated call gives the same code.
        return m_results.empty() ? -1 : m_results.front();
    }
    // Waits for a log line that starts with text.
    bool waitLine(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A final result ends the wait early, and the second search then decides whether the line
        // had come.
        return m_changed.wait_for(lock, limit, [&] { return findLocked(text) >= 0 || !m_results.empty(); }) &&
               findLocked(text) >= 0;
    }
    // Matches the start of a line: "check" finds "check result".
    bool hasLine(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return findLocked(text) >= 0;
    }
    int countLines(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const auto& e : m_entries)
            n += e.code == HXOTA::kResultLogLine && e.text.compare(0, text.size(), text) == 0;
        return n;
    }
    std::vector<int> progressValues() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> out;
        for (const auto& e : m_entries)
            if (e.code == -1)
                out.push_back(e.value);
        return out;
    }
    std::vector<int> results() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_results;
    }
    std::vector<Entry> entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    // Counts entries of all kinds, so an unchanged size shows that no callback got through.
    size_t size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries.size();
    }
    bool badPercent() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_badPercent;
    }
    bool badPrefix() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_badPrefix;
    }
    std::string dump() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string out;
        for (const auto& e : m_entries) {
            if (e.code == -1)
                out += "  progress " + std::to_string(e.value) + "\n";
            else if (e.code == HXOTA::kResultLogLine) {
                // Frame index lines are left out and the others cut to 120 characters, which keeps
                // the dump readable.
                if (e.text.compare(0, 12, "frame index:") != 0)
                    out += "  log " + e.text.substr(0, 120) + "\n";
            } else
                out += "  result " + std::to_string(e.code) + "\n";
        }
        // Keeps the tail, where the last entries and the result stand.
        return out.size() > 20000 ? out.substr(out.size() - 20000) : out;
    }

private:
    // The caller must hold m_mutex, which is not recursive. Gives the index of the first match, or
    // -1.
    int findLocked(const std::string& text) const
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].code == HXOTA::kResultLogLine && m_entries[i].text.compare(0, text.size(), text) == 0)
                return static_cast<int>(i);
        return -1;
    }

    // Mutable so that the const queries can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
    std::vector<int> m_results;
    bool m_badPrefix = false;
    bool m_badPercent = false;
};

} // namespace hxtest
