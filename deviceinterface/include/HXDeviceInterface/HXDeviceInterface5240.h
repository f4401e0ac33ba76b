#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// The 5240 camera's command interface: the camera command set unchanged.
class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5240 : public HXDeviceInterfaceCamera {
public:
    HXDeviceInterface5240(std::string matchText, unsigned short vid, unsigned short pid,
                        std::string path, LogCallBack logCallBack);
    ~HXDeviceInterface5240() override;
};
