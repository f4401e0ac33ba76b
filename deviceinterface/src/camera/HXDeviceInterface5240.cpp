/*
 * Supplies a constructor that moves its arguments into the HXDeviceInterfaceCamera base, and a
 * defaulted destructor with no extra cleanup.
 */
#include <HXDeviceInterface/HXDeviceInterface5240.h>

HXDeviceInterface5240::HXDeviceInterface5240(std::string matchText, unsigned short vid, unsigned short pid,
                                         std::string path, LogCallBack logCallBack)
    : HXDeviceInterfaceCamera(std::move(matchText), vid, pid, std::move(path), std::move(logCallBack))
{
}

HXDeviceInterface5240::~HXDeviceInterface5240() = default;
