#pragma once
// The 5236's CDC side on an emulated USB serial port: /dev/ttyACM0 of the serial test bed is a
// pseudo-terminal (run under umockdev-wrapper) with the emulator on its device end. The port's
// USB ids are not the camera's, so the search lists it through the port-list seam under the
// camera's ids; its location path is the port's own.
#include <HXDevice/CameraSerialLink.h>

#include <HXTransfer/HXSerialPortApiEx.h>

#include "SerialTestBed.h"

#include "Camera5236SerialEmulator.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

struct SerialBed {
    hxtest::SerialTestBed bed;
    hxemu::Camera5236SerialEmulator emulator{bed.deviceFd("/dev/ttyACM0")};
    std::string locationPath = portLocation();

    static std::string portLocation()
    {
        auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
        return port ? port->locationPath() : std::string("?");
    }
    int listings = 0;

    HXCamera::CameraSerialLink::PortLister lister()
    {
        return [this](uint16_t vid, uint16_t pid) {
            ++listings;
            std::vector<HXCamera::ListedSerialPort> ports;
            // Another camera of the same model on another USB port is listed first.
            ports.push_back({HXSerialPortApiEx::create("/dev/ttyACM1"), vid, pid, "4.3"});
            auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
            ports.push_back({port, vid, pid, port ? port->locationPath() : std::string()});
            return ports;
        };
    }
    // Long pauses shrink to a few tens of milliseconds; pauses under a second, in which the camera
    // must answer, stay as they are, and so does the 2 s wait for the next log piece, in part, so
    // that an emulator on a loaded machine still answers in time.
    static void quickSleep(std::chrono::milliseconds d)
    {
        using std::chrono::milliseconds;
        std::this_thread::sleep_for(d >= milliseconds(3000) ? milliseconds(300)
                                    : d >= milliseconds(2000) ? milliseconds(250)
                                    : d >= milliseconds(1000) ? milliseconds(40) : d);
    }
    void attach(HXCamera::CameraSerialLink& link)
    {
        link.setPortLister(lister());
        link.setSleepFunction(quickSleep);
        link.setLocationPath(locationPath);
    }
};
