#pragma once
#include "OTACtrlBase.h"

#include <cstdint>
#include <string>

namespace HXOTA {

// The wireless microphone set's multi-chip update: UI resources, nRF5340 network and
// application cores and the ATS2835, in this order, through the SIMC module.
class OTACtrl5126 : public OTACtrlBase {
public:
    OTACtrl5126(WriteFunction writeFn, ReadFunction readFn);
    ~OTACtrl5126() override;

    void stop() override;

    // The plan and durations of the last start.
    bool plansNetCore() const { return m_updateNetCore; }
    bool plansAppCore() const { return m_updateAppCore; }
    bool plansAts() const { return m_updateAts; }
    bool plansUi() const { return m_updateUi; }
    int expectedDuration() const { return m_expectedDuration; }
    std::string uiVersion() const { return m_uiVersion; }
    std::string allUiVersion() const { return m_allUiVersion; }

protected:
    bool prepare() override;
    void run() override;
    int waitResult(int ms) override;
    void finish() override;

    virtual bool requestCoreUpgrade(int coreType);
    virtual bool sendOTAAllUIRequest();
    virtual bool upgradeCore(int coreType);
    virtual bool setOtaFiles();
    virtual int8_t sendUiFile();
    virtual void readUiVersion(const std::string& key, std::string& version);

    const std::string m_uiKey = "a5126_ui.ota";
    const std::string m_allUiKey = "a5126_ui_all.ota";
    std::string m_uiVersion;
    std::string m_allUiVersion;
    std::string m_selectedUiKey;
    int m_uiWaitCount = 1;
    int m_uiBudgetSec = 2100;
    int m_expectedDuration = 185;
    bool m_updateNetCore = false;
    bool m_updateAppCore = false;
    bool m_updateAts = false;
    bool m_updateUi = false;

private:
    int runSteps(Clock::time_point started, bool& lastStepOk);
    int64_t modelMs(int64_t realMs) const;
    int waitUiReply(bool uiForm);
};

} // namespace HXOTA
