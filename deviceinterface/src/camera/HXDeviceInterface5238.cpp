/*
 * Forwards construction to HXDeviceInterfaceCamera, which stores the match text that its open()
 * needs; nothing further is set up here.
 */
#include <HXDeviceInterface/HXDeviceInterface5238.h>

HXDeviceInterface5238::HXDeviceInterface5238(std::string matchText, unsigned short vid, unsigned short pid,
                                         std::string path, LogCallBack logCallBack)
    : HXDeviceInterfaceCamera(std::move(matchText), vid, pid, std::move(path), std::move(logCallBack))
{
}

HXDeviceInterface5238::~HXDeviceInterface5238() = default;
