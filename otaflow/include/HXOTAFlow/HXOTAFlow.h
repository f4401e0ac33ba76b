#pragma once
#include <HXOTAFlow/HXOTAFlowExport.h>
#include <HXOTAFlow/OTATypes.h>

#include <map>
#include <memory>
#include <string>

namespace HXOTA {
class OTACtrlBase;
}

// The firmware-update facade: picks the update controller by USB product id and forwards every
// call to it. Copies drive the same controller; the controller stops and joins its threads when
// the last facade that holds it goes (callers still call stop() before they drop it).
class HXOTAFLOW_EXPORT HXOTAFlow {
public:
    using WriteFunction = HXOTA::WriteFunction;
    using ReadFunction = HXOTA::ReadFunction;
    using ProgressCallback = HXOTA::ProgressCallback;
    using ResultCallback = HXOTA::ResultCallback;

    HXOTAFlow(WriteFunction writeFn, ReadFunction readFn, int vid, int pid);
    HXOTAFlow(int vid, int pid);
    HXOTAFlow(const HXOTAFlow& other);
    HXOTAFlow& operator=(const HXOTAFlow& other);
    ~HXOTAFlow();

    bool start(const std::string& filePath, ProgressCallback onProgress, ResultCallback onResult);
    bool start(ProgressCallback onProgress, ResultCallback onResult);
    void stop();
    bool isOtaing() const;
    bool needUpgrade(const std::string& current, const std::string& offered);
    void setFilePaths(const std::map<std::string, std::string>& filePaths);
    void setProgressTimeLen(int seconds);
    void setUpgradVersion(const std::string& current, const std::string& target, const std::string& deviceKind);
    // Time scale of the update's durations, waits and pauses (tests; production keeps 1).
    void setTiming(const HXOTA::OTATiming& timing);

private:
    std::shared_ptr<HXOTA::OTACtrlBase> m_ctrl;
};
