/*
 * Supplies the IHidDfu that carries out firmware upgrades, choosing at compile time between a thin
 * wrapper over the HidDfu library and a substitute that refuses to connect.
 */
#include <HXDevice/IHidDfu.h>

#ifdef HXDEVICE_HAVE_HIDDFU
#include <HidDfu/HidDfu.h>
#endif

namespace {

#ifdef HXDEVICE_HAVE_HIDDFU
class HidDfuLibrary : public IHidDfu {
public:
    int Connect(uint16_t vid, uint16_t pid, int usage, uint16_t usagePage, int& count) override
    {
        return hidDfuConnect(vid, pid, usage, usagePage, &count);
    }
    int UpgradeBin(const std::string& fileName) override { return hidDfuUpgradeBin(fileName.c_str()); }
    int GetProgress() override { return hidDfuGetProgress(); }
    int GetResult() override { return hidDfuGetResult(); }
    std::string GetLastError() override
    {
        const char* text = hidDfuGetLastError();
        // A std::string must not be built from a null pointer, so a missing text becomes an empty
        // string.
        return text ? text : "";
    }
    int Disconnect() override { return hidDfuDisconnect(); }
};
#else
// The device library was built without HidDfu: every update fails to connect.
class HidDfuLibrary : public IHidDfu {
public:
    // Failing here is enough: RunUpgrade stops at Connect and logs the text from GetLastError.
    int Connect(uint16_t, uint16_t, int, uint16_t, int& count) override
    {
        count = 0;
        return -1;
    }
    int UpgradeBin(const std::string&) override { return -1; }
    int GetProgress() override { return 0; }
    int GetResult() override { return -1; }
    std::string GetLastError() override { return "HID DFU is not available in this build"; }
    int Disconnect() override { return 0; }
};
#endif

} // namespace

// Makes a new object on each call; the object holds no data of its own.
std::shared_ptr<IHidDfu> IHidDfu::Library()
{
    return std::make_shared<HidDfuLibrary>();
}
