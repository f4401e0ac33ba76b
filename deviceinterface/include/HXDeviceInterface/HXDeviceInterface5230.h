#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// The 5230 camera's command interface: the camera command set unchanged.
class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5230 : public HXDeviceInterfaceCamera {
public:
    HXDeviceInterface5230(std::string matchText, unsigned short vid, unsigned short pid,
                        std::string path, LogCallBack logCallBack);
    ~HXDeviceInterface5230() override;
};
