#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// The 5232 camera's command interface: the camera command set unchanged.
class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5232 : public HXDeviceInterfaceCamera {
public:
    HXDeviceInterface5232(std::string matchText, unsigned short vid, unsigned short pid,
                        std::string path, LogCallBack logCallBack);
    ~HXDeviceInterface5232() override;
};
