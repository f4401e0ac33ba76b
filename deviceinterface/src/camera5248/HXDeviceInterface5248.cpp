/*
 * Obtains the firmware version and serial number by running an external library and picking them
 * out of the text it prints. runLibrary passes the library a print callback; the callback leaves
 * its find in a static string, which runLibrary takes out and the getter caches in the object.
 * open() and close() only switch a flag, which the getters do not consult.
 */
#include <HXDeviceInterface/HXDeviceInterface5248.h>

#include "XuflashRunner.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

// The callbacks are static and get no object pointer, so their results go through these shared
// strings. The mutex keeps runs of different objects from mixing their results.
std::mutex HXDeviceInterface5248::m_cbMtx;
std::string HXDeviceInterface5248::m_firmwareVerCb;
std::string HXDeviceInterface5248::m_snCb;

namespace {

std::string formatText(const char* format, va_list args)
{
    if (!format)
        return {};
    va_list copy;
    // The first vsnprintf uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    char small[512];
    const int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0)
        return {};
    // A text of 511 characters still fits with its closing zero; one of 512 needs the larger
    // buffer.
    if (size_t(needed) < sizeof small)
        return std::string(small, size_t(needed));
    std::vector<char> large(size_t(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, args);
    return std::string(large.data(), size_t(needed));
}

} // namespace

HXDeviceInterface5248::HXDeviceInterface5248(unsigned short vid, unsigned short pid,
                                             std::string deviceName, LogCallBack logCallBack)
    : HXDeviceInterface(vid, pid, std::move(deviceName), std::move(logCallBack), 0),
      m_libraryPath(defaultLibraryPath())
{
}

HXDeviceInterface5248::~HXDeviceInterface5248() = default;

bool HXDeviceInterface5248::open()
{
    m_opened = true;
    return true;
}

void HXDeviceInterface5248::close() { m_opened = false; }

bool HXDeviceInterface5248::isOpened() { return m_opened; }

std::string HXDeviceInterface5248::getProductCode() { return "A5248"; }

void HXDeviceInterface5248::setDevicePath(const std::string& devicePath) { m_devicePath = devicePath; }

void HXDeviceInterface5248::setLibraryPath(const std::string& libraryPath) { m_libraryPath = libraryPath; }

std::string HXDeviceInterface5248::defaultLibraryPath()
{
    return hxdi::XuflashRunner::besideLibraryOf(reinterpret_cast<const void*>(&defaultLibraryPath),
                                                "libxuflash.so.0");
}

int HXDeviceInterface5248::getFirmwareVersionCb(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    static const std::string key = "Soc Version:";
    const auto at = text.find(key);
    if (at == std::string::npos)
        return 0;
    const auto start = at + key.size();
    const auto lineFeed = text.find_last_of('\n');
    // The value ends at the last line feed of the text, or at the end when no line feed follows
    // the key. Text without the key leaves the stored value alone, so other output does no harm.
    m_firmwareVerCb = (lineFeed == std::string::npos || lineFeed < start)
                          ? text.substr(start)
                          : text.substr(start, lineFeed - start);
    return 0;
}

int HXDeviceInterface5248::getSerialNumCb(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    const auto at = text.find("SN:");
    if (at == std::string::npos)
        return 0;
    const auto start = at + 3;
    const auto blank = text.find(' ', start);
    // Takes the text up to the next blank: "SN:AB12 ok" gives AB12.
    m_snCb = blank == std::string::npos ? text.substr(start) : text.substr(start, blank - start);
    return 0;
}

// The caller must hold m_cbMtx, because found is one of the shared strings. If the library or
// function cannot be loaded, the result is empty.
std::string HXDeviceInterface5248::runLibrary(PrintCallback callback, std::string& found)
{
    // The run's texts start empty, so a value never comes from another camera's run.
    found.clear();
    // Restricted to this interface's camera: its ids, and its path when one was given
    // ("-id<ids>" is -i followed by -d with its argument).
    char ids[16];
    // The masks limit each id to four hex digits, so the text takes 9 characters and a closing
    // zero.
    std::snprintf(ids, sizeof ids, "%04x:%04x", unsigned(m_vid) & 0xFFFF, unsigned(m_pid) & 0xFFFF);
    const std::string first = m_devicePath.empty() ? std::string("-i") : "-id" + std::string(ids);
    const std::string second = m_devicePath.empty() ? "-d" + std::string(ids) : "-p" + m_devicePath;
    const auto result =
        hxdi::XuflashRunner::run(m_libraryPath, 2, first.c_str(), second.c_str(), callback);
    if (result == hxdi::XuflashRunner::Result::NoLibrary)
        printMsg("load library error!");
    else if (result == hxdi::XuflashRunner::Result::NoFunction)
        printMsg("load function error!");
    std::string value = found;
    found.clear();
    return value;
}

std::string HXDeviceInterface5248::getFirmwareVersion()
{
    // Only a non-empty answer is reused; after an empty one the next call runs the library again.
    if (!m_firmwareVersionCache.empty())
        return m_firmwareVersionCache;
    std::lock_guard<std::mutex> lock(m_cbMtx);
    m_firmwareVersionCache = runLibrary(&getFirmwareVersionCb, m_firmwareVerCb);
    return m_firmwareVersionCache;
}

std::string HXDeviceInterface5248::getSN()
{
    if (!m_snCache.empty())
        return m_snCache;
    std::lock_guard<std::mutex> lock(m_cbMtx);
    m_snCache = runLibrary(&getSerialNumCb, m_snCb);
    return m_snCache;
}
