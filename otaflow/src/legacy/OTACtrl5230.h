#pragma once
#include "legacy/OTACtrlLeagcy.h"

namespace HXOTA {

// Webcam 5230: single pass; the caller sets the progress time.
class OTACtrl5230 : public OTACtrlLeagcy {
public:
    OTACtrl5230(WriteFunction writeFn, ReadFunction readFn);

protected:
};

} // namespace HXOTA
