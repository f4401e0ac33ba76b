#pragma once
#include <HXOTAFlow/OTATypes.h>

#include <functional>
#include <memory>

namespace HXOTA {

class OTACtrlBase;

// Which controller serves which USB product id. Each model's source registers its own factory
// with HXOTA_REGISTER_CONTROLLER, so a new model is added without touching the facade.
class OTAControllerRegistry {
public:
    using Factory = std::function<OTACtrlBase*(WriteFunction writeFn, ReadFunction readFn, int vid, int pid)>;

    static bool add(int pid, Factory factory);
    // The controller for pid, owned so that its threads are joined before it goes; empty when
    // no controller serves pid.
    static std::shared_ptr<OTACtrlBase> create(WriteFunction writeFn, ReadFunction readFn, int vid, int pid);
};

} // namespace HXOTA

#define HXOTA_REGISTER_CONTROLLER_CAT2(a, b) a##b
#define HXOTA_REGISTER_CONTROLLER_CAT(a, b) HXOTA_REGISTER_CONTROLLER_CAT2(a, b)
// HXOTA_REGISTER_CONTROLLER(0x5120, [](auto w, auto r, int vid, int pid) { return new X(w, r); });
#define HXOTA_REGISTER_CONTROLLER(pid, factory)                                                   \
    namespace {                                                                                   \
    const bool HXOTA_REGISTER_CONTROLLER_CAT(hxotaRegistered_, __LINE__) =                        \
        ::HXOTA::OTAControllerRegistry::add(pid, factory);                                        \
    }
