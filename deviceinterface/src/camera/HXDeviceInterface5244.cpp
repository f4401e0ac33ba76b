/*
 * Leaves construction to HXDeviceInterfaceCamera and cleanup to its destructor, which closes the
 * video device and the serial transfer.
 */
#include <HXDeviceInterface/HXDeviceInterface5244.h>

HXDeviceInterface5244::HXDeviceInterface5244(std::string matchText, unsigned short vid, unsigned short pid,
                                         std::string path, LogCallBack logCallBack)
    : HXDeviceInterfaceCamera(std::move(matchText), vid, pid, std::move(path), std::move(logCallBack))
{
}

HXDeviceInterface5244::~HXDeviceInterface5244() = default;
