/*
 * Finds a USB port path purely from text, without touching sysfs: usbPortPath splits the path at
 * its slashes and tests the components from the last to the first. For
 * ".../1-4/1-4.2/1-4.2:1.0/ttyUSB0" the tty fails, then the interface loses its suffix and gives
 * "4.2".
 */
#include <HXUtils/UsbPortPath.h>

#include <cctype>
#include <vector>

namespace HXUtils {
namespace {

// True for "N" or "N.N.N..." with decimal numbers.
bool isDottedNumbers(const std::string& text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    // The start value stands for a dot before the text; the loop refuses two dots in a row, as in
    // "4..2".
    char previous = '.';
    for (char c : text) {
        if (c == '.') {
            if (previous == '.')
                return false;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
        previous = c;
    }
    return true;
}

// "1-4.2" → "4.2"; "1-4.2:1.0" (an interface) → "4.2"; anything else → "".
std::string portPathOfComponent(const std::string& component)
{
    std::string name = component;
    const auto colon = name.find(':');
    if (colon != std::string::npos) {
        // A PCI address such as "0000:00:14.0" ends here, because "00:14.0" still holds a colon.
        if (!isDottedNumbers(name.substr(colon + 1)))
            return {};
        name.erase(colon);
    }
    if (!isUsbDeviceName(name))
        return {};
    return name.substr(name.find('-') + 1);
}

std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

} // namespace

bool isUsbDeviceName(const std::string& name)
{
    // A root hub such as "usb1" has no dash and fails here.
    const auto dash = name.find('-');
    if (dash == std::string::npos || dash == 0)
        return false;
    const std::string bus = name.substr(0, dash);
    for (char c : bus)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return isDottedNumbers(name.substr(dash + 1));
}

std::string usbPortPath(const std::string& sysPathOrDevpath)
{
    // A bare "4.2" carries no bus number, so the loop below would not recognise it.
    if (sysPathOrDevpath.find('/') == std::string::npos && isDottedNumbers(sysPathOrDevpath))
        return sysPathOrDevpath;
    const auto parts = splitPath(sysPathOrDevpath);
    // From the end, so the device wins over the hubs above it.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        std::string path = portPathOfComponent(*it);
        if (!path.empty())
            return path;
    }
    return {};
}

} // namespace HXUtils
