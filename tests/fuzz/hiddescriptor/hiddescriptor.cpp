// The HID report descriptor walk and the USB parent text. The first byte picks: even, the rest
// is a report descriptor; odd, the rest is a USB device's kernel name, "idVendor", "idProduct"
// and "serial", separated by newlines. A walk finds report ids only in a descriptor that
// declares them; a parent text is empty or names a root hub or a vendor and product.
#include "HidDescriptor.h"
#include "HidSysfs.h"

#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if ((data[0] & 1) == 0) {
        const HXHid::ParsedDescriptor parsed = HXHid::ParseReportDescriptor(data + 1, size - 1);
        if (parsed.collections.size() > size)
            std::abort();
        for (const HXHid::TopLevelCollection& c : parsed.collections) {
            for (uint8_t bits : c.inputReportIds) {
                if (bits && !parsed.usesReportIds)
                    std::abort();
            }
            if (c.inputReportIds[0] & 1) // report id 0 is no report id
                std::abort();
        }
        return 0;
    }
    std::vector<std::string> fields(4);
    size_t field = 0;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n' && field < 3)
            ++field;
        else
            fields[field] += static_cast<char>(data[i]);
    }
    const std::string text = HXHid::UsbParentTextOf(fields[0], fields[1], fields[2], fields[3]);
    if (!text.empty() && text.compare(0, 13, "USB\\ROOT_HUB\\") != 0 && text.compare(0, 8, "USB\\VID_") != 0)
        std::abort();
    if (fields[0].empty() && !text.empty())
        std::abort();
    return 0;
}
