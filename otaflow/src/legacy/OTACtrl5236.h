#pragma once
#include "legacy/OTACtrlLeagcy.h"

namespace HXOTA {

// Webcam 5236: three tries of the control frame, windows of 2000 frames from the index the
// device names, then verify and update replies.
class OTACtrl5236 : public OTACtrlLeagcy {
public:
    OTACtrl5236(WriteFunction writeFn, ReadFunction readFn);
    void setUpgradVersion(const std::string& current, const std::string& target,
                          const std::string& deviceKind) override;
    int modelProgressTimeLen() const;

protected:
    bool prepare() override;
    void run() override;
    bool sendFrames(uint32_t start) override;
    void reportStepProgress(int percent, int share) override;

    int m_updateSec = 120;

private:
    bool startTransfer(uint32_t& startIndex);
};

} // namespace HXOTA
