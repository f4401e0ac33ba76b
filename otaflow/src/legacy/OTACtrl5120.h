/*
 * Declares a controller that keeps the inherited transfer and overrides only the two places where
 * the progress time is set from the model's durations.
 */
#pragma once
#include "legacy/OTACtrlLeagcy.h"

namespace HXOTA {

// Speakerphone 5120: single pass, 4082-byte frames.
class OTACtrl5120 : public OTACtrlLeagcy {
public:
    OTACtrl5120(WriteFunction writeFn, ReadFunction readFn);
    void setUpgradVersion(const std::string& current, const std::string& target,
                          const std::string& deviceKind) override;
    int modelProgressTimeLen() const;

protected:
    bool prepare() override;
};

} // namespace HXOTA
