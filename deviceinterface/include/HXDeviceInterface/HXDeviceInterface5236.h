#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// The 5236 camera's command interface: the camera command set unchanged.
class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5236 : public HXDeviceInterfaceCamera {
public:
    HXDeviceInterface5236(std::string matchText, unsigned short vid, unsigned short pid,
                        std::string path, LogCallBack logCallBack);
    ~HXDeviceInterface5236() override;
};
