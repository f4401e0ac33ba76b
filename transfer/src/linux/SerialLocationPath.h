#pragma once
#include <string>

namespace HXSerial {

// The USB location path of a tty node ("/dev/ttyACM0" gives "4.2" for port 2 of the hub on
// root-hub port 4), from sysfs; cut to 31 characters; empty when the node is not on USB.
std::string LocationPathOfNode(const std::string& nodePath);

// The same text, kept for the life of the process (one copy per distinct text); null when empty.
const char* InternedLocationPath(const std::string& nodePath);

} // namespace HXSerial
