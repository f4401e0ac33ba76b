#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// The 5244 video bar's command interface: the camera command set unchanged.
class HXDEVICEINTERFACE_EXPORT HXDeviceInterface5244 : public HXDeviceInterfaceCamera {
public:
    HXDeviceInterface5244(std::string matchText, unsigned short vid, unsigned short pid,
                        std::string path, LogCallBack logCallBack);
    ~HXDeviceInterface5244() override;
};
