#pragma once
// A 5120 speakerphone that never opens its port, for the strip and the 5120 page: identity and
// firmware come from the test, and so do the sub-unit readings, which the test can hold inside the
// device call to play a slow device.

#include <HXDevice/SpeakerDevice5120.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace firmwaretest {

// A speakerphone that never opens its port: firmware and sub-units come from the test.
class ScriptedSpeaker : public SpeakerDevice5120 {
public:
    using Units = std::map<std::string, std::string>;

    ScriptedSpeaker() : SpeakerDevice5120(0x4B5D, 0x5120, "/nonexistent/tty-5120", "Speaker 5120", nullptr) {}

    std::string Name() override { return "Helmix Speakerphone 5120"; }
    std::string SN() override { return "SP5120000042"; }
    std::string ProductCode() override { return "A5120"; }
    HXDeviceStatus DeviceStatus() override { return static_cast<HXDeviceStatus>(0); }
    std::vector<std::string> BatteryOver20Pct() override { return {}; }
    std::string FirmwareVersion() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_version;
    }
    Units GetSubDeviceVersions(int mode) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_modes.push_back(mode);
        ++m_started;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_hold; });
        ++m_returned;
        return m_units;
    }

    void SetVersion(std::string version)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_version = std::move(version);
    }
    void SetUnits(Units units)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_units = std::move(units);
    }
    void Hold(bool hold)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hold = hold;
        m_changed.notify_all();
    }
    void WaitUntilStarted(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started >= count; });
    }
    int Started() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }
    int Returned() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_returned;
    }
    std::vector<int> Modes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_modes;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_version = "2.0.7";
    Units m_units;
    bool m_hold = false;
    int m_started = 0;
    int m_returned = 0;
    std::vector<int> m_modes;
};

} // namespace firmwaretest
