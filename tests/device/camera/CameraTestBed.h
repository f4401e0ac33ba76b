/*
 * Builds a camera device on an emulated video system and records the pauses it asks for instead of
 * sleeping. The constructor sets the settings folder, plugs in the camera and installs the system
 * before it creates the device, and the destructor takes them down in reverse.
 */
#pragma once
// A camera model on the camera emulator, with its settings file in a private XDG folder and
// pauses that do not sleep.
#include <HXDevice/CameraDevice.h>

#include <Vexlen/VideoSystem.h>

#include <hxtest/LogCapture.h>
#include <hxtest/TempDir.h>

#include "CameraEmulator.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

template <typename Camera>
struct CameraTestBed {
    hxtest::TempDir home;
    hxtest::LogCapture log;
    std::shared_ptr<hxemu::FakeVideoSystem> system = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator camera;
    std::unique_ptr<Camera> device;
    std::mutex pauseMutex;
    std::vector<long long> pauses;

    explicit CameraTestBed(uint16_t pid, int index = 0)
        : camera(hxemu::CameraEmulator::identityFor(pid, index))
    {
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        camera.plugInto(*system);
        vexlen::VideoSystem::install(system);
        device = std::make_unique<Camera>(0x4B5D, pid, camera.identity().captureNode, "cam", log.logger());
        device->setSleepFunction([this](std::chrono::milliseconds d) {
            std::lock_guard<std::mutex> lock(pauseMutex);
            pauses.push_back(d.count());
        });
        device->setCompletionDelay(std::chrono::milliseconds(0));
    }
    ~CameraTestBed()
    {
        // The device's sleep function uses pauseMutex and pauses, which are declared after device
        // and would be destroyed before it. Resetting it here ends it while they, and the
        // installed video system, still exist.
        device.reset();
        vexlen::VideoSystem::install(nullptr);
    }
    hxemu::CameraFeatureUnit& unit() { return *camera.unit(); }
    hxemu::FakeVideoNode& node() { return *camera.node(); }
    std::string configPath() const { return home.path() + "/Helmix/datainfo_" + productCode() + ".ini"; }
    std::string productCode() const { return device->ProductCode(); }
    std::string section() const { return camera.identity().serialNumber + "_config"; }
    // Reads the file afresh on each call. An empty section name selects the camera's own section,
    // its serial number followed by "_config".
    std::string stored(const std::string& key, const std::string& sectionName = "")
    {
        RWIniFile file;
        file.ReadINI(configPath());
        return file.GetValue(sectionName.empty() ? section() : sectionName, key);
    }
};
