/*
 * Hands the match text, ids, path and callback to the HXDeviceInterfaceCamera constructor; neither
 * constructor nor destructor adds any work.
 */
#include <HXDeviceInterface/HXDeviceInterface5232.h>

HXDeviceInterface5232::HXDeviceInterface5232(std::string matchText, unsigned short vid, unsigned short pid,
                                         std::string path, LogCallBack logCallBack)
    : HXDeviceInterfaceCamera(std::move(matchText), vid, pid, std::move(path), std::move(logCallBack))
{
}

HXDeviceInterface5232::~HXDeviceInterface5232() = default;
