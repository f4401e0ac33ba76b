#pragma once
#include "legacy/OTACtrlWindowed.h"

namespace HXOTA {

// Webcam 5240: windows of 2000 frames; a failed write ends the transfer.
class OTACtrl5240 : public OTACtrlWindowed {
public:
    OTACtrl5240(WriteFunction writeFn, ReadFunction readFn);
};

} // namespace HXOTA
