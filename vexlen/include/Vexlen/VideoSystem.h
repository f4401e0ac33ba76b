#pragma once
#include <Vexlen/IVideoSystem.h>
#include <Vexlen/VexlenExport.h>

#include <memory>
#include <string>

namespace vexlen {

// Where camera controllers get their system from. Production code uses the Linux system; a test
// installs an emulator before it creates the objects under test and uninstalls it afterwards.
class VEXLEN_EXPORT VideoSystem {
public:
    // sysRoot and devRoot are "/sys" and "/dev" outside tests.
    static std::shared_ptr<IVideoSystem> createLinux(const std::string& sysRoot = "/sys");
    // The installed system, or a Linux system when none is installed.
    static std::shared_ptr<IVideoSystem> current();
    // Installs a system for every controller created afterwards; null restores the Linux one.
    static void install(std::shared_ptr<IVideoSystem> system);
};

} // namespace vexlen
