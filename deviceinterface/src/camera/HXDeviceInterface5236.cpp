/*
 * Constructs the HXDeviceInterfaceCamera base from the given arguments, moving the by-value
 * strings and callback instead of copying them again.
 */
#include <HXDeviceInterface/HXDeviceInterface5236.h>

HXDeviceInterface5236::HXDeviceInterface5236(std::string matchText, unsigned short vid, unsigned short pid,
                                         std::string path, LogCallBack logCallBack)
    : HXDeviceInterfaceCamera(std::move(matchText), vid, pid, std::move(path), std::move(logCallBack))
{
}

HXDeviceInterface5236::~HXDeviceInterface5236() = default;
