#pragma once
#include "CBtlUvcUpgrade.h"
#include "Pace.h"
#include "Printer.h"

#include <Vexlen/IVideoSystem.h>

#include <memory>
#include <string>
#include <vector>

namespace xuflash {

// The command line of the upgrade tool: options, camera listing and selection, the commands.
// One object serves one run; nothing survives it.
class XuflashApp {
public:
    // Option flags.
    enum Flag : unsigned {
        kDevice = 0x001, kIndex = 0x002, kImage = 0x004, kPackage = 0x008, kConfig = 0x010,
        kSerial = 0x020, kReceive = 0x040, kSend = 0x080, kLog = 0x100, kReboot = 0x200,
        kStatusQuery = 0x400, kInfo = 0x800, kPath = 0x1000
    };

    struct Options {
        unsigned flags = 0;
        long vendor = -1;
        long product = -1;
        long index = 0;
        std::string image, package, config, serial, receiveName, sendPath, logDirectory;
        std::string pathFilter;   // -p: a text the camera's path must contain
    };

    XuflashApp(std::shared_ptr<vexlen::IVideoSystem> system, const Printer& print, Pace& pace);

    void setLimits(const CBtlUvcUpgrade::Limits& limits) { m_limits = limits; }
    // 0 when the commands ran, -1 on bad arguments or a failure; never ends the process.
    int run(int argc, char** argv);
    const Options& options() const { return m_options; }

    // The lower-case text a camera is listed and selected by:
    // "usb#vid_xxxx&pid_xxxx&mi_nn#<USB interface>#<device node>".
    static std::string cameraPath(const vexlen::VideoNodeFacts& facts);
    static void parseDeviceFilter(const char* text, long& vendor, long& product);

private:
    enum class Parse { Run, Help, Usage };
    Parse parseOptions(int argc, char** argv);
    bool applyOption(int option, const char* argument);
    void parseIndex(const char* text);
    static void printUsage();
    std::vector<vexlen::VideoNodeFacts> usbCameras();
    int listCameras(bool verbose);
    HResult findAndRun(bool& upgraded);
    HResult runCommands(CBtlUvcUpgrade& device, bool& upgraded);
    HResult runFileCommands(CBtlUvcUpgrade& device, bool& upgraded);
    void printInformation(const CBtlUvcUpgrade& device);
    void printStatus(const CBtlUvcUpgrade& device);
    bool waitForCamera(int count);

    std::shared_ptr<vexlen::IVideoSystem> m_system;
    Printer m_print;
    Pace& m_pace;
    CBtlUvcUpgrade::Limits m_limits;
    Options m_options;
};

} // namespace xuflash
