// The product ids served by the legacy-frame controllers.
#include "OTAControllerRegistry.h"
#include "legacy/OTACtrl5120.h"
#include "legacy/OTACtrl5230.h"
#include "legacy/OTACtrl5232.h"
#include "legacy/OTACtrl5236.h"
#include "legacy/OTACtrl5238.h"
#include "legacy/OTACtrl5240.h"
#include "legacy/OTACtrl5244.h"

namespace {
// One factory serves every id below: T alone picks the controller, so the two unnamed integers are
// ignored. The functions arrive by value and are moved on into the new object.
template <class T>
HXOTA::OTACtrlBase* makeLegacy(HXOTA::WriteFunction writeFn, HXOTA::ReadFunction readFn, int, int)
{
    return new T(std::move(writeFn), std::move(readFn));
}
} // namespace

// Each registration pairs an id with its own makeLegacy instantiation, which takes the arguments
// in the order write, read, vid, pid.
HXOTA_REGISTER_CONTROLLER(0x5120, makeLegacy<HXOTA::OTACtrl5120>)
HXOTA_REGISTER_CONTROLLER(0x5230, makeLegacy<HXOTA::OTACtrl5230>)
HXOTA_REGISTER_CONTROLLER(0x5232, makeLegacy<HXOTA::OTACtrl5232>)
HXOTA_REGISTER_CONTROLLER(0x5236, makeLegacy<HXOTA::OTACtrl5236>)
HXOTA_REGISTER_CONTROLLER(0x5238, makeLegacy<HXOTA::OTACtrl5238>)
HXOTA_REGISTER_CONTROLLER(0x5240, makeLegacy<HXOTA::OTACtrl5240>)
HXOTA_REGISTER_CONTROLLER(0x5244, makeLegacy<HXOTA::OTACtrl5244>)
