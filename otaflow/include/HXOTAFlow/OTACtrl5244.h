#pragma once
#include <HXOTAFlow/OTACtrlLeagcy.h>

namespace HXOTA {

// Video bar 5244: windows of 2000 frames; a failed write is repeated.
class HXOTAFLOW_EXPORT OTACtrl5244 : public OTACtrlLeagcy {
public:
    OTACtrl5244(WriteFunction writeFn, ReadFunction readFn);
    void setUpgradVersion(const std::string& current, const std::string& target,
                          const std::string& deviceKind) override;
    int modelProgressTimeLen() const;

protected:
    bool prepare() override;
    void run() override;
    bool sendFrames(uint32_t start) override;
};

} // namespace HXOTA
