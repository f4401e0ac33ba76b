#pragma once
// The HID device-firmware-upgrade library as the 6154 headset's update uses it, behind an
// interface so that tests can stand in for the library.

#include <HXDevice/HXDeviceExport.h>

#include <cstdint>
#include <memory>
#include <string>

class HXDEVICE_EXPORT IHidDfu {
public:
    // GetResult while the upgrade is still running.
    static constexpr int kRunning = 1;

    virtual ~IHidDfu() = default;
    // 0 when connected; count receives the number of devices found.
    virtual int Connect(uint16_t vid, uint16_t pid, int usage, uint16_t usagePage, int& count) = 0;
    // 0 when the upgrade has started.
    virtual int UpgradeBin(const std::string& fileName) = 0;
    // Percent; 100 once the upgrade has finished.
    virtual int GetProgress() = 0;
    // 0 success, kRunning while running, anything else a failure.
    virtual int GetResult() = 0;
    virtual std::string GetLastError() = 0;
    // 0 when disconnected.
    virtual int Disconnect() = 0;

    // The HidDfu library; a stand-in that always fails when the device library was built
    // without it.
    static std::shared_ptr<IHidDfu> Library();
};
