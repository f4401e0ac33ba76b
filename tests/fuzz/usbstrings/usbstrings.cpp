// USB strings and sysfs lookups. The first byte picks: 0 a device path and a tag (split at the
// first newline) for the id after the tag, and a friendly name for its port; 1 a sysfs path or
// devpath for its port path; 2 a mount table searched for the storage of port 4.2 in a small
// sysfs tree; 3 a device path whose USB parent is looked up in that tree. A port path is dotted
// numbers or empty; a storage mount point is one of the table's.
#include <HXDevice/UsbInfo.h>
#include <HXUtils/UsbDetailInfo.h>
#include <HXUtils/UsbPortPath.h>

#include "FuzzFiles.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

const char* const kDevice = "/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2";

void put(const std::string& path, const std::string& text)
{
    hxfuzz::writeFile(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// <scratch>/sys: a storage device at port 4.2 with its partition 8:17, as sysfs lays it out.
const std::string& sysRoot()
{
    static const std::string root = [] {
        const std::string sys = hxfuzz::scratchDir() + "/sys";
        const std::string device = std::string(kDevice);
        const std::string block = device + "/1-4.2:1.0/host3/block/sdb";
        std::string made = sys;
        ::mkdir(made.c_str(), 0700);
        for (const std::string& part : {std::string("/class"), std::string("/class/block")}) {
            made = sys + part;
            ::mkdir(made.c_str(), 0700);
        }
        std::string path = sys;
        const std::string tail = block + "/sdb1";
        for (size_t at = 1; at <= tail.size(); ++at) {
            if (at == tail.size() || tail[at] == '/') {
                path = sys + tail.substr(0, at);
                ::mkdir(path.c_str(), 0700);
            }
        }
        const std::string scratch = hxfuzz::scratchDir();
        put("sys" + device + "/devpath", "4.2\n");
        put("sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/devpath", "4\n");
        put("sys" + tail + "/dev", "8:17\n");
        const std::string link = sys + "/class/block/sdb1";
        if (::symlink((sys + tail).c_str(), link.c_str()) != 0)
            std::abort();
        return sys;
    }();
    return root;
}

bool isDottedNumbers(const std::string& text)
{
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '.')
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] & 3) {
    case 0: {
        const size_t newline = text.find('\n');
        const std::string path = text.substr(0, newline);
        const std::string tag = newline == std::string::npos ? std::string("VID") : text.substr(newline + 1);
        (void)ParseIdAfterTag(path, tag);
        const std::string port = ExtractPortName(text);
        if (port.size() > text.size() || ToUpperString(text).size() != text.size() ||
            ToLowerString(text).size() != text.size())
            std::abort();
        break;
    }
    case 1: {
        const std::string portPath = HXUtils::usbPortPath(text);
        if (!isDottedNumbers(portPath))
            std::abort();
        (void)HXUtils::isUsbDeviceName(text);
        break;
    }
    case 2: {
        const std::string& root = sysRoot();
        const std::string table = hxfuzz::writeFile("mountinfo", data + 1, size - 1);
        const std::string mountPoint = UsbDetailInfo::getStorageSymbol("4.2", root, table);
        if (!mountPoint.empty() && UsbDetailInfo::getStorageSymbol("4.2", root, table) != mountPoint)
            std::abort();
        break;
    }
    default:
        (void)UsbDetailInfo::getUsbParentInfoIn(text, sysRoot());
        break;
    }
    return 0;
}
