/*
 * Replaces the calls that a microphone set makes on its units with answers taken from public
 * fields. UpdateWithFiles() first records what it was given, then takes one of three ways: the
 * base class's engine, a refusal, or a script on a worker thread. The plain fields are meant to be
 * set before the call that reads them; those recorded by an update are guarded by the mutex. The
 * destructor waits for the worker.
 */
#pragma once
// A unit of the microphone set without hardware: version, role, battery and restore answers are
// set by the test; its update either runs the real engine or a scripted one that reports 50 %
// and then a chosen engine result from its own thread.
#include <HXDevice/WirelessMicDevice5126.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace hxtest {

class FakeMicUnit : public WirelessMicDevice5126 {
public:
    // The base class is initialised first, so role is still intact when the path is built and is
    // moved into m_role only afterwards.
    FakeMicUnit(int type, std::string role, std::string version, std::shared_ptr<HXLog::HXLogger> logger,
                std::string storageIdentity = std::string())
        : WirelessMicDevice5126("no-such-hidraw-" + role, 3, type, "Mic", std::move(logger),
                                std::move(storageIdentity))
        , m_role(std::move(role))
        , m_version(std::move(version))
    {
        InitOtaFlow(0x4B5D, 0x5126);
        setTimeUnit(std::chrono::milliseconds(1));
    }
    ~FakeMicUnit() override
    {
        // Destroying a std::thread that is still joinable would end the program.
        if (m_worker.joinable())
            m_worker.join();
    }

    std::string FirmwareVersion() override { return m_version; }
    std::string GetRoleName() override { return m_role; }
    bool GetBatteryInfo(uint8_t& level) override
    {
        // A negative level stands for an unreadable battery and leaves the caller's variable as it
        // was.
        if (batteryLevel < 0)
            return false;
        level = static_cast<uint8_t>(batteryLevel);
        return true;
    }
    bool DoRestore() override
    {
        ++restores;
        return restoreOk;
    }
    bool UpdateWithFiles(std::string version, FileMap files, ProgressFunction progress,
                         EngineResultFunction result) override
    {
        {
            // onStart runs with the mutex held, so it must not lock it. started becomes true even
            // if the update is then refused.
            std::lock_guard<std::mutex> lock(mutex);
            started = true;
            receivedFiles = files;
            receivedVersion = version;
            if (onStart)
                onStart(files);
        }
        // Checked first, so refuseStart has no effect once the real engine is chosen.
        if (realEngine)
            return WirelessMicDevice5126::UpdateWithFiles(version, files, progress, result);
        if (refuseStart)
            return false;
        SetDeviceState(Upgrading);
        // Copied for the thread, so that a later change of engineResult does not reach a running
        // script.
        int code = engineResult;
        // The first result, 10004, is just a message; the second carries the outcome. A receiver
        // that stopped at the first would be caught by this order. One scripted update per unit:
        // assigning over a joinable thread ends the program.
        m_worker = std::thread([progress, result, code] {
            progress(50);
            result(10004, "a log line only");
            result(code, "engine message");
        });
        return true;
    }
    void useRealEngine() { realEngine = true; }
    void setEngineTiming(double scale) { setOtaTiming(scale, scale); }

    std::mutex mutex;
    bool started = false;
    FileMap receivedFiles;
    std::string receivedVersion;
    std::function<void(const FileMap&)> onStart;
    int batteryLevel = 3;
    bool restoreOk = true;
    std::atomic<int> restores{0};
    bool refuseStart = false;
    bool realEngine = false;
    int engineResult = 10000;

private:
    std::string m_role;
    std::string m_version;
    std::thread m_worker;
};

} // namespace hxtest
