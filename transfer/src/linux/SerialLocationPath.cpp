/*
 * Turns a tty node path into its USB location text by reading the node's sysfs class link and
 * letting usbPortPath parse the target; built without HX_HAVE_HXUTILS, the text is always empty.
 * InternedLocationPath stores each distinct text so that a plain pointer can be handed out.
 */
#include "SerialLocationPath.h"

#ifdef HX_HAVE_HXUTILS
#include <HXUtils/UsbPortPath.h>
#endif

#include <climits>
#include <mutex>
#include <set>
#include <unistd.h>

namespace HXSerial {

std::string LocationPathOfNode(const std::string& nodePath)
{
    std::string::size_type slash = nodePath.find_last_of('/');
    std::string name = slash == std::string::npos ? nodePath : nodePath.substr(slash + 1);
    if (name.empty())
        return {};
    // /sys/class/tty/<name> links to the node's device directory, which lies below its USB
    // device ("../../devices/pci0000:00/.../usb1/1-4/1-4.2/1-4.2:1.0/tty/ttyACM0").
    std::string link = "/sys/class/tty/" + name;
    // readlink writes no terminator, so one byte is kept free for it.
    char target[PATH_MAX];
    ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0)
        return {};
    target[n] = '\0';
#ifdef HX_HAVE_HXUTILS
    std::string path = HXUtils::usbPortPath(target);
#else
    std::string path;
#endif
    if (path.size() > 31)
        path.resize(31);
    return path;
}

const char* InternedLocationPath(const std::string& nodePath)
{
    std::string path = LocationPathOfNode(nodePath);
    if (path.empty())
        return nullptr;
    static std::mutex mutex;
    static std::set<std::string> texts;
    std::lock_guard<std::mutex> lock(mutex);
    // Set elements never move and none is erased here, so the pointer outlasts later insertions.
    return texts.insert(path).first->c_str();
}

} // namespace HXSerial
