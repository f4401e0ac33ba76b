#pragma once
// Update of the 5248 camera: the camera-module library xuflash installs the package. The
// controller sends nothing itself; on its worker it loads the library by its absolute path,
// runs the package upgrade and forwards every printed line as a log line. The bar is paced by
// time alone. The update succeeded only when the library reported the package upgrade complete.
#include "OTACtrlBase.h"
#include "camera5248/XuflashOutput.h"

#include <atomic>
#include <mutex>
#include <string>

namespace HXOTA {

class OTACtrl5248 : public OTACtrlBase {
public:
    // Longest package path the library takes (its path buffer holds 512 bytes).
    static constexpr size_t kMaxPathLength = 511;

    OTACtrl5248(int vid, int pid);
    ~OTACtrl5248() override;

    // Also asks a running library upgrade to give up its waits.
    void stop() override;

    // Absolute path of the library; by default libxuflash.so.0 beside this library.
    void setLibraryPath(const std::string& libraryPath);
    static std::string defaultLibraryPath();

protected:
    void run() override;
    int waitResult(int ms) override;
    virtual void runLibraryUpgrade();

private:
    using PrintCallback = int (*)(const char*, ...);
    static int libraryLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
    void noteLine(const char* line);

    std::string m_libraryPath;
    std::mutex m_cancelMutex;
    void (*m_cancel)() = nullptr;       // the loaded library's cancel entry, while it runs
    XuflashOutput m_output;
};

} // namespace HXOTA
