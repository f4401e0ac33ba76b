#pragma once
#include "legacy/OTACtrlWindowed.h"

namespace HXOTA {

// Webcam 5238: windows of 2000 frames; a failed write ends the transfer.
class OTACtrl5238 : public OTACtrlWindowed {
public:
    OTACtrl5238(WriteFunction writeFn, ReadFunction readFn);
};

} // namespace HXOTA
