#pragma once
#include <HXOTAFlow/OTACtrlWindowed.h>

namespace HXOTA {

// Webcam 5238: windows of 2000 frames; a failed write ends the transfer.
class HXOTAFLOW_EXPORT OTACtrl5238 : public OTACtrlWindowed {
public:
    OTACtrl5238(WriteFunction writeFn, ReadFunction readFn);
};

} // namespace HXOTA
