#pragma once
#include "legacy/OTACtrlWindowed.h"

namespace HXOTA {

// Video bar 5244: windows of 2000 frames; a failed write is repeated.
class OTACtrl5244 : public OTACtrlWindowed {
public:
    OTACtrl5244(WriteFunction writeFn, ReadFunction readFn);
};

} // namespace HXOTA
