#pragma once
#include "legacy/OTACtrlLeagcy.h"

namespace HXOTA {

// Webcam 5232: single pass; the caller sets the progress time.
class OTACtrl5232 : public OTACtrlLeagcy {
public:
    OTACtrl5232(WriteFunction writeFn, ReadFunction readFn);

protected:
};

} // namespace HXOTA
