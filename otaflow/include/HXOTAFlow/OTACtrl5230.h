#pragma once
#include <HXOTAFlow/OTACtrlLeagcy.h>

namespace HXOTA {

// Webcam 5230: single pass; the caller sets the progress time.
class HXOTAFLOW_EXPORT OTACtrl5230 : public OTACtrlLeagcy {
public:
    OTACtrl5230(WriteFunction writeFn, ReadFunction readFn);

protected:
};

} // namespace HXOTA
