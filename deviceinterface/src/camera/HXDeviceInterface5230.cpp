/*
 * Passes the constructor arguments on to HXDeviceInterfaceCamera, moving the strings and the
 * callback, and adds no steps of its own.
 */
#include <HXDeviceInterface/HXDeviceInterface5230.h>

HXDeviceInterface5230::HXDeviceInterface5230(std::string matchText, unsigned short vid, unsigned short pid,
                                         std::string path, LogCallBack logCallBack)
    : HXDeviceInterfaceCamera(std::move(matchText), vid, pid, std::move(path), std::move(logCallBack))
{
}

HXDeviceInterface5230::~HXDeviceInterface5230() = default;
