#pragma once
#include "legacy/OTACtrlLeagcy.h"

namespace HXOTA {

// Controllers that run the windowed procedure: 498-byte payloads, scanned replies, a progress
// time of the device's waits after the transfer. The models differ in the pause between frames
// and in their window policy.
class OTACtrlWindowed : public OTACtrlLeagcy {
public:
    void setUpgradVersion(const std::string& current, const std::string& target,
                          const std::string& deviceKind) override;
    int modelProgressTimeLen() const;

protected:
    // limitSec bounds the whole transfer; fullLastFrame pads the last frame to the payload size.
    OTACtrlWindowed(WriteFunction writeFn, ReadFunction readFn, int framePauseUs, int limitSec,
                    FailedWrite failedWrite, bool fullLastFrame);

    bool prepare() override;
    void run() override;
    bool sendFrames(uint32_t start) override;

private:
    WindowPolicy m_policy;
};

} // namespace HXOTA
