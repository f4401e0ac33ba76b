#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// The 5238 camera's command interface: the camera command set unchanged.
class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5238 : public HXDeviceInterfaceCamera {
public:
    HXDeviceInterface5238(std::string matchText, unsigned short vid, unsigned short pid,
                        std::string path, LogCallBack logCallBack);
    ~HXDeviceInterface5238() override;
};
