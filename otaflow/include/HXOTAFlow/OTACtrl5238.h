#pragma once
#include <HXOTAFlow/OTACtrlLeagcy.h>

namespace HXOTA {

// Webcam 5238: windows of 2000 frames; a failed write ends the transfer.
class HXOTAFLOW_EXPORT OTACtrl5238 : public OTACtrlLeagcy {
public:
    OTACtrl5238(WriteFunction writeFn, ReadFunction readFn);
    void setUpgradVersion(const std::string& current, const std::string& target,
                          const std::string& deviceKind) override;
    int modelProgressTimeLen() const;

protected:
    bool prepare() override;
    void run() override;
    bool sendFrames(uint32_t start) override;
};

} // namespace HXOTA
