// The upgrade's transport over hidapi's hidraw backend.

#include <HidDfu/IDfuTransport.h>

#include <HXTransfer/HidApiEx.h>

#include <hidapi/hidapi.h>

#include <string>

namespace HidDfu {

namespace {

// Owns an open hidapi handle and closes it when destroyed. The hidapi return values fit the
// interface as they are: -1 for an error, and 0 for a read that timed out.
class HidapiDfuTransport : public IDfuTransport {
public:
    explicit HidapiDfuTransport(hid_device* device) : m_device(device) {}
    ~HidapiDfuTransport() override { hid_close(m_device); }
    int Write(const uint8_t* data, std::size_t length) override { return hid_write(m_device, data, length); }
    int Read(uint8_t* buffer, std::size_t length, int timeoutMs) override
    {
        return hid_read_timeout(m_device, buffer, length, timeoutMs);
    }

private:
    hid_device* m_device;
};

} // namespace

std::unique_ptr<IDfuTransport> OpenHidapiTransport(uint16_t vid, uint16_t pid, uint16_t usagePage, int usage, int& count)
{
    // Set before the first return, so the caller gets a defined count even if hidapi cannot start.
    count = 0;
    if (hid_init() != 0)
        return nullptr;
    // One record per top-level collection, whatever the installed hidapi makes of nested ones.
    HXHid::hid_device_info* list = HXHid::hid_enumerate(vid, pid);
    std::string path;
    for (HXHid::hid_device_info* info = list; info; info = info->next) {
        if (info->usage_page != usagePage || (usage != 0 && info->usage != usage))
            continue;
        // The first match is the one opened; later ones are only counted. The string keeps its own
        // copy of the path, which is needed after the list is freed.
        if (path.empty())
            path = info->node_path;
        ++count;
    }
    HXHid::hid_free_enumeration(list);
    if (path.empty())
        return nullptr;
    hid_device* device = hid_open_path(path.c_str());
    // The count keeps the matches found although the open failed.
    if (!device)
        return nullptr;
    return std::make_unique<HidapiDfuTransport>(device);
}

} // namespace HidDfu
